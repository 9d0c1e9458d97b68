#pragma once

#include <span>
#include <string>

#include "observingplans/MoonMonth.h"
#include "observingplans/ObservingWindows.h"

namespace kestrune {

// The texts that the terminal prints, tab-separated with a header line, every line ending in a
// line feed, times as ISO 8601 with the offset of the time zone in force (TZ,
// observingplans/WindowTable.h's LocalIsoTime), numbers with a full stop whatever the locale.

// The nights: the columns of WindowTableText (observingplans/WindowTable.h) after a first one,
// "date", the local date on which the window starts.
std::string NightsTableText(std::span<const ObservingWindow> windows);

// The Moon's table: a header line and one line per local day with the columns
//   date                  the local date, YYYY-MM-DD;
//   moonrise, transit, moonset   the instants within the day, "none" on a day without one;
//   illuminated_fraction  of the Moon's disc at local noon, three decimals;
// then an empty line, and a second table with the header "phase\tinstant" and one line per
// principal phase within the days: "new_moon", "first_quarter", "full_moon" or "last_quarter",
// and its instant.
std::string AlmanacTableText(const MoonMonth& month);

}  // namespace kestrune
