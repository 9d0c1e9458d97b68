/*
 * Turns a place and the subsolar point into a Sun elevation, and an elevation into map brightness
 * or distance from the terminator.
 */
#include "astronomy/SunlightGeometry.h"

#include <algorithm>
#include <cmath>

#include "geometry/AngleUnits.h"

namespace kestrune {

double SunElevationDeg(double latitudeDeg, double longitudeDeg, const SubsolarPoint& sun) {
  const double latitudeRad = latitudeDeg * kRadPerDeg;
  const double sunLatitudeRad = sun.LatitudeDeg() * kRadPerDeg;
  const double hourAngleRad = (longitudeDeg - sun.LongitudeDeg()) * kRadPerDeg;
  const double sinElevation =
      std::sin(latitudeRad) * std::sin(sunLatitudeRad) +
      std::cos(latitudeRad) * std::cos(sunLatitudeRad) * std::cos(hourAngleRad);
  // Rounding can push the sum just past 1 near the subsolar point, where asin would return NaN.
  return std::asin(std::clamp(sinElevation, -1.0, 1.0)) / kRadPerDeg;
}

double ShadeFactor(double sunElevationDeg) {
  // At 0.25 degrees the lit fraction is 0.75, giving 0.45 + 0.55 * 0.75 = 0.8625.
  const double fractionLit = std::clamp(
      (sunElevationDeg + kTwilightHalfWidthDeg) / (2.0 * kTwilightHalfWidthDeg), 0.0, 1.0);
  return kNightShadeFactor + (kDayShadeFactor - kNightShadeFactor) * fractionLit;
}

TerminatorProximity TerminatorProximityOf(double latitudeDeg, double longitudeDeg,
                                          const SubsolarPoint& sun) {
  const double elevationDeg = SunElevationDeg(latitudeDeg, longitudeDeg, sun);
  // The sine copes with the 180th meridian: longitude 170 with the Sun at -170 differs by 340
  // degrees, whose sine is negative, so morning.
  const bool morning = std::sin((longitudeDeg - sun.LongitudeDeg()) * kRadPerDeg) < 0.0;
  return TerminatorProximity(std::abs(elevationDeg), morning);
}

}  // namespace kestrune
