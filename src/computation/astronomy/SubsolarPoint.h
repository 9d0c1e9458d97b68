#pragma once

#include <cstdint>

#include "astronomy/MoonOrientation.h"
#include "astronomy/SunAndMoonPositions.h"

namespace kestrune {

// The point of the Moon where the Sun stands in the zenith, in selenographic coordinates of the
// frame the IAU names of lunar features use: the mean-Earth / polar-axis frame (prime meridian
// towards the mean direction of the Earth, longitude counted positive to the east).
class SubsolarPoint {
 public:
  // Any longitude is accepted and brought into (-180, 180].
  SubsolarPoint(double latitudeDeg, double longitudeDeg);

  double LatitudeDeg() const { return latitudeDeg_; }
  double LongitudeDeg() const { return longitudeDeg_; }
  // The Sun's selenographic colongitude, 90 - longitude brought into [0, 360): the longitude west
  // of the prime meridian of the morning terminator at the equator. Near 0 at first quarter, 90
  // at full moon, 180 at last quarter and 270 at new moon.
  double ColongitudeDeg() const;

 private:
  double latitudeDeg_;
  double longitudeDeg_;
};

// Selenographic position of the Sun at an instant, in Unix seconds of UTC. The instant must be
// one that IsSupportedInstant (astronomy/TimeScales.h) accepts.
//
// Method: UTC becomes TT with the Delta T model of TimeScales.h. ERFA, the C edition of the IAU's
// SOFA library, gives the Earth-Moon barycentre about the Sun (eraPlan94, J. L. Simon et al.
// 1994; within 9 arcseconds of ERFA's DE405-based eraEpv00 from 1900 to 2100, at a tenth of its
// cost) and the Moon about the Earth (eraMoon98, J. Meeus's truncation of the lunar theory
// ELP-2000/82; arcseconds and tens of km), both in the ICRF with their velocities; the Earth/Moon
// mass ratio places the Moon about the barycentre. Reversed, the Moon's heliocentric position is
// the geometric direction of the Sun seen from the Moon, and the Moon's heliocentric velocity
// turns it into the apparent direction (aberration, to first order in v/c: up to 21 arcseconds;
// the Sun's own motion during the 8.3 minutes of light time moves it by less than 0.1
// arcsecond). The IAU WGCCRE rotation model of the Moon (astronomy/MoonOrientation.h) then
// expresses that direction in the Moon's mean-Earth / polar-axis frame at the instant.
//
// Accuracy: the rotation model dominates, within about 0.01 degree of the mean-Earth frame of the
// JPL ephemerides; the ephemerides add up to 0.0025 degree. Against the selenographic Sun
// tabulated hourly from JPL DE421 in the mean-Earth frame (NASA Scientific Visualization Studio,
// "Moon Phase and Libration, 2020") it agrees within 0.005 degree; against J. Meeus's physical
// ephemeris (Astronomical Algorithms, 2nd ed., chapter 53, on the theories VSOP87 and
// ELP 2000-82B) within 0.006 degree in longitude and 0.03 degree in latitude from 1900 to 2100
// (the largest differences over 40,001 instants were 0.0053 and 0.027 degree), the latitude's
// being mostly that ephemeris's own error. After the present the uncertainty of Delta T adds about
// 0.0085 degree per minute of its error (the Sun moves 12.2 degrees a day over the Moon).
// Takes about 10 microseconds.
SubsolarPoint SunSelenographicPosition(std::int64_t unixSecondsUtc);

// The same for an instant given as a Julian Day of Terrestrial Time (a Julian Ephemeris Day).
SubsolarPoint SunSelenographicPositionAtJulianDayTt(double julianDayTt);

// The same from the positions and the Moon's orientation at the instant, for a caller that has
// them already.
SubsolarPoint SunSelenographicPositionFrom(const SunAndMoonPositions& positions,
                                           const MoonOrientation& orientation);

}  // namespace kestrune
