/*
 * Builds and combines 4x4 transforms for model, camera, projection and viewport, and derives a
 * camera's up vector. The builders, from Translate and Scale to LookAt, overwrite the whole
 * matrix, while the Mult forms build a temporary and pass it to Mul, which multiplies on the
 * right. Since vectors are columns, the transform multiplied last acts on a point first.
 * BuildUpVector fills the up vector that the camera form of LookAt reads, so it belongs after eye
 * and target are set and before that call.
 */
#include "qelFramework/math/Matrix.h"

#include <cmath>
#include <utility>

#include "qelFramework/math/QelMath.h"

namespace {

// Element of row r and column c.
constexpr int At(int row, int column) {
    return 4 * column + row;
}

fMatrix44 IdentityMatrix() {
    fMatrix44 matrix;
    matrix.Identity();
    return matrix;
}

void SetZero(fMatrix44& matrix) {
    for (float& element : matrix.m) {
        element = 0.0f;
    }
}

void SwapRows(fMatrix44& matrix, int a, int b) {
    for (int column = 0; column < 4; ++column) {
        std::swap(matrix.m[At(a, column)], matrix.m[At(b, column)]);
    }
}

}  // namespace

void matrix33::Identity() {
    // Every fourth element of nine (0, 4, 8) lies on the diagonal; in the 4x4 case it is every
    // fifth of sixteen.
    for (int i = 0; i < 9; ++i) {
        m[i] = (i % 4 == 0) ? 1.0f : 0.0f;
    }
}

void fMatrix44::Identity() {
    for (int i = 0; i < 16; ++i) {
        m[i] = (i % 5 == 0) ? 1.0f : 0.0f;
    }
}

void fMatrix44::Transpose() {
    for (int row = 0; row < 4; ++row) {
        // Starting right of the diagonal swaps each pair once; a full sweep would swap everything
        // back.
        for (int column = row + 1; column < 4; ++column) {
            std::swap(m[At(row, column)], m[At(column, row)]);
        }
    }
}

// Gauss-Jordan elimination: row steps that turn a into the identity turn b, which starts as the
// identity, into the inverse. The caller gets no sign that a matrix was singular.
void fMatrix44::Invert() {
    fMatrix44 a = *this;
    fMatrix44 b = IdentityMatrix();
    for (int i = 0; i < 4; ++i) {
        // The largest remaining entry of the column becomes the divisor, which limits rounding
        // error and gets past a zero on the diagonal.
        int pivot = i;
        for (int row = i + 1; row < 4; ++row) {
            if (std::fabs(a.m[At(row, i)]) > std::fabs(a.m[At(pivot, i)])) {
                pivot = row;
            }
        }
        // An exact test: a nearly singular matrix passes and yields very large elements.
        if (a.m[At(pivot, i)] == 0.0f) {
            Identity();
            return;
        }
        SwapRows(a, i, pivot);
        SwapRows(b, i, pivot);
        // Held in a local because the loop overwrites this element at column i while later columns
        // still need the old value; factor below is held for the same reason.
        const float divisor = a.m[At(i, i)];
        for (int column = 0; column < 4; ++column) {
            a.m[At(i, column)] /= divisor;
            b.m[At(i, column)] /= divisor;
        }
        for (int row = 0; row < 4; ++row) {
            if (row == i) {
                continue;
            }
            const float factor = a.m[At(row, i)];
            for (int column = 0; column < 4; ++column) {
                a.m[At(row, column)] -= factor * a.m[At(i, column)];
                b.m[At(row, column)] -= factor * b.m[At(i, column)];
            }
        }
    }
    Copy(b);
}

void fMatrix44::Copy(const fMatrix44& o) {
    *this = o;
}

void fMatrix44::Mul(float s) {
    for (float& element : m) {
        element *= s;
    }
}

void fMatrix44::Div(float s) {
    for (float& element : m) {
        element /= s;
    }
}

void fMatrix44::Add(const fMatrix44& o) {
    for (int i = 0; i < 16; ++i) {
        m[i] += o.m[i];
    }
}

void fMatrix44::Sub(const fMatrix44& o) {
    for (int i = 0; i < 16; ++i) {
        m[i] -= o.m[i];
    }
}

