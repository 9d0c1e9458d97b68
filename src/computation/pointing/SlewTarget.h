#pragma once

#include <variant>

#include "astronomy/MoonFromEarth.h"
#include "geometry/OrthographicDisk.h"

namespace kestrune {

// The lowest the Moon may stand for a telescope to be sent to it, unless the user sets another:
// below it the mount would point into the ground, trees and houses, and the air blurs the view.
inline constexpr double kDefaultLowestMoonAltitudeDeg = 5.0;
// The range of that setting, degrees.
inline constexpr double kLowestMoonAltitudeMinimumDeg = -1.0;
inline constexpr double kLowestMoonAltitudeMaximumDeg = 60.0;

// Why a telescope is not sent to a point of the Moon: the view is from the Earth's centre (no
// observer's place, so no sky to point in), the Moon stands below the lowest altitude allowed (its
// apparent altitude and that lowest one given), or the point is out of the observer's sight,
// beyond the limb.
struct SlewRefusal {
  enum class Reason { kNoObserverPlace, kMoonTooLow, kPointOutOfSight };
  Reason reason;
  double moonAltitudeDeg = 0.0;
  double lowestAltitudeDeg = 0.0;
};

// Where to send a telescope so that it points at the point of the Moon: the point's topocentric
// apparent right ascension and declination of date (astronomy/LunarPointInTheSky.h), which a
// mount's equatorial coordinates of date take; or why not. The checks come in the order of
// SlewRefusal's reasons.
std::variant<EquatorialPlace, SlewRefusal> SlewTargetFor(const MoonView& view,
                                                         const SelenographicPlace& point,
                                                         double lowestMoonAltitudeDeg);

}  // namespace kestrune
