#pragma once

#include <cstdint>
#include <optional>

#include "astronomy/SubsolarPoint.h"

namespace kestrune {

// The Sun in the sky of a place on the Moon, taken as a sphere: its centre's altitude above the
// local horizon (90 degrees less the angle between the place's normal and the Sun's direction)
// and its azimuth, counted from lunar north through east.
struct SunInLocalSky {
  double altitudeDeg = 0.0;
  double azimuthDeg = 0.0;  // [0, 360)
  // Night while the Sun's centre is below the horizon: no relief is lit there.
  bool IsNight() const { return altitudeDeg < 0.0; }
};

// The Sun over the place (latitude, east longitude) for a subsolar point: the altitude as
// SunElevationDeg (astronomy/SunlightGeometry.h) gives it, the azimuth from the spherical triangle
// pole - place - subsolar point, atan2(sin(dLon) cos(latSun), cos(lat) sin(latSun) -
// sin(lat) cos(latSun) cos(dLon)) with dLon = lonSun - lon. Where north is not defined the
// azimuth is the limit along the place's meridian: at the north pole it is counted from the
// meridian lon + 180, at the south pole from the meridian lon itself; with the Sun in the zenith
// or the nadir it means nothing. Rounding leaves about 1e-12 degree, 1e-5 degree in the altitude
// next to the zenith and the nadir. A few trigonometric functions: well under a microsecond.
SunInLocalSky SunOverPlace(double latitudeDeg, double longitudeDeg, const SubsolarPoint& sun);

// The same at an instant in Unix seconds of UTC, which IsSupportedInstant
// (astronomy/TimeScales.h) must accept: within 0.01 degree, the accuracy of the subsolar point
// (astronomy/SubsolarPoint.h), whose computation is most of the cost (about 10 microseconds).
SunInLocalSky SunOverPlaceAt(double latitudeDeg, double longitudeDeg, std::int64_t unixSecondsUtc);

// How fast the Sun's altitude can change at a place, degrees an hour. The altitude is 90 degrees
// less the distance d from the subsolar point, which moves east at w cos(latSun) along its
// parallel, w = 0.511 degree an hour at most (the Moon's sidereal rotation, 13.176 degrees a day,
// less the heliocentric motion of the Earth and Moon, 0.986 +- 0.033, and +- 0.034 from the
// Moon's monthly path about the Earth), and north or south by less than 0.002 degree an hour
// (1.55 degrees over the 173-day half of the eclipse year). By the sine rule of the triangle pole -
// subsolar point - place the eastward motion changes d at most by w cos(lat) / sin(d), and
// sin(d) = cos(altitude) is at least sin(|lat| - 1.6) where the Sun can climb no higher than
// 90 - |lat| + 1.6. So the bound is min(w, w cos(lat) / sin(|lat| - 1.6)) + 0.002 (w above 45
// degrees of latitude, a tenth of it at 84 degrees), rounded up to keep a margin.
double SunAltitudeMaxRateDegPerHour(double latitudeDeg);

// A lunar day at one place lasts a synodic month, 29.53 days, give or take hours: a search this
// long finds the next sunrise or sunset of any place where the Sun rises and sets every lunar day.
inline constexpr std::int64_t kLunarSunSearchSeconds = 31 * 86400;

// The next local sunrise (the Sun's centre crossing the horizon upwards) or sunset (downwards) at
// the place after the instant, searched up to `searchSeconds` ahead; the search stops at the end
// of the supported instants (astronomy/TimeScales.h), where the start must be.
//
// nullopt when there is none within the search. That happens only near the poles: the Sun's
// selenographic latitude swings between about -1.6 and +1.6 degrees over the eclipse year (346.6
// days), so within 1.6 degrees of a pole the Sun stays above or below the horizon for months, and
// a little farther out its daily circle may keep clear of the horizon for a lunar day or more. A
// day or night shorter than a minute, which only a Sun barely grazing the horizon near a pole
// gives, may be missed.
//
// Method: NextConditionChange (astronomy/StateChange.h) on the Sun's altitude, stepping by
// |altitude| / SunAltitudeMaxRateDegPerHour and bisecting the bracket; the instant returned is
// within 30 seconds after the crossing of the model (SunOverPlaceAt). Cost: some 20 to 40
// evaluations of the Sun's position per crossing (under a millisecond), more where the Sun grazes
// the horizon for days near a pole (at worst one a minute: about 45,000, half a second, a month).
std::optional<std::int64_t> NextSunrise(double latitudeDeg, double longitudeDeg,
                                        std::int64_t fromUnixSecondsUtc,
                                        std::int64_t searchSeconds = kLunarSunSearchSeconds);
std::optional<std::int64_t> NextSunset(double latitudeDeg, double longitudeDeg,
                                       std::int64_t fromUnixSecondsUtc,
                                       std::int64_t searchSeconds = kLunarSunSearchSeconds);

}  // namespace kestrune
