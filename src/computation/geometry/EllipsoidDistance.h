#pragma once

#include <string>

namespace kestrune {

// The Moon as an ellipsoid of revolution.
inline constexpr double kMoonEquatorialRadiusKm = 1738.14;
inline constexpr double kMoonFlattening = 0.00125;

// Distance between two points on an oblate ellipsoid, by Andoyer's approximation of the geodesic
// as given by Meeus (Astronomical Algorithms, "Geodesic distance"). Longitudes and latitudes are
// in degrees, east and north positive; the result is in the unit of the equatorial radius. It is
// symmetric in the two points, needs no longitude normalisation and is exactly 0 for coinciding
// points.
double EllipsoidDistance(double equatorialRadius, double flattening, double lon1Deg, double lat1Deg,
                         double lon2Deg, double lat2Deg);

// "-- 384.845 km --": the distance in kilometres with three decimals.
std::string FormatDistance(double distanceKm);

}  // namespace kestrune
