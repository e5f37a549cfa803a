/*
 * Keeps a modelview and a projection matrix and mirrors each change into GL. The current mode
 * selects which of the two a change affects; transforms are built as separate matrices and go
 * through Mul, replacements through SetMatrix, and both end in a load. The saved stack holds the
 * two matrices together, and the projecting methods at the end read the copies without touching
 * GL.
 */
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/math/Geometry.h"
#include "qelFramework/math/Rotation.h"

// The renderer's matrices. Every change is made on the CPU copy and loaded whole; GL's own multiplications are never
// used, so the copies always equal what GL holds.

namespace {

// Any mode other than kProjection counts as modelview, which keeps the array index valid and
// matches the choice in SetMatrixMode.
int MatrixIndex(int mode) {
    return mode == kProjection ? kProjection : kModelView;
}

fMatrix44 Identity() {
    fMatrix44 m;
    m.Identity();
    return m;
}

}  // namespace

void QelGraphics3D::SetMatrixMode(int mode) {
    // GL's mode and matrixMode must change together; a bare glMatrixMode elsewhere would send the
    // next load to the wrong GL matrix.
    glMatrixMode(mode == kProjection ? GL_PROJECTION : GL_MODELVIEW);
    matrixMode = mode;
}

// Writing through this reference changes only the CPU copy; GL sees it at the next SetMatrix or
// Mul in that mode.
fMatrix44& QelGraphics3D::GetMatrix() {
    return matrices[MatrixIndex(matrixMode)];
}

fMatrix44& QelGraphics3D::GetMatrix(int index) {
    return matrices[MatrixIndex(index)];
}

void QelGraphics3D::SetMatrix(const fMatrix44& m) {
    GetMatrix() = m;
    glLoadMatrixf(GetMatrix().m);
}

void QelGraphics3D::LoadMatrix(const fMatrix44& m) {
    SetMatrix(m);
}

void QelGraphics3D::LoadIdentity() {
    SetMatrix(Identity());
}

void QelGraphics3D::Mul(const fMatrix44& m) {
    GetMatrix().Mul(m);
    glLoadMatrixf(GetMatrix().m);
}

// Both matrices are saved whichever mode is current. A push beyond the saved levels is counted, and its pop restores
// nothing.
void QelGraphics3D::PushMatrix() {
    if (matrixStackDepth < kMatrixStackLevels) {
        matrixStack[matrixStackDepth][kModelView] = matrices[kModelView];
        matrixStack[matrixStackDepth][kProjection] = matrices[kProjection];
    }
    ++matrixStackDepth;
    // GL pushes the current mode's stack only, so the matching PopMatrix must run in the same
    // mode.
    glPushMatrix();
}

void QelGraphics3D::PopMatrix() {
    const int mode = matrixMode;
    if (matrixStackDepth > 0) {
        --matrixStackDepth;
        // Were there 4 levels, a fifth push would raise the depth to 5 without saving; its pop
        // returns to 4 and restores nothing, and the next pop goes to 3 and restores slot 3.
        if (matrixStackDepth < kMatrixStackLevels) {
            SetMatrixMode(kModelView);
            SetMatrix(matrixStack[matrixStackDepth][kModelView]);
            SetMatrixMode(kProjection);
            SetMatrix(matrixStack[matrixStackDepth][kProjection]);
        }
    }
    // The caller's mode comes back before glPopMatrix, which pops the stack of whichever mode is
    // current.
    SetMatrixMode(mode);
    glPopMatrix();
}

void QelGraphics3D::Translate(float x, float y, float z) {
    // A transform that changes nothing returns early and saves the multiplication and load; Scale,
    // RotateRad and Flip do likewise.
    if (x == 0.0f && y == 0.0f && z == 0.0f) return;
    fMatrix44 t = Identity();
    t.Translate(x, y, z);
    Mul(t);
}

void QelGraphics3D::Translate(const fVector3& v) {
    Translate(v.x, v.y, v.z);
}

void QelGraphics3D::Scale(float x, float y, float z, float w) {
    if (x == 1.0f && y == 1.0f && z == 1.0f && w == 1.0f) return;
    fMatrix44 s = Identity();
    s.Scale(x, y, z, w);
    Mul(s);
}

void QelGraphics3D::RotateRad(const fVector3& axis, float radians) {
    if (radians == 0.0f) return;
    fMatrix44 r = Identity();
    r.RotateRad(axis, radians);
    Mul(r);
}

void QelGraphics3D::RotateHPBRad(float head, float pitch, float bank) {
    Quaternion q;
    // Pitch goes in negated, and the quaternion takes pitch before head, unlike this method's
    // parameters.
    q.FromPitchHeadBank(-pitch, head, bank);
    Mul(q.ToMatrix());
}

void QelGraphics3D::Flip(int flip) {
    if (flip == 0) return;
    Mul(CalcFlipMatrix(flip));
}

