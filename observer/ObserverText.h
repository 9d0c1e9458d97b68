#pragma once

#include <QString>
#include <optional>

#include "astronomy/ObserverPlace.h"
#include "catalog/Language.h"
#include "geometry/NumberText.h"

namespace kestrune {

// How the observer's place is written in the settings: "centre" for the Earth's centre, else
// "LAT,LON,HEIGHT" in degrees and metres with full stops whatever the locale, to 1e-6 degree and
// 0.1 m (a few centimetres on the ground).
QString ObserverSettingText(const ObserverPlace& place);

// The place that text names, or nothing when it names none: not of that form, not numbers, or a
// field out of its range (a damaged or hand-edited settings file). Each number is read as every
// number of the program is (geometry/NumberText.h).
std::optional<ObserverPlace> ParseObserverSetting(const QString& text);

// Why a field's value is refused, in the interface language: in English the sentence of
// DescribePlaceFieldError, in Polish its translation.
QString PlaceFieldErrorText(const PlaceFieldError& error, Language language);
// Why a field's text is refused when it is not a number (controls/NumberFieldText.h): "longitude
// is not a number", "szerokość nie jest liczbą".
QString PlaceNumberProblemText(PlaceField field, NumberTextProblem problem, Language language);

}  // namespace kestrune
