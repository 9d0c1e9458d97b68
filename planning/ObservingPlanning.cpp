#include "planning/ObservingPlanning.h"

#include <QAction>
#include <QDateTime>
#include <QWidget>
#include <utility>

#include "catalog/FeatureText.h"
#include "controls/Captions.h"
#include "mapview/MapView.h"
#include "planning/FeatureNightsWindow.h"
#include "planning/MoonMonthWindow.h"
#include "resources/EmbeddedFeatureIndex.h"

namespace kestrune {

ObservingPlanning::ObservingPlanning(MapView& view, FeatureNightsPlanner planNights,
                                     MoonMonthPlanner planMonth)
    : QObject(&view),
      view_(view),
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
  view.AddMenuAction(*actions_.featureNights);
  view.AddMenuAction(*actions_.moonMonth);
  ApplyLanguage();
  connect(&view, &MapView::MenuOpening, this, &ObservingPlanning::FindTarget);
  connect(&view, &MapView::PickedPointChanged, this, &ObservingPlanning::FollowPickedPoint);
  connect(&view, &MapView::LanguageChanged, this, &ObservingPlanning::ApplyLanguage);
}

void ObservingPlanning::SetObserver(const std::optional<GeodeticPlace>& observer) {
  observer_ = observer;
  if (nightsWindow_ != nullptr) {
    nightsWindow_->SetObserver(observer);
  }
  if (monthWindow_ != nullptr) {
    monthWindow_->SetObserver(observer);
  }
}

void ObservingPlanning::SetInstant(std::int64_t unixSecondsUtc) {
  instant_ = unixSecondsUtc;
}

std::int64_t ObservingPlanning::Instant() const {
  return instant_.value_or(QDateTime::currentSecsSinceEpoch());
}

void ObservingPlanning::SetLastFound(const IndexedFeature& feature) {
  lastFound_.emplace(feature);
}

void ObservingPlanning::FollowPickedPoint() {
  // A click picks the pixel under the pointer, so the pointer's pixel is the picked one.
  if (const std::optional<QString> coordinates = view_.PickedCoordinates()) {
    const MapFrame& map = view_.Frame();
    const QPoint pixel = view_.PointerMapPixel();
    pickedPoint_.emplace(Target{std::nullopt, map.MapYToLatitude(pixel.y()),
                                map.MapXToLongitude(pixel.x()), *coordinates});
  } else {
    pickedPoint_.reset();
  }
}

void ObservingPlanning::FindTarget() {
  const MapFrame& map = view_.Frame();
  const QPoint pixel = view_.PointerMapPixel();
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
    connect(nightsWindow_, &FeatureNightsWindow::InstantChosen, this,
            &ObservingPlanning::InstantChosen);
    connect(nightsWindow_, &PlanningWindow::PlaceWanted, this, &ObservingPlanning::PlaceWanted);
  }
  shownTarget_.emplace(target);
  nightsWindow_->Open({TargetName(target), target.latitudeDeg, target.longitudeDeg}, observer_,
                      Instant(), view_.InterfaceLanguage());
}

void ObservingPlanning::OpenMoonMonth() {
  if (monthWindow_ == nullptr) {
    monthWindow_ = new MoonMonthWindow(planMonth_, view_.Panel().window());
    connect(monthWindow_, &PlanningWindow::PlaceWanted, this, &ObservingPlanning::PlaceWanted);
  }
  monthWindow_->Open(observer_, Instant(), view_.InterfaceLanguage());
}

}  // namespace kestrune
