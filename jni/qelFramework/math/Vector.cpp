/*
 * Component arithmetic for the three vector sizes, and their products with a 4x4 matrix. The
 * compound operators either forward to the named methods or do the same work in place, while the
 * free operators build a new vector and leave their operands alone. Matrices are read in
 * column-major order with the vector as a column, so the translation sits in m[12] to m[14].
 * Nothing is allocated, and no state is kept between calls.
 */
#include "qelFramework/math/Vector.h"

#include <cmath>

#include "qelFramework/math/Matrix.h"

namespace {

// 1 / length, or 0 for a vector of no length, so that normalising a zero vector leaves it zero.
float InverseLength(float length) {
    // The test is false for a NaN length too, so that case also yields 0.
    return length > 0.0f ? 1.0f / length : 0.0f;
}

}  // namespace

// fVector2

fVector2& fVector2::operator+=(const fVector2& o) {
    Add(o);
    return *this;
}

fVector2& fVector2::operator-=(const fVector2& o) {
    Sub(o);
    return *this;
}

fVector2 fVector2::operator+(const fVector2& o) const {
    return {x + o.x, y + o.y};
}

fVector2 fVector2::operator-(const fVector2& o) const {
    return {x - o.x, y - o.y};
}

void fVector2::Add(const fVector2& o) {
    x += o.x;
    y += o.y;
}

void fVector2::Sub(const fVector2& o) {
    x -= o.x;
    y -= o.y;
}

void fVector2::Mul(float s) {
    x *= s;
    y *= s;
}

// The divisor must not be 0: there is no guard like the one behind Normalize, and the result would
// be infinite or NaN. The other divisions in these vectors behave the same.
void fVector2::Div(float s) {
    x /= s;
    y /= s;
}

float fVector2::Length() const {
    return std::sqrt(LengthSq());
}

// Skips the square root; to compare distances, compare this with the squared limit.
float fVector2::LengthSq() const {
    return x * x + y * y;
}

// (3, 4) has length 5 and is scaled by 0.2 to (0.6, 0.8).
void fVector2::Normalize() {
    Mul(InverseLength(Length()));
}

float fVector2::Dot(const fVector2& o) const {
    return x * o.x + y * o.y;
}

// A point on an edge shared by two rectangles is in both. A negative width or height contains
// nothing.
bool fVector2::IsPointIn(float left, float top, float w, float h) const {
    return left <= x && x <= left + w && top <= y && y <= top + h;
}

// Compares exactly, without a tolerance, so results of different calculations rarely match; a
// vector holding NaN does not even equal itself.
bool operator==(const fVector2& a, const fVector2& b) {
    return a.x == b.x && a.y == b.y;
}

bool operator!=(const fVector2& a, const fVector2& b) {
    return !(a == b);
}

fVector2 operator*(const fVector2& v, float s) {
    return {v.x * s, v.y * s};
}

fVector2 operator*(float s, const fVector2& v) {
    return {s * v.x, s * v.y};
}

fVector2 operator/(const fVector2& v, float s) {
    return {v.x / s, v.y / s};
}

fVector2 operator-(const fVector2& v) {
    return {-v.x, -v.y};
}

// fVector3

fVector3& fVector3::operator=(const fVector2& o) {
    x = o.x;
    y = o.y;
    z = 0.0f;
    return *this;
}

fVector3& fVector3::operator=(const fVector4& o) {
    Copy(o);
    return *this;
}

// Drops w without dividing by it, so a projected point must be divided by the caller first.
void fVector3::Copy(const fVector4& o) {
    x = o.x;
    y = o.y;
    z = o.z;
}

fVector3& fVector3::operator+=(const fVector3& o) {
    Add(o);
    return *this;
}

fVector3& fVector3::operator-=(const fVector3& o) {
    Sub(o);
    return *this;
}

// Leaves z alone, unlike assignment from an fVector2, which clears it.
fVector3& fVector3::operator+=(const fVector2& o) {
    x += o.x;
    y += o.y;
    return *this;
}

fVector3& fVector3::operator-=(const fVector2& o) {
    x -= o.x;
    y -= o.y;
    return *this;
}

fVector3& fVector3::operator*=(float s) {
    Mul(s);
    return *this;
}

