/*
 * Finds the stretches of a period in which three altitudes meet their thresholds together, without
 * testing every second. FindObservingWindows checks the thresholds, the days, the period and the
 * curves in that order and returns the first refusal before any altitude is computed. Its probe
 * then tells whether the thresholds are met and how long that state is bound to last, which
 * NextConditionChange uses to find the next change. The changes alternately open and close
 * windows.
 */
#include "observingplans/ObservingWindows.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <utility>

#include "astronomy/LightAtPlace.h"
#include "astronomy/StateChange.h"
#include "astronomy/TimeScales.h"

namespace kestrune {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// The year of the calendar date, in UTC, on which the instant falls.
int UtcYear(std::int64_t unixSeconds) {
  using namespace std::chrono;
  // floor rounds towards the past, so instants before 1970 get the right date too: -1 falls on
  // 1969-12-31, where plain truncation would give 1970-01-01.
  return static_cast<int>(year_month_day(floor<days>(sys_seconds(seconds(unixSeconds)))).year());
}

// A threshold's margin (positive where it is met) and the rate bound of the altitude behind it.
struct Margin {
  double deg;
  double rateDegPerHour;
};

// A margin of exactly zero counts as met. With all three met and kept for 600, 240 and 900
// seconds, the state lasts 240; if the last two are unmet instead, it lasts 900, because the
// window cannot open before both have recovered.
ConditionState ThresholdsState(const std::array<Margin, 3>& margins) {
  const bool met = std::all_of(margins.begin(), margins.end(),
                               [](const Margin& margin) { return margin.deg >= 0.0; });
  // Met, the first margin to run out ends the window; unmet, any unmet margin keeps it closed.
  std::int64_t kept = met ? std::numeric_limits<std::int64_t>::max() : 0;
  for (const Margin& margin : margins) {
    const std::int64_t seconds = SecondsKeptOnSide(margin.deg, margin.rateDegPerHour);
    if (met) {
      kept = std::min(kept, seconds);
    } else if (margin.deg < 0.0) {
      // Margins that are met are left out here, since they cannot open the window while another is
      // unmet.
      kept = std::max(kept, seconds);
    }
  }
  return ConditionState{met, kept};
}

}  // namespace

AltitudeCurve SunOverFeatureCurve(double latitudeDeg, double longitudeDeg) {
  // The coordinates are captured by value because the curve outlives this call.
  return AltitudeCurve{[latitudeDeg, longitudeDeg](std::int64_t instant) {
                         return SunOverPlaceAt(latitudeDeg, longitudeDeg, instant).altitudeDeg;
                       },
                       SunAltitudeMaxRateDegPerHour(latitudeDeg)};
}

std::optional<ThresholdsError> ThresholdsRefusal(const ObservingThresholds& thresholds) {
  // Each threshold with the range it may take, in the order of Threshold.
  const ThresholdOutOfRange ranges[] = {
      {Threshold::kLowestSunOverFeature, thresholds.lowestSunOverFeatureDeg,
       kSunOverFeatureLowestAllowedDeg, kSunOverFeatureHighestAllowedDeg},
      {Threshold::kHighestSunOverFeature, thresholds.highestSunOverFeatureDeg,
       kSunOverFeatureLowestAllowedDeg, kSunOverFeatureHighestAllowedDeg},
      {Threshold::kLowestMoonAltitude, thresholds.lowestMoonAltitudeDeg,
       kMoonAltitudeLowestAllowedDeg, kMoonAltitudeHighestAllowedDeg},
      {Threshold::kLeastSunDepression, thresholds.leastSunDepressionDeg,
       kSunDepressionLowestAllowedDeg, kSunDepressionHighestAllowedDeg}};
  // The first threshold at fault is the one reported. The order matters to the comparison below as
  // well: the lowest Sun has passed its own range by the time the highest is looked at.
  for (const ThresholdOutOfRange& range : ranges) {
    // NaN lies in no range.
    if (!(range.valueDeg >= range.lowestAllowedDeg && range.valueDeg <= range.highestAllowedDeg)) {
      return range;
    }
    // Both Suns over the feature in range, they must leave some room between them.
    if (range.threshold == Threshold::kHighestSunOverFeature &&
        !(thresholds.lowestSunOverFeatureDeg < thresholds.highestSunOverFeatureDeg)) {
      return HighestSunNotAboveLowest{thresholds.lowestSunOverFeatureDeg,
                                      thresholds.highestSunOverFeatureDeg};
    }
  }
  return std::nullopt;
}

std::optional<DaysOutOfRange> DaysRefusal(int days) {
  // Both limits are themselves accepted.
  if (days >= kPlanShortestDays && days <= kPlanLongestDays) {
    return std::nullopt;
  }
  return DaysOutOfRange{days, kPlanShortestDays, kPlanLongestDays};
}

