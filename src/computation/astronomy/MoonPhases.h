#pragma once

#include <cstdint>
#include <vector>

namespace kestrune {

// The four principal phases, at which the Moon's geocentric apparent ecliptic longitude exceeds
// the Sun's by 0, 90, 180 and 270 degrees.
enum class LunarPhase { kNewMoon, kFirstQuarter, kFullMoon, kLastQuarter };

struct LunarPhaseInstant {
  LunarPhase phase;
  std::int64_t unixSecondsUtc;
};

// The principal phases within the half-open interval [begin, end) of Unix seconds of UTC, in time
// order; instants of the interval outside the supported ones (astronomy/TimeScales.h) are left
// out.
//
// Method: the difference of the geocentric ecliptic longitudes of the Moon and the apparent Sun
// (the ephemerides of astronomy/SunAndMoonPositions.h, in the mean ecliptic and equinox of date of
// eraEcm06: the nutation moves both longitudes alike) is sampled every 12 hours on a fixed grid
// of Unix seconds, so that a phase comes out at the same second for any interval (it grows by
// 6 degrees in that time, never by 45), and each passage through a multiple of 90 degrees is
// bisected to the second (astronomy/SignChange.h).
//
// Accuracy: the Moon moves about 30 arcseconds a minute against the Sun, so the ephemerides'
// arcseconds put the instants within 30 seconds of the same definition on libnova's VSOP87 and
// full ELP 2000-82B over 1900-2100 (3 seconds from J. Meeus's example 49.a); times after the
// present add the uncertainty of Delta T.
// Takes about 8 milliseconds a year.
std::vector<LunarPhaseInstant> LunarPhasesBetween(std::int64_t beginUnixSeconds,
                                                  std::int64_t endUnixSeconds);

}  // namespace kestrune
