/*
 * Turns heading, pitch and bank into matrices and direction vectors, and a direction back into
 * angles. The angles first become a quaternion, which expands into a 4x4 matrix, and the vector
 * forms send the forward axis through that matrix. Records do not store their unit, so the caller
 * must pick the plain methods for radians and the _Deg ones for degrees. A scale, rotate and
 * translate record builds on the same path, while polar coordinates are converted directly.
 */
#include "qelFramework/math/Rotation.h"

#include <cmath>

#include "qelFramework/math/QelMath.h"

// RotateHPB

RotateHPB& RotateHPB::operator+=(const RotateHPB& o) {
    Add(o);
    return *this;
}

RotateHPB& RotateHPB::operator-=(const RotateHPB& o) {
    Sub(o);
    return *this;
}

RotateHPB& RotateHPB::operator*=(float s) {
    Mul(s);
    return *this;
}

RotateHPB& RotateHPB::operator/=(float s) {
    Div(s);
    return *this;
}

RotateHPB& RotateHPB::operator*=(const RotateHPB& o) {
    Mul(o);
    return *this;
}

RotateHPB& RotateHPB::operator/=(const RotateHPB& o) {
    heading /= o.heading;
    pitch /= o.pitch;
    bank /= o.bank;
    return *this;
}

// Changes this record and returns a copy, so a second call chained onto the result would not reach
// this record. Sub, Mul and Div work the same way.
RotateHPB RotateHPB::Add(const RotateHPB& o) {
    heading += o.heading;
    pitch += o.pitch;
    bank += o.bank;
    return *this;
}

RotateHPB RotateHPB::Sub(const RotateHPB& o) {
    heading -= o.heading;
    pitch -= o.pitch;
    bank -= o.bank;
    return *this;
}

RotateHPB RotateHPB::Mul(const RotateHPB& o) {
    heading *= o.heading;
    pitch *= o.pitch;
    bank *= o.bank;
    return *this;
}

RotateHPB RotateHPB::Mul(float s) {
    heading *= s;
    pitch *= s;
    bank *= s;
    return *this;
}

RotateHPB RotateHPB::Div(float s) {
    heading /= s;
    pitch /= s;
    bank /= s;
    return *this;
}

// Pitch is negated so that a positive pitch turns the forward axis (0, 0, 1) upward.
fMatrix44 RotateHPB::ToMatrix() const {
    Quaternion q;
    q.FromPitchHeadBank(-pitch, heading, bank);
    return q.ToMatrix();
}

fMatrix44 RotateHPB::ToMatrix_Deg() const {
    Quaternion q;
    q.FromPitchHeadBank(-(pitch * kDegreesToRadians), heading * kDegreesToRadians, bank * kDegreesToRadians);
    return q.ToMatrix();
}

// Bank has no effect on the direction, because it turns about the forward axis itself before pitch
// and heading apply.
fVector3 RotateHPB::ToVector(float length) const {
    fVector3 forward{0.0f, 0.0f, length};
    forward *= ToMatrix();
    return forward;
}

fVector3 RotateHPB::ToVector() const {
    return ToVector(1.0f);
}

fVector3 RotateHPB::ToVector_Deg(float length) const {
    fVector3 forward{0.0f, 0.0f, length};
    forward *= ToMatrix_Deg();
    return forward;
}

fVector3 RotateHPB::CalcVector_Deg(float length, float heading, float pitch, float bank) {
    const RotateHPB rotation{heading, pitch, bank};
    return rotation.ToVector_Deg(length);
}

// The angles come out in degrees, so they pair with the _Deg methods. (1, 0, 1) gives heading 45
// and pitch 0, straight up gives heading 0 and pitch 90, and a zero vector gives all zeros.
void RotateHPB::SetVector(const fVector3& v) {
    fVector3 n = v;
    n.Normalize();
    // With x at 0 the heading is chosen by hand: the arc tangent would turn a negative zero x with
    // negative z into -180 instead of 180.
    if (n.x != 0.0f) {
        heading = Atan2ToDeg(n.x, n.z);
    } else {
        heading = (n.z < 0.0f) ? 180.0f : 0.0f;
    }
    pitch = (n.y != 0.0f) ? Atan2ToDeg(n.y, std::sqrt(n.x * n.x + n.z * n.z)) : 0.0f;
    bank = 0.0f;
}