PeriodOutsideSupportedYears OutsideSupportedYears() {
  // The end of the supported instants is exclusive, so the last year is that of the second before
  // it; an end at midnight on 1 January would otherwise name a year too many.
  return {UtcYear(kFirstSupportedUnixSeconds), UtcYear(kEndOfSupportedUnixSeconds - 1)};
}

std::optional<PeriodOutsideSupportedYears> PeriodRefusal(std::int64_t beginUnixSeconds,
                                                         std::int64_t endUnixSeconds) {
  // The period is half open as well: its end may coincide with the end of the supported instants,
  // so the last second inside it is tested.
  if (IsSupportedInstant(beginUnixSeconds) && IsSupportedInstant(endUnixSeconds - 1)) {
    return std::nullopt;
  }
  return OutsideSupportedYears();
}

ObservingPlan FindObservingWindows(const ObservingAltitudes& altitudes,
                                   const ObservingThresholds& thresholds,
                                   std::int64_t fromUnixSeconds, int days) {
  ObservingPlan plan;
  if (auto refusal = ThresholdsRefusal(thresholds)) {
    plan.refusal = AsPlanRefusal(*refusal);
    return plan;
  }
  if (auto refusal = DaysRefusal(days)) {
    plan.refusal = *refusal;
    return plan;
  }
  // Computed after DaysRefusal, so the number of days is already bounded. 90 days make 7,776,000
  // seconds.
  const std::int64_t until = fromUnixSeconds + days * kSecondsPerDay;
  if (auto refusal = PeriodRefusal(fromUnixSeconds, until)) {
    plan.refusal = *refusal;
    return plan;
  }

  const std::pair<PlanAltitude, const AltitudeCurve*> curves[] = {
      {PlanAltitude::kSunOverFeature, &altitudes.sunOverFeature},
      {PlanAltitude::kMoonAtObserver, &altitudes.moonAtObserver},
      {PlanAltitude::kSunAtObserver, &altitudes.sunAtObserver}};
  for (const auto& [altitude, curve] : curves) {
    // The negated comparison also refuses a NaN rate, along with zero and negative ones.
    if (!curve->altitudeDeg || !(curve->maxRateDegPerHour > 0.0)) {
      plan.refusal = UnsteppableCurve{altitude};
      return plan;
    }
  }

  const ConditionProbe everyThresholdMet = [&](std::int64_t instant) {
    const double sunOverFeatureDeg = altitudes.sunOverFeature.altitudeDeg(instant);
    // One altitude stands behind both Sun limits, so the nearer limit gives a single margin: with
    // limits 2 and 10, a Sun at 8 has margin 2 and a Sun at 11 has -1. The depression counts
    // downwards: with 12 asked for, a Sun at -15 has margin 3. The braces evaluate the Moon before
    // the Sun at the same instant, which suits curves that share an observation.
    return ThresholdsState({
        Margin{std::min(sunOverFeatureDeg - thresholds.lowestSunOverFeatureDeg,
                        thresholds.highestSunOverFeatureDeg - sunOverFeatureDeg),
               altitudes.sunOverFeature.maxRateDegPerHour},
        Margin{altitudes.moonAtObserver.altitudeDeg(instant) - thresholds.lowestMoonAltitudeDeg,
               altitudes.moonAtObserver.maxRateDegPerHour},
        Margin{-thresholds.leastSunDepressionDeg - altitudes.sunAtObserver.altitudeDeg(instant),
               altitudes.sunAtObserver.maxRateDegPerHour},
    });
  };
  const auto addWindow = [&](std::int64_t start, std::int64_t end) {
    ObservingWindow window;
    window.startUnixSeconds = start;
    window.endUnixSeconds = end;
    window.sunOverFeatureAtStartDeg = altitudes.sunOverFeature.altitudeDeg(start);
    window.sunOverFeatureAtEndDeg = altitudes.sunOverFeature.altitudeDeg(end);
    // The light is judged from the two ends alone; equal altitudes count as morning.
    window.light = window.sunOverFeatureAtEndDeg >= window.sunOverFeatureAtStartDeg
                       ? FeatureLight::kMorning
                       : FeatureLight::kEvening;
    plan.windows.push_back(window);
  };

  std::int64_t instant = fromUnixSeconds;
  // A window already open at the start of the period begins there, not when the thresholds were
  // first met.
  bool inWindow = everyThresholdMet(instant).holds;
  while (instant < until) {
    // No further change means the present state lasts to the end of the period, which also closes
    // an open window.
    const std::int64_t change =
        NextConditionChange(everyThresholdMet, instant, until).value_or(until);
    if (inWindow) {
      addWindow(instant, change);
    }
    instant = change;
    // The state is flipped, not probed again, so this relies on NextConditionChange giving the
    // first change after the instant. In a period from 0 to 1000 that starts unmet, changes at 300
    // and 700 give one window, 300 to 700.
    inWindow = !inWindow;
  }
  return plan;
}

}  // namespace kestrune
