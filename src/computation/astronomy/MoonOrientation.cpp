/*
 * Evaluates the direction of the Moon's north pole and the angle of its prime meridian at one
 * instant, and rotates ICRF vectors into the Moon's body frame. The constructor does all the
 * series work and stores three angles in degrees; IcrfToBody builds its matrix from them on each
 * call, so one object serves any number of vectors for the same instant.
 */
#include "astronomy/MoonOrientation.h"

#include <erfa.h>

#include <cmath>

#include "astronomy/TimeScales.h"
#include "geometry/AngleUnits.h"

namespace kestrune {

namespace {

constexpr double kDaysPerJulianCentury = 36525.0;

// Angle E_i of the model at d days from J2000, in radians.
double PeriodicArgumentRad(double atEpochDeg, double degPerDay, double days) {
  // The angle is not reduced to one turn, as sine and cosine do not need it: a century after
  // J2000, E1 is 125.045 - 1935.536 = -1810.491 degrees, the same as -10.491.
  return (atEpochDeg + degPerDay * days) * kRadPerDeg;
}

}  // namespace

MoonOrientation::MoonOrientation(double julianDayTt) {
  // The pole's slow drift is given per century and uses t; the prime meridian and the periodic
  // arguments are given per day and use d. Swapping them would scale a rate by 36525.
  const double d = julianDayTt - kJ2000JulianDay;
  const double t = d / kDaysPerJulianCentury;
  const double e1 = PeriodicArgumentRad(125.045, -0.0529921, d);
  const double e2 = PeriodicArgumentRad(250.089, -0.1059842, d);
  const double e3 = PeriodicArgumentRad(260.008, 13.0120009, d);
  const double e4 = PeriodicArgumentRad(176.625, 13.3407154, d);
  const double e5 = PeriodicArgumentRad(357.529, 0.9856003, d);
  const double e6 = PeriodicArgumentRad(311.589, 26.4057084, d);
  const double e7 = PeriodicArgumentRad(134.963, 13.0649930, d);
  const double e8 = PeriodicArgumentRad(276.617, 0.3287146, d);
  const double e9 = PeriodicArgumentRad(34.226, 1.7484877, d);
  const double e10 = PeriodicArgumentRad(15.134, -0.1589763, d);
  const double e11 = PeriodicArgumentRad(119.743, 0.0036096, d);
  const double e12 = PeriodicArgumentRad(239.961, 0.1643573, d);
  const double e13 = PeriodicArgumentRad(25.053, 12.9590088, d);
  using std::cos;
  using std::sin;
  poleRightAscensionDeg_ = 269.9949 + 0.0031 * t - 3.8787 * sin(e1) - 0.1204 * sin(e2) +
                           0.0700 * sin(e3) - 0.0172 * sin(e4) + 0.0072 * sin(e6) -
                           0.0052 * sin(e10) + 0.0043 * sin(e13);
  poleDeclinationDeg_ = 66.5392 + 0.0130 * t + 1.5419 * cos(e1) + 0.0239 * cos(e2) -
                        0.0278 * cos(e3) + 0.0068 * cos(e4) - 0.0029 * cos(e6) + 0.0009 * cos(e7) +
                        0.0008 * cos(e10) - 0.0009 * cos(e13);
  // This angle keeps its whole turns, about 481,300 degrees a century after J2000, and
  // PrimeMeridianDeg returns it so.
  primeMeridianDeg_ = 38.3213 + 13.17635815 * d - 1.4e-12 * d * d + 3.5610 * sin(e1) +
                      0.1208 * sin(e2) - 0.0642 * sin(e3) + 0.0158 * sin(e4) + 0.0252 * sin(e5) -
                      0.0066 * sin(e6) - 0.0047 * sin(e7) - 0.0046 * sin(e8) + 0.0028 * sin(e9) +
                      0.0052 * sin(e10) + 0.0040 * sin(e11) + 0.0019 * sin(e12) - 0.0044 * sin(e13);
}

void MoonOrientation::IcrfToBody(const double (&icrf)[3], double (&body)[3]) const {
  // ICRF to body: R3(W) R1(90 - dec0) R3(90 + ra0), rotations of the frame.
  double rotation[3][3];
  // Each ERFA rotation multiplies the matrix in place, so it must start as the identity, and the
  // calls run in the reverse of the written product: the rightmost factor comes first.
  eraIr(rotation);
  eraRz((90.0 + poleRightAscensionDeg_) * kRadPerDeg, rotation);
  eraRx((90.0 - poleDeclinationDeg_) * kRadPerDeg, rotation);
  // Dropping whole turns leaves the rotation unchanged; before J2000 the remainder may be
  // negative, which serves equally well.
  eraRz(std::fmod(primeMeridianDeg_, 360.0) * kRadPerDeg, rotation);
  double vector[3] = {icrf[0], icrf[1], icrf[2]};
  eraRxp(rotation, vector, body);
}

}  // namespace kestrune
