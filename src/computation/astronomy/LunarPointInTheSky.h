#pragma once

#include <optional>

#include "astronomy/MoonFromEarth.h"
#include "geometry/OrthographicDisk.h"

namespace kestrune {

// Where a point of the Moon's surface stands in the observer's sky, and which point of the surface
// a direction of the sky meets: for pointing a telescope at a feature rather than at the Moon's
// centre, and for showing where a telescope points.
//
// Method: the view's Moon (topocentric apparent right ascension, declination and distance of its
// centre, true equator and equinox of date: astronomy/MoonFromEarth.h) with the point placed about
// that centre by the view's libration and axis position angle, as the Moon-from-Earth disk places
// it (geometry/OrthographicDisk.h with celestial north up: the point's offsets to the sky's east
// and north and towards the observer, in units of the Moon's mean radius, geometry/MoonRadius.h).
// The point is then a vector from the observer, the Moon's centre plus the offset, and its
// direction is its right ascension and declination; the way back intersects the line of sight with
// the Moon's sphere, nearest the observer. Exact for a spherical Moon; the view's accuracy carries
// over (its right ascension and declination within 0.003 degree; the libration's 0.03 degree moves
// a point by under 1 km, half an arcsecond in the sky), and the Moon's figure departs from the
// sphere by a few kilometres (up to 2 arcseconds). Some 20 sines and cosines.

// The point's apparent place; nothing for a point the observer cannot see: beyond the limb as it
// stands from the observer's distance d, acos(R / d) from the sub-observer point (89.7 degrees at
// the Moon's mean distance).
std::optional<EquatorialPlace> LunarPointInTheSky(const MoonView& view,
                                                  const SelenographicPlace& point);

// What a direction of the sky (apparent right ascension and declination of date, degrees) meets:
// the point of the surface, or nothing beside the Moon; and the angle from the Moon's centre either
// way, degrees.
struct PointOnTheMoon {
  std::optional<SelenographicPlace> point;
  double fromCentreDeg;
};
PointOnTheMoon LunarPointAt(const MoonView& view, double rightAscensionDeg, double declinationDeg);

}  // namespace kestrune
