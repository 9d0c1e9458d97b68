/*
 * Computes how the Moon looks from a place on the Earth or from the Earth's centre. Both public
 * functions reduce their instant to a pair of Julian Days, UT and TT, and hand it to Observe.
 * Observe takes the positions, the equator of date and the Moon's orientation for that one
 * instant, subtracts the observer's position from the Moon and the Sun as vectors, and derives the
 * angles from the results. Vectors stay in astronomical units until EquatorialPlaceOf converts the
 * distance to kilometres. The local sky is added last, and only for a place on the surface.
 */
#include "astronomy/MoonFromEarth.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "astronomy/MoonOrientation.h"
#include "astronomy/Refraction.h"
#include "astronomy/SunAndMoonPositions.h"
#include "astronomy/TimeScales.h"
#include "astronomy/TrueEquatorOfDate.h"
#include "geometry/AngleUnits.h"

namespace kestrune {

namespace {

constexpr double kSecondsPerDay = 86400.0;
// ERFA_DAU is in metres.
constexpr double kKmPerAu = ERFA_DAU / 1000.0;

double Degrees(double radians) {
  return radians / kRadPerDeg;
}

// eraAnp brings the angle into [0, 2 pi), so -10 degrees comes out as 350.
double PositiveDegrees(double radians) {
  return Degrees(eraAnp(radians));
}

EquatorialPlace EquatorialPlaceOf(const double (&ofDateAu)[3]) {
  // ERFA declares its input vectors without const, hence the copy.
  double vector[3] = {ofDateAu[0], ofDateAu[1], ofDateAu[2]};
  double rightAscensionRad = 0.0;
  double declinationRad = 0.0;
  double distanceAu = 0.0;
  eraP2s(vector, &rightAscensionRad, &declinationRad, &distanceAu);
  return {PositiveDegrees(rightAscensionRad), Degrees(declinationRad), distanceAu * kKmPerAu};
}

// Position angle at `from` of the direction to `towards`, both apparent places.
double PositionAngleDeg(const EquatorialPlace& from, const EquatorialPlace& towards) {
  return PositiveDegrees(
      eraPas(from.rightAscensionDeg * kRadPerDeg, from.declinationDeg * kRadPerDeg,
             towards.rightAscensionDeg * kRadPerDeg, towards.declinationDeg * kRadPerDeg));
}

// The hour angle and the altitude before refraction are kept beside the apparent place because
// LocalSkyOf needs them for the Moon.
struct HourAngleAndAltitude {
  HorizonPlace apparent;
  double trueAltitudeDeg;
  double hourAngleRad;
};

HourAngleAndAltitude HorizonPlaceOf(const EquatorialPlace& place, double localSiderealTimeRad,
                                    double latitudeRad) {
  HourAngleAndAltitude result{};
  // Left unreduced, since it is used only through sines and cosines: a sidereal time of 10 degrees
  // and a right ascension of 350 give -340, the same as 20.
  result.hourAngleRad = localSiderealTimeRad - place.rightAscensionDeg * kRadPerDeg;
  double azimuthRad = 0.0;
  double altitudeRad = 0.0;
  eraHd2ae(result.hourAngleRad, place.declinationDeg * kRadPerDeg, latitudeRad, &azimuthRad,
           &altitudeRad);
  result.trueAltitudeDeg = Degrees(altitudeRad);
  result.apparent = {result.trueAltitudeDeg + StandardRefractionDeg(result.trueAltitudeDeg),
                     PositiveDegrees(azimuthRad)};
  return result;
}

LocalSky LocalSkyOf(const GeodeticPlace& place, const TrueEquatorOfDate& frame,
                    const EquatorialPlace& moon, const EquatorialPlace& sun) {
  // Longitude is added, so it must count positive to the east.
  const double localSiderealTimeRad =
      frame.ApparentSiderealTimeRad() + place.LongitudeDeg() * kRadPerDeg;
  const double latitudeRad = place.LatitudeDeg() * kRadPerDeg;
  const HourAngleAndAltitude moonHorizon = HorizonPlaceOf(moon, localSiderealTimeRad, latitudeRad);
  const HourAngleAndAltitude sunHorizon = HorizonPlaceOf(sun, localSiderealTimeRad, latitudeRad);
  LocalSky sky{};
  sky.moon = moonHorizon.apparent;
  sky.moonTrueAltitudeDeg = moonHorizon.trueAltitudeDeg;
  // Not wrapped to [0, 360): the sign tells on which side of north the zenith lies.
  sky.parallacticAngleDeg =
      Degrees(eraHd2pa(moonHorizon.hourAngleRad, moon.declinationDeg * kRadPerDeg, latitudeRad));
  sky.sun = sunHorizon.apparent;
  return sky;
}

// The unit vector, in the true equator of date, of the Moon's north pole.
void MoonPoleOfDate(const MoonOrientation& orientation, const TrueEquatorOfDate& frame,
                    double (&ofDate)[3]) {
  double poleIcrf[3];
  eraS2c(orientation.PoleRightAscensionDeg() * kRadPerDeg,
         orientation.PoleDeclinationDeg() * kRadPerDeg, poleIcrf);
  frame.FromIcrf(poleIcrf, ofDate);
}

// The Moon's vector from the observer is reversed to point from the Moon to the observer; its
// length does not matter, as only the direction is read from it. It must be in the ICRF, the frame
// IcrfToBody starts from.
SubObserverPoint SubObserverPointOf(const MoonOrientation& orientation,
                                    const double (&moonFromObserverIcrf)[3]) {
  const double observerFromMoon[3] = {-moonFromObserverIcrf[0], -moonFromObserverIcrf[1],
                                      -moonFromObserverIcrf[2]};
  double body[3];
  orientation.IcrfToBody(observerFromMoon, body);
  double longitudeRad = 0.0;
  double latitudeRad = 0.0;
  eraC2s(body, &longitudeRad, &latitudeRad);
  double longitudeDeg = Degrees(longitudeRad);
  // The longitude can come out as exactly -180, which the half-open range (-180, 180] stores as
  // 180.
  if (longitudeDeg <= -180.0) {
    longitudeDeg += 360.0;
  }
  return {Degrees(latitudeRad), longitudeDeg};
}

MoonView Observe(double julianDayUt, double julianDayTt, const ObserverPlace& place) {
  const SunAndMoonPositions positions = SunAndMoonAt(julianDayTt);
  const TrueEquatorOfDate frame(julianDayUt, julianDayTt);
  const MoonOrientation orientation(julianDayTt);

  // Zero stands for the Earth's centre, so the subtractions below then leave the geocentric
  // vectors as they are.
  double observerOfDate[3] = {0.0, 0.0, 0.0};
  if (place.Surface()) {
    frame.PlacePosition(*place.Surface(), observerOfDate);
  }
  double moonGeocentricOfDate[3];
  frame.FromIcrf(positions.moonGeocentric[0], moonGeocentricOfDate);
  double moonOfDate[3];
  eraPmp(moonGeocentricOfDate, observerOfDate, moonOfDate);

  double sunDirection[3];
  ApparentSunDirectionFrom(positions.earthHeliocentric, sunDirection);
  // eraPm needs a non-const vector. Its result, the Earth's distance from the Sun, gives the Sun's
  // direction its length, so that the observer's position can be subtracted from it.
  double earthHeliocentric[3] = {positions.earthHeliocentric[0][0],
                                 positions.earthHeliocentric[0][1],
                                 positions.earthHeliocentric[0][2]};
  double sunGeocentricIcrf[3];
  eraSxp(eraPm(earthHeliocentric), sunDirection, sunGeocentricIcrf);
  double sunGeocentricOfDate[3];
  frame.FromIcrf(sunGeocentricIcrf, sunGeocentricOfDate);
  double sunOfDate[3];
  eraPmp(sunGeocentricOfDate, observerOfDate, sunOfDate);

  const EquatorialPlace moon = EquatorialPlaceOf(moonOfDate);
  const EquatorialPlace sun = EquatorialPlaceOf(sunOfDate);

  // Converted back from the topocentric vector, not taken from the geocentric ephemeris, so that
  // the libration includes the observer's parallax.
  double moonIcrf[3];
  frame.ToIcrf(moonOfDate, moonIcrf);
  double poleOfDate[3];
  MoonPoleOfDate(orientation, frame, poleOfDate);

  // The observer's position would cancel in this difference, so the geocentric vectors serve for
  // both ends.
  double sunFromMoon[3];
  eraPmp(sunGeocentricOfDate, moonGeocentricOfDate, sunFromMoon);
  double observerFromMoon[3];
  eraSxp(-1.0, moonOfDate, observerFromMoon);
  const double phaseAngleRad = eraSepp(sunFromMoon, observerFromMoon);

  // The parallax takes the geocentric distance even when `moon` is topocentric. The pole is a unit
  // vector, so only the direction of its EquatorialPlace has meaning. A phase angle of 60 degrees
  // gives a lit fraction of (1 + 0.5) / 2 = 0.75.
  MoonView view{
      .moon = moon,
      .horizontalParallaxDeg = HorizontalParallaxDeg(eraPm(moonGeocentricOfDate)),
      .libration = SubObserverPointOf(orientation, moonIcrf),
      .axisPositionAngleDeg = PositionAngleDeg(moon, EquatorialPlaceOf(poleOfDate)),
      .phaseAngleDeg = Degrees(phaseAngleRad),
      .illuminatedFraction = (1.0 + std::cos(phaseAngleRad)) / 2.0,
      .brightLimbPositionAngleDeg = PositionAngleDeg(moon, sun),
      .sun = SunSelenographicPositionFrom(positions, orientation),
      .local = std::nullopt,
  };
  if (place.Surface()) {
    view.local = LocalSkyOf(*place.Surface(), frame, view.moon, sun);
  }
  return view;
}

}  // namespace

MoonView ObserveMoon(std::int64_t unixSecondsUtc, const ObserverPlace& place) {
  return Observe(JulianDayUtc(unixSecondsUtc), JulianDayTt(unixSecondsUtc), place);
}

MoonView ObserveMoonAtJulianDayTt(double julianDayTt, const ObserverPlace& place) {
  // Delta T is in seconds and Julian Days are in days: 69 seconds would move UT back by about
  // 0.0008 day.
  return Observe(julianDayTt - DeltaTSeconds(julianDayTt) / kSecondsPerDay, julianDayTt, place);
}

}  // namespace kestrune
