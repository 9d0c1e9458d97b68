#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "observingplans/ObservingWindows.h"

namespace kestrune {

// The windows as tab-separated text for a terminal or a spreadsheet: a header line, then one line
// per window, each ending in a line feed, with the columns
//   start, end            local time of the time zone in force (TZ), LocalIsoTime below;
//   sun_start_deg, sun_end_deg  the Sun's altitude over the feature at the window's ends;
//   light                 "morning" or "evening";
//   moon_altitude_deg, illuminated_fraction, sub_observer_distance_deg
//                         the values the caller filled in, empty where it did not.
// Angles have two decimals, the fraction three, all with a full stop whatever the locale.
std::string WindowTableText(std::span<const ObservingWindow> windows);

// The instant as ISO 8601 local time with the offset of the time zone in force at that instant,
// "2027-03-28T03:00:00+02:00", "2027-03-14T01:59:59-03:30", and with the offset's seconds when it
// has any, as the local mean times of old did: "1937-06-01T13:19:32+01:19:32" (Amsterdam's summer
// time); from the C library's reading of TZ (read again at each call, so a changed TZ counts).
std::string LocalIsoTime(std::int64_t unixSeconds);

}  // namespace kestrune
