#pragma once

// A second way to the Moon seen from a place on the Earth, sharing neither ephemerides, nutation,
// sidereal time, parallax nor the model of the Moon's rotation with the library, following
// J. Meeus, Astronomical Algorithms, 2nd ed. (1998): libnova's ELP 2000-82B Moon and VSOP87 Earth
// (precessed to the mean ecliptic of date with ERFA, IndependentPhysicalEphemeris.h), libnova's
// IAU 1980 nutation and sidereal time (chapters 22 and 12), the ecliptic to the equator (13.3,
// 13.4), the place's rho sin phi' and rho cos phi' (chapter 11) and the rigorous parallax in right
// ascension and declination (40.2, 40.3), the horizon (13.5, 13.6), the parallactic angle (14.1),
// the bright limb (48.5), and the libration and axis of chapter 53 for the topocentric direction.

#include <libnova/earth.h>
#include <libnova/lunar.h>
#include <libnova/nutation.h>
#include <libnova/sidereal_time.h>

#include <cmath>
#include <numbers>

#include "astronomy/IndependentPhysicalEphemeris.h"

namespace independent {

struct MoonSeenFromPlace {
  double rightAscensionDeg;
  double declinationDeg;
  double distanceKm;
  // Without refraction; azimuth from the north through the east.
  double altitudeDeg;
  double azimuthDeg;
  double parallacticAngleDeg;
  double sunAltitudeDeg;
  double sunAzimuthDeg;
  SelenographicDirection libration;
  double axisPositionAngleDeg;
  double phaseAngleDeg;
  double brightLimbPositionAngleDeg;
};

// A place on the Earth, or its centre when earthCentre is set.
struct Place {
  double latitudeDeg;
  double longitudeDeg;
  double heightM;
  bool earthCentre;
};

// Meeus's Earth (IAU 1976): equatorial radius and polar to equatorial ratio.
constexpr double kEarthRadiusKm = 6378.14;
constexpr double kEarthPolarRatio = 0.99664719;

struct Equatorial {
  double rightAscensionRad;
  double declinationRad;
};

inline Equatorial EquatorialOf(double longitudeRad, double latitudeRad, double obliquityRad) {
  using std::cos;
  using std::sin;
  return {
      std::atan2(sin(longitudeRad) * cos(obliquityRad) - std::tan(latitudeRad) * sin(obliquityRad),
                 cos(longitudeRad)),
      std::asin(sin(latitudeRad) * cos(obliquityRad) +
                cos(latitudeRad) * sin(obliquityRad) * sin(longitudeRad))};
}

inline Ecliptic EclipticOf(const Equatorial& place, double obliquityRad) {
  using std::cos;
  using std::sin;
  const double a = place.rightAscensionRad;
  const double d = place.declinationRad;
  return {std::atan2(sin(a) * cos(obliquityRad) + std::tan(d) * sin(obliquityRad), cos(a)),
          std::asin(sin(d) * cos(obliquityRad) - cos(d) * sin(obliquityRad) * sin(a)), 1.0};
}

inline double PositionAngleRad(const Equatorial& from, const Equatorial& towards) {
  using std::cos;
  using std::sin;
  const double difference = towards.rightAscensionRad - from.rightAscensionRad;
  return std::atan2(cos(towards.declinationRad) * sin(difference),
                    sin(towards.declinationRad) * cos(from.declinationRad) -
                        cos(towards.declinationRad) * sin(from.declinationRad) * cos(difference));
}

inline double PositiveDeg(double radians) {
  const double degrees = std::fmod(radians / kRadPerDeg, 360.0);
  return degrees < 0.0 ? degrees + 360.0 : degrees;
}

struct Horizon {
  double altitudeDeg;
  double azimuthDeg;
};

inline Horizon HorizonOf(double hourAngleRad, double declinationRad, double latitudeRad) {
  using std::cos;
  using std::sin;
  // Azimuth of 13.5 counts from the south towards the west.
  const double fromSouth =
      std::atan2(sin(hourAngleRad), cos(hourAngleRad) * sin(latitudeRad) -
                                        std::tan(declinationRad) * cos(latitudeRad));
  return {std::asin(sin(latitudeRad) * sin(declinationRad) +
                    cos(latitudeRad) * cos(declinationRad) * cos(hourAngleRad)) /
              kRadPerDeg,
          PositiveDeg(fromSouth + std::numbers::pi)};
}

// libnova's Moon (the whole series, precision 0: libnova's ln_get_lunar_earth_dist truncates it,
// which moves the distance by up to 16 km) in the mean ecliptic and equinox of date, distance in
// km. About 6 ms.
inline Ecliptic MoonOfDate(double julianDayTt) {
  ln_rect_posn moonJ2000{};
  ln_get_lunar_geo_posn(julianDayTt, &moonJ2000, 0.0);
  const double distanceKm =
      std::sqrt(moonJ2000.X * moonJ2000.X + moonJ2000.Y * moonJ2000.Y + moonJ2000.Z * moonJ2000.Z);
  return OfDate(julianDayTt, std::atan2(moonJ2000.Y, moonJ2000.X) / kRadPerDeg,
                std::asin(moonJ2000.Z / distanceKm) / kRadPerDeg, distanceKm);
}

// libnova's geometric Sun in the mean ecliptic and equinox of date, distance in au.
inline Ecliptic SunOfDate(double julianDayTt) {
  ln_helio_posn earth{};
  ln_get_earth_helio_coords(julianDayTt, &earth);
  return OfDate(julianDayTt, earth.L + 180.0, -earth.B, earth.R);
}

constexpr double kAberrationAtOneAuRad = 20.4898 / 3600.0 * kRadPerDeg;

struct Nutation {
  double longitudeRad;
  // The true obliquity of the ecliptic.
  double obliquityRad;
};

inline Nutation NutationAt(double julianDayTt) {
  ln_nutation nutation{};
  ln_get_nutation(julianDayTt, &nutation);
  return {nutation.longitude * kRadPerDeg, (nutation.ecliptic + nutation.obliquity) * kRadPerDeg};
}

inline MoonSeenFromPlace SeenFrom(const Place& place, double julianDayUt, double julianDayTt) {
  using std::cos;
  using std::sin;
  const Ecliptic moon = MoonOfDate(julianDayTt);
  const double moonDistanceKm = moon.distance;
  const Ecliptic sun = SunOfDate(julianDayTt);
  const Nutation nutation = NutationAt(julianDayTt);
  const double nutationRad = nutation.longitudeRad;
  const double obliquityRad = nutation.obliquityRad;

  const Equatorial moonGeocentric =
      EquatorialOf(moon.longitudeRad + nutationRad, moon.latitudeRad, obliquityRad);
  const Equatorial sunApparent =
      EquatorialOf(sun.longitudeRad + nutationRad - kAberrationAtOneAuRad / sun.distance,
                   sun.latitudeRad, obliquityRad);

  // Chapter 11: the place's geocentric position, and 40.2, 40.3: the parallax.
  const double latitudeRad = place.latitudeDeg * kRadPerDeg;
  const double u = std::atan(kEarthPolarRatio * std::tan(latitudeRad));
  const double heightInRadii = place.heightM / 1000.0 / kEarthRadiusKm;
  const double rhoSinPhi =
      place.earthCentre ? 0.0 : kEarthPolarRatio * sin(u) + heightInRadii * sin(latitudeRad);
  const double rhoCosPhi = place.earthCentre ? 0.0 : cos(u) + heightInRadii * cos(latitudeRad);
  const double localSiderealTimeRad =
      (ln_get_apparent_sidereal_time(julianDayUt) * 15.0 + place.longitudeDeg) * kRadPerDeg;
  const double hourAngle = localSiderealTimeRad - moonGeocentric.rightAscensionRad;
  const double sinParallax = kEarthRadiusKm / moonDistanceKm;
  const double delta = moonGeocentric.declinationRad;
  const double shiftInRightAscension =
      std::atan2(-rhoCosPhi * sinParallax * sin(hourAngle),
                 cos(delta) - rhoCosPhi * sinParallax * cos(hourAngle));
  const Equatorial moonTopocentric{
      moonGeocentric.rightAscensionRad + shiftInRightAscension,
      std::atan2((sin(delta) - rhoSinPhi * sinParallax) * cos(shiftInRightAscension),
                 cos(delta) - rhoCosPhi * sinParallax * cos(hourAngle))};
  const double topocentricHourAngle = hourAngle - shiftInRightAscension;
  // The distance from the components of the Moon and the place along the pole and in the equator.
  const double alongPoleKm = moonDistanceKm * sin(delta) - kEarthRadiusKm * rhoSinPhi;
  const double inEquatorXKm =
      moonDistanceKm * cos(delta) * cos(hourAngle) - kEarthRadiusKm * rhoCosPhi;
  const double inEquatorYKm = moonDistanceKm * cos(delta) * sin(hourAngle);
  const double topocentricDistanceKm = std::sqrt(
      alongPoleKm * alongPoleKm + inEquatorXKm * inEquatorXKm + inEquatorYKm * inEquatorYKm);

  MoonSeenFromPlace result{};
  result.rightAscensionDeg = PositiveDeg(moonTopocentric.rightAscensionRad);
  result.declinationDeg = moonTopocentric.declinationRad / kRadPerDeg;
  result.distanceKm = topocentricDistanceKm;
  const Horizon moonHorizon =
      HorizonOf(topocentricHourAngle, moonTopocentric.declinationRad, latitudeRad);
  result.altitudeDeg = moonHorizon.altitudeDeg;
  result.azimuthDeg = moonHorizon.azimuthDeg;
  result.parallacticAngleDeg =
      std::atan2(sin(topocentricHourAngle),
                 std::tan(latitudeRad) * cos(moonTopocentric.declinationRad) -
                     sin(moonTopocentric.declinationRad) * cos(topocentricHourAngle)) /
      kRadPerDeg;
  const Horizon sunHorizon = HorizonOf(localSiderealTimeRad - sunApparent.rightAscensionRad,
                                       sunApparent.declinationRad, latitudeRad);
  result.sunAltitudeDeg = sunHorizon.altitudeDeg;
  result.sunAzimuthDeg = sunHorizon.azimuthDeg;

  // Chapter 53 for the topocentric direction, in the mean ecliptic of date.
  const Ecliptic moonTopocentricEcliptic = EclipticOf(moonTopocentric, obliquityRad);
  result.libration =
      SelenographicOfViewer(julianDayTt, moonTopocentricEcliptic.longitudeRad - nutationRad,
                            moonTopocentricEcliptic.latitudeRad);
  const LunarRotation rotation = LunarRotationAt(julianDayTt);
  const double inclinationPlusRho = kLunarEquatorInclinationRad + rotation.rhoDeg * kRadPerDeg;
  const double v = rotation.node + nutationRad +
                   rotation.sigmaDeg * kRadPerDeg / sin(kLunarEquatorInclinationRad);
  const double x = sin(inclinationPlusRho) * sin(v);
  const double y = sin(inclinationPlusRho) * cos(v) * cos(obliquityRad) -
                   cos(inclinationPlusRho) * sin(obliquityRad);
  const double omega = std::atan2(x, y);
  result.axisPositionAngleDeg = PositiveDeg(
      std::asin(std::sqrt(x * x + y * y) * cos(moonTopocentric.rightAscensionRad - omega) /
                cos(result.libration.latitudeDeg * kRadPerDeg)));

  // The phase angle at the Moon between the Sun and the place, from their ecliptic vectors
  // (the Sun's own parallax of 9 arcseconds left out).
  double moonVector[3];
  eraS2p(moonTopocentricEcliptic.longitudeRad - nutationRad, moonTopocentricEcliptic.latitudeRad,
         topocentricDistanceKm / kKmPerAu, moonVector);
  double sunVector[3];
  eraS2p(sun.longitudeRad, sun.latitudeRad, sun.distance, sunVector);
  double sunFromMoon[3];
  eraPmp(sunVector, moonVector, sunFromMoon);
  double placeFromMoon[3];
  eraSxp(-1.0, moonVector, placeFromMoon);
  result.phaseAngleDeg = eraSepp(sunFromMoon, placeFromMoon) / kRadPerDeg;
  result.brightLimbPositionAngleDeg = PositiveDeg(PositionAngleRad(moonTopocentric, sunApparent));
  return result;
}

}  // namespace independent
