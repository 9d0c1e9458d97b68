#pragma once

#include <cstdint>

namespace kestrune {

// The instant, to the second, where a continuous function of Unix seconds changes sign inside a
// bracket: bisection, robust whatever the function's shape, in log2(width) evaluations (17 for a
// day). `valueAtEarlier` is f(earlier); f(earlier) and f(later) must differ in sign. Returns the
// end of the last one-second bracket that is nearer the zero of the straight line through it.
template <typename Function>
std::int64_t SignChangeInstant(const Function& f, std::int64_t earlier, std::int64_t later,
                               double valueAtEarlier) {
  double valueAtLater = f(later);
  while (later - earlier > 1) {
    const std::int64_t middle = earlier + (later - earlier) / 2;
    const double valueAtMiddle = f(middle);
    if ((valueAtMiddle < 0.0) == (valueAtEarlier < 0.0)) {
      earlier = middle;
      valueAtEarlier = valueAtMiddle;
    } else {
      later = middle;
      valueAtLater = valueAtMiddle;
    }
  }
  return valueAtEarlier / (valueAtEarlier - valueAtLater) < 0.5 ? earlier : later;
}

}  // namespace kestrune
