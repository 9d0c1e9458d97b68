#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace kestrune {

// What a condition of time (the Sun up at a place, a feature observable) says at one instant:
// whether it holds, and how long it is sure to keep that state, from a bound on how fast the
// quantities behind it change (a margin of 3 degrees on an altitude that moves at most 15 degrees
// an hour keeps its sign for 12 minutes at least).
struct ConditionState {
  bool holds = false;
  std::int64_t keptForAtLeastSeconds = 0;
};

using ConditionProbe = std::function<ConditionState(std::int64_t unixSecondsUtc)>;

// Steps never shorter than this, even where a margin is thinner: a state that lasts less than a
// minute may be stepped over.
inline constexpr std::int64_t kConditionMinimumStepSeconds = 60;
// The bracket around a change is narrowed to this width.
inline constexpr std::int64_t kConditionChangeToleranceSeconds = 30;

// The first instant after `fromUnixSeconds`, and not after `untilUnixSeconds`, at which the
// condition no longer has the state it has at `fromUnixSeconds`; nullopt when it keeps that state
// up to `untilUnixSeconds`.
//
// Method: bracket and refine. From each probed instant the search steps forward by the time the
// probe says its state is sure to last (at least kConditionMinimumStepSeconds), so a change is
// never stepped over as long as the probe's bound holds and the other state lasts at least that
// minimum step; the first step that lands in the other state closes a bracket, which bisection
// narrows to kConditionChangeToleranceSeconds. The returned instant is the bracket's later end:
// the condition has changed by then, and did so at most kConditionChangeToleranceSeconds before.
//
// Cost: one probe per step and about log2(step / 30 s) more per change; far from a change the
// steps are long (hours where a margin is tens of degrees), near it they shrink towards the
// minimum step.
std::optional<std::int64_t> NextConditionChange(const ConditionProbe& probe,
                                                std::int64_t fromUnixSeconds,
                                                std::int64_t untilUnixSeconds);

// How long a quantity now `marginToThreshold` away from a threshold (either side) is sure to stay
// on its side, changing at most `maxRatePerHour` (same units) an hour: rounded down to whole
// seconds, and capped at a year so that the caller's arithmetic cannot overflow.
std::int64_t SecondsKeptOnSide(double marginToThreshold, double maxRatePerHour);

}  // namespace kestrune
