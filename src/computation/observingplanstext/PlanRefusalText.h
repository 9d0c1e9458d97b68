#pragma once

#include <string>

#include "catalog/Language.h"
#include "catalog/LanguageText.h"
#include "observingplans/PlanRefusal.h"

namespace kestrune {

// The planner's refusals (observingplans/PlanRefusal.h) in words, for the planning windows and the
// terminal: UTF-8, numbers written as the planner writes them (geometry/DecimalText.h: "61",
// "-0.5", "nan"), each a clause without its full stop that opens in lower case, for a heading
// ("No plan: ", "--when: ") to lead or AtSentenceStart (catalog/LanguageText.h) to make a sentence
// of.

// A threshold's name: "the lowest Sun over the feature", "najniższe Słońce nad obiektem".
std::string ThresholdName(Threshold threshold, Language language);

// Why the thresholds cannot be used: the threshold, its value, the range it must lie in and the
// reason for the range, "the lowest Sun over the feature, 61 degrees, is outside -5 to 60
// degrees: below it the feature is in the night, ...", "najniższe Słońce nad obiektem, 61°, jest
// poza zakresem od -5 do 60°: niżej obiekt jest w nocy, ..."; or that the highest Sun over the
// feature must lie above the lowest.
std::string ThresholdsErrorText(const ThresholdsError& error, Language language);

// Why a plan of observing windows is refused: its thresholds as ThresholdsErrorText words them,
// or its length, its period or a curve, "the plan's length, 0 days, is outside 1 to 366 days: a
// plan covers at least a day and at most a year", "długość planu, 0 dni, jest poza zakresem od 1
// do 366 dni: plan obejmuje co najmniej dzień i najwyżej rok".
std::string PlanRefusalText(const PlanRefusal& refusal, Language language);

// Why a table of the Moon over local days is refused: "the number of days, 0, is outside 1 to
// 366: the table covers at least a day and at most a year", "the days reach outside the years
// 1900 to 2100, ...", "dni wykraczają poza lata od 1900 do 2100, ...".
std::string MoonMonthRefusalText(const MoonMonthRefusal& refusal, Language language);

}  // namespace kestrune
