#pragma once

namespace kestrune {

class CoordinatesCopy;
class FeatureFinding;
class MapZoom;
class MapView;
class ObservingPlanning;
class PlaceLight;
class Sunlight;

// The features over a main window's map, each seeing only the map's view, and wired to each other
// here and nowhere else: choosing a feature on the terminator centres and marks it as the search
// does, planning plans for the feature marked last, and the resting pointer's tooltip tells the
// light at the place under the feature's name. They live as long as the view; the map's menu lists
// their entries in the order they are made here.
class MapFeatures {
 public:
  explicit MapFeatures(MapView& view);

  Sunlight& SunlightOnMap() const { return *sunlight_; }
  FeatureFinding& Finding() const { return *finding_; }
  CoordinatesCopy& Copying() const { return *copying_; }
  MapZoom& Zoom() const { return *zoom_; }
  ObservingPlanning& Planning() const { return *planning_; }
  PlaceLight& LightAtPlace() const { return *placeLight_; }

 private:
  Sunlight* sunlight_;
  FeatureFinding* finding_;
  CoordinatesCopy* copying_;
  MapZoom* zoom_;
  ObservingPlanning* planning_;
  PlaceLight* placeLight_;
};

}  // namespace kestrune
