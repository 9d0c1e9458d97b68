/*
 * Works out where the Sun stands in the sky of a place on the Moon and when it next crosses the
 * horizon there. SunOverPlaceAt turns an instant into a subsolar point, and SunOverPlace turns
 * that point into altitude and azimuth. The sunrise and sunset searches sample this altitude
 * through a probe, which also tells how long the Sun must stay on its side of the horizon, given
 * the bound from SunAltitudeMaxRateDegPerHour.
 */
#include "astronomy/LightAtPlace.h"

#include <algorithm>
#include <cmath>

#include "astronomy/StateChange.h"
#include "astronomy/SunlightGeometry.h"
#include "astronomy/TimeScales.h"
#include "geometry/AngleUnits.h"

namespace kestrune {

namespace {

// Both rates must stay upper bounds: the search steps by altitude over rate, so a value set too
// low could carry a step past a crossing.
constexpr double kSubsolarEastwardMaxRateDegPerHour = 0.511;
constexpr double kSubsolarNorthwardMaxRateDegPerHour = 0.002;
constexpr double kSunLatitudeMaxDeg = 1.6;
// The bound is rounded up by this share.
constexpr double kRateBoundMargin = 1.02;

// The instant at which the Sun's centre has crossed the horizon into daylight (`toDay`) or into
// night after `from`, at most `searchSeconds` later.
std::optional<std::int64_t> NextHorizonCrossing(double latitudeDeg, double longitudeDeg,
                                                std::int64_t from, std::int64_t searchSeconds,
                                                bool toDay) {
  const std::int64_t until = std::min(from + searchSeconds, kEndOfSupportedUnixSeconds - 1);
  const double maxRateDegPerHour = SunAltitudeMaxRateDegPerHour(latitudeDeg);
  // An altitude of exactly 0 counts as day, in agreement with SunInLocalSky::IsNight.
  const ConditionProbe sunUp = [=](std::int64_t instant) {
    const double altitudeDeg = SunOverPlaceAt(latitudeDeg, longitudeDeg, instant).altitudeDeg;
    return ConditionState{altitudeDeg >= 0.0, SecondsKeptOnSide(altitudeDeg, maxRateDegPerHour)};
  };
  // Already on the wanted side, the first crossing leads away from it and the second back.
  const int crossings = sunUp(from).holds == toDay ? 2 : 1;
  std::optional<std::int64_t> crossing = from;
  // A search that finds nothing leaves `crossing` empty, which ends the loop and becomes the
  // result.
  for (int i = 0; i < crossings && crossing; ++i) {
    crossing = NextConditionChange(sunUp, *crossing, until);
  }
  return crossing;
}

}  // namespace

SunInLocalSky SunOverPlace(double latitudeDeg, double longitudeDeg, const SubsolarPoint& sun) {
  const double latitudeRad = latitudeDeg * kRadPerDeg;
  const double sunLatitudeRad = sun.LatitudeDeg() * kRadPerDeg;
  const double towardsSunRad = (sun.LongitudeDeg() - longitudeDeg) * kRadPerDeg;
  // Both parts carry the same factor, the cosine of the altitude, so atan2 needs no division. With
  // the place and the Sun on the equator and the Sun 90 degrees to the west, east is -1 and north
  // 0: atan2 gives -90, stored as 270.
  const double east = std::sin(towardsSunRad) * std::cos(sunLatitudeRad);
  const double north = std::cos(latitudeRad) * std::sin(sunLatitudeRad) -
                       std::sin(latitudeRad) * std::cos(sunLatitudeRad) * std::cos(towardsSunRad);
  double azimuthDeg = std::atan2(east, north) / kRadPerDeg;
  if (azimuthDeg < 0.0) {
    azimuthDeg += 360.0;
  }
  // A tiny negative angle can round up to exactly 360.
  if (azimuthDeg >= 360.0) {
    azimuthDeg = 0.0;
  }
  return SunInLocalSky{SunElevationDeg(latitudeDeg, longitudeDeg, sun), azimuthDeg};
}

double SunAltitudeMaxRateDegPerHour(double latitudeDeg) {
  const double fromEquatorDeg = std::abs(latitudeDeg);
  double eastwardRate = kSubsolarEastwardMaxRateDegPerHour;
  // Closer to the equator the sine below would be zero or negative. At 84 degrees the quotient is
  // 0.511 * 0.1045 / 0.9912 = 0.054; at 10 degrees it exceeds 0.511 and the minimum keeps 0.511.
  if (fromEquatorDeg > kSunLatitudeMaxDeg) {
    eastwardRate =
        std::min(eastwardRate, eastwardRate * std::cos(fromEquatorDeg * kRadPerDeg) /
                                   std::sin((fromEquatorDeg - kSunLatitudeMaxDeg) * kRadPerDeg));
  }
  // The northward term keeps the bound above zero at the poles, where the eastward part vanishes;
  // the search divides by it.
  return (eastwardRate + kSubsolarNorthwardMaxRateDegPerHour) * kRateBoundMargin;
}

SunInLocalSky SunOverPlaceAt(double latitudeDeg, double longitudeDeg, std::int64_t unixSecondsUtc) {
  return SunOverPlace(latitudeDeg, longitudeDeg, SunSelenographicPosition(unixSecondsUtc));
}

std::optional<std::int64_t> NextSunrise(double latitudeDeg, double longitudeDeg,
                                        std::int64_t fromUnixSecondsUtc,
                                        std::int64_t searchSeconds) {
  return NextHorizonCrossing(latitudeDeg, longitudeDeg, fromUnixSecondsUtc, searchSeconds, true);
}

std::optional<std::int64_t> NextSunset(double latitudeDeg, double longitudeDeg,
                                       std::int64_t fromUnixSecondsUtc,
                                       std::int64_t searchSeconds) {
  return NextHorizonCrossing(latitudeDeg, longitudeDeg, fromUnixSecondsUtc, searchSeconds, false);
}

}  // namespace kestrune
