#include "astronomy/MoonPhases.h"

#include <erfa.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "astronomy/SignChange.h"
#include "astronomy/SunAndMoonPositions.h"
#include "astronomy/TimeScales.h"

namespace kestrune {

namespace {

constexpr double kQuarterTurnRad = std::numbers::pi / 2.0;
constexpr std::int64_t kSampleSeconds = 12 * 3600;

double EclipticLongitudeOfDateRad(const double (&rotation)[3][3], const double (&icrf)[3]) {
  double ofDate[3];
  for (int row = 0; row < 3; ++row) {
    ofDate[row] =
        rotation[row][0] * icrf[0] + rotation[row][1] * icrf[1] + rotation[row][2] * icrf[2];
  }
  return std::atan2(ofDate[1], ofDate[0]);
}

// The Moon's ecliptic longitude less the apparent Sun's, radians in [0, 2 pi).
double ElongationInLongitudeRad(std::int64_t unixSecondsUtc) {
  const double julianDayTt = JulianDayTt(unixSecondsUtc);
  const SunAndMoonPositions positions = SunAndMoonAt(julianDayTt);
  double toEclipticOfDate[3][3];
  eraEcm06(kJ2000JulianDay, julianDayTt - kJ2000JulianDay, toEclipticOfDate);
  double sunDirection[3];
  ApparentSunDirectionFrom(positions.earthHeliocentric, sunDirection);
  return eraAnp(EclipticLongitudeOfDateRad(toEclipticOfDate, positions.moonGeocentric[0]) -
                EclipticLongitudeOfDateRad(toEclipticOfDate, sunDirection));
}

// Signed distance of an elongation past the phase, in (-pi, pi].
double PastPhaseRad(double elongationRad, int phase) {
  return eraAnpm(elongationRad - phase * kQuarterTurnRad);
}

}  // namespace

std::vector<LunarPhaseInstant> LunarPhasesBetween(std::int64_t beginUnixSeconds,
                                                  std::int64_t endUnixSeconds) {
  const std::int64_t begin = std::max(beginUnixSeconds, kFirstSupportedUnixSeconds);
  const std::int64_t end = std::min(endUnixSeconds, kEndOfSupportedUnixSeconds);
  std::vector<LunarPhaseInstant> phases;
  if (begin >= end) {
    return phases;
  }
  // Samples on a fixed grid, so that a phase comes out at the same second whatever the interval.
  std::int64_t earlier = begin - ((begin % kSampleSeconds) + kSampleSeconds) % kSampleSeconds;
  double elongationAtEarlier = ElongationInLongitudeRad(earlier);
  while (earlier < end) {
    const std::int64_t later = earlier + kSampleSeconds;
    const double elongationAtLater = ElongationInLongitudeRad(later);
    const int phase = static_cast<int>(std::floor(elongationAtLater / kQuarterTurnRad));
    const double pastAtEarlier = PastPhaseRad(elongationAtEarlier, phase);
    // The phase passed in between: before it at the earlier sample, at or after it at the later.
    if (pastAtEarlier < 0.0) {
      const auto pastPhase = [phase](std::int64_t instant) {
        return PastPhaseRad(ElongationInLongitudeRad(instant), phase);
      };
      const std::int64_t instant = SignChangeInstant(pastPhase, earlier, later, pastAtEarlier);
      if (instant >= begin && instant < end) {
        phases.push_back({static_cast<LunarPhase>(phase), instant});
      }
    }
    earlier = later;
    elongationAtEarlier = elongationAtLater;
  }
  return phases;
}

}  // namespace kestrune
