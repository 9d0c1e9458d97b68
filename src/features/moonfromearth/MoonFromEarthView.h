#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <optional>

#include "catalog/IndexedFeature.h"
#include "moonfromearth/MoonFromEarthWindow.h"

class QAction;

namespace kestrune {

class MapView;
class ObserverPlaceChoice;
class ObserverSettings;
class ProgramInstant;

// "Moon from Earth…" in the map's menu, and the E key: opens the window of the Moon as seen from
// the observer's place at the program's instant (moonfromearth/MoonFromEarthWindow.h). Like every
// entry of the map's, it works only once the information dialog is dismissed. Nothing is built
// before the window first opens: then the 4000 x 2000 map is decoded for it (some 32 MB), and
// closing the window frees both. A click on the disk centres the main map on the place: on the
// feature there, told through FeatureClicked, or on the place itself.
class MoonFromEarthView : public QObject {
  Q_OBJECT

 public:
  // Brings its key; its entry is listed in the map's menu by whoever lists the menu.
  MoonFromEarthView(MapView& view, ProgramInstant& instant, ObserverSettings& observer,
                    ObserverPlaceChoice& placeChoice);
  // Closes the window with the map's view, whose instant and place it shows.
  ~MoonFromEarthView() override;

  // Opens the window, or raises it when open.
  void Open();
  // The window while open; null before and after.
  MoonFromEarthWindow* Window() const { return window_; }
  QAction& Entry() const { return *entry_; }
  // The feature the search marked last, which "When to observe the marked feature…" plans for
  // until the overlay is cleared.
  void ShowFoundFeature(const IndexedFeature& feature);

 signals:
  void FeatureClicked(const IndexedFeature& feature);
  // The window asks for the dialog of a date and time.
  void InstantChoiceRequested();
  // The window asks when to observe the feature marked last.
  void FeatureNightsWanted(const IndexedFeature& feature);
  // The window was made and is about to show: features add their entries, lines and overlays to
  // it here. It is deleted when closed.
  void WindowOpened(MoonFromEarthWindow& window);

 private:
  void ApplyLanguage();
  void CentreMapOn(double latitudeDeg, double longitudeDeg);
  // The window shows the marks on the map.
  void ShowMarks();

  MapView& view_;
  ProgramInstant& instant_;
  ObserverSettings& observer_;
  ObserverPlaceChoice& placeChoice_;
  QAction* entry_;
  QImage map_;
  std::optional<IndexedFeature> foundFeature_;  // the feature marked last, until a clear
  QPointer<MoonFromEarthWindow> window_;
};

}  // namespace kestrune