// Multiplies onto the current matrix rather than replacing it, as do Frustum, Perspective and
// LookAt; load the identity first for a fresh projection.
void QelGraphics3D::Ortho(float l, float r, float b, float t, float n, float f) {
    fMatrix44 m = Identity();
    m.Ortho(l, r, b, t, n, f);
    Mul(m);
}

void QelGraphics3D::Frustum(float l, float r, float b, float t, float n, float f) {
    fMatrix44 m = Identity();
    m.Frustum(l, r, b, t, n, f);
    Mul(m);
}

void QelGraphics3D::Perspective(float fovyDegrees, float aspect, float nearPlane, float farPlane) {
    fMatrix44 m = Identity();
    m.Perspective(fovyDegrees, aspect, nearPlane, farPlane);
    Mul(m);
}

void QelGraphics3D::LookAt(const fVector3& eye, const fVector3& centre, const fVector3& up) {
    fMatrix44 m = Identity();
    m.LookAt(eye, centre, up);
    Mul(m);
}

void QelGraphics3D::LookAt(float eyeX, float eyeY, float eyeZ, float centreX, float centreY, float centreZ, float upX,
                           float upY, float upZ) {
    LookAt(fVector3{eyeX, eyeY, eyeZ}, fVector3{centreX, centreY, centreZ}, fVector3{upX, upY, upZ});
}

void QelGraphics3D::Set2DModeMatrix(float w, float h) {
    SetMatrixMode(kProjection);
    LoadIdentity();
    // Bottom is h and top is 0, so y grows downwards: at 800 by 480, (0, 0) is the upper left
    // corner and (800, 480) the lower right.
    Ortho(0.0f, w, h, 0.0f, 0.0f, 1024.0f);
    // Modelview is left as the current mode, whatever it was before.
    SetMatrixMode(kModelView);
    LoadIdentity();
}

void QelGraphics3D::Set2DModeMatrixScreen() {
    Set2DModeMatrix(static_cast<float>(GetDestinationWidth()), static_cast<float>(GetDestinationHeight()));
}

fMatrix44 QelGraphics3D::CalcTransposeMatrix() const {
    fMatrix44 m = matrices[MatrixIndex(matrixMode)];
    m.Transpose();
    // Transposing moves the translation from 12, 13, 14 to 3, 7, 11; clearing both groups leaves
    // only the transposed 3x3 part. For a pure rotation that part is its inverse, so multiplying
    // by it cancels the rotation.
    for (int element : {3, 7, 11, 12, 13, 14}) m.m[element] = 0.0f;
    m.m[15] = 1.0f;
    return m;
}

void QelGraphics3D::SetTransposeMatrix(float x, float y, float z, const fMatrix44& m) {
    fMatrix44 t = Identity();
    t.Translate(x, y, z);
    // Translation and m are combined first, so the current matrix is multiplied and loaded once.
    t.Mul(m);
    Mul(t);
}

// Takes a point through modelview and then projection, and returns it before the division by w.
fVector4 QelGraphics3D::UnProjectRatio(const fVector3& p) const {
    fVector4 v{p.x, p.y, p.z, 1.0f};
    v = v.Mul(matrices[kModelView]);
    return v.Mul(matrices[kProjection]);
}

fVector4 QelGraphics3D::UnProjectRatio1(const fVector3& p) const {
    fVector4 v = UnProjectRatio(p);
    // w must not be 0. It is returned undivided, so the caller can still use it.
    v.x /= v.w;
    v.y /= v.w;
    v.z /= v.w;
    return v;
}

fVector3 QelGraphics3D::UnProject(const fVector3& p) const {
    const fVector4 v = UnProjectRatio(p);
    // Half sizes are cut to whole pixels: a width of 801 gives 400, and x / w of 0.5 lands at 600.
    // The result is relative to the viewport's own corner, and z stays a plain ratio.
    const auto halfWidth = static_cast<float>(static_cast<int>(viewport[2] * 0.5f));
    const auto halfHeight = static_cast<float>(static_cast<int>(viewport[3] * 0.5f));
    return fVector3{v.x / v.w * halfWidth + halfWidth, v.y / v.w * halfHeight + halfHeight, v.z / v.w};
}

fVector4 QelGraphics3D::Project(const fVector2& point, const fVector4& viewport4, const fMatrix44& a,
                                const fMatrix44& b, const fMatrix44& c) const {
    fVector4 r{point.x, point.y, 0.0f, 1.0f};
    r = r.Mul(a);
    // Scaling by w undoes a perspective division: 0.5 with w 10 becomes 5. The z and w from the
    // first multiplication are discarded for those of viewport4, and the final result is not
    // divided by w.
    r.x *= viewport4.w;
    r.y *= viewport4.w;
    r.z = viewport4.z;
    r.w = viewport4.w;
    r = r.Mul(b);
    return r.Mul(c);
}
