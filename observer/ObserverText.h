#pragma once

#include <QString>
#include <optional>

#include "astronomy/ObserverPlace.h"
#include "catalog/Language.h"

namespace kestrune {

// How the observer's place is written in the settings: "centre" for the Earth's centre, else
// "LAT,LON,HEIGHT" in degrees and metres with full stops whatever the locale, to 1e-6 degree and
// 0.1 m (a few centimetres on the ground).
QString ObserverSettingText(const ObserverPlace& place);

// The place that text names, or nothing when it names none: not of that form, not numbers, or a
// field out of its range (a damaged or hand-edited settings file).
std::optional<ObserverPlace> ParseObserverSetting(const QString& text);

// A number as the user types it into the dialog: an optional sign, digits, a full stop or a comma
// as the decimal separator, surrounding blanks ignored. Nothing for anything else (empty text,
// letters, an exponent, infinities).
std::optional<double> ParseTypedNumber(const QString& text);

// Why a field's value is refused, in the interface language: in English the sentence of
// DescribePlaceFieldError, in Polish its translation.
QString PlaceFieldErrorText(const PlaceFieldError& error, Language language);
// Why a field's text is refused when it is not a number.
QString NotANumberText(PlaceField field, Language language);

}  // namespace kestrune
