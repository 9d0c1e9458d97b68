/*
 * Turns a point of the Moon into a place in the sky for a telescope, or into the first reason
 * against it.
 */
#include "pointing/SlewTarget.h"

#include "astronomy/LunarPointInTheSky.h"

namespace kestrune {

std::variant<EquatorialPlace, SlewRefusal> SlewTargetFor(const MoonView& view,
                                                         const SelenographicPlace& point,
                                                         double lowestMoonAltitudeDeg) {
  // Comes first because the altitude below is read from view.local.
  if (!view.local) {
    return SlewRefusal{SlewRefusal::Reason::kNoObserverPlace};
  }
  const double altitudeDeg = view.local->moon.altitudeDeg;
  // Written so that a NaN altitude is refused too.
  if (!(altitudeDeg >= lowestMoonAltitudeDeg)) {
    return SlewRefusal{SlewRefusal::Reason::kMoonTooLow, altitudeDeg, lowestMoonAltitudeDeg};
  }
  if (const std::optional<EquatorialPlace> target = LunarPointInTheSky(view, point)) {
    return *target;
  }
  // Carries both altitudes although they passed; SlewRefusalText does not print them for this
  // reason.
  return SlewRefusal{SlewRefusal::Reason::kPointOutOfSight, altitudeDeg, lowestMoonAltitudeDeg};
}

}  // namespace kestrune
