#pragma once

#include <QObject>
#include <cstdint>
#include <optional>

#include "astronomy/ObserverPlace.h"
#include "catalog/IndexedFeature.h"
#include "whentoobserve/PlanningFunctions.h"

class QAction;
class QWidget;

namespace kestrune {

class FeatureNightsWindow;
class MapView;
class MoonMonthWindow;
class ObserverPlaceChoice;
class ObserverSettings;
class ProgramInstant;

// The map's entries of planning.
struct PlanningActions {
  QAction* featureNights;  // "When to observe <feature>…", disabled with nothing to plan for
  QAction* moonMonth;      // "The Moon this month…"
};

// Planning observations from the map. "When to observe <feature>…" in the map's menu plans for
// the feature under the pointer when the menu opened, else the last one found, else the picked
// point; "The Moon this month…" shows the Moon at the observer's place. Both windows plan from the
// program's instant (as it stands when they open) at the observer's place, and plan again when
// the place changes; without a place they ask for it (observer/ObserverPlaceChoice.h), over the
// window that asked. A night chosen in "When to observe" fixes the program's instant at the middle
// of its window. The computations are handed in.
class ObservingPlanning : public QObject {
  Q_OBJECT

 public:
  // Its entries are listed in the map's menu by whoever lists the menu.
  ObservingPlanning(MapView& view, ProgramInstant& instant, const ObserverSettings& observer,
                    ObserverPlaceChoice& placeChoice, FeatureNightsPlanner planNights,
                    MoonMonthPlanner planMonth);

  // Opens "When to observe" for a feature, whatever the menu found.
  void OpenFeatureNights(const IndexedFeature& feature);
  void OpenMoonMonth();

  const PlanningActions& Actions() const { return actions_; }
  // The windows, once opened; null before.
  FeatureNightsWindow* NightsWindow() const { return nightsWindow_; }
  MoonMonthWindow* MonthWindow() const { return monthWindow_; }

 public slots:
  // The feature the search found last, planned for when none is under the pointer.
  void SetLastFound(const IndexedFeature& feature);

 private:
  // What "When to observe" plans for: a feature, or a picked point named by its coordinates.
  struct Target {
    std::optional<IndexedFeature> feature;
    double latitudeDeg = 0.0;
    double longitudeDeg = 0.0;
    QString pickedCoordinates;
  };

  void ApplyLanguage();
  // The windows plan for the observer's place as it changes.
  void FollowObserver();
  // A window without a place asks for one.
  void AskForPlace(QWidget& window);
  // When the menu opens: the target under the pointer, else the last found, else the picked point.
  void FindTarget();
  void FollowPickedPoint();
  QString TargetName(const Target& target) const;
  void OpenTarget(const Target& target);
  std::optional<GeodeticPlace> Observer() const;

  MapView& view_;
  ProgramInstant& instant_;
  const ObserverSettings& observer_;
  ObserverPlaceChoice& placeChoice_;
  FeatureNightsPlanner planNights_;
  MoonMonthPlanner planMonth_;
  PlanningActions actions_;
  std::optional<IndexedFeature> lastFound_;
  std::optional<Target> pickedPoint_;
  std::optional<Target> menuTarget_;   // found as the menu opened
  std::optional<Target> shownTarget_;  // in the window
  FeatureNightsWindow* nightsWindow_ = nullptr;
  MoonMonthWindow* monthWindow_ = nullptr;
};

}  // namespace kestrune
