#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

class QLabel;

namespace kestrune {

class MapView;

// The light at a place of the map at one instant, the current time until SetInstant gives
// another: the Sun's altitude and azimuth over the local horizon, or night, and the next local
// sunset and sunrise (placelight/PlaceLightText.h).
//
// While a point is picked, a label at the panel's top-right corner (or another, where that one
// would hide a mark over the map) shows the light there in two lines, for screen readers too (its
// accessible name); it follows the picked point, the interface language and the instant, and hides
// while no point is picked. LightAt gives the same words on one line for any place, for the resting
// pointer's tooltip. Nothing runs between those changes.
class PlaceLight : public QObject {
  Q_OBJECT

 public:
  explicit PlaceLight(MapView& view);

  // The instant of the light, in Unix seconds of UTC. An instant that IsSupportedInstant
  // (astronomy/TimeScales.h) refuses has no light to tell: the label hides and LightAt is empty.
  void SetInstant(std::int64_t unixSecondsUtc);
  std::int64_t Instant() const { return unixSecondsUtc_; }

  // The light at a place (selenographic latitude, east longitude, degrees) at the instant, on one
  // line in the interface language; empty for an unsupported instant.
  QString LightAt(double latitudeDeg, double longitudeDeg) const;
  // The same at another instant.
  QString LightAt(double latitudeDeg, double longitudeDeg, std::int64_t unixSecondsUtc) const;

  QLabel& PickedPointLabel() const { return *label_; }

 private:
  void ShowPickedPointLight();

  MapView& view_;
  std::int64_t unixSecondsUtc_;
  QLabel* label_;
};

}  // namespace kestrune
