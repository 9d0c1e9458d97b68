#pragma once

// A second way to the Sun's selenographic position, sharing neither ephemerides nor the model of
// the Moon's rotation with the library: libnova's planetary theory VSOP87 (the Earth about the
// Sun) and lunar theory ELP 2000-82B, and J. Meeus's physical ephemeris
// (IndependentPhysicalEphemeris.h) for the Sun seen from the Moon.

#include <libnova/earth.h>
#include <libnova/lunar.h>

#include <cmath>

#include "astronomy/IndependentPhysicalEphemeris.h"

namespace independent {

constexpr double kSunAberrationAtOneAuDeg = 20.4898 / 3600.0;

inline SelenographicDirection SubsolarPoint(double julianDayTt) {
  ln_helio_posn earth{};
  ln_get_earth_helio_coords(julianDayTt, &earth);
  ln_lnlat_posn moonJ2000{};
  ln_get_lunar_ecl_coords(julianDayTt, &moonJ2000, 0.0);
  const Ecliptic sun = OfDate(julianDayTt, earth.L + 180.0, -earth.B, earth.R);
  const Ecliptic moon = OfDate(julianDayTt, moonJ2000.lng, moonJ2000.lat,
                               ln_get_lunar_earth_dist(julianDayTt) / kKmPerAu);

  // Heliocentric longitude and latitude of the Moon (53.3 and its latitude), with the Sun's
  // apparent longitude; nutation cancels in W.
  const double sunLongitude =
      sun.longitudeRad - kSunAberrationAtOneAuDeg / sun.distance * kRadPerDeg;
  const double ratio = moon.distance / sun.distance;
  const double lambdaH =
      sunLongitude + std::numbers::pi +
      ratio * std::cos(moon.latitudeRad) * std::sin(sunLongitude - moon.longitudeRad);
  const double betaH = ratio * moon.latitudeRad;
  return SelenographicOfViewer(julianDayTt, lambdaH, betaH);
}

}  // namespace independent
