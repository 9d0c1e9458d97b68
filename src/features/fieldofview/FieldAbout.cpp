#include "fieldofview/FieldAbout.h"

#include "moonfromearth/DiskScene.h"

namespace kestrune {

std::optional<FieldAtPlace> FieldAbout(const InstrumentInUse& instrument, const MoonView& view,
                                       const EyepieceOrientation& orientation,
                                       const SelenographicPlace& place) {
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

}  // namespace kestrune
