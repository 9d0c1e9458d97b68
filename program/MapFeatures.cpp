#include "program/MapFeatures.h"

#include <QAction>
#include <QApplication>

#include "clipboard/CoordinatesCopy.h"
#include "earthview/MoonFromEarthView.h"
#include "finding/FeatureFinding.h"
#include "instant/ProgramInstant.h"
#include "mapview/MapView.h"
#include "observer/ObserverPlaceDialog.h"
#include "observer/ObserverSettings.h"
#include "placelight/PlaceLight.h"
#include "planner/FeatureNights.h"
#include "planner/MoonMonth.h"
#include "planning/ObservingPlanning.h"
#include "sunlight/Sunlight.h"
#include "zoom/MapZoom.h"

namespace kestrune {

namespace {

// The map's sunlight, while on, shows the program's instant; while it follows the clock the
// program's clock wakes it, so that one wake-up a minute serves both.
void ShowInstantInSunlight(ProgramInstant& instant, Sunlight& sunlight) {
  if (sunlight.State().mode == SunlightState::Mode::Off) {
    instant.Unwatch(sunlight);
    return;
  }
  if (instant.FollowsClock()) {
    instant.Watch(sunlight);
    sunlight.ShowNow(instant.UnixSecondsUtc());
  } else {
    instant.Unwatch(sunlight);
    sunlight.At(instant.UnixSecondsUtc());
  }
}

}  // namespace

MapFeatures::MapFeatures(MapView& view)
    : instant_(new ProgramInstant(&view)),
      observer_(new ObserverSettings(&view)),
      sunlight_(new Sunlight(view)) {
  view.AddMenuSeparator();
  finding_ = new FeatureFinding(view);
  copying_ = new CoordinatesCopy(view);
  view.AddMenuSeparator();
  zoom_ = new MapZoom(view);
  view.AddMenuSeparator();
  fromEarth_ = new MoonFromEarthView(view, *instant_, *observer_);
  QObject::connect(sunlight_, &Sunlight::TerminatorFeatureChosen, finding_,
                   qOverload<const IndexedFeature&>(&FeatureFinding::CentreAndMark));
  QObject::connect(fromEarth_, &MoonFromEarthView::FeatureClicked, finding_,
                   qOverload<const IndexedFeature&>(&FeatureFinding::CentreAndMark));
  QObject::connect(finding_, &FeatureFinding::FeatureMarked, fromEarth_,
                   &MoonFromEarthView::ShowFoundFeature);
  view.AddMenuSeparator();
  planning_ = new ObservingPlanning(view, PlanFeatureNights, MoonMonthAt);
  placeLight_ = new PlaceLight(view);
  WireInstant();
  WirePlanning(view);
}

void MapFeatures::WireInstant() {
  ProgramInstant* instant = instant_;
  Sunlight* sunlight = sunlight_;
  QObject::connect(sunlight, &Sunlight::NowChosen, instant, [this] { LightMapNow(); });
  QObject::connect(sunlight, &Sunlight::InstantChosen, instant,
                   [instant](std::int64_t chosen) { instant->Fix(chosen); });
  for (QAction* off : {sunlight->Actions().off, sunlight->Actions().toggle}) {
    QObject::connect(off, &QAction::triggered, instant, [instant, sunlight] {
      if (sunlight->State().mode == SunlightState::Mode::Off) {
        instant->Unwatch(*sunlight);
      }
    });
  }
  QObject::connect(instant, &ProgramInstant::Changed, sunlight,
                   [instant, sunlight] { ShowInstantInSunlight(*instant, *sunlight); });
  // The view's "Date and time…" is the sunlight's dialog, whose choice sets the instant.
  QObject::connect(fromEarth_, &MoonFromEarthView::InstantChoiceRequested, sunlight,
                   [sunlight] { sunlight->Actions().atInstant->trigger(); });

  // The light at a place and the planning read the instant when they need it: following the
  // clock, it is now, which runs ahead of the instant's last reading while nothing watches it.
  PlaceLight* light = placeLight_;
  ObservingPlanning* planning = planning_;
  const auto showInstant = [instant, light, planning] {
    light->SetInstant(instant->Current());
    planning->SetInstant(instant->Current());
  };
  showInstant();
  QObject::connect(instant, &ProgramInstant::Changed, light, showInstant);
  finding_->SetPlaceNote([instant, light](double latitudeDeg, double longitudeDeg) {
    return instant->FollowsClock() ? light->LightAt(latitudeDeg, longitudeDeg, instant->Current())
                                   : light->LightAt(latitudeDeg, longitudeDeg);
  });
  QObject::connect(planning, &ObservingPlanning::InstantChosen, instant,
                   [instant](std::int64_t chosen) { instant->Fix(chosen); });
}

void MapFeatures::WirePlanning(MapView& view) {
  ObservingPlanning* planning = planning_;
  ProgramInstant* instant = instant_;
  PlaceLight* light = placeLight_;
  QObject::connect(&view, &MapView::MenuOpening, planning,
                   [planning, instant] { planning->SetInstant(instant->Current()); });
  QObject::connect(&view, &MapView::PickedPointChanged, light,
                   [light, instant] { light->SetInstant(instant->Current()); });
  QObject::connect(finding_, &FeatureFinding::FeatureMarked, planning,
                   &ObservingPlanning::SetLastFound);
  QObject::connect(fromEarth_, &MoonFromEarthView::FeatureNightsWanted, planning,
                   &ObservingPlanning::OpenFeatureNights);
  ObserverSettings* observer = observer_;
  const auto showPlace = [planning, observer] {
    planning->SetObserver(observer->Place().Surface());
  };
  showPlace();
  QObject::connect(observer, &ObserverSettings::Changed, planning, showPlace);
  // The planning windows offer the place dialog when no place is set; it opens over the window
  // that asked.
  QObject::connect(planning, &ObservingPlanning::PlaceWanted, planning, [this, &view] {
    if (placeDialog_ == nullptr) {
      placeDialog_ = new ObserverPlaceDialog(&view.Panel());
      QObject::connect(placeDialog_, &ObserverPlaceDialog::Chosen, observer_,
                       &ObserverSettings::SetPlace);
    }
    QWidget* asking = QApplication::activeWindow();
    if (asking != nullptr && asking != placeDialog_->parentWidget()) {
      placeDialog_->setParent(asking, placeDialog_->windowFlags());
    }
    placeDialog_->Open(observer_->Place(), view.InterfaceLanguage());
  });
}

void MapFeatures::LightMapNow() const {
  instant_->FollowClock();
  sunlight_->ShowNow(instant_->UnixSecondsUtc());
  ShowInstantInSunlight(*instant_, *sunlight_);
}

void MapFeatures::LightMapAt(std::int64_t unixSecondsUtc) const {
  instant_->Fix(unixSecondsUtc);
  sunlight_->At(unixSecondsUtc);
}

}  // namespace kestrune
