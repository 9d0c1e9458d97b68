#pragma once

#include "astronomy/ObserverPlace.h"

namespace kestrune {

// The true equator and equinox of date and the Earth's rotation at an instant: the frame in which
// almanacs give apparent right ascensions and declinations, and the sidereal time that turns them
// into hour angles.
//
// Method: ERFA's IAU 2006 precession with the IAU 2000B nutation (eraNut00b, eraPn06: within a
// milliarcsecond of the full IAU 2000A series at a twentieth of its cost) gives the rotation from
// the ICRF (GCRS); the Greenwich apparent sidereal time follows from it and the Earth rotation
// angle (eraGst06), with UTC taken for UT1 (under 0.9 s, so under 14 arcseconds of rotation).
// Polar motion (under 0.5 arcsecond) is left out. Places on the Earth come from their geodetic
// coordinates on the WGS84 ellipsoid (eraGd2gc).
// Takes about 5 microseconds.
class TrueEquatorOfDate {
 public:
  // Julian Days of UT1 (or UTC) and of TT for the same instant.
  TrueEquatorOfDate(double julianDayUt, double julianDayTt);

  // A vector given in the ICRF, in the true equator and equinox of date, and back.
  void FromIcrf(const double (&icrf)[3], double (&ofDate)[3]) const;
  void ToIcrf(const double (&ofDate)[3], double (&icrf)[3]) const;

  // Greenwich apparent sidereal time, radians in [0, 2 pi).
  double ApparentSiderealTimeRad() const { return apparentSiderealTimeRad_; }

  // Geocentric position of the place, in au, in the true equator and equinox of date.
  void PlacePosition(const GeodeticPlace& place, double (&ofDate)[3]) const;

 private:
  double icrfToDate_[3][3];
  double apparentSiderealTimeRad_;
};

// Equatorial horizontal parallax of a body at a distance (au) from the Earth's centre: the angle
// the WGS84 equatorial radius subtends there, degrees.
double HorizontalParallaxDeg(double geocentricDistanceAu);

}  // namespace kestrune
