#pragma once

#include "qelFramework/math/Matrix.h"

// Rotation records on top of the vectors and matrices (Rotation.cpp).

// Rotation about the y axis (heading), the x axis (pitch) and the z axis (bank).
struct RotateHPB {
    float heading, pitch, bank;

    RotateHPB& operator=(const RotateHPB& o) = default;
    RotateHPB& operator+=(const RotateHPB& o);
    RotateHPB& operator-=(const RotateHPB& o);
    RotateHPB& operator*=(float s);
    RotateHPB& operator/=(float s);
    RotateHPB& operator*=(const RotateHPB& o);
    RotateHPB& operator/=(const RotateHPB& o);
    RotateHPB Add(const RotateHPB& o);
    RotateHPB Sub(const RotateHPB& o);
    RotateHPB Mul(const RotateHPB& o);
    RotateHPB Mul(float s);
    RotateHPB Div(float s);

    // Angles in radians.
    fMatrix44 ToMatrix() const;
    // Angles in degrees.
    fMatrix44 ToMatrix_Deg() const;
    fVector3 ToVector(float length) const;
    fVector3 ToVector() const;
    fVector3 ToVector_Deg(float length) const;
    static fVector3 CalcVector_Deg(float length, float heading, float pitch, float bank);
    // Heading and pitch in degrees toward the vector; bank 0.
    void SetVector(const fVector3& v);
};

// Unit quaternion, scalar part first.
struct Quaternion {
    float w, x, y, z;

    // qY(heading) · qX(pitch) · qZ(bank), radians.
    void FromPitchHeadBank(float pitch, float heading, float bank);
    fMatrix44 ToMatrix() const;
    // this = this · o.
    void Mul(const Quaternion& o);
};

struct ScaleRotateTranslate {
    fVector3 scale;
    fVector3 translate;
    RotateHPB rotate;

    // All nine floats 0, scale included.
    void Initialize();
    // Translate x Scale x rotation, radians.
    fMatrix44 ToMatrix() const;
};

// Distance, polar angle and azimuth; angles in degrees.
struct spherePolar {
    float radius, theta, phi;

    fVector3 GetVector() const;
};
