#pragma once

#include <QString>
#include <optional>

#include "catalog/Language.h"
#include "geometry/NumberText.h"
#include "planner/ObservingWindows.h"

namespace kestrune {

// Why the thresholds cannot be used, in the language: ThresholdsRefusal's sentence in English, the
// same sentence in Polish (the threshold, its value, its range and the reason for the range);
// nullopt exactly when ThresholdsRefusal accepts them.
std::optional<QString> ThresholdsRefusalText(const ObservingThresholds& thresholds,
                                             Language language);

// The four thresholds, in the order of ObservingThresholds.
enum class Threshold {
  kLowestSunOverFeature,
  kHighestSunOverFeature,
  kLowestMoonAltitude,
  kLeastSunDepression
};

// Why the text typed for a threshold is not a number, in the language: the threshold's name as
// the refusals above write it and the reason (controls/NumberFieldText.h), "The lowest Sun over
// the feature has grouped digits or more than one decimal mark: ...".
QString ThresholdTextRefusal(Threshold threshold, NumberTextProblem problem, Language language);

}  // namespace kestrune
