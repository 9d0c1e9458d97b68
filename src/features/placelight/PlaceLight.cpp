/*
 * Puts the light at a place into words for two uses: a note the map view can ask for at any place,
 * and a label for the picked point. The label is worked out afresh whenever the marks, the
 * language or the instant change, and nothing is cached between calls. Both uses get their words
 * from PlaceLightAt.
 */
#include "placelight/PlaceLight.h"

#include <QAccessible>
#include <QLabel>

#include "controls/Captions.h"
#include "controls/MapLabel.h"
#include "instant/ProgramInstant.h"
#include "mapview/MapView.h"
#include "placelight/PlaceLightText.h"

namespace kestrune {

PlaceLight::PlaceLight(MapView& view, ProgramInstant& instant)
    : QObject(&view), view_(view), instant_(instant), label_(new QLabel(&view.Panel())) {
  label_->setObjectName(QStringLiteral("PickedPointLightLabel"));
  StyleAsMapLabel(*label_);
  label_->setTextFormat(Qt::PlainText);
  label_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  label_->hide();
  view.PutLabel(*label_, Qt::TopRightCorner, 0);
  view.AddPlaceNote([this](const SelenographicPlace& place) { return LightAt(place); });

  // Every pick, and every clear of the overlay, changes the marks once the picked place is known.
  connect(&view, &MapView::MarksChanged, this, &PlaceLight::ShowPickedPointLight);
  connect(&view, &MapView::LanguageChanged, this, &PlaceLight::ShowPickedPointLight);
  connect(&instant, &ProgramInstant::Changed, this, &PlaceLight::ShowPickedPointLight);
}

// Reads the instant and the language at the time of the call. The result is empty when the instant
// is outside the supported range.
QString PlaceLight::LightAt(const SelenographicPlace& place) const {
  return PlaceLightAt(place.latitudeDeg, place.longitudeDeg, instant_.Current(),
                      view_.InterfaceLanguage())
      .OneLine();
}

void PlaceLight::ShowPickedPointLight() {
  const std::optional<SelenographicPlace> place = view_.Marks().picked;
  const Language language = view_.InterfaceLanguage();
  const PlaceLightWords words =
      place ? PlaceLightAt(place->latitudeDeg, place->longitudeDeg, instant_.Current(), language)
            : PlaceLightWords{};
  // Empty words mean either that no point is picked or that the instant is not supported; both
  // hide the label and emit nothing.
  if (words.sky.isEmpty()) {
    label_->hide();
    return;
  }
  label_->setText(words.sky + QLatin1Char('\n') + words.coming);
  label_->setAccessibleName(
      Caption(language, "Light at the picked point: %1", "Oświetlenie w wybranym punkcie: %1")
          .arg(words.OneLine()));
  // The new text may be longer or shorter than the last, and the label is sized to it before it
  // shows.
  label_->adjustSize();
  label_->show();
  // Announced after the label is shown, so that a screen reader hears of the new name when the
  // label is there to be read.
  QAccessibleEvent named(label_, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  emit PickedPointLightShown();
}

}  // namespace kestrune
