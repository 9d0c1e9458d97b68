/*
 * Builds the Sun-centred states of the Earth and the Moon from two ERFA series, then turns such a
 * state into the direction of the Sun. In each state row 0 is position and row 1 velocity, so one
 * scaling or addition treats both alike.
 */
#include "astronomy/SunAndMoonPositions.h"

#include <erfa.h>
#include <erfam.h>

#include "astronomy/TimeScales.h"

namespace kestrune {

namespace {

constexpr double kSecondsPerDay = 86400.0;
// Speed of light in au per day, about 173.14, matching velocities in au per day.
constexpr double kAuPerLightDay = ERFA_CMPS * kSecondsPerDay / ERFA_DAU;
// Body number of the Earth-Moon barycentre in eraPlan94.
constexpr int kEarthMoonBarycentre = 3;
// Earth/Moon mass ratio (IAU 2009): the barycentre lies the Earth's share of the mass from the
// Moon and the Moon's share from the Earth.
constexpr double kEarthMoonMassRatio = 81.30057;
constexpr double kEarthShareOfMass = kEarthMoonMassRatio / (kEarthMoonMassRatio + 1.0);
constexpr double kMoonShareOfMass = 1.0 / (kEarthMoonMassRatio + 1.0);

}  // namespace

void MoonGeocentricAt(double julianDayTt, double (&positionAndVelocity)[2][3]) {
  eraMoon98(kJ2000JulianDay, julianDayTt - kJ2000JulianDay, positionAndVelocity);
}

SunAndMoonPositions SunAndMoonAt(double julianDayTt) {
  SunAndMoonPositions positions{};
  double barycentreHeliocentric[2][3];
  eraPlan94(kJ2000JulianDay, julianDayTt - kJ2000JulianDay, kEarthMoonBarycentre,
            barycentreHeliocentric);
  MoonGeocentricAt(julianDayTt, positions.moonGeocentric);
  double moonFromBarycentre[2][3];
  eraSxpv(kEarthShareOfMass, positions.moonGeocentric, moonFromBarycentre);
  eraPvppv(barycentreHeliocentric, moonFromBarycentre, positions.moonHeliocentric);
  double earthFromBarycentre[2][3];
  // The minus sign puts the Earth opposite the Moon across the barycentre, at 1/82.30057 of their
  // separation, roughly 4,670 km.
  eraSxpv(-kMoonShareOfMass, positions.moonGeocentric, earthFromBarycentre);
  eraPvppv(barycentreHeliocentric, earthFromBarycentre, positions.earthHeliocentric);
  return positions;
}

void ApparentSunDirectionFrom(const double (&bodyHeliocentric)[2][3], double (&direction)[3]) {
  double position[3] = {bodyHeliocentric[0][0], bodyHeliocentric[0][1], bodyHeliocentric[0][2]};
  const double distanceAu = eraPm(position);
  for (int i = 0; i < 3; ++i) {
    // The position is divided by its length first, so that the velocity, as a fraction of light
    // speed, adds to a unit vector.
    direction[i] = -position[i] / distanceAu + bodyHeliocentric[1][i] / kAuPerLightDay;
  }
  // Adding the velocity changes the length slightly, hence the second normalisation; eraPn allows
  // input and output to share an array.
  double length = 0.0;
  eraPn(direction, &length, direction);
}

}  // namespace kestrune
