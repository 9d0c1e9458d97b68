#include "placelight/PlaceLight.h"

#include <QAccessible>
#include <QDateTime>
#include <QLabel>

#include "controls/Captions.h"
#include "controls/MapLabel.h"
#include "mapview/MapView.h"
#include "placelight/PlaceLightText.h"

namespace kestrune {

PlaceLight::PlaceLight(MapView& view)
    : QObject(&view),
      view_(view),
      unixSecondsUtc_(QDateTime::currentSecsSinceEpoch()),
      label_(new QLabel(&view.Panel())) {
  label_->setObjectName(QStringLiteral("PickedPointLightLabel"));
  StyleAsMapLabel(*label_);
  label_->setTextFormat(Qt::PlainText);
  label_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  label_->hide();
  view.PutLabel(*label_, Qt::TopRightCorner, 0);

  // Every pick, and every clear of the overlay, changes the marks once the picked place is known.
  connect(&view, &MapView::MarksChanged, this, &PlaceLight::ShowPickedPointLight);
  connect(&view, &MapView::LanguageChanged, this, &PlaceLight::ShowPickedPointLight);
}

void PlaceLight::SetInstant(std::int64_t unixSecondsUtc) {
  if (unixSecondsUtc == unixSecondsUtc_) {
    return;
  }
  unixSecondsUtc_ = unixSecondsUtc;
  ShowPickedPointLight();
}

QString PlaceLight::LightAt(double latitudeDeg, double longitudeDeg) const {
  return LightAt(latitudeDeg, longitudeDeg, unixSecondsUtc_);
}

QString PlaceLight::LightAt(double latitudeDeg, double longitudeDeg,
                            std::int64_t unixSecondsUtc) const {
  return PlaceLightAt(latitudeDeg, longitudeDeg, unixSecondsUtc, view_.InterfaceLanguage())
      .OneLine();
}

void PlaceLight::ShowPickedPointLight() {
  const std::optional<SelenographicPlace> place = view_.Marks().picked;
  const Language language = view_.InterfaceLanguage();
  const PlaceLightWords words =
      place ? PlaceLightAt(place->latitudeDeg, place->longitudeDeg, unixSecondsUtc_, language)
            : PlaceLightWords{};
  if (words.sky.isEmpty()) {
    label_->hide();
    return;
  }
  label_->setText(words.sky + QLatin1Char('\n') + words.coming);
  label_->setAccessibleName(
      Caption(language, "Light at the picked point: %1", "Oświetlenie w wybranym punkcie: %1")
          .arg(words.OneLine()));
  label_->adjustSize();
  label_->show();
  QAccessibleEvent named(label_, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
}

}  // namespace kestrune
