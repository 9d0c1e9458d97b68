#pragma once

#include <QString>
#include <optional>

#include "catalog/Language.h"
#include "planner/ObservingWindows.h"

namespace kestrune {

// Why the thresholds cannot be used, in the language: ThresholdsRefusal's sentence in English, the
// same sentence in Polish (the threshold, its value, its range and the reason for the range);
// nullopt exactly when ThresholdsRefusal accepts them.
std::optional<QString> ThresholdsRefusalText(const ObservingThresholds& thresholds,
                                             Language language);

}  // namespace kestrune
