#pragma once

namespace kestrune {

// The farthest a place on the Moon can lie from the mean centre of the disc the Earth sees (0 N,
// 0 E of the mean-Earth frame) and still turn onto the hemisphere that an observer on the Earth
// faces, in degrees of arc on the Moon: 90 degrees and the most that the librations move the
// centre of the disc. The optical librations reach at most 7 degrees 54 minutes in longitude (from
// the eccentricity of the Moon's orbit) and 6 degrees 50 minutes in latitude (the 6.7 degrees
// between the Moon's equator and its orbit), the maxima that the literature on libration gives;
// together at most the hypotenuse of the two, 10.44 degrees (they never peak together). The
// physical libration adds under 0.04 degree. An observer on the Earth's surface sees the Moon from
// up to one Earth radius off the line between the centres (the diurnal libration): at the Moon's
// perigee, 356,400 km, 1.03 degrees. So a place beyond 101.5 degrees never comes onto the Earth's
// side of the Moon. (Over time the librations show 59 percent of the surface, a cap of 100.4
// degrees around the mean centre; the program's own librations, astronomy/MoonFromEarth.h, stay
// within the bound over 1900-2100, as tests/astronomy/test_seen_from_earth.cpp checks.)
inline constexpr double kFarthestEverSeenFromEarthDeg = 101.5;

// The great-circle angle of a selenographic place (degrees north and east) from the mean centre
// of the disc, 0 to 180 degrees.
double AngleFromMeanDiscCentreDeg(double latitudeDeg, double longitudeDeg);

// Whether the place ever turns towards the Earth: whether it lies within
// kFarthestEverSeenFromEarthDeg of the mean centre of the disc. A place on the far side beyond
// that, such as the crater Korolev 157 degrees away, can never be seen from the Earth.
bool EverSeenFromEarth(double latitudeDeg, double longitudeDeg);

}  // namespace kestrune
