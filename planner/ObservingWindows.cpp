#include "planner/ObservingWindows.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

#include "astronomy/LightAtPlace.h"
#include "astronomy/StateChange.h"
#include "astronomy/TimeScales.h"
#include "planner/DecimalText.h"

namespace kestrune {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// "the lowest Sun over the feature, 70 degrees, is outside -5 to 60 degrees: ..."
std::optional<std::string> RangeRefusal(const std::string& name, double valueDeg, double lowestDeg,
                                        double highestDeg, const std::string& reason) {
  if (valueDeg >= lowestDeg && valueDeg <= highestDeg) {
    return std::nullopt;
  }
  return name + ", " + ShortestDecimal(valueDeg) + " degrees, is outside " +
         ShortestDecimal(lowestDeg) + " to " + ShortestDecimal(highestDeg) + " degrees: " + reason;
}

// A threshold's margin (positive where it is met) and the rate bound of the altitude behind it.
struct Margin {
  double deg;
  double rateDegPerHour;
};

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
      kept = std::max(kept, seconds);
    }
  }
  return ConditionState{met, kept};
}

}  // namespace

AltitudeCurve SunOverFeatureCurve(double latitudeDeg, double longitudeDeg) {
  return AltitudeCurve{[latitudeDeg, longitudeDeg](std::int64_t instant) {
                         return SunOverPlaceAt(latitudeDeg, longitudeDeg, instant).altitudeDeg;
                       },
                       SunAltitudeMaxRateDegPerHour(latitudeDeg)};
}

std::optional<std::string> ThresholdsRefusal(const ObservingThresholds& thresholds) {
  constexpr const char* kFeatureReason =
      "below it the feature is in the night, above it its shadows are too short to show relief";
  if (auto refusal = RangeRefusal(
          "the lowest Sun over the feature", thresholds.lowestSunOverFeatureDeg,
          kSunOverFeatureLowestAllowedDeg, kSunOverFeatureHighestAllowedDeg, kFeatureReason)) {
    return refusal;
  }
  if (auto refusal = RangeRefusal(
          "the highest Sun over the feature", thresholds.highestSunOverFeatureDeg,
          kSunOverFeatureLowestAllowedDeg, kSunOverFeatureHighestAllowedDeg, kFeatureReason)) {
    return refusal;
  }
  if (!(thresholds.lowestSunOverFeatureDeg < thresholds.highestSunOverFeatureDeg)) {
    return "the lowest Sun over the feature must be below the highest, or no instant meets both";
  }
  if (auto refusal = RangeRefusal("the lowest Moon over the observer's horizon",
                                  thresholds.lowestMoonAltitudeDeg, kMoonAltitudeLowestAllowedDeg,
                                  kMoonAltitudeHighestAllowedDeg,
                                  "lower, the Moon is below the horizon even with refraction; "
                                  "higher is beyond the zenith")) {
    return refusal;
  }
  return RangeRefusal("the Sun's depression below the observer's horizon",
                      thresholds.leastSunDepressionDeg, kSunDepressionLowestAllowedDeg,
                      kSunDepressionHighestAllowedDeg,
                      "less, the Sun is up; beyond 18 degrees the sky is as dark as it gets");
}

ObservingPlan FindObservingWindows(const ObservingAltitudes& altitudes,
                                   const ObservingThresholds& thresholds,
                                   std::int64_t fromUnixSeconds, int days) {
  ObservingPlan plan;
  if (auto refusal = ThresholdsRefusal(thresholds)) {
    plan.refusal = std::move(*refusal);
    return plan;
  }
  if (days < kPlanShortestDays || days > kPlanLongestDays) {
    plan.refusal = "the plan's length, " + std::to_string(days) + " days, is outside " +
                   std::to_string(kPlanShortestDays) + " to " + std::to_string(kPlanLongestDays) +
                   " days: a plan covers at least a day and at most a year";
    return plan;
  }
  const std::int64_t until = fromUnixSeconds + days * kSecondsPerDay;
  if (!IsSupportedInstant(fromUnixSeconds) || !IsSupportedInstant(until - 1)) {
    plan.refusal =
        "the plan's period reaches outside the years 1900 to 2100, where the positions of the Sun "
        "and the Moon are known well enough";
    return plan;
  }

  const std::pair<const char*, const AltitudeCurve*> curves[] = {
      {"the Sun over the feature", &altitudes.sunOverFeature},
      {"the Moon over the observer", &altitudes.moonAtObserver},
      {"the Sun over the observer", &altitudes.sunAtObserver}};
  for (const auto& [name, curve] : curves) {
    if (!curve->altitudeDeg || !(curve->maxRateDegPerHour > 0.0)) {
      plan.refusal = std::string("the altitude of ") + name +
                     " needs a function and a positive bound on its rate, which the search's "
                     "steps rely on";
      return plan;
    }
  }

  const ConditionProbe everyThresholdMet = [&](std::int64_t instant) {
    const double sunOverFeatureDeg = altitudes.sunOverFeature.altitudeDeg(instant);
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
    window.light = window.sunOverFeatureAtEndDeg >= window.sunOverFeatureAtStartDeg
                       ? FeatureLight::kMorning
                       : FeatureLight::kEvening;
    plan.windows.push_back(window);
  };

  std::int64_t instant = fromUnixSeconds;
  bool inWindow = everyThresholdMet(instant).holds;
  while (instant < until) {
    const std::int64_t change =
        NextConditionChange(everyThresholdMet, instant, until).value_or(until);
    if (inWindow) {
      addWindow(instant, change);
    }
    instant = change;
    inWindow = !inWindow;
  }
  return plan;
}

}  // namespace kestrune
