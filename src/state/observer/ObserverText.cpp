/*
 * Converts the observer's place to and from its settings text, and words the messages for refused
 * fields. The two conversions mirror each other and share the word for the Earth's centre and the
 * order latitude, longitude, height. The messages choose their wording by language, with the field
 * names here serving the number problems in both.
 */
#include "observer/ObserverText.h"

#include <variant>
#include <vector>

#include "controls/Captions.h"
#include "controls/NumberFieldText.h"
#include "settings/ProgramSettings.h"

namespace kestrune {

namespace {

const QString kEarthCentreSetting = QStringLiteral("centre");

QString PolishFieldName(PlaceField field) {
  switch (field) {
    case PlaceField::kLatitude:
      return QStringLiteral("szerokość");
    case PlaceField::kLongitude:
      return QStringLiteral("długość");
    // The height leaves the switch for the return after it, so that every path returns a name.
    case PlaceField::kHeight:
      break;
  }
  return QStringLiteral("wysokość");
}

QString EnglishFieldName(PlaceField field) {
  switch (field) {
    case PlaceField::kLatitude:
      return QStringLiteral("latitude");
    case PlaceField::kLongitude:
      return QStringLiteral("longitude");
    case PlaceField::kHeight:
      break;
  }
  return QStringLiteral("height");
}

}  // namespace

QString ObserverSettingText(const ObserverPlace& place) {
  if (place.IsEarthCentre()) {
    return kEarthCentreSetting;
  }
  // Read without a test: a place that is not the Earth's centre must hold a surface place.
  const GeodeticPlace& surface = *place.Surface();
  const double numbers[] = {surface.LatitudeDeg(), surface.LongitudeDeg(), surface.HeightM()};
  return NumbersSettingText(numbers);
}

std::optional<ObserverPlace> ParseObserverSetting(const QString& text) {
  if (text == kEarthCentreSetting) {
    return ObserverPlace::EarthCentre();
  }
  // Exactly three numbers or nothing, so the indexes 0 to 2 below exist: "52.2297,21.0122" stops
  // here.
  const std::optional<std::vector<double>> numbers = ReadNumbersSetting(text, 3);
  if (!numbers) {
    return std::nullopt;
  }
  // Three readable numbers may still lie out of range: "95,21,110" gets this far and is refused
  // for its latitude.
  const auto made = GeodeticPlace::Make((*numbers)[0], (*numbers)[1], (*numbers)[2]);
  if (const auto* place = std::get_if<GeodeticPlace>(&made)) {
    return ObserverPlace(*place);
  }
  return std::nullopt;
}

QString PlaceFieldErrorText(const PlaceFieldError& error, Language language) {
  if (language == Language::English) {
    return QString::fromStdString(DescribePlaceFieldError(error));
  }
  const QString unit =
      error.field == PlaceField::kHeight ? QStringLiteral("metrów") : QStringLiteral("stopni");
  // Each arg fills the lowest marker left, so the calls must stay in the order %1 to %5.
  return QStringLiteral("%1 %2 jest poza zakresem: musi być od %3 do %4 %5")
      .arg(PolishFieldName(error.field))
      .arg(error.value)
      .arg(error.minimum)
      .arg(error.maximum)
      .arg(unit);
}

QString PlaceNumberProblemText(PlaceField field, NumberTextProblem problem, Language language) {
  return (language == Language::English ? EnglishFieldName(field) : PolishFieldName(field)) +
         QLatin1Char(' ') + NumberProblemText(problem, language);
}

}  // namespace kestrune
