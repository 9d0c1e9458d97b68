#include "program/MapFeatures.h"

#include "clipboard/CoordinatesCopy.h"
#include "finding/FeatureFinding.h"
#include "mapview/MapView.h"
#include "placelight/PlaceLight.h"
#include "planner/FeatureNights.h"
#include "planner/MoonMonth.h"
#include "planning/ObservingPlanning.h"
#include "sunlight/Sunlight.h"
#include "zoom/MapZoom.h"

namespace kestrune {

MapFeatures::MapFeatures(MapView& view) : sunlight_(new Sunlight(view)) {
  view.AddMenuSeparator();
  finding_ = new FeatureFinding(view);
  copying_ = new CoordinatesCopy(view);
  view.AddMenuSeparator();
  zoom_ = new MapZoom(view);
  view.AddMenuSeparator();
  planning_ = new ObservingPlanning(view, PlanFeatureNights, MoonMonthAt);
  placeLight_ = new PlaceLight(view);
  QObject::connect(sunlight_, &Sunlight::TerminatorFeatureChosen, finding_,
                   qOverload<const IndexedFeature&>(&FeatureFinding::CentreAndMark));
  QObject::connect(finding_, &FeatureFinding::FeatureMarked, planning_,
                   &ObservingPlanning::SetLastFound);
  finding_->SetPlaceNote([light = placeLight_](double latitudeDeg, double longitudeDeg) {
    return light->LightAt(latitudeDeg, longitudeDeg);
  });
}

}  // namespace kestrune
