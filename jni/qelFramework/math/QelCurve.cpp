#include "qelFramework/math/QelMath.h"

#include <cmath>
#include <cstdlib>

namespace {

// Bezier2_time stops when the curve is this close to the target, or after this many halvings (a float parameter has
// no more bits to halve by then).
constexpr float kBezierTolerance = 1e-4f;
constexpr int kBezierMaxHalvings = 64;

// Pi as the transform has always used it, one unit short in the last place.
constexpr float kTransformPi = 3.1415925f;

struct Complex {
    float re, im;
};

Complex Product(Complex a, Complex b) {
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

}  // namespace

float HermiteSpline(float t, float p0, float p1, float m0, float m1) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (2.0f * t3 - 3.0f * t2 + 1.0f) * p0 + (-2.0f * t3 + 3.0f * t2) * p1 + (t3 - 2.0f * t2 + t) * m0 +
           (t3 - t2) * m1;
}

float Bezier(float p0, float p1, float p2, float p3, float t) {
    const float c = 3.0f * (p1 - p0);
    const float b = 3.0f * (p2 - p1) - c;
    const float a = p3 - p0 - c - b;
    return a * t * t * t + b * t * t + c * t + p0;
}

float Bezier2_time(float p0, float p1, float p2, float p3, float target, float& low, float& high) {
    float mid = low + (high - low) * 0.5f;
    for (int halving = 0; halving < kBezierMaxHalvings; ++halving) {
        mid = low + (high - low) * 0.5f;
        const float value = Bezier(p0, p1, p2, p3, mid);
        if (std::fabs(target - value) <= kBezierTolerance) {
            break;
        }
        if (value > target) {
            high = mid;
        } else {
            low = mid;
        }
    }
    return mid;
}

int* BitScrollArray(int n) {
    if (n < 1) {
        return nullptr;
    }
    int* order = static_cast<int*>(std::calloc(static_cast<size_t>(n), sizeof(int)));
    if (order == nullptr) {
        return nullptr;
    }
    // Each pass doubles the filled prefix; a size that is no power of two fills only the entries it has.
    int half = n / 2;
    for (int filled = 1; filled < n; filled *= 2, half /= 2) {
        for (int i = 0; i < filled && filled + i < n; ++i) {
            order[filled + i] = order[i] + half;
        }
    }
    return order;
}

void FFT(const float* reIn, const float* imIn, float* reOut, float* imOut, int log2n) {
    if (log2n < 0 || log2n > 30) {
        return;
    }
    const int count = 1 << log2n;
    int* order = BitScrollArray(count);
    if (order == nullptr) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        reOut[i] = reIn[order[i]];
        imOut[i] = imIn[order[i]];
    }
    std::free(order);

    for (int stage = 1; stage <= log2n; ++stage) {
        const int span = 1 << stage;
        const int half = span / 2;
        const float angle = kTransformPi / static_cast<float>(half);
        const Complex step{Cos(angle), -Sin(angle)};
        Complex twiddle{1.0f, 0.0f};
        for (int j = 0; j < half; ++j) {
            for (int k = j; k < count; k += span) {
                const Complex t = Product(twiddle, {reOut[k + half], imOut[k + half]});
                reOut[k + half] = reOut[k] - t.re;
                imOut[k + half] = imOut[k] - t.im;
                reOut[k] += t.re;
                imOut[k] += t.im;
            }
            twiddle = Product(twiddle, step);
        }
    }
}
