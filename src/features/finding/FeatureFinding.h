#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <utility>

#include "catalog/IndexedFeature.h"

class QAction;
class QTimer;

namespace kestrune {

class FeatureFinder;
class MapView;

// The map's entries of finding: "Find a feature…" (Ctrl+F), and / with the pointer over the map.
struct FindingActions {
  QAction* find;
  QAction* findOverMap;  // /, in no menu
};

// Finding a named feature and naming the feature under the pointer, over the feature index of
// every IAU-named lunar feature and the program's own catalogs.
//
// Ctrl+F, or / with the pointer over the map, opens the search field over the map panel; a
// chosen feature is brought to the panel's centre and marked on the overlay in orange. When the
// pointer rests half a second over the map, a tooltip names the smallest feature whose disk
// holds the place, and under it what other features tell of the place (MapView::PlaceNotesAt). Like
// the map, all of it waits until the information dialog is dismissed.
class FeatureFinding : public QObject {
  Q_OBJECT

 public:
  // Brings its keys; its entry is listed in the map's menu by whoever lists the menu.
  explicit FeatureFinding(MapView& view);

  // Opens the search field, once the map responds.
  void OpenFinder();
  // Brings a feature to the panel's centre (as far as the map's edges allow) and marks it on the
  // overlay in orange with the name it was found by and its diameter.
  void CentreAndMark(const IndexedFeature& feature, const QString& name);
  // The same, under the feature's name in the interface language.
  void CentreAndMark(const IndexedFeature& feature);

  const FindingActions& Actions() const { return actions_; }
  // The search field, once opened; null before.
  FeatureFinder* Finder() const { return finder_; }
  // Half a second after the last motion over the map.
  QTimer& RestTimer() const { return *restTimer_; }

 signals:
  // A feature was centred and marked, whether the search or another feature chose it.
  void FeatureMarked(const IndexedFeature& feature);

 private:
  void ApplyLanguage();
  // After motion to a panel point: hides the feature's name, and names the feature under the
  // pointer once it has rested over the map.
  void FollowRestingPointer(QPoint panelPoint);
  void NameFeatureUnderPointer();
  // The name of the feature under the resting pointer makes way for the menu, and goes with the
  // pointer when it leaves the map's window.
  void StopNaming();

  MapView& view_;
  FindingActions actions_;
  FeatureFinder* finder_ = nullptr;
  QTimer* restTimer_;
};

}  // namespace kestrune
