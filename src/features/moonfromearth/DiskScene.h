#pragma once

#include <optional>

#include "astronomy/MoonFromEarth.h"
#include "astronomy/SubsolarPoint.h"
#include "geometry/EyepieceOrientation.h"
#include "geometry/OrthographicDisk.h"

namespace kestrune {

// What the disk shows: the projection (the libration and the turn), the Sun, and where the sky's
// directions cut the disk's edge.
struct DiskScene {
  DiskView view;
  SubsolarPoint sun{0.0, 0.0};
  SkyDirections sky;
};

// The position angles of the Moon's axis and of the zenith in the view. From the Earth's centre
// there is no zenith: its angle is taken as 0, up staying the celestial north.
SkyAngles SkyAnglesOf(const MoonView& view);

// The scene of the Moon as the view sees it, turned and mirrored as the orientation asks: the
// libration at the disk's centre, the axis's position angle and (with the zenith up, for an
// observer on the surface) the parallactic angle turning the drawing, and the Sun of the view.
// From the Earth's centre there is no zenith: up stays the celestial north.
DiskScene DiskSceneOf(const MoonView& view, const EyepieceOrientation& orientation);

// What is drawn over the disk besides the Moon.
struct DiskDrawings {
  bool grid = false;
  bool names = false;
};

// What the user marked on the map, shown on the disk too: the picked point (a yellow cross), points
// A and B (red and blue rings) and the search's mark (an orange ring).
struct DiskMarks {
  std::optional<SelenographicPlace> picked;
  std::optional<SelenographicPlace> pointA;
  std::optional<SelenographicPlace> pointB;
  std::optional<SelenographicPlace> found;
};

}  // namespace kestrune
