#pragma once

namespace kestrune {

class ChartEntries;
class CoordinatesCopy;
class FeatureFinding;
class FieldOfViewDisplay;
class InstrumentEntries;
class Instruments;
class MapZoom;
class MapView;
class MoonFromEarthView;
class NightVision;
class NightVisionSwitch;
class ObserverPlaceChoice;
class ObserverSettings;
class ObservingPlanning;
class PlaceLight;
class ProgramInstant;
class Sunlight;

// The features over a main window's map, each seeing only the map's view and the shared state it
// needs: the program's one instant, the observer's place and the one dialog that asks for it, the
// observer's instruments, night vision's choice. Made and connected here and nowhere else, in
// one-line connects: choosing a feature on the terminator, or clicking one on the Moon from Earth,
// centres and marks it as the search does; the feature marked last is the one the Moon from Earth
// shows and planning plans for; the Moon from Earth's "Date and time…" is the sunlight's dialog;
// the field of the instrument in use stands on the feature marked last and shows in the Moon from
// Earth, whose menu lists night vision's, the instruments' and the chart's entries, in that order,
// as each window opens. The map's menu lists their entries in the order of one list here. They live
// as long as the view.
class MapFeatures {
 public:
  explicit MapFeatures(MapView& view);

  ProgramInstant& Instant() const { return *instant_; }
  ObserverSettings& Observer() const { return *observer_; }
  ObserverPlaceChoice& PlaceChoice() const { return *placeChoice_; }
  Sunlight& SunlightOnMap() const { return *sunlight_; }
  FeatureFinding& Finding() const { return *finding_; }
  CoordinatesCopy& Copying() const { return *copying_; }
  MapZoom& Zoom() const { return *zoom_; }
  MoonFromEarthView& FromEarth() const { return *fromEarth_; }
  ObservingPlanning& Planning() const { return *planning_; }
  PlaceLight& LightAtPlace() const { return *placeLight_; }
  Instruments& InstrumentsInUse() const { return *instruments_; }
  InstrumentEntries& InstrumentChoice() const { return *instrumentEntries_; }
  FieldOfViewDisplay& FieldOfView() const { return *fieldOfView_; }
  ChartEntries& Chart() const { return *chart_; }
  NightVision& NightVisionState() const { return *nightVision_; }
  NightVisionSwitch& NightVisionEntries() const { return *nightSwitch_; }

 private:
  void ListMenu(MapView& view) const;
  void Connect() const;

  ProgramInstant* instant_;
  ObserverSettings* observer_;
  ObserverPlaceChoice* placeChoice_;
  Sunlight* sunlight_;
  FeatureFinding* finding_;
  CoordinatesCopy* copying_;
  MapZoom* zoom_;
  MoonFromEarthView* fromEarth_;
  ObservingPlanning* planning_;
  PlaceLight* placeLight_;
  Instruments* instruments_;
  InstrumentEntries* instrumentEntries_;
  FieldOfViewDisplay* fieldOfView_;
  ChartEntries* chart_;
  NightVision* nightVision_;
  NightVisionSwitch* nightSwitch_;
};

}  // namespace kestrune
