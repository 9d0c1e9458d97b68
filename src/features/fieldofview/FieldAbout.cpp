/*
 * Stands an instrument's field on the Moon's disk: the place is projected to a disk point, and the
 * instrument's field in the sky is scaled and turned about it. A caller that must have a field
 * uses the second function, which falls back to the middle of the disk.
 */
#include "fieldofview/FieldAbout.h"

#include "moonfromearth/DiskScene.h"

namespace kestrune {

std::optional<FieldAtPlace> FieldAbout(const InstrumentInUse& instrument, const MoonView& view,
                                       const EyepieceOrientation& orientation,
                                       const SelenographicPlace& place) {
  // The same orientation goes into the disk and into the field below, so that the centre and the
  // outline turn together.
  const OrthographicDisk disk(DiskSceneOf(view, orientation).view);
  const std::optional<DiskPoint> centre = disk.ToDisk(place);
  if (!centre) {
    return std::nullopt;
  }
  return FieldAtPlace{
      FieldOnDrawing(SkyFieldOf(instrument), *centre, MoonSemidiameterDeg(view.moon.distanceKm),
                     orientation, SkyAnglesOf(view)),
      DistanceToPlaceKm(view.moon.distanceKm, disk, place)};
}

PlacedField FieldOnPlaceOrCentre(const InstrumentInUse& instrument, const MoonView& view,
                                 const EyepieceOrientation& orientation,
                                 const std::optional<SelenographicPlace>& place) {
  // No place and a place out of view end alike, at the centre with onPlace false.
  if (place) {
    if (std::optional<FieldAtPlace> at = FieldAbout(instrument, view, orientation, *place)) {
      return {*at, true};
    }
  }
  // The sub-observer point is always in view.
  return {*FieldAbout(instrument, view, orientation,
                      {view.libration.latitudeDeg, view.libration.longitudeDeg}),
          false};
}

}  // namespace kestrune
