#pragma once

#include "astronomy/SubsolarPoint.h"

namespace kestrune {

// How the map shows sunlight: full brightness where the Sun stands at least this far above the
// horizon, the night factor at least this far below it, and a linear ramp across the twilight
// band between (about 1 degree, some 30 km, wide on the ground).
inline constexpr double kTwilightHalfWidthDeg = 0.5;
inline constexpr double kDayShadeFactor = 1.0;
inline constexpr double kNightShadeFactor = 0.45;

// Elevation of the Sun's centre above the horizon of a spherical Moon, in degrees, at the point
// (latitude, east longitude): asin(sin(lat) sin(latSun) + cos(lat) cos(latSun) cos(lon - lonSun)).
// Negative on the night side, more than 90 degrees from the subsolar point.
double SunElevationDeg(double latitudeDeg, double longitudeDeg, const SubsolarPoint& sun);

// Brightness factor for a Sun elevation: kDayShadeFactor at or above +kTwilightHalfWidthDeg,
// kNightShadeFactor at or below -kTwilightHalfWidthDeg, linear in the elevation between.
double ShadeFactor(double sunElevationDeg);

// Where a point lies with respect to the terminator, the great circle 90 degrees from the
// subsolar point.
class TerminatorProximity {
 public:
  TerminatorProximity(double distanceDeg, bool onMorningSide)
      : distanceDeg_(distanceDeg), onMorningSide_(onMorningSide) {}

  // Angular distance from the terminator great circle (the absolute Sun elevation), degrees.
  double DistanceDeg() const { return distanceDeg_; }
  // True west of the subsolar meridian (sin(lon - lonSun) < 0), where the Sun is rising or still
  // to rise: the half of the terminator there is the morning (sunrise) terminator.
  bool OnMorningSide() const { return onMorningSide_; }
  // True for a point at most maxDistanceDeg from the morning terminator.
  bool IsNearMorningTerminator(double maxDistanceDeg) const {
    return onMorningSide_ && distanceDeg_ <= maxDistanceDeg;
  }

 private:
  double distanceDeg_;
  bool onMorningSide_;
};

TerminatorProximity TerminatorProximityOf(double latitudeDeg, double longitudeDeg,
                                          const SubsolarPoint& sun);

}  // namespace kestrune
