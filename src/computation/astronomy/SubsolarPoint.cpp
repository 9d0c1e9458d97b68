/*
 * Computes the place on the Moon where the Sun stands overhead. UTC is converted to TT, which
 * yields the Sun and Moon positions and the Moon's orientation; the Sun's direction is then turned
 * into the Moon's body frame and read as latitude and longitude.
 */
#include "astronomy/SubsolarPoint.h"

#include <erfa.h>

#include <cmath>

#include "astronomy/TimeScales.h"
#include "geometry/AngleUnits.h"

namespace kestrune {

namespace {

// Brings a longitude into (-180, 180]: 190 becomes -170, and -180 becomes 180.
double NormalizedLongitudeDeg(double longitudeDeg) {
  double reduced = std::fmod(longitudeDeg, 360.0);
  if (reduced <= -180.0) {
    reduced += 360.0;
  } else if (reduced > 180.0) {
    reduced -= 360.0;
  }
  return reduced;
}

}  // namespace

SubsolarPoint::SubsolarPoint(double latitudeDeg, double longitudeDeg)
    : latitudeDeg_(latitudeDeg), longitudeDeg_(NormalizedLongitudeDeg(longitudeDeg)) {}

double SubsolarPoint::ColongitudeDeg() const {
  // fmod keeps the sign of its first operand: longitude 120 gives -30, which the next step lifts
  // to 330.
  double colongitude = std::fmod(90.0 - longitudeDeg_, 360.0);
  if (colongitude < 0.0) {
    colongitude += 360.0;
  }
  // A tiny negative remainder can round up to exactly 360.
  return colongitude >= 360.0 ? 0.0 : colongitude;
}

SubsolarPoint SunSelenographicPositionAtJulianDayTt(double julianDayTt) {
  return SunSelenographicPositionFrom(SunAndMoonAt(julianDayTt), MoonOrientation(julianDayTt));
}

SubsolarPoint SunSelenographicPositionFrom(const SunAndMoonPositions& positions,
                                           const MoonOrientation& orientation) {
  double sunIcrf[3];
  // The Moon's heliocentric position is used, so the direction is the one from the Moon, not from
  // the Earth.
  ApparentSunDirectionFrom(positions.moonHeliocentric, sunIcrf);
  double sunBody[3];
  orientation.IcrfToBody(sunIcrf, sunBody);
  double longitudeRad = 0.0;
  double latitudeRad = 0.0;
  eraC2s(sunBody, &longitudeRad, &latitudeRad);
  // eraC2s gives longitude first, while the constructor takes latitude first.
  return SubsolarPoint(latitudeRad / kRadPerDeg, longitudeRad / kRadPerDeg);
}

SubsolarPoint SunSelenographicPosition(std::int64_t unixSecondsUtc) {
  return SunSelenographicPositionAtJulianDayTt(JulianDayTt(unixSecondsUtc));
}

}  // namespace kestrune
