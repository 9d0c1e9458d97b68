/*
 * Decides whether a lunar place can ever face the Earth by comparing its great-circle angle from 0
 * N, 0 E with a fixed limit, which itself counts as seen.
 */
#include "astronomy/SeenFromEarth.h"

#include "geometry/SphereAngle.h"

namespace kestrune {

double AngleFromMeanDiscCentreDeg(double latitudeDeg, double longitudeDeg) {
  return AngleOnSphereDeg(latitudeDeg, longitudeDeg, 0.0, 0.0);
}

bool EverSeenFromEarth(double latitudeDeg, double longitudeDeg) {
  return AngleFromMeanDiscCentreDeg(latitudeDeg, longitudeDeg) <= kFarthestEverSeenFromEarthDeg;
}

}  // namespace kestrune