// Quaternion

void Quaternion::FromPitchHeadBank(float pitchRadians, float headingRadians, float bankRadians) {
    // A quaternion acts on a vector from both sides, so each factor carries half the angle.
    // Heading 90 degrees alone gives w = y = 0.7071.
    const float cp = Cos(pitchRadians * 0.5f);
    const float sp = Sin(pitchRadians * 0.5f);
    const float ch = Cos(headingRadians * 0.5f);
    const float sh = Sin(headingRadians * 0.5f);
    const float cb = Cos(bankRadians * 0.5f);
    const float sb = Sin(bankRadians * 0.5f);
    w = cb * cp * ch + sb * sp * sh;
    x = cb * sp * ch + sb * cp * sh;
    y = cb * cp * sh - sb * sp * ch;
    z = sb * cp * ch - cb * sp * sh;
}

fMatrix44 Quaternion::ToMatrix() const {
    fMatrix44 m{};
    // Holds only for a unit quaternion. Each group of four entries is the image of one axis, as
    // fVector3::Mul reads them: with w = y = 0.7071, m[8] is 1 and m[10] is 0, so forward (0, 0,
    // 1) lands on (1, 0, 0).
    m.m[0] = 1.0f - 2.0f * y * y - 2.0f * z * z;
    m.m[1] = 2.0f * x * y + 2.0f * w * z;
    m.m[2] = 2.0f * x * z - 2.0f * w * y;
    m.m[4] = 2.0f * x * y - 2.0f * w * z;
    m.m[5] = 1.0f - 2.0f * x * x - 2.0f * z * z;
    m.m[6] = 2.0f * y * z + 2.0f * w * x;
    m.m[8] = 2.0f * x * z + 2.0f * w * y;
    m.m[9] = 2.0f * y * z - 2.0f * w * x;
    m.m[10] = 1.0f - 2.0f * x * x - 2.0f * y * y;
    m.m[15] = 1.0f;
    return m;
}

void Quaternion::Mul(const Quaternion& o) {
    // Each line needs the old components, so they are copied before the first is overwritten.
    const Quaternion p = *this;
    w = p.w * o.w - p.x * o.x - p.y * o.y - p.z * o.z;
    x = p.w * o.x + p.x * o.w + p.y * o.z - p.z * o.y;
    y = p.w * o.y - p.x * o.z + p.y * o.w + p.z * o.x;
    z = p.w * o.z + p.x * o.y - p.y * o.x + p.z * o.w;
}

// ScaleRotateTranslate

void ScaleRotateTranslate::Initialize() {
    scale = fVector3{0.0f, 0.0f, 0.0f};
    translate = fVector3{0.0f, 0.0f, 0.0f};
    rotate = RotateHPB{0.0f, 0.0f, 0.0f};
}

fMatrix44 ScaleRotateTranslate::ToMatrix() const {
    fMatrix44 m;
    // Read from the right, a point is rotated, then scaled along the unrotated axes, then moved.
    // Swapping scale and rotation would change the result whenever the scale is uneven.
    m.Translate(translate.x, translate.y, translate.z);
    fMatrix44 scaling;
    scaling.Scale(scale.x, scale.y, scale.z, 1.0f);
    m.Mul(scaling);
    m.Mul(rotate.ToMatrix());
    return m;
}

// spherePolar

fVector3 spherePolar::GetVector() const {
    // The polar angle is measured from the z axis: theta 0 gives (0, 0, radius), while theta 90
    // with phi 90 gives (0, radius, 0).
    const float polar = theta * kDegreesToRadians;
    const float azimuth = phi * kDegreesToRadians;
    return {radius * Sin(polar) * Cos(azimuth), radius * Sin(polar) * Sin(azimuth), radius * Cos(polar)};
}