fVector3& fVector3::operator*=(const fVector3& o) {
    Mul(o);
    return *this;
}

fVector3& fVector3::operator*=(const fMatrix44& m) {
    Mul(m);
    return *this;
}

float fVector3::Length() const {
    return std::sqrt(LengthSq());
}

float fVector3::LengthSq() const {
    return x * x + y * y + z * z;
}

void fVector3::Normalize() {
    Mul(InverseLength(Length()));
}

float fVector3::Dot(const fVector3& o) const {
    return x * o.x + y * o.y + z * o.z;
}

// The z part of the cross product, from x and y alone. (1, 0) with (0, 1) gives 1, the reverse
// order gives -1, and parallel vectors give 0.
float fVector3::Cross2D(const fVector3& o) const {
    return x * o.y - o.x * y;
}

void fVector3::Cross(const fVector3& o) {
    // Built in full before it is stored, because each component needs the old values of the other
    // two. This also lets o be this same vector, which gives zero.
    const fVector3 product{y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
    *this = product;
}

void fVector3::Add(const fVector3& o) {
    x += o.x;
    y += o.y;
    z += o.z;
}

void fVector3::Sub(const fVector3& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
}

void fVector3::Mul(float s) {
    x *= s;
    y *= s;
    z *= s;
}

void fVector3::Div(float s) {
    x /= s;
    y /= s;
    z /= s;
}

fVector3 fVector3::Mul(const fVector3& o) {
    return Mul(o.x, o.y, o.z);
}

fVector3 fVector3::Mul(float sx, float sy, float sz) {
    x *= sx;
    y *= sy;
    z *= sz;
    return *this;
}

fVector3 fVector3::Mul(const fMatrix44& matrix) {
    const float* m = matrix.m;
    const fVector3 p = *this;
    // Treats the vector as a point with w = 1, so m[12] to m[14] are always added: a pure
    // translation by (10, 0, 0) takes (1, 2, 3) to (11, 2, 3). A direction would be shifted too,
    // unless the matrix has no translation.
    x = p.x * m[0] + p.y * m[4] + p.z * m[8] + m[12];
    y = p.x * m[1] + p.y * m[5] + p.z * m[9] + m[13];
    z = p.x * m[2] + p.y * m[6] + p.z * m[10] + m[14];
    return *this;
}

bool operator==(const fVector3& a, const fVector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool operator!=(const fVector3& a, const fVector3& b) {
    return !(a == b);
}

fVector3 operator+(const fVector3& a, const fVector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

fVector3 operator-(const fVector3& a, const fVector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

fVector3 operator*(const fVector3& v, float s) {
    return {v.x * s, v.y * s, v.z * s};
}

fVector3 operator*(float s, const fVector3& v) {
    return {s * v.x, s * v.y, s * v.z};
}

fVector3 operator/(const fVector3& v, float s) {
    return {v.x / s, v.y / s, v.z / s};
}

fVector3 operator-(const fVector3& v) {
    return {-v.x, -v.y, -v.z};
}

// fVector4

fVector4& fVector4::operator=(const fVector3& o) {
    x = o.x;
    y = o.y;
    z = o.z;
    return *this;
}

fVector4& fVector4::operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    w *= s;
    return *this;
}

fVector4& fVector4::operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    w /= s;
    return *this;
}

// Leaves w as it is; the fVector4 overload adds it as well.
void fVector4::Add(const fVector3& o) {
    x += o.x;
    y += o.y;
    z += o.z;
}

void fVector4::Add(const fVector4& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    w += o.w;
}

fVector4 fVector4::Mul(const fMatrix44& matrix) {
    const float* m = matrix.m;
    const fVector4 v = *this;
    float out[4];
    for (int i = 0; i < 4; ++i) {
        // Entry i of the result uses row i, whose elements lie four apart. With w = 0 the
        // translation drops out, with w = 1 it is added in full. The new w is stored, not divided
        // through.
        out[i] = v.x * m[i] + v.y * m[4 + i] + v.z * m[8 + i] + v.w * m[12 + i];
    }
    x = out[0];
    y = out[1];
    z = out[2];
    w = out[3];
    return *this;
}
