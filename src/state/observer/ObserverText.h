#pragma once

#include <QString>
#include <optional>

#include "astronomy/ObserverPlace.h"
#include "catalog/Language.h"
#include "geometry/NumberText.h"

namespace kestrune {

// How the observer's place is written in the settings: "centre" for the Earth's centre, else
// "LAT,LON,HEIGHT" in degrees and metres, in the settings' encoding of numbers
// (settings/ProgramSettings.h), which reads back the same place exactly.
QString ObserverSettingText(const ObserverPlace& place);

// The place that text names, or nothing when it names none: not of that form, not numbers, or a
// field out of its range (a damaged or hand-edited settings file). Each number is read as every
// number of the program is (geometry/NumberText.h), so the place written before to 1e-6 degree
// and 0.1 m ("52.229700,21.012200,110.0") reads too.
std::optional<ObserverPlace> ParseObserverSetting(const QString& text);

// Why a field's value is refused, in the interface language: in English the sentence of
// DescribePlaceFieldError, in Polish its translation.
QString PlaceFieldErrorText(const PlaceFieldError& error, Language language);
// Why a field's text is refused when it is not a number (controls/NumberFieldText.h): "longitude
// is not a number", "szerokość nie jest liczbą".
QString PlaceNumberProblemText(PlaceField field, NumberTextProblem problem, Language language);

}  // namespace kestrune
