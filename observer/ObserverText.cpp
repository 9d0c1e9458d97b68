#include "observer/ObserverText.h"

#include <QStringList>
#include <variant>

#include "controls/Captions.h"
#include "controls/NumberFieldText.h"

namespace kestrune {

namespace {

const QString kEarthCentreSetting = QStringLiteral("centre");
constexpr int kDegreeDecimals = 6;
constexpr int kMetreDecimals = 1;

QString PolishFieldName(PlaceField field) {
  switch (field) {
    case PlaceField::kLatitude:
      return QStringLiteral("szerokość");
    case PlaceField::kLongitude:
      return QStringLiteral("długość");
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
  const GeodeticPlace& surface = *place.Surface();
  return QStringLiteral("%1,%2,%3")
      .arg(surface.LatitudeDeg(), 0, 'f', kDegreeDecimals)
      .arg(surface.LongitudeDeg(), 0, 'f', kDegreeDecimals)
      .arg(surface.HeightM(), 0, 'f', kMetreDecimals);
}

std::optional<ObserverPlace> ParseObserverSetting(const QString& text) {
  if (text == kEarthCentreSetting) {
    return ObserverPlace::EarthCentre();
  }
  const QStringList fields = text.split(QLatin1Char(','));
  if (fields.size() != 3) {
    return std::nullopt;
  }
  double values[3];
  for (int i = 0; i < 3; ++i) {
    const auto value = ReadTypedNumber(fields[i].toStdString());
    if (!std::holds_alternative<double>(value)) {
      return std::nullopt;
    }
    values[i] = std::get<double>(value);
  }
  const auto made = GeodeticPlace::Make(values[0], values[1], values[2]);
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
