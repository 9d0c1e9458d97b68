#include "astronomy/Refraction.h"

#include <cmath>

#include "geometry/AngleUnits.h"

namespace kestrune {

namespace {

constexpr double kArcminutesPerDeg = 60.0;
// Makes the formula give no refraction at the zenith (Meeus, chapter 16).
constexpr double kZenithOffsetArcmin = 0.0019279;

}  // namespace

double StandardRefractionDeg(double trueAltitudeDeg) {
  if (trueAltitudeDeg < kRefractionLowestTrueAltitudeDeg) {
    return 0.0;
  }
  const double argumentDeg = trueAltitudeDeg + 10.3 / (trueAltitudeDeg + 5.11);
  const double refractionArcmin = 1.02 / std::tan(argumentDeg * kRadPerDeg) + kZenithOffsetArcmin;
  return refractionArcmin / kArcminutesPerDeg;
}

}  // namespace kestrune
