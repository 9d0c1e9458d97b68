/*
 * Computes the rotation from the ICRF to the equator of date and the sidereal time once, in the
 * constructor; the methods then only apply these two stored results to vectors and places.
 */
#include "astronomy/TrueEquatorOfDate.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "astronomy/TimeScales.h"
#include "geometry/AngleUnits.h"

namespace kestrune {

namespace {

constexpr double kEarthEquatorialRadiusM = 6378137.0;

}  // namespace

TrueEquatorOfDate::TrueEquatorOfDate(double julianDayUt, double julianDayTt) {
  const double daysTt = julianDayTt - kJ2000JulianDay;
  double nutationInLongitude = 0.0;
  double nutationInObliquity = 0.0;
  eraNut00b(kJ2000JulianDay, daysTt, &nutationInLongitude, &nutationInObliquity);
  double meanObliquity = 0.0;
  double frameBias[3][3];
  double precession[3][3];
  double biasPrecession[3][3];
  double nutation[3][3];
  // Only the last output, the combined bias, precession and nutation matrix, is kept; the others
  // are filled because eraPn06 requires somewhere to write them.
  eraPn06(kJ2000JulianDay, daysTt, nutationInLongitude, nutationInObliquity, &meanObliquity,
          frameBias, precession, biasPrecession, nutation, icrfToDate_);
  // Reads icrfToDate_, so it must follow eraPn06. The first date pair is UT for the Earth's
  // rotation, the second TT for precession and nutation.
  apparentSiderealTimeRad_ = eraGst06(kJ2000JulianDay, julianDayUt - kJ2000JulianDay,
                                      kJ2000JulianDay, daysTt, icrfToDate_);
}

// ERFA's matrix functions take no const arguments, so the two products are written out.
void TrueEquatorOfDate::FromIcrf(const double (&icrf)[3], double (&ofDate)[3]) const {
  for (int row = 0; row < 3; ++row) {
    ofDate[row] = icrfToDate_[row][0] * icrf[0] + icrfToDate_[row][1] * icrf[1] +
                  icrfToDate_[row][2] * icrf[2];
  }
}

void TrueEquatorOfDate::ToIcrf(const double (&ofDate)[3], double (&icrf)[3]) const {
  for (int column = 0; column < 3; ++column) {
    // Indices are swapped against FromIcrf: the inverse of a rotation matrix is its transpose.
    icrf[column] = icrfToDate_[0][column] * ofDate[0] + icrfToDate_[1][column] * ofDate[1] +
                   icrfToDate_[2][column] * ofDate[2];
  }
}

void TrueEquatorOfDate::PlacePosition(const GeodeticPlace& place, double (&ofDate)[3]) const {
  double terrestrialM[3];
  eraGd2gc(ERFA_WGS84, place.LongitudeDeg() * kRadPerDeg, place.LatitudeDeg() * kRadPerDeg,
           place.HeightM(), terrestrialM);
  // The Earth-fixed frame turned by the sidereal time about the true pole.
  double earthRotation[3][3];
  eraIr(earthRotation);
  // eraRz turns the axes, so the negative angle carries the place eastward: at a sidereal time of
  // 90 degrees, longitude 0 lands at right ascension 90 degrees.
  eraRz(-apparentSiderealTimeRad_, earthRotation);
  double terrestrialAu[3];
  eraSxp(1.0 / ERFA_DAU, terrestrialM, terrestrialAu);
  eraRxp(earthRotation, terrestrialAu, ofDate);
}

double HorizontalParallaxDeg(double geocentricDistanceAu) {
  // The distance must be at least the Earth's radius in au, or asin yields NaN. At 0.00257 au,
  // about the Moon's mean distance, the result is about 0.95 degrees.
  return std::asin(kEarthEquatorialRadiusM / ERFA_DAU / geocentricDistanceAu) / kRadPerDeg;
}

}  // namespace kestrune
