#include "program/MapFeatures.h"

#include <QAction>

#include "clipboard/CoordinatesCopy.h"
#include "earthview/MoonFromEarthView.h"
#include "finding/FeatureFinding.h"
#include "instant/ProgramInstant.h"
#include "mapview/MapView.h"
#include "observer/ObserverSettings.h"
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
