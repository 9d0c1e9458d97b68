#include "diskdrawing/SeriesArcTangent.h"

namespace kestrune {

namespace {

// A polynomial in t by its coefficients, the constant first.
using Polynomial = std::array<double, SeriesArcTangent::kTerms>;

}  // namespace

SeriesArcTangent::SeriesArcTangent() {
  constexpr int n = kTerms;
  const double tanEighthPi = std::numbers::sqrt2 - 1.0;
  const double end = tanEighthPi * tanEighthPi;  // t runs over [0, end], s = 2 t / end - 1
  // f at the nodes s_j = cos(pi (j + 1/2) / n), then its Chebyshev coefficients in s.
  std::array<double, n> values;
  for (int j = 0; j < n; ++j) {
    const double node = std::cos(std::numbers::pi * (j + 0.5) / n);
    const double root = std::sqrt((node + 1.0) / 2.0 * end);
    values[j] = std::atan(root) / root;
  }
  // The sum of c_k T_k(s), with T_0 = 1, T_1 = s and T_k+1 = 2 s T_k - T_k-1 kept as
  // polynomials in t.
  Polynomial previous{};
  Polynomial current{};
  previous[0] = 1.0;
  current[0] = -1.0;
  current[1] = 2.0 / end;
  Polynomial sum{};
  for (int k = 0; k < n; ++k) {
    double chebyshev = 0.0;
    for (int j = 0; j < n; ++j) {
      chebyshev += values[j] * std::cos(std::numbers::pi * k * (j + 0.5) / n);
    }
    chebyshev *= (k == 0 ? 1.0 : 2.0) / n;
    const Polynomial& term = k == 0 ? previous : current;
    for (int i = 0; i < n; ++i) {
      sum[i] += chebyshev * term[i];
    }
    if (k >= 1 && k + 1 < n) {
      Polynomial next{};
      for (int i = 0; i < n; ++i) {
        const double timesS = (i > 0 ? 2.0 / end * current[i - 1] : 0.0) - current[i];
        next[i] = 2.0 * timesS - previous[i];
      }
      previous = current;
      current = next;
    }
  }
  for (int i = 0; i < n; ++i) {
    coefficients_[i] = static_cast<float>(sum[i]);
  }
}

}  // namespace kestrune
