#pragma once

#include <cstdint>

// Small numeric helpers used everywhere: minimum, maximum, absolute value, stepping toward a target, table
// trigonometry in degrees, power-of-two sizes, cubic curves and a radix-2 Fourier transform.
// All functions are pure and thread-safe; the sine table is constant.

// Sine of i eighths of a degree for i = 0 .. 720 (0 to 90 degrees); entry 720 is exactly 1.
inline constexpr int kSineTableSize = 721;
// Eighths of a degree in a full turn.
inline constexpr int kEighthsPerTurn = 2880;
inline constexpr float kDegreesToRadians = 0.017453292f;
inline constexpr float kRadiansToDegrees = 57.29578f;

// Scalars (QelMath.cpp).
int MATH_MIN(int a, int b);
int MATH_MAX(int a, int b);
// The most negative int stays itself.
int MATH_ABS(int a);
float MATH_MINF(float a, float b);
float MATH_MAXF(float a, float b);
float MATH_ABSF(float a);
double MATH_ABSD(double a);
// v moved away from 0 by |d| (0 stays 0).
float AddAbsoluteValue(float v, float d);
// v moved toward 0 by |d|, never crossing it.
float SubAbsoluteValue(float v, float d);
// The next value of current on its way to target at |step| per call; lands exactly on target.
float MoveValue(float current, float target, float step);
// The smallest power of two that is at least n, and at least 2; n up to 2^30.
int calcUpper2Pow(int n);

// Trigonometry from the sine table, angles cut to whole eighths of a degree (QelMath.cpp).
float SinToDeg(float degrees);
float CosToDeg(float degrees);
float Sin(float radians);
float Cos(float radians);
// libc tangent and arc tangent in double precision.
float Tan(float radians);
float TanToDeg(float degrees);
// Degrees in -180 .. 180.
float Atan2ToDeg(float y, float x);

// Curves and transforms (QelCurve.cpp).
float HermiteSpline(float t, float p0, float p1, float m0, float m1);
float Bezier(float p0, float p1, float p2, float p3, float t);
// The parameter in [low, high] at which a rising Bezier curve reaches target, found by halving a bounded number of
// times; low and high are narrowed in place.
float Bezier2_time(float p0, float p1, float p2, float p3, float target, float& low, float& high);
// A new array of n ints holding the bit-reversal permutation (n a power of two); released with libc free.
int* BitScrollArray(int n);
// Forward, unscaled transform of 2^log2n complex samples.
void FFT(const float* reIn, const float* imIn, float* reOut, float* imOut, int log2n);

// One textured, coloured quad straight to OpenGL ES, bypassing the renderer's cached state; colour is 0xRRGGBBAA.
// GL thread only (QuadTexture.cpp).
void drawQuadTexture(float x1, float y1, float x2, float y2, unsigned texture, float s1, float t1, float s2, float t2,
                     int colour);
