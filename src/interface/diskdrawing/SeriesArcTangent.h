#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace kestrune {

// atan2 in single precision without a call into the C library, for loops over every pixel of a
// picture that the compiler can keep in registers and vectorize, four lanes at a time.
//
// Method: the octant is taken from the signs and sizes of x and y, leaving the ratio a of the
// smaller to the larger in [0, 1]; above tan(pi / 8) it is replaced by (a - 1) / (a + 1) and
// pi / 4 added, which leaves |a| <= tan(pi / 8) (both in one division). There atan(a) = a f(a^2),
// with f(t) = atan(sqrt t) / sqrt t interpolated on [0, tan^2(pi / 8)] at kTerms Chebyshev nodes
// (in double precision from std::atan, once, when the object is made), turned into a polynomial
// in t of degree 7 and evaluated by Estrin's scheme.
//
// Accuracy: the series itself is within 3e-13 radian of atan (f is analytic within a Bernstein
// ellipse about the interval of parameter about 25, so each term gains a factor of about 25);
// the single-precision arithmetic leaves a few units of the last place, within 1e-6 radian of
// std::atan2 (0.0006 of a pixel of the 4000 x 2000 map). (0, 0) gives 0. Cost: a division,
// a dozen products and sums, a few comparisons; no branch.
class SeriesArcTangent {
 public:
  static constexpr int kTerms = 8;  // as Of evaluates them

  SeriesArcTangent();

  float Of(float y, float x) const {
    constexpr float kTanEighthPi = std::numbers::sqrt2_v<float> - 1.0f;
    constexpr float kPi = std::numbers::pi_v<float>;
    const float absX = std::abs(x);
    const float absY = std::abs(y);
    const float larger = std::max(absX, absY);
    const float smaller = std::min(absX, absY);
    const bool reduced = smaller > kTanEighthPi * larger;
    const float numerator = reduced ? smaller - larger : smaller;
    const float denominator =
        std::max(reduced ? smaller + larger : larger, std::numeric_limits<float>::min());
    const float a = numerator / denominator;
    const float t = a * a;
    // Estrin's scheme: pairs, then pairs of pairs, so that the products need not wait for each
    // other as they would in Horner's rule.
    const std::array<float, kTerms>& c = coefficients_;
    const float t2 = t * t;
    const float low = (c[0] + c[1] * t) + (c[2] + c[3] * t) * t2;
    const float high = (c[4] + c[5] * t) + (c[6] + c[7] * t) * t2;
    const float f = low + high * (t2 * t2);
    float angle = a * f + (reduced ? kPi / 4.0f : 0.0f);
    angle = absY > absX ? kPi / 2.0f - angle : angle;
    angle = x < 0.0f ? kPi - angle : angle;
    return y < 0.0f ? -angle : angle;
  }

 private:
  // f(t) = sum of coefficients_[k] t^k.
  std::array<float, kTerms> coefficients_;
};

}  // namespace kestrune
