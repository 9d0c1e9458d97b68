#pragma once

namespace kestrune {

// Geometric positions (au) and velocities (au per day) in the ICRF at an instant of TT, from
// ERFA: the Earth-Moon barycentre about the Sun (eraPlan94, J. L. Simon et al. 1994; within
// 9 arcseconds of ERFA's DE405-based eraEpv00 from 1900 to 2100, at a tenth of its cost) and the
// Moon about the Earth (eraMoon98, J. Meeus's truncation of the lunar theory ELP-2000/82: a few
// arcseconds and about 10 km); the Earth/Moon mass ratio splits the barycentre's motion between
// the two bodies. No light time, aberration or frame change: callers add what they need.
// Takes about 5 microseconds.
struct SunAndMoonPositions {
  double moonGeocentric[2][3];
  double earthHeliocentric[2][3];
  double moonHeliocentric[2][3];
};

// julianDayTt: Julian Day of TT (TT stands in for TDB: they differ by under 2 ms).
SunAndMoonPositions SunAndMoonAt(double julianDayTt);

// The Moon about the Earth alone (eraMoon98), the same as SunAndMoonAt's moonGeocentric without
// the planetary theory's fifth of the cost.
void MoonGeocentricAt(double julianDayTt, double (&positionAndVelocity)[2][3]);

// Unit vector (ICRF axes) of the apparent direction of the Sun seen from a body whose heliocentric
// position and velocity are given: the geometric direction turned by the aberration of the body's
// velocity, to first order in v/c (up to 21 arcseconds for the Earth or the Moon; the Sun's own
// motion during the 8.3 minutes of light time moves it by less than 0.1 arcsecond).
void ApparentSunDirectionFrom(const double (&bodyHeliocentric)[2][3], double (&direction)[3]);

}  // namespace kestrune
