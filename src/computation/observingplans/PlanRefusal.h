#pragma once

#include <variant>

namespace kestrune {

// What a plan or a table of the Moon refuses, as data: what was refused, its value and what it
// may be, for the planning windows and the terminal to word in their language
// (observingplanstext/PlanRefusalText.h).

// The four thresholds, in the order of ObservingThresholds (observingplans/ObservingWindows.h).
enum class Threshold {
  kLowestSunOverFeature,
  kHighestSunOverFeature,
  kLowestMoonAltitude,
  kLeastSunDepression
};

// A threshold outside the range it may take (NaN is outside every range), with that range; the
// ends belong to it.
struct ThresholdOutOfRange {
  Threshold threshold;
  double valueDeg;
  double lowestAllowedDeg;
  double highestAllowedDeg;
};

// The highest Sun over the feature not above the lowest, so that no instant meets both.
struct HighestSunNotAboveLowest {
  double lowestDeg;
  double highestDeg;
};

// Why thresholds cannot be used: the first of their checks that fails.
using ThresholdsError = std::variant<ThresholdOutOfRange, HighestSunNotAboveLowest>;

// A number of days outside the range a plan or a table covers, with that range.
struct DaysOutOfRange {
  int days;
  int shortestDays;
  int longestDays;
};

// A period reaching outside the supported instants (astronomy/TimeScales.h), with the years they
// cover, whole: from the first day of the first to the last day of the last.
struct PeriodOutsideSupportedYears {
  int firstYear;
  int lastYear;
};

// The three altitudes of a plan, in the order of ObservingAltitudes.
enum class PlanAltitude { kSunOverFeature, kMoonAtObserver, kSunAtObserver };

// An altitude curve the search cannot step along: it has no function, or no positive bound on its
// rate.
struct UnsteppableCurve {
  PlanAltitude altitude;
};

// Why a plan of observing windows is refused (FindObservingWindows, PlanFeatureNights).
using PlanRefusal = std::variant<ThresholdOutOfRange, HighestSunNotAboveLowest, DaysOutOfRange,
                                 PeriodOutsideSupportedYears, UnsteppableCurve>;

// Why a table of the Moon over local days is refused (MoonMonthAt).
using MoonMonthRefusal = std::variant<DaysOutOfRange, PeriodOutsideSupportedYears>;

// The thresholds' refusal as a plan's.
inline PlanRefusal AsPlanRefusal(const ThresholdsError& error) {
  return std::visit([](const auto& alternative) -> PlanRefusal { return alternative; }, error);
}

}  // namespace kestrune
