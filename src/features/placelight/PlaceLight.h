#pragma once

#include <QObject>
#include <QString>

#include "geometry/OrthographicDisk.h"

class QLabel;

namespace kestrune {

class MapView;
class ProgramInstant;

// The light at a place of the map at the program's instant (instant/ProgramInstant.h, read as it
// stands when the light is worked out): the Sun's altitude and azimuth over the local horizon, or
// night, and the next local sunset and sunrise (placelight/PlaceLightText.h).
//
// While a point is picked, a label at the panel's top-right corner (or another, where that one
// would hide a mark over the map) shows the light there in two lines, for screen readers too (its
// accessible name); it follows the picked point, the interface language and the instant, and hides
// while no point is picked: worked out once for each of those changes, and nothing runs between
// them. The same words on one line are the map view's note of any place (MapView::PlaceNotesAt),
// for the resting pointer's tooltip.
class PlaceLight : public QObject {
  Q_OBJECT

 public:
  PlaceLight(MapView& view, ProgramInstant& instant);

  // The light at a place (selenographic latitude, east longitude, degrees) at the instant, on one
  // line in the interface language.
  QString LightAt(const SelenographicPlace& place) const;

  QLabel& PickedPointLabel() const { return *label_; }

 signals:
  // The label shows the light at the picked point, worked out just now: once a pick, a change of
  // language or a change of the instant.
  void PickedPointLightShown();

 private:
  void ShowPickedPointLight();

  MapView& view_;
  ProgramInstant& instant_;
  QLabel* label_;
};

}  // namespace kestrune
