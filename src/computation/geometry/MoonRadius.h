#pragma once

namespace kestrune {

// The Moon's mean radius (IAU), for its apparent size and the places of its surface in the sky.
// The map's distances use the ellipsoid of geometry/EllipsoidDistance.h instead.
inline constexpr double kMoonMeanRadiusKm = 1737.4;

}  // namespace kestrune
