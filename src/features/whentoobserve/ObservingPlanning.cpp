/*
 * Joins the map's menu to two planning windows and keeps both in step with the observer's place
 * and the interface language. As the menu opens, FindTarget settles what to plan for and puts its
 * name into the entry; triggering the entry hands that same target to OpenTarget. Each window is
 * made the first time it is wanted and reused afterwards, so code that passes on a change first
 * checks that its window exists. Feature, pick and target are held as copies, which keeps the
 * menu's choice apart from what the open window shows.
 */
#include "whentoobserve/ObservingPlanning.h"

#include <QAction>
#include <QWidget>
#include <utility>

#include "catalog/FeatureText.h"
#include "controls/Captions.h"
#include "instant/ProgramInstant.h"
#include "mapview/MapView.h"
#include "observer/ObserverPlaceChoice.h"
#include "observer/ObserverSettings.h"
#include "resources/EmbeddedFeatureIndex.h"
#include "whentoobserve/FeatureNightsWindow.h"
#include "whentoobserve/MoonMonthWindow.h"

namespace kestrune {

// The view is the parent and deletes this object with itself; the instant, the settings and the
// place choice are only referenced, so they must live at least as long.
ObservingPlanning::ObservingPlanning(MapView& view, ProgramInstant& instant,
                                     const ObserverSettings& observer,
                                     ObserverPlaceChoice& placeChoice,
                                     FeatureNightsPlanner planNights, MoonMonthPlanner planMonth)
    : QObject(&view),
      view_(view),
      instant_(instant),
      observer_(observer),
      placeChoice_(placeChoice),
      planNights_(std::move(planNights)),
      planMonth_(std::move(planMonth)),
      actions_{new QAction(this), new QAction(this)} {
  actions_.featureNights->setEnabled(false);
  connect(actions_.featureNights, &QAction::triggered, this, [this] {
    if (menuTarget_) {
      OpenTarget(*menuTarget_);
    }
  });
  connect(actions_.moonMonth, &QAction::triggered, this, &ObservingPlanning::OpenMoonMonth);
  ApplyLanguage();
  connect(&view, &MapView::MenuOpening, this, &ObservingPlanning::FindTarget);
  connect(&view, &MapView::MarksChanged, this, &ObservingPlanning::FollowPickedPoint);
  connect(&view, &MapView::LanguageChanged, this, &ObservingPlanning::ApplyLanguage);
  connect(&observer, &ObserverSettings::Changed, this, &ObservingPlanning::FollowObserver);
}

std::optional<GeodeticPlace> ObservingPlanning::Observer() const {
  return observer_.Place().Surface();
}

void ObservingPlanning::FollowObserver() {
  if (nightsWindow_ != nullptr) {
    nightsWindow_->SetObserver(Observer());
  }
  if (monthWindow_ != nullptr) {
    monthWindow_->SetObserver(Observer());
  }
}

void ObservingPlanning::AskForPlace(QWidget& window) {
  placeChoice_.Ask(window, view_.InterfaceLanguage());
}

void ObservingPlanning::SetLastFound(const IndexedFeature& feature) {
  lastFound_.emplace(feature);
}

// A pick taken off the map empties the copy too, so the menu does not go on offering it. The
// target made here has no feature, which makes TargetName fall back on the coordinates' text.
void ObservingPlanning::FollowPickedPoint() {
  if (const std::optional<PickedPoint> picked = view_.Picked()) {
    pickedPoint_.emplace(Target{std::nullopt, picked->place.latitudeDeg, picked->place.longitudeDeg,
                                picked->coordinates});
  } else {
    pickedPoint_.reset();
  }
}

void ObservingPlanning::FindTarget() {
  const MapFrame& map = view_.Frame();
  const QPoint pixel = view_.PointerMapPixel();
  // Emptied first, so that a menu opened with no feature under the pointer, none found and no
  // point picked leaves the entry disabled instead of keeping the target of the menu before.
  menuTarget_.reset();
  if (const IndexedFeature* under = EmbeddedFeatureLocator().FeatureAt(
          map.MapYToLatitude(pixel.y()), map.MapXToLongitude(pixel.x()))) {
    menuTarget_.emplace(Target{*under, under->latitudeDeg, under->longitudeDeg, QString()});
  } else if (lastFound_) {
    menuTarget_.emplace(
        Target{*lastFound_, lastFound_->latitudeDeg, lastFound_->longitudeDeg, QString()});
  } else if (pickedPoint_) {
    menuTarget_.emplace(*pickedPoint_);
  }
  // Sets the captions again because the entry's name and enabled state depend on the target just
  // chosen.
  ApplyLanguage();
}

QString ObservingPlanning::TargetName(const Target& target) const {
  return target.feature ? QString::fromStdString(
                              FeatureDisplayName(*target.feature, view_.InterfaceLanguage()))
                        : target.pickedCoordinates;
}

void ObservingPlanning::ApplyLanguage() {
  const Language language = view_.InterfaceLanguage();
  actions_.featureNights->setEnabled(menuTarget_.has_value());
  actions_.featureNights->setText(
      menuTarget_ ? Caption(language, "&When to observe %1…", "Kiedy o&bserwować: %1…")
                        .arg(TargetName(*menuTarget_))
                  : Caption(language, "&When to observe a feature…", "Kiedy o&bserwować obiekt…"));
  actions_.moonMonth->setText(
      Caption(language, "The &Moon this month…", "Księżyc w tym mie&siącu…"));
  if (nightsWindow_ != nullptr) {
    nightsWindow_->SetLanguage(language);
    // The window has its own target: the menu may since have opened over another feature, and
    // naming that one would mislabel the plan shown.
    if (shownTarget_) {
      nightsWindow_->SetFeatureName(TargetName(*shownTarget_));
    }
  }
  if (monthWindow_ != nullptr) {
    monthWindow_->SetLanguage(language);
  }
}

void ObservingPlanning::OpenFeatureNights(const IndexedFeature& feature) {
  OpenTarget(Target{feature, feature.latitudeDeg, feature.longitudeDeg, QString()});
}

void ObservingPlanning::OpenTarget(const Target& target) {
  if (nightsWindow_ == nullptr) {
    nightsWindow_ = new FeatureNightsWindow(planNights_, view_.Panel().window());
    // Connected only as the window is made; doing it at each opening would pile up connections and
    // ask for the place several times per click.
    connect(nightsWindow_, &FeatureNightsWindow::InstantChosen, &instant_, &ProgramInstant::Fix);
    connect(nightsWindow_, &PlanningWindow::PlaceWanted, this,
            [this] { AskForPlace(*nightsWindow_); });
  }
  shownTarget_.emplace(target);
  nightsWindow_->Open({TargetName(target), target.latitudeDeg, target.longitudeDeg}, Observer(),
                      instant_.Current(), view_.InterfaceLanguage());
}

void ObservingPlanning::OpenMoonMonth() {
  if (monthWindow_ == nullptr) {
    monthWindow_ = new MoonMonthWindow(planMonth_, view_.Panel().window());
    connect(monthWindow_, &PlanningWindow::PlaceWanted, this,
            [this] { AskForPlace(*monthWindow_); });
  }
  monthWindow_->Open(Observer(), instant_.Current(), view_.InterfaceLanguage());
}

}  // namespace kestrune
