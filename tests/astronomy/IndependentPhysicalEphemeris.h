#pragma once

// J. Meeus's physical ephemeris of the Moon (Astronomical Algorithms, 2nd ed. (1998),
// chapter 53): Cassini's laws with the IAU 1971 inclination of the lunar equator and
// D. H. Eckhardt's physical libration, with the fundamental arguments of chapter 47. It shares
// nothing with the library's IAU rotation model of the Moon. Positions come from libnova (VSOP87
// and ELP 2000-82B, in the mean ecliptic and equinox of J2000), brought to the mean ecliptic of
// date with ERFA's IAU 2006 precession.

#include <erfa.h>

#include <cmath>
#include <numbers>

namespace independent {

struct SelenographicDirection {
  double latitudeDeg;
  double longitudeDeg;
};

constexpr double kRadPerDeg = std::numbers::pi / 180.0;
constexpr double kKmPerAu = 149597870.7;
constexpr double kJ2000JulianDay = 2451545.0;
// Obliquity of the J2000 ecliptic to the ICRF equator (IAU 2006), 84381.406 arcseconds.
constexpr double kObliquityJ2000Rad = 84381.406 / 3600.0 * kRadPerDeg;
constexpr double kLunarEquatorInclinationRad = 1.54242 * kRadPerDeg;

struct Ecliptic {
  double longitudeRad;
  double latitudeRad;
  double distance;
};

// A J2000-ecliptic position (libnova's frame) in the mean ecliptic and equinox of date.
inline Ecliptic OfDate(double julianDayTt, double longitudeDeg, double latitudeDeg,
                       double distance) {
  double j2000Ecliptic[3];
  eraS2p(longitudeDeg * kRadPerDeg, latitudeDeg * kRadPerDeg, distance, j2000Ecliptic);
  double icrs[3];
  double fromEcliptic[3][3];
  eraIr(fromEcliptic);
  eraRx(-kObliquityJ2000Rad, fromEcliptic);
  eraRxp(fromEcliptic, j2000Ecliptic, icrs);
  double toDate[3][3];
  eraEcm06(kJ2000JulianDay, julianDayTt - kJ2000JulianDay, toDate);
  double ofDate[3];
  eraRxp(toDate, icrs, ofDate);
  Ecliptic result{};
  eraP2s(ofDate, &result.longitudeRad, &result.latitudeRad, &result.distance);
  return result;
}

inline double Polynomial(double t, double c0, double c1, double c2, double c3, double c4) {
  return c0 + t * (c1 + t * (c2 + t * (c3 + t * c4)));
}

// The fundamental arguments (radians) and the physical librations rho, sigma, tau (degrees).
struct LunarRotation {
  double node;
  double f;
  double rhoDeg;
  double sigmaDeg;
  double tauDeg;
};

inline LunarRotation LunarRotationAt(double julianDayTt) {
  const double t = (julianDayTt - kJ2000JulianDay) / 36525.0;
  const double d =
      Polynomial(t, 297.8501921, 445267.1114034, -0.0018819, 1.0 / 545868.0, -1.0 / 113065000.0) *
      kRadPerDeg;
  const double m =
      Polynomial(t, 357.5291092, 35999.0502909, -0.0001536, 1.0 / 24490000.0, 0.0) * kRadPerDeg;
  const double mm =
      Polynomial(t, 134.9633964, 477198.8675055, 0.0087414, 1.0 / 69699.0, -1.0 / 14712000.0) *
      kRadPerDeg;
  const double f =
      Polynomial(t, 93.2720950, 483202.0175233, -0.0036539, -1.0 / 3526000.0, 1.0 / 863310000.0) *
      kRadPerDeg;
  const double node =
      Polynomial(t, 125.0445479, -1934.1362891, 0.0020754, 1.0 / 467441.0, -1.0 / 60616000.0) *
      kRadPerDeg;
  const double e = 1.0 - 0.002516 * t - 0.0000074 * t * t;
  const double k1 = (119.75 + 131.849 * t) * kRadPerDeg;
  const double k2 = (72.56 + 20.186 * t) * kRadPerDeg;

  using std::cos;
  using std::sin;
  const double rho = -0.02752 * cos(mm) - 0.02245 * sin(f) + 0.00684 * cos(mm - 2 * f) -
                     0.00293 * cos(2 * f) - 0.00085 * cos(2 * f - 2 * d) -
                     0.00054 * cos(mm - 2 * d) - 0.00020 * sin(mm + f) - 0.00020 * cos(mm + 2 * f) -
                     0.00020 * cos(mm - f) + 0.00014 * cos(mm + 2 * f - 2 * d);
  const double sigma = -0.02816 * sin(mm) + 0.02244 * cos(f) - 0.00682 * sin(mm - 2 * f) -
                       0.00279 * sin(2 * f) - 0.00083 * sin(2 * f - 2 * d) +
                       0.00069 * sin(mm - 2 * d) + 0.00040 * cos(mm + f) - 0.00025 * sin(2 * mm) -
                       0.00023 * sin(mm + 2 * f) + 0.00020 * cos(mm - f) + 0.00019 * sin(mm - f) +
                       0.00013 * sin(mm + 2 * f - 2 * d) - 0.00010 * cos(mm - 3 * f);
  const double tau =
      0.02520 * e * sin(m) + 0.00473 * sin(2 * mm - 2 * f) - 0.00467 * sin(mm) + 0.00396 * sin(k1) +
      0.00276 * sin(2 * mm - 2 * d) + 0.00196 * sin(node) - 0.00183 * cos(mm - f) +
      0.00115 * sin(mm - 2 * d) - 0.00096 * sin(mm - d) + 0.00046 * sin(2 * f - 2 * d) -
      0.00039 * sin(mm - f) - 0.00032 * sin(mm - m - d) + 0.00027 * sin(2 * mm - m - 2 * d) +
      0.00023 * sin(k2) - 0.00014 * sin(2 * d) + 0.00014 * cos(2 * mm - 2 * f) -
      0.00012 * sin(mm - 2 * f) - 0.00012 * sin(2 * mm) + 0.00011 * sin(2 * mm - 2 * m - 2 * d);
  return {node, f, rho, sigma, tau};
}

// The selenographic position of a body that sees the Moon at the given longitude and latitude in
// the mean ecliptic and equinox of date (formulas 53.1 and the physical librations): the Earth for
// the geocentric or topocentric position of the Moon, the Sun for its heliocentric one.
inline SelenographicDirection SelenographicOfViewer(double julianDayTt, double moonLongitudeRad,
                                                    double moonLatitudeRad) {
  const LunarRotation rotation = LunarRotationAt(julianDayTt);
  using std::cos;
  using std::sin;
  const double w = moonLongitudeRad - rotation.node;
  const double a = std::atan2(sin(w) * cos(moonLatitudeRad) * cos(kLunarEquatorInclinationRad) -
                                  sin(moonLatitudeRad) * sin(kLunarEquatorInclinationRad),
                              cos(w) * cos(moonLatitudeRad));
  const double opticalLongitudeDeg = (a - rotation.f) / kRadPerDeg;
  const double opticalLatitudeRad =
      std::asin(-sin(w) * cos(moonLatitudeRad) * sin(kLunarEquatorInclinationRad) -
                sin(moonLatitudeRad) * cos(kLunarEquatorInclinationRad));
  const double physicalLongitudeDeg =
      -rotation.tauDeg +
      (rotation.rhoDeg * cos(a) + rotation.sigmaDeg * sin(a)) * std::tan(opticalLatitudeRad);
  const double physicalLatitudeDeg = rotation.sigmaDeg * cos(a) - rotation.rhoDeg * sin(a);
  return {opticalLatitudeRad / kRadPerDeg + physicalLatitudeDeg,
          std::remainder(opticalLongitudeDeg + physicalLongitudeDeg, 360.0)};
}

}  // namespace independent
