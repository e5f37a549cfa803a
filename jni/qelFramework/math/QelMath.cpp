/*
 * Scalar helpers plus degree-based trigonometry built on one quarter-wave sine table. Sine and
 * cosine, in degrees or radians, end in SinToDeg, which cuts the angle to whole eighths of a
 * degree, folds it into the first quarter turn and restores the sign. Tangent and arc tangent go
 * to the C library in double precision, so they do not share the table's steps. The table is the
 * only state, and nothing writes to it once it is built.
 */
#include "qelFramework/math/QelMath.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

using SineTable = std::array<float, kSineTableSize>;

SineTable BuildSineTable() {
    SineTable table{};
    const double radiansPerEighth = 3.14159265358979323846 / (180.0 * 8.0);
    for (int i = 0; i < kSineTableSize; ++i) {
        table[i] = static_cast<float>(std::sin(i * radiansPerEighth));
    }
    // Pins the 90 degree entry to exactly 1, however the library sine rounds.
    table[kSineTableSize - 1] = 1.0f;
    return table;
}

// Built on first use, so that static constructors elsewhere may already call the trigonometry.
const SineTable& Sines() {
    static const SineTable table = BuildSineTable();
    return table;
}

// The angle in whole eighths of a degree (cut toward zero), reduced to 0 .. 2879. Angles too large for an int are
// reduced exactly first (such floats are whole numbers); an angle that is not finite counts as 0.
int EighthsInTurn(float degrees) {
    const float eighths = degrees * 8.0f;
    if (!std::isfinite(eighths)) {
        return 0;
    }
    int remainder;
    // The bound is 2^31, so the cast below only sees values an int can hold.
    if (std::fabs(eighths) < 2147483648.0f) {
        remainder = static_cast<int>(eighths) % kEighthsPerTurn;
    } else {
        remainder = static_cast<int>(std::fmod(eighths, static_cast<float>(kEighthsPerTurn)));
    }
    // A C++ remainder takes the sign of the dividend: -10 degrees gives -80, which becomes 2800,
    // the same as 350 degrees.
    if (remainder < 0) {
        remainder += kEighthsPerTurn;
    }
    return remainder;
}

}  // namespace

int MATH_MIN(int a, int b) {
    return a <= b ? a : b;
}

int MATH_MAX(int a, int b) {
    return a >= b ? a : b;
}

int MATH_ABS(int a) {
    // Sign-mask absolute value in unsigned arithmetic, so that the most negative int wraps onto itself.
    const uint32_t mask = static_cast<uint32_t>(a >> 31);
    // The mask is 0 for a positive a and all ones for a negative one: for -5 the sum is -6, and
    // flipping its bits gives 5.
    return static_cast<int>((static_cast<uint32_t>(a) + mask) ^ mask);
}

float MATH_MINF(float a, float b) {
    return a < b ? a : b;
}

float MATH_MAXF(float a, float b) {
    return a > b ? a : b;
}

float MATH_ABSF(float a) {
    return a > 0.0f ? a : -a;
}

double MATH_ABSD(double a) {
    return a > 0.0 ? a : -a;
}

float AddAbsoluteValue(float v, float d) {
    const float amount = std::fabs(d);
    if (v < 0.0f) {
        return v - amount;
    }
    if (v > 0.0f) {
        return v + amount;
    }
    return 0.0f;
}

float SubAbsoluteValue(float v, float d) {
    const float amount = std::fabs(d);
    const float size = std::fabs(v);
    if (amount > size) {
        return 0.0f;
    }
    if (v < 0.0f) {
        return -(size - amount);
    }
    if (v > 0.0f) {
        return size - amount;
    }
    return 0.0f;
}

float MoveValue(float current, float target, float step) {
    const float distance = target - current;
    const float speed = std::fabs(step);
    // A distance shorter than one step snaps to the target, so the value cannot swing around it: 9
    // toward 10 by 3 gives 10.
    if (std::fabs(distance) < speed) {
        return target;
    }
    if (distance < 0.0f) {
        return current - speed;
    }
    if (distance > 0.0f) {
        return current + speed;
    }
    return target;
}

// 100 gives 128, and anything up to 2 gives 2. The 2^30 bound keeps the shift from overflowing.
int calcUpper2Pow(int n) {
    int size = 2;
    while (size < n && size < (1 << 30)) {
        size <<= 1;
    }
    return size;
}

float SinToDeg(float degrees) {
    const SineTable& table = Sines();
    const int eighths = EighthsInTurn(degrees);
    constexpr int kQuarter = kEighthsPerTurn / 4;
    constexpr int kHalf = kEighthsPerTurn / 2;
    // The second quarter mirrors the first: 150 degrees is 1200, read at 1440 - 1200 = 240, the
    // entry for 30 degrees.
    if (eighths <= kHalf) {
        return table[eighths > kQuarter ? kHalf - eighths : eighths];
    }
    // The lower half is the upper one negated: 330 degrees (2640) mirrors to 240 directly, while
    // 210 degrees (1680) first gives 1200, past the table's end, and so uses 1680 - 1440 = 240.
    int mirrored = kEighthsPerTurn - eighths;
    if (mirrored > kQuarter) {
        mirrored = eighths - kHalf;
    }
    return -table[mirrored];
}

float CosToDeg(float degrees) {
    return SinToDeg(90.0f - degrees);
}

float Sin(float radians) {
    return SinToDeg(radians * kRadiansToDegrees);
}

float Cos(float radians) {
    return CosToDeg(radians * kRadiansToDegrees);
}

float Tan(float radians) {
    return static_cast<float>(std::tan(static_cast<double>(radians)));
}

float TanToDeg(float degrees) {
    return Tan(degrees * kDegreesToRadians);
}

float Atan2ToDeg(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x))) * kRadiansToDegrees;
}