void fMatrix44::Mul(const fMatrix44& o) {
    // The product is gathered apart, so the operands stay intact while they are read and a matrix
    // can be multiplied by itself.
    fMatrix44 product;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += m[At(row, k)] * o.m[At(k, column)];
            }
            product.m[At(row, column)] = sum;
        }
    }
    Copy(product);
}

void fMatrix44::Translate(float x, float y, float z) {
    Identity();
    m[12] = x;
    m[13] = y;
    m[14] = z;
}

void fMatrix44::Scale(float x, float y, float z, float w) {
    Identity();
    m[0] = x;
    m[5] = y;
    m[10] = z;
    m[15] = w;
}

void fMatrix44::MultTranslate(float x, float y, float z) {
    if (x == 0.0f && y == 0.0f && z == 0.0f) {
        return;
    }
    fMatrix44 translation;
    translation.Translate(x, y, z);
    Mul(translation);
}

void fMatrix44::MultTranslate(const fVector3& v) {
    MultTranslate(v.x, v.y, v.z);
}

void fMatrix44::MultScale(float x, float y, float z, float w) {
    if (x == 1.0f && y == 1.0f && z == 1.0f && w == 1.0f) {
        return;
    }
    fMatrix44 scale;
    scale.Scale(x, y, z, w);
    Mul(scale);
}

void fMatrix44::MultScale(const fVector3& v) {
    MultScale(v.x, v.y, v.z, 1.0f);
}

// Rotation about an axis through the origin, which need not have unit length but must not be zero.
// About (0, 0, 1) by a quarter turn, c = 0 and s = 1 give m[1] = 1 and m[4] = -1, so +x turns to
// +y.
void fMatrix44::RotateRad(const fVector3& axis, float radians) {
    fVector3 unit = axis;
    unit.Normalize();
    const float x = unit.x;
    const float y = unit.y;
    const float z = unit.z;
    const float c = Cos(radians);
    const float s = Sin(radians);
    const float t = 1.0f - c;
    SetZero(*this);
    m[0] = t * x * x + c;
    m[1] = t * x * y + s * z;
    m[2] = t * x * z - s * y;
    m[4] = t * x * y - s * z;
    m[5] = t * y * y + c;
    m[6] = t * y * z + s * x;
    m[8] = t * x * z + s * y;
    m[9] = t * y * z - s * x;
    m[10] = t * z * z + c;
    m[15] = 1.0f;
}

void fMatrix44::MultRotateRad(const fVector3& axis, float radians) {
    if (radians == 0.0f) {
        return;
    }
    fMatrix44 rotation;
    rotation.RotateRad(axis, radians);
    Mul(rotation);
}

void fMatrix44::MultRotateDeg(const fVector3& axis, float degrees) {
    MultRotateRad(axis, degrees * kDegreesToRadians);
}

// Maps -1 .. 1 to the given area and leaves z alone. With (0, 0, 640, 480), the point (-1, 1)
// lands on (0, 0) and (1, -1) on (640, 480).
void fMatrix44::ViewPort(float x, float y, float w, float h) {
    Identity();
    m[0] = w * 0.5f;
    m[5] = -h * 0.5f;
    m[12] = x + w * 0.5f;
    m[13] = y + h * 0.5f;
}

// Maps the box to -1 .. 1 on each axis, with z = -nearPlane going to -1. Opposite bounds must
// differ, or the divisions are by zero. Passing bottom = 480 and top = 0 makes m[5] negative, so y
// grows downward.
void fMatrix44::Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    SetZero(*this);
    m[0] = 2.0f / (right - left);
    m[5] = 2.0f / (top - bottom);
    m[10] = -2.0f / (farPlane - nearPlane);
    m[12] = -(right + left) / (right - left);
    m[13] = -(top + bottom) / (top - bottom);
    m[14] = -(farPlane + nearPlane) / (farPlane - nearPlane);
    m[15] = 1.0f;
}

void fMatrix44::Frustum(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    SetZero(*this);
    m[0] = 2.0f * nearPlane / (right - left);
    m[5] = 2.0f * nearPlane / (top - bottom);
    m[8] = (right + left) / (right - left);
    m[9] = (top + bottom) / (top - bottom);
    m[10] = -(farPlane + nearPlane) / (farPlane - nearPlane);
    // Puts -z into w, so the later division by w shrinks distant points; m[15] has to stay 0 for
    // this.
    m[11] = -1.0f;
    m[14] = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
}

