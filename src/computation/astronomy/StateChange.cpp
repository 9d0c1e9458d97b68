/*
 * Searches time for the moment a yes-or-no condition flips. NextConditionChange strides ahead by
 * the time each probe vouches for, then bisects the first stride that ends in the other state;
 * SecondsKeptOnSide turns a margin and a top rate into such a time.
 */
#include "astronomy/StateChange.h"

#include <algorithm>
#include <cmath>

namespace kestrune {

namespace {

constexpr double kSecondsPerHour = 3600.0;
constexpr double kSecondsPerYear = 365.25 * 86400.0;

}  // namespace

std::optional<std::int64_t> NextConditionChange(const ConditionProbe& probe,
                                                std::int64_t fromUnixSeconds,
                                                std::int64_t untilUnixSeconds) {
  ConditionState current = probe(fromUnixSeconds);
  const bool initial = current.holds;
  std::int64_t before = fromUnixSeconds;
  while (before < untilUnixSeconds) {
    // The minimum keeps the search moving when a probe vouches for 0 seconds.
    const std::int64_t step = std::max(current.keptForAtLeastSeconds, kConditionMinimumStepSeconds);
    std::int64_t after = std::min(before + step, untilUnixSeconds);
    current = probe(after);
    if (current.holds == initial) {
      before = after;
      continue;
    }
    // Throughout, `before` has the initial state and `after` the other one; a bracket of 60 s
    // needs one probe.
    while (after - before > kConditionChangeToleranceSeconds) {
      const std::int64_t middle = before + (after - before) / 2;
      if (probe(middle).holds == initial) {
        before = middle;
      } else {
        after = middle;
      }
    }
    return after;
  }
  return std::nullopt;
}

std::int64_t SecondsKeptOnSide(double marginToThreshold, double maxRatePerHour) {
  // A rate of 0 gives infinity, which the cap below turns into a year, but with a margin of 0 as
  // well it gives NaN.
  const double seconds = std::abs(marginToThreshold) / maxRatePerHour * kSecondsPerHour;
  // A margin that is not a number promises nothing.
  if (!(seconds >= 0.0)) {
    return 0;
  }
  return static_cast<std::int64_t>(std::min(seconds, kSecondsPerYear));
}

}  // namespace kestrune
