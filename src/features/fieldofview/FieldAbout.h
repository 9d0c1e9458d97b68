#pragma once

#include <optional>

#include "astronomy/MoonFromEarth.h"
#include "geometry/EyepieceOrientation.h"
#include "optics/FieldOfView.h"
#include "optics/Instruments.h"

namespace kestrune {

// The field of an instrument standing on a place of the Moon, as the view's disk draws it in the
// orientation (moonfromearth/DiskScene.h): its size at the Moon's apparent semidiameter from the
// view's distance, turned as the drawing, and the distance from the observer to the place, which
// the field's span in kilometres is worked out at.
struct FieldAtPlace {
  FieldOnDisk field;
  double placeDistanceKm;
};

// Nothing for a place on the far side.
std::optional<FieldAtPlace> FieldAbout(const InstrumentInUse& instrument, const MoonView& view,
                                       const EyepieceOrientation& orientation,
                                       const SelenographicPlace& place);

// The field on the place when there is one in view; else at the disk's centre, the sub-observer
// point, as the window and the chart show it when nothing is marked or the mark is on the far
// side. `onPlace` tells which.
struct PlacedField {
  FieldAtPlace at;
  bool onPlace;
};
PlacedField FieldOnPlaceOrCentre(const InstrumentInUse& instrument, const MoonView& view,
                                 const EyepieceOrientation& orientation,
                                 const std::optional<SelenographicPlace>& place);

}  // namespace kestrune
