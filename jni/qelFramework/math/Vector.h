/*
 * Declares float vectors of two, three and four components that convert into one another by
 * assignment. Methods such as Add, Mul and Normalize change the vector they are called on, whereas
 * the binary operators return a new one. A matrix product is available for the two larger sizes,
 * with w implied as 1 for three components and carried explicitly for four.
 */
#pragma once

// Plain single-precision vectors, copied by value; no constructor does work (Vector.cpp).

struct fMatrix44;
struct fVector3;
// Named ahead because fVector3 takes an fVector4, which is defined further down. References need
// only the name, so the matrix header is not included here.
struct fVector4;

// An aggregate without constructors: braces fill x then y, and a local declared without an
// initialiser holds indeterminate values. The larger vectors follow the same rule.
struct fVector2 {
    float x, y;

    fVector2& operator=(const fVector2& o) = default;
    fVector2& operator+=(const fVector2& o);
    fVector2& operator-=(const fVector2& o);
    fVector2 operator+(const fVector2& o) const;
    fVector2 operator-(const fVector2& o) const;
    void Add(const fVector2& o);
    void Sub(const fVector2& o);
    void Mul(float s);
    void Div(float s);
    float Length() const;
    float LengthSq() const;
    // A zero vector stays zero.
    void Normalize();
    float Dot(const fVector2& o) const;
    // Edges included.
    bool IsPointIn(float x, float y, float w, float h) const;
};

bool operator==(const fVector2& a, const fVector2& b);
bool operator!=(const fVector2& a, const fVector2& b);
fVector2 operator*(const fVector2& v, float s);
fVector2 operator*(float s, const fVector2& v);
fVector2 operator/(const fVector2& v, float s);
fVector2 operator-(const fVector2& v);

struct fVector3 {
    float x, y, z;

    fVector3& operator=(const fVector3& o) = default;
    // z becomes 0.
    fVector3& operator=(const fVector2& o);
    fVector3& operator=(const fVector4& o);
    void Copy(const fVector4& o);
    fVector3& operator+=(const fVector3& o);
    fVector3& operator-=(const fVector3& o);
    fVector3& operator+=(const fVector2& o);
    fVector3& operator-=(const fVector2& o);
    fVector3& operator*=(float s);
    fVector3& operator*=(const fVector3& o);
    // Transforms this point (no division by w).
    fVector3& operator*=(const fMatrix44& m);
    float Length() const;
    float LengthSq() const;
    // A zero vector stays zero, so the length afterwards is 1 or 0.
    void Normalize();
    float Dot(const fVector3& o) const;
    // Ignores z in both vectors.
    float Cross2D(const fVector3& o) const;
    // this = this x o.
    void Cross(const fVector3& o);
    void Add(const fVector3& o);
    void Sub(const fVector3& o);
    void Mul(float s);
    void Div(float s);
    // This overload and the next two change the vector and also return a copy of it, whereas
    // Mul(float) returns nothing.
    fVector3 Mul(const fVector3& o);
    fVector3 Mul(float sx, float sy, float sz);
    fVector3 Mul(const fMatrix44& m);
};

bool operator==(const fVector3& a, const fVector3& b);
bool operator!=(const fVector3& a, const fVector3& b);
fVector3 operator+(const fVector3& a, const fVector3& b);
fVector3 operator-(const fVector3& a, const fVector3& b);
fVector3 operator*(const fVector3& v, float s);
fVector3 operator*(float s, const fVector3& v);
fVector3 operator/(const fVector3& v, float s);
fVector3 operator-(const fVector3& v);

// For the matrix product, w decides whether translation applies: 1 for a point, 0 for a direction.
struct fVector4 {
    float x, y, z, w;

    fVector4& operator=(const fVector4& o) = default;
    // w keeps its value.
    fVector4& operator=(const fVector3& o);
    fVector4& operator*=(float s);
    fVector4& operator/=(float s);
    void Add(const fVector3& o);
    void Add(const fVector4& o);
    // Full product M·v.
    fVector4 Mul(const fMatrix44& m);
};
