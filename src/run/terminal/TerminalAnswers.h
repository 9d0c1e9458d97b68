#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "astronomy/ObserverPlace.h"

namespace kestrune {

// What the program prints and the status it ends with.
struct TerminalAnswer {
  int exitStatus = 0;  // 0, or kTerminalRefusalStatus
  std::string standardOutput;
  std::string standardError;  // one line or a few, without the program's name
};

// The status of a question that cannot be answered: the same as a refused command line.
inline constexpr int kTerminalRefusalStatus = 2;

// The nights of the feature the name stands for (terminal/FeatureByName.h, in the feature index
// compiled into the program) at the observer's place, over `days` days from `fromUnixSeconds`,
// with the default thresholds (observingplans/ObservingWindows.h), as NightsTableText
// (terminal/TerminalTables.h) prints them. Without one feature for the name, for a feature on the
// far side that is never seen from the Earth (astronomy/SeenFromEarth.h), or when the planner
// refuses the period, the status is kTerminalRefusalStatus and the error says why, with up to five
// close names where no one feature fits. Cost: the plan's (observingplans/FeatureNights.h), some
// tens of milliseconds for 90 days.
TerminalAnswer AnswerNights(std::string_view featureName, const GeodeticPlace& observer,
                            std::int64_t fromUnixSeconds, int days);

// The Moon's table at the observer's place over `days` local days (in the time zone of TZ) from
// the one that holds `fromUnixSeconds`, as AlmanacTableText (terminal/TerminalTables.h) prints
// it; refused as MoonMonthAt (observingplans/MoonMonth.h) refuses. Cost: about 0.6 ms a day.
TerminalAnswer AnswerAlmanac(const GeodeticPlace& observer, std::int64_t fromUnixSeconds, int days);

}  // namespace kestrune
