#pragma once

#include <cstdint>

namespace kestrune {

class CoordinatesCopy;
class FeatureFinding;
class MapZoom;
class MapView;
class MoonFromEarthView;
class ObserverPlaceDialog;
class ObserverSettings;
class ObservingPlanning;
class PlaceLight;
class ProgramInstant;
class Sunlight;

// The features over a main window's map, each seeing only the map's view, and wired to each other
// here and nowhere else: choosing a feature on the terminator, or clicking one on the Moon from
// Earth, centres and marks it as the search does; the map's sunlight, when on, the Moon from
// Earth, the planning windows and the light at a place show the program's one instant, and
// choosing an instant in any of them sets it; planning plans for the feature marked last, at the
// observer's place; the resting pointer's tooltip tells the light at the place under the
// feature's name. They live as long as the view; the map's menu lists their entries in the order
// they are made here.
class MapFeatures {
 public:
  explicit MapFeatures(MapView& view);

  Sunlight& SunlightOnMap() const { return *sunlight_; }
  FeatureFinding& Finding() const { return *finding_; }
  CoordinatesCopy& Copying() const { return *copying_; }
  MapZoom& Zoom() const { return *zoom_; }
  ProgramInstant& Instant() const { return *instant_; }
  ObserverSettings& Observer() const { return *observer_; }
  MoonFromEarthView& FromEarth() const { return *fromEarth_; }
  ObservingPlanning& Planning() const { return *planning_; }
  PlaceLight& LightAtPlace() const { return *placeLight_; }

  // Sunlight on the map for now, or for an instant that IsSupportedInstant accepts, with the
  // program's instant set to the same, as the sunlight's own entries set it.
  void LightMapNow() const;
  void LightMapAt(std::int64_t unixSecondsUtc) const;

 private:
  void WireInstant();
  void WirePlanning(MapView& view);

  ProgramInstant* instant_;
  ObserverSettings* observer_;
  Sunlight* sunlight_;
  FeatureFinding* finding_;
  CoordinatesCopy* copying_;
  MapZoom* zoom_;
  MoonFromEarthView* fromEarth_;
  ObservingPlanning* planning_;
  PlaceLight* placeLight_;
  ObserverPlaceDialog* placeDialog_ = nullptr;  // made when planning first asks for the place
};

}  // namespace kestrune
