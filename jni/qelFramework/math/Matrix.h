#pragma once

#include <cstdint>

#include "qelFramework/math/Vector.h"

// Matrices in OpenGL's layout: column-major, element 4c + r is row r, column c; they act on column vectors and
// Mul(o) yields this x o. Builder angles are radians unless the name ends in Deg (Matrix.cpp).

struct matrix33 {
    float m[9];

    void Identity();
};

struct camera3D;

struct fMatrix44 {
    float m[16];

    void Identity();
    void Transpose();
    // A singular matrix becomes the identity.
    void Invert();
    void Copy(const fMatrix44& o);
    void Mul(float s);
    void Div(float s);
    void Add(const fMatrix44& o);
    void Sub(const fMatrix44& o);
    void Mul(const fMatrix44& o);

    void Translate(float x, float y, float z);
    void Scale(float x, float y, float z, float w);
    // The Mult forms multiply by the named matrix and skip the identity case exactly.
    void MultTranslate(float x, float y, float z);
    void MultTranslate(const fVector3& v);
    void MultScale(float x, float y, float z, float w);
    void MultScale(const fVector3& v);
    void RotateRad(const fVector3& axis, float radians);
    void MultRotateRad(const fVector3& axis, float radians);
    void MultRotateDeg(const fVector3& axis, float degrees);

    // Device y grows downward.
    void ViewPort(float x, float y, float w, float h);
    void Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);
    void Frustum(float left, float right, float bottom, float top, float nearPlane, float farPlane);
    void Perspective(float fovyDegrees, float aspect, float nearPlane, float farPlane);
    void LookAt(const fVector3& eye, const fVector3& target, const fVector3& up);
    void LookAt(float eyeX, float eyeY, float eyeZ, float targetX, float targetY, float targetZ, float upX, float upY,
                float upZ);
    void LookAt(const camera3D& camera);
};

struct camera3D {
    fVector3 eye;
    fVector3 target;
    fVector3 up;
    // Carried along by copies; no framework operation reads them.
    uint8_t userByte;
    int32_t userWord;

    void Copy(const camera3D& o);
    camera3D& operator=(const camera3D& o) = default;
    // Recomputes up from the view direction, turned by the roll in degrees.
    void BuildUpVector(float rollDegrees);
};
