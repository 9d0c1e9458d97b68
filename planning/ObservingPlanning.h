#pragma once

#include <QObject>
#include <cstdint>
#include <optional>

#include "astronomy/ObserverPlace.h"
#include "catalog/IndexedFeature.h"
#include "planning/PlanningFunctions.h"

class QAction;

namespace kestrune {

class FeatureNightsWindow;
class MapView;
class MoonMonthWindow;

// The map's entries of planning.
struct PlanningActions {
  QAction* featureNights;  // "When to observe <feature>…", disabled with nothing to plan for
  QAction* moonMonth;      // "The Moon this month…"
};

// Planning observations from the map. "When to observe <feature>…" in the map's menu plans for
// the feature under the pointer when the menu opened, else the last one found, else the picked
// point; "The Moon this month…" shows the Moon at the observer's place. Both windows plan from the
// program's instant at the observer's place, which reach them through SetInstant and SetObserver;
// without a place they offer the place dialog (PlaceWanted). The computations are handed in.
class ObservingPlanning : public QObject {
  Q_OBJECT

 public:
  // Adds its entries to the map's menu.
  ObservingPlanning(MapView& view, FeatureNightsPlanner planNights, MoonMonthPlanner planMonth);

  // The observer's place, or none; open windows plan again for it.
  void SetObserver(const std::optional<GeodeticPlace>& observer);
  // The program's instant (Unix seconds of UTC), from which the windows plan when they open. The
  // clock's instant until it is set.
  void SetInstant(std::int64_t unixSecondsUtc);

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

 signals:
  // A night was chosen in "When to observe": the middle of its window.
  void InstantChosen(std::int64_t unixSecondsUtc);
  // A window asked for the observer's place dialog.
  void PlaceWanted();

 private:
  // What "When to observe" plans for: a feature, or a picked point named by its coordinates.
  struct Target {
    std::optional<IndexedFeature> feature;
    double latitudeDeg = 0.0;
    double longitudeDeg = 0.0;
    QString pickedCoordinates;
  };

  void ApplyLanguage();
  // When the menu opens: the target under the pointer, else the last found, else the picked point.
  void FindTarget();
  void FollowPickedPoint();
  QString TargetName(const Target& target) const;
  void OpenTarget(const Target& target);
  std::int64_t Instant() const;

  MapView& view_;
  FeatureNightsPlanner planNights_;
  MoonMonthPlanner planMonth_;
  PlanningActions actions_;
  std::optional<GeodeticPlace> observer_;
  std::optional<std::int64_t> instant_;
  std::optional<IndexedFeature> lastFound_;
  std::optional<Target> pickedPoint_;
  std::optional<Target> menuTarget_;   // found as the menu opened
  std::optional<Target> shownTarget_;  // in the window
  FeatureNightsWindow* nightsWindow_ = nullptr;
  MoonMonthWindow* monthWindow_ = nullptr;
};

}  // namespace kestrune
