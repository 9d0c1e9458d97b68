/*
 * Builds the features over one map view, lists their actions in the map's menu and wires their
 * signals together. The features share one instant, one set of observer settings, one place dialog
 * and one set of instruments, passed by reference as each is made. Members are initialised in the
 * order the class declares them, so whatever a feature takes must be declared before it. The menu
 * and the connections come last, as they use the finished objects.
 */
#include "program/MapFeatures.h"

#include <QAction>
#include <QMenu>
#include <initializer_list>
#include <utility>

#include "chart/ChartEntries.h"
#include "clipboard/CoordinatesCopy.h"
#include "fieldofview/FieldOfViewDisplay.h"
#include "finding/FeatureFinding.h"
#include "instant/ProgramInstant.h"
#include "instrumentchoice/InstrumentEntries.h"
#include "instruments/Instruments.h"
#include "mapview/MapView.h"
#include "moonfromearth/MoonFromEarthView.h"
#include "nightvision/NightVision.h"
#include "nightvisionswitch/NightVisionSwitch.h"
#include "observer/ObserverPlaceChoice.h"
#include "observer/ObserverSettings.h"
#include "observingplans/FeatureNights.h"
#include "observingplans/MoonMonth.h"
#include "placelight/PlaceLight.h"
#include "sunlight/Sunlight.h"
#include "whentoobserve/ObservingPlanning.h"
#include "zoom/MapZoom.h"

namespace kestrune {

// The labels over the map keep the order in which their features are made (mapview/MapLabels.h):
// the Sun's, the zoom's note, the picked point's light.
MapFeatures::MapFeatures(MapView& view)
    : instant_(new ProgramInstant(&view)),
      observer_(new ObserverSettings(&view)),
      placeChoice_(new ObserverPlaceChoice(*observer_, &view)),
      sunlight_(new Sunlight(view, *instant_)),
      finding_(new FeatureFinding(view)),
      copying_(new CoordinatesCopy(view)),
      zoom_(new MapZoom(view)),
      fromEarth_(new MoonFromEarthView(view, *instant_, *observer_, *placeChoice_)),
      planning_(new ObservingPlanning(view, *instant_, *observer_, *placeChoice_, PlanFeatureNights,
                                      MoonMonthAt)),
      placeLight_(new PlaceLight(view, *instant_)),
      instruments_(new Instruments(&view)),
      instrumentEntries_(new InstrumentEntries(view, *instruments_)),
      fieldOfView_(new FieldOfViewDisplay(view, *instruments_)),
      chart_(new ChartEntries(view, *fromEarth_, *instant_, *observer_, *instruments_)),
      nightVision_(new NightVision(&view)),
      nightSwitch_(new NightVisionSwitch(view, *nightVision_)) {
  // Both calls read the pointers set above, so they must stay after the last member is made.
  ListMenu(view);
  Connect();
}

void MapFeatures::ListMenu(MapView& view) const {
  const SunlightActions& sunlight = sunlight_->Actions();
  // Each inner list is one group of the menu, shown in this order. A submenu takes its place
  // through its menuAction(), so it can stand in a list of plain actions.
  const std::initializer_list<std::initializer_list<QAction*>> groups = {
      {sunlight.now, sunlight.atInstant, sunlight.off},
      {sunlight.terminator->menuAction()},
      {finding_->Actions().find, &copying_->Action()},
      {zoom_->Actions().zoomIn, zoom_->Actions().zoomOut},
      {&fromEarth_->Entry(), &instrumentEntries_->Dialog()},
      {planning_->Actions().featureNights, planning_->Actions().moonMonth},
      {nightSwitch_->Actions().toggle, nightSwitch_->Actions().brightness->menuAction()},
  };
  bool first = true;
  for (const std::initializer_list<QAction*>& group : groups) {
    // exchange() gives true for the first group only and leaves false behind, so separators fall
    // between groups and none stands above the first: seven groups get six.
    if (!std::exchange(first, false)) {
      view.AddMenuSeparator();
    }
    for (QAction* entry : group) {
      view.AddMenuAction(*entry);
    }
  }
}

void MapFeatures::Connect() const {
  // CentreAndMark is overloaded, so the version that takes an IndexedFeature has to be picked by
  // its type before connect() can use it.
  const auto centreAndMark = qOverload<const IndexedFeature&>(&FeatureFinding::CentreAndMark);
  // A choice on the terminator and a click on the Moon from Earth both go through the finder, not
  // straight to the other features. Those listen to FeatureMarked alone, so they need not know
  // where a feature was chosen.
  QObject::connect(sunlight_, &Sunlight::TerminatorFeatureChosen, finding_, centreAndMark);
  QObject::connect(fromEarth_, &MoonFromEarthView::FeatureClicked, finding_, centreAndMark);
  QObject::connect(finding_, &FeatureFinding::FeatureMarked, fromEarth_,
                   &MoonFromEarthView::ShowFoundFeature);
  QObject::connect(finding_, &FeatureFinding::FeatureMarked, planning_,
                   &ObservingPlanning::SetLastFound);
  QObject::connect(fromEarth_, &MoonFromEarthView::FeatureNightsWanted, planning_,
                   &ObservingPlanning::OpenFeatureNights);
  QObject::connect(finding_, &FeatureFinding::FeatureMarked, fieldOfView_,
                   &FieldOfViewDisplay::CentreOn);
  // Qt calls the slots of one signal in the order they were connected. The order of the
  // WindowOpened connections therefore sets the order of the entries in the new window's menu;
  // moving one of them moves its entries.
  QObject::connect(fromEarth_, &MoonFromEarthView::WindowOpened, nightSwitch_,
                   &NightVisionSwitch::AddTo);
  QObject::connect(fromEarth_, &MoonFromEarthView::WindowOpened, instrumentEntries_,
                   &InstrumentEntries::AddTo);
  QObject::connect(fromEarth_, &MoonFromEarthView::WindowOpened, fieldOfView_,
                   &FieldOfViewDisplay::ShowIn);
  QObject::connect(fromEarth_, &MoonFromEarthView::WindowOpened, chart_, &ChartEntries::AddTo);
  // Triggering the map menu's own action keeps a single path to the dialog, whichever window asks
  // for it.
  QObject::connect(fromEarth_, &MoonFromEarthView::InstantChoiceRequested,
                   sunlight_->Actions().atInstant, &QAction::trigger);
}

}  // namespace kestrune
