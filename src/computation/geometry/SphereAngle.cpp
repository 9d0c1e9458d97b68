/*
 * Works out the angle between two points on a sphere with the haversine formula, in radians inside
 * and degrees outside.
 */
#include "geometry/SphereAngle.h"

#include <algorithm>
#include <cmath>

#include "geometry/AngleUnits.h"

namespace kestrune {

double AngleOnSphereDeg(double latitude1Deg, double longitude1Deg, double latitude2Deg,
                        double longitude2Deg) {
  const double halfLatitude = (latitude2Deg - latitude1Deg) * kRadPerDeg / 2.0;
  const double halfLongitude = (longitude2Deg - longitude1Deg) * kRadPerDeg / 2.0;
  const double haversine = std::sin(halfLatitude) * std::sin(halfLatitude) +
                           std::cos(latitude1Deg * kRadPerDeg) *
                               std::cos(latitude2Deg * kRadPerDeg) * std::sin(halfLongitude) *
                               std::sin(halfLongitude);
  // Rounding can lift the sum slightly above 1 for opposite points, where asin would give NaN; the
  // cap keeps the result at 180.
  return 2.0 * std::asin(std::sqrt(std::min(1.0, haversine))) / kRadPerDeg;
}

}  // namespace kestrune