void fMatrix44::Perspective(float fovyDegrees, float aspect, float nearPlane, float farPlane) {
    // The half angle goes through the sine table, so it counts in whole eighths of a degree.
    const float half = fovyDegrees * 0.5f * kDegreesToRadians;
    // Half the vertical angle sets the y scale, and aspect, width over height, narrows x. For 90
    // degrees and aspect 2, m[5] is about 1 and m[0] about 0.5.
    const float cotangent = Cos(half) / Sin(half);
    SetZero(*this);
    m[0] = cotangent / aspect;
    m[5] = cotangent;
    m[10] = -(farPlane + nearPlane) / (farPlane - nearPlane);
    m[11] = -1.0f;
    m[14] = -(2.0f * farPlane * nearPlane) / (farPlane - nearPlane);
}

void fMatrix44::LookAt(const fVector3& eye, const fVector3& target, const fVector3& up) {
    // Points from the target back to the eye, because the view looks along -z. Eye and target must
    // differ, and up must not be parallel to this axis; up need not be perpendicular, since yAxis
    // is worked out anew.
    fVector3 zAxis = eye - target;
    zAxis.Normalize();
    fVector3 xAxis = up;
    xAxis.Cross(zAxis);
    xAxis.Normalize();
    fVector3 yAxis = zAxis;
    yAxis.Cross(xAxis);
    yAxis.Normalize();

    // The axes fill the rows, which is the inverse of the camera's own rotation.
    m[0] = xAxis.x;
    m[4] = xAxis.y;
    m[8] = xAxis.z;
    m[1] = yAxis.x;
    m[5] = yAxis.y;
    m[9] = yAxis.z;
    m[2] = zAxis.x;
    m[6] = zAxis.y;
    m[10] = zAxis.z;
    m[3] = m[7] = m[11] = 0.0f;
    m[12] = m[13] = m[14] = 0.0f;
    m[15] = 1.0f;

    // Multiplied on the right, so the eye moves to the origin before the rotation. An eye at (0,
    // 0, 5) looking at the origin sees the origin at z = -5.
    fMatrix44 translation;
    translation.Translate(-eye.x, -eye.y, -eye.z);
    Mul(translation);
}

void fMatrix44::LookAt(float eyeX, float eyeY, float eyeZ, float targetX, float targetY, float targetZ, float upX,
                       float upY, float upZ) {
    LookAt(fVector3{eyeX, eyeY, eyeZ}, fVector3{targetX, targetY, targetZ}, fVector3{upX, upY, upZ});
}

void fMatrix44::LookAt(const camera3D& camera) {
    LookAt(camera.eye, camera.target, camera.up);
}

void camera3D::Copy(const camera3D& o) {
    *this = o;
}

void camera3D::BuildUpVector(float rollDegrees) {
    fVector3 direction = target - eye;
    direction.Normalize();
    fVector3 reference{0.0f, 1.0f, 0.0f};
    // Looking straight along the y axis, the y axis cannot serve as reference.
    const float offAxis = std::fabs(std::fabs(direction.x) - 0.0f) + std::fabs(std::fabs(direction.y) - 1.0f) +
                          std::fabs(std::fabs(direction.z) - 0.0f);
    // The sum is near 0 for both straight up and straight down. There the cross product with y
    // would almost vanish and leave side without a usable direction.
    if (offAxis < 0.001f) {
        reference = fVector3{0.0f, 0.0f, 1.0f};
    }
    fVector3 side = direction;
    side.Cross(reference);
    side.Normalize();
    // Without this change of sign the resulting up would point away from the reference, upside
    // down.
    side = -side;
    fVector3 newUp = direction;
    newUp.Cross(side);
    newUp.Normalize();
    up = newUp;
    // The roll starts from the freshly built up, so repeated calls do not add up.
    if (rollDegrees != 0.0f) {
        fMatrix44 roll;
        roll.RotateRad(direction, rollDegrees * kDegreesToRadians);
        up *= roll;
    }
}
