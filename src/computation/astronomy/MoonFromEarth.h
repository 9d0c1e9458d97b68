#pragma once

#include <cstdint>
#include <optional>

#include "astronomy/ObserverPlace.h"
#include "astronomy/SubsolarPoint.h"

namespace kestrune {

// Apparent place in the true equator and equinox of date.
struct EquatorialPlace {
  double rightAscensionDeg;  // [0, 360)
  double declinationDeg;
  double distanceKm;
};

// Apparent place above the horizon: altitude with standard refraction (astronomy/Refraction.h),
// azimuth from the north through the east, [0, 360).
struct HorizonPlace {
  double altitudeDeg;
  double azimuthDeg;
};

// The point of the Moon's surface at the centre of the disc the observer sees, in the mean-Earth /
// polar-axis frame of SubsolarPoint (east positive): the total libration, optical and physical.
struct SubObserverPoint {
  double latitudeDeg;
  double longitudeDeg;  // (-180, 180]
};

// What only an observer on the surface has.
struct LocalSky {
  HorizonPlace moon;
  // The Moon's altitude without refraction.
  double moonTrueAltitudeDeg;
  // The position angle of the zenith at the Moon: the angle from the direction of the celestial
  // north pole to that of the zenith, positive when the zenith lies east of north, as west of the
  // meridian (J. Meeus, chapter 14). Turning a picture of the sky as seen (celestial north up, east
  // to the left) clockwise by it puts the zenith up.
  double parallacticAngleDeg;
  HorizonPlace sun;
};

struct MoonView {
  // Topocentric for a place on the Earth, geocentric for the Earth's centre.
  EquatorialPlace moon;
  // Equatorial horizontal parallax: the angle the Earth's equatorial radius subtends at the Moon's
  // geocentric distance.
  double horizontalParallaxDeg;
  SubObserverPoint libration;
  // Position angle of the Moon's north pole on the disc, from the north of the true equator of
  // date through the east, [0, 360).
  double axisPositionAngleDeg;
  // Sun-Moon-observer angle, [0, 180]: 0 at full moon.
  double phaseAngleDeg;
  // Fraction of the disc's area that is lit, (1 + cos phase angle) / 2.
  double illuminatedFraction;
  // Position angle of the midpoint of the bright limb (Meeus formula 48.5), [0, 360).
  double brightLimbPositionAngleDeg;
  // The Sun over the Moon: its selenographic position and colongitude.
  SubsolarPoint sun;
  // Empty for the Earth's centre.
  std::optional<LocalSky> local;
};

// The Moon as an observer at the place sees it at an instant, in Unix seconds of UTC (one that
// IsSupportedInstant accepts).
//
// Method: the Moon and the Sun from the ephemerides of astronomy/SunAndMoonPositions.h (the Sun
// with its annual aberration; the Moon's own light time and aberration nearly cancel, under an
// arcsecond, and are left out); the true equator and equinox of date and the sidereal time of
// astronomy/TrueEquatorOfDate.h, with UTC for UT1 and the Delta T of astronomy/TimeScales.h. A
// place's geocentric position on the WGS84 ellipsoid is taken from the Moon's to give the
// topocentric place, as a vector, so the parallax (up to a degree) is exact. The direction from the
// Moon to the observer, expressed in the Moon's body frame (astronomy/MoonOrientation.h), gives the
// total libration directly; the pole of that frame gives the axis's position angle. Altitude and
// azimuth take the hour angle and the geodetic latitude (eraHd2ae), then refraction; the
// parallactic angle is Meeus's formula 14.1 (eraHd2pa).
//
// Accuracy, against J. Meeus's worked examples 47.a, 48.a and 53.a and against his methods on the
// full lunar theory ELP 2000-82B (libnova) at places and instants over 1900-2100: right ascension
// and declination within 0.003 degree, distance within 10 km; altitude and azimuth within 0.003
// degree before refraction, whose real value near the horizon varies by several arcminutes with
// the weather; libration within 0.03 degree and axis within 0.01 degree of Meeus's physical
// ephemeris (the difference is that ephemeris's own error, see SubsolarPoint.h); phase angle
// within 0.01 degree. Times after the present add the uncertainty of Delta T: a minute of it turns
// the sky by 0.25 degree about the pole.
// Takes about 15 microseconds.
MoonView ObserveMoon(std::int64_t unixSecondsUtc, const ObserverPlace& place);

// The same for an instant given as a Julian Day of TT; UT is taken as TT less Delta T.
MoonView ObserveMoonAtJulianDayTt(double julianDayTt, const ObserverPlace& place);

}  // namespace kestrune
