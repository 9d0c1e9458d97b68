#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "observingplans/PlanRefusal.h"

namespace kestrune {

// An altitude in degrees as a function of the instant (Unix seconds of UTC), with a bound on how
// fast it can change: the search for windows steps by how long each margin is sure to last, so
// an altitude that changes faster than its bound may have a window or a gap stepped over.
struct AltitudeCurve {
  std::function<double(std::int64_t unixSecondsUtc)> altitudeDeg;
  double maxRateDegPerHour = 0.0;  // positive
};

// The Sun over a lunar feature and the Moon and Sun over the observer's horizon. The planner
// knows nothing of how they are computed: the observer's two come from the astronomy of the Moon
// seen from the Earth, and tests plug in smooth stand-ins.
struct ObservingAltitudes {
  AltitudeCurve sunOverFeature;
  AltitudeCurve moonAtObserver;
  AltitudeCurve sunAtObserver;
};

// The Sun's altitude over a place on the Moon (astronomy/LightAtPlace.h) as an altitude curve,
// with the place's own rate bound (SunAltitudeMaxRateDegPerHour: half a degree an hour near the
// equator, a tenth of that at 84 degrees of latitude), for instants that IsSupportedInstant
// (astronomy/TimeScales.h) accepts. About 10 microseconds an evaluation.
AltitudeCurve SunOverFeatureCurve(double latitudeDeg, double longitudeDeg);

// A bound for the Moon's and the Sun's altitude over an observer on the Earth: the Earth turns
// 15.04 degrees an hour, the Moon's and the Sun's own motions slow their hour angle, and an
// altitude changes at most as fast as the hour angle; refraction near the horizon (34 arcminutes
// at 0 degrees, 24 at 1 degree) adds up to a sixth.
inline constexpr double kObserverAltitudeMaxRateDegPerHour = 18.0;

// When a feature is worth observing. The Sun low over the feature draws its relief with shadows;
// the Moon high enough above the observer's horizon to be seen through little air; the Sun far
// enough below it for a dark sky.
struct ObservingThresholds {
  double lowestSunOverFeatureDeg = 2.0;
  double highestSunOverFeatureDeg = 20.0;
  double lowestMoonAltitudeDeg = 15.0;
  double leastSunDepressionDeg = 6.0;  // how far the Sun must be below the observer's horizon
};

// What the thresholds may be: the Sun over the feature from just below its horizon (the relief of
// a crater's rim catches the light before its floor) to 60 degrees (higher, the shadows are too
// short to show relief); the Moon from just below the horizon (refraction lifts it half a degree)
// to the zenith; the Sun's depression from 0 (sunset) to 18 degrees, where the sky is fully dark.
inline constexpr double kSunOverFeatureLowestAllowedDeg = -5.0;
inline constexpr double kSunOverFeatureHighestAllowedDeg = 60.0;
inline constexpr double kMoonAltitudeLowestAllowedDeg = -5.0;
inline constexpr double kMoonAltitudeHighestAllowedDeg = 90.0;
inline constexpr double kSunDepressionLowestAllowedDeg = 0.0;
inline constexpr double kSunDepressionHighestAllowedDeg = 18.0;
// A plan covers at least a day and at most a year, and so does a table of the Moon
// (observingplans/MoonMonth.h).
inline constexpr int kPlanShortestDays = 1;
inline constexpr int kPlanLongestDays = 366;

// Why the thresholds cannot be used: the first threshold out of its range above, in the order of
// ObservingThresholds, or the highest Sun over the feature not above the lowest (checked once both
// are in range); nullopt when they can.
std::optional<ThresholdsError> ThresholdsRefusal(const ObservingThresholds& thresholds);

// Why a plan or a table cannot cover that many days: fewer than kPlanShortestDays or more than
// kPlanLongestDays; nullopt when it can.
std::optional<DaysOutOfRange> DaysRefusal(int days);

// The refusal of a period that reaches outside the supported instants (astronomy/TimeScales.h),
// with the years they cover.
PeriodOutsideSupportedYears OutsideSupportedYears();
// Why the period [begin, end) cannot be planned: an instant of it is not supported; nullopt when
// every instant is.
std::optional<PeriodOutsideSupportedYears> PeriodRefusal(std::int64_t beginUnixSeconds,
                                                         std::int64_t endUnixSeconds);

// Whether the feature's relief is lit by a rising Sun (the morning terminator is near: the Sun's
// altitude over the feature grows through the window) or a setting one (the evening terminator).
enum class FeatureLight { kMorning, kEvening };

// One stretch of time in which every threshold is met. The last three values come from the
// astronomy of the Moon seen from the Earth, which the caller fills in; the planner leaves them
// empty.
struct ObservingWindow {
  std::int64_t startUnixSeconds = 0;
  std::int64_t endUnixSeconds = 0;
  double sunOverFeatureAtStartDeg = 0.0;
  double sunOverFeatureAtEndDeg = 0.0;
  FeatureLight light = FeatureLight::kMorning;
  std::optional<double> moonAltitudeDeg;
  std::optional<double> illuminatedFraction;              // of the Moon's disc, 0 to 1
  std::optional<double> distanceFromSubObserverPointDeg;  // of the feature, on the Moon
};

// The windows, in time order, or why none could be looked for.
struct ObservingPlan {
  std::vector<ObservingWindow> windows;
  std::optional<PlanRefusal> refusal;  // nullopt when the request was accepted
};

// The windows within [from, from + days days) in which the Sun stands between the lowest and the
// highest altitude over the feature, the Moon at least at its lowest altitude over the observer's
// horizon and the Sun at least its depression below it. A window open at either end of the period
// is cut there. Refused, in this order, for thresholds that ThresholdsRefusal refuses, a number
// of days that DaysRefusal refuses, a period that PeriodRefusal refuses, or a curve without a
// function or a positive rate bound (the first of them, in the order of ObservingAltitudes).
//
// Method: NextConditionChange (astronomy/StateChange.h) on "every threshold met". At each probed
// instant every altitude's margin to its threshold, divided by its rate bound, says how long it
// keeps its side: inside a window nothing changes before the shortest of these, outside nothing
// opens one before the longest of the unmet ones. So the probes are hours apart in daylight or
// with the Sun high over the feature, and come closer only near a change, which bisection then
// pins down. Each end lies within 30 seconds after the true one, for curves that keep to their
// rate bounds; windows and gaps shorter than a minute may be missed.
//
// Cost: a probe evaluates each of the three altitudes once. A 90-day plan with the realistic rate
// bounds above takes some 500 to 900 probes for features away from the poles and about 1,600 for
// one near a pole, where the Sun stays low over it all month and the observer's sky alone opens
// and closes the windows (bench/bench_planner.cpp counts them). With the Sun over the feature at
// 10 microseconds that share costs 5 to 16 ms; the observer's altitudes add their own cost times
// the number of probes (at 40 microseconds for both, 64 ms near a pole).
ObservingPlan FindObservingWindows(const ObservingAltitudes& altitudes,
                                   const ObservingThresholds& thresholds,
                                   std::int64_t fromUnixSeconds, int days);

}  // namespace kestrune
