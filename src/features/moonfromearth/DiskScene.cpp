/*
 * Turns a view of the Moon into the scene the disk is drawn from, taking the turn and the sky's
 * directions from the same angles so that they agree.
 */
#include "moonfromearth/DiskScene.h"

namespace kestrune {

SkyAngles SkyAnglesOf(const MoonView& view) {
  return {view.axisPositionAngleDeg, view.local ? view.local->parallacticAngleDeg : 0.0};
}

DiskScene DiskSceneOf(const MoonView& view, const EyepieceOrientation& orientation) {
  const SkyAngles angles = SkyAnglesOf(view);
  DiskScene scene;
  scene.view = {{view.libration.latitudeDeg, view.libration.longitudeDeg},
                TurnOnDrawing(orientation, angles)};
  scene.sun = view.sun;
  scene.sky = SkyDirectionsOnDrawing(orientation, angles);
  return scene;
}

}  // namespace kestrune
