#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "astronomy/ObserverPlace.h"

namespace kestrune {

// A local calendar day as the half-open interval [begin, end) of Unix seconds of UTC; the caller
// knows the time zone and its daylight-saving days of 23 and 25 hours.
struct LocalDay {
  std::int64_t beginUnixSeconds;
  std::int64_t endUnixSeconds;
};

// The Moon's rising, upper transit and setting within one local day, in Unix seconds of UTC, each
// empty when the day has none (about once a month each, as the Moon comes a little under an hour
// later every day; more often at high latitudes, where it can stay up or down all day). When a day
// holds two of a kind (a 25-hour day, or near the polar circles) it gives the first.
struct MoonDayEvents {
  std::optional<std::int64_t> rise;
  std::optional<std::int64_t> transit;
  std::optional<std::int64_t> set;
};

// Rise, transit and set of the Moon at the place for each of the days, in their order. A day that
// reaches outside the supported instants (astronomy/TimeScales.h) is searched only where it is
// inside them.
//
// Method: the rise and the set are when the Moon's upper limb touches the horizon with the standard
// refraction: when the geocentric altitude of its centre, for the true equator of date and the
// place's geodetic latitude, equals h0 = 0.7275 x horizontal parallax - 0.5667 degree (J. Meeus,
// Astronomical Algorithms, 2nd ed., chapter 15: the parallax lowers the Moon by one horizontal
// parallax, its semidiameter is 0.2725 of it, refraction at the horizon is 34 arcminutes). The
// transit is when the hour angle passes 0. Each function is sampled every hour through the day and
// one hour either side of it; a change of sign between two samples is bisected to the second
// (astronomy/SignChange.h), and a sampled extremum of the altitude that stays on one side of h0 is
// refined (golden section) to see whether the Moon grazes the horizon between the samples, which
// keeps short appearances near the polar circles. The altitude and hour angle are those of
// astronomy/MoonFromEarth.h's ephemerides and sidereal time.
//
// Accuracy: within a few seconds of a scan at 10 second steps of the same definition on libnova's
// full lunar theory (under 10 s for a Moon that only grazes the horizon); times after the present
// add the uncertainty of Delta T. The refraction of the real atmosphere at the horizon, which
// varies by several arcminutes, makes real rise and set times uncertain by a minute or more. The
// height of the place is ignored (the almanac convention; a sea horizon seen from a height would
// bring the rise earlier).
// Takes about 0.4 milliseconds a day.
std::vector<MoonDayEvents> MoonRiseTransitSet(const GeodeticPlace& place,
                                              std::span<const LocalDay> days);

}  // namespace kestrune
