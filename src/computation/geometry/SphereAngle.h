#pragma once

namespace kestrune {

// The great-circle angle between two places on a sphere, latitudes and longitudes in degrees
// (north and east positive), in degrees from 0 to 180. The haversine form: exact for small angles
// too, and needs no longitude normalisation.
double AngleOnSphereDeg(double latitude1Deg, double longitude1Deg, double latitude2Deg,
                        double longitude2Deg);

}  // namespace kestrune
