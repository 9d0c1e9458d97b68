#pragma once

#include <QString>
#include <optional>

#include "catalog/Language.h"
#include "geometry/NumberText.h"
#include "observingplans/ObservingWindows.h"

namespace kestrune {

// Why the thresholds cannot be used, as the planning window says it: ThresholdsRefusal's error in
// the language (observingplanstext/PlanRefusalText.h) as a sentence, "The lowest Sun over the
// feature, 61 degrees, is outside -5 to 60 degrees: ..."; nullopt exactly when ThresholdsRefusal
// accepts them.
std::optional<QString> ThresholdsRefusalText(const ObservingThresholds& thresholds,
                                             Language language);

// Why the text typed for a threshold is not a number, in the language: the threshold's name as
// the refusals above write it and the reason (controls/NumberFieldText.h), "The lowest Sun over
// the feature has grouped digits or more than one decimal mark: ...".
QString ThresholdTextRefusal(Threshold threshold, NumberTextProblem problem, Language language);

}  // namespace kestrune
