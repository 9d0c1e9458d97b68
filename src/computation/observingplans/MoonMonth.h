#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "astronomy/MoonPhases.h"
#include "astronomy/MoonRiseSet.h"
#include "astronomy/ObserverPlace.h"
#include "observingplans/PlanRefusal.h"

namespace kestrune {

// One local calendar day of the Moon at the observer's place.
struct MoonMonthDay {
  LocalDay day;          // from local midnight to the next, in the time zone in force
  MoonDayEvents events;  // moonrise, transit and moonset within the day, where they happen
  double illuminatedFraction = 0.0;  // of the Moon's disc at the day's local noon, 0 to 1
};

// The Moon over a run of local days, and the principal phases within them, or why none could be
// worked out.
struct MoonMonth {
  std::vector<MoonMonthDay> days;
  std::vector<LunarPhaseInstant> phases;
  std::optional<MoonMonthRefusal> refusal;  // nullopt when the request was accepted
};

// The local days (in the process's time zone, TZ) of the `days` dates (kPlanShortestDays to
// kPlanLongestDays, observingplans/ObservingWindows.h) from the one that holds `fromUnixSeconds`,
// with the Moon's rise, transit and set at the observer's place and its phases. A date that the
// time zone skipped has no day: Samoa's 2011-12-30, when it moved across the date line, never
// happened there, so it had no moonrise, transit or moonset, and a line for it could only show
// another day's. Refused for a number of days that DaysRefusal refuses or days reaching outside
// the supported instants (PeriodRefusal, observingplans/ObservingWindows.h).
//
// Method: each day runs from the local midnight of its date to that of the next date, as mktime
// gives them, so a day of a clock change has 23 or 25 hours (where a zone skips midnight itself,
// the day begins at the first instant after the skipped hour); a date whose midnight, so found,
// lies on another date was skipped, and the day before it ends where the next one begins; its
// events come from
// MoonRiseTransitSet, the fraction from ObserveMoon at the instant the local clock shows 12:00,
// the phases from LunarPhasesBetween over the whole run, with their accuracies.
// Cost: about 0.6 milliseconds a day (bench/bench_planner.cpp: 18 ms for 30 days).
MoonMonth MoonMonthAt(const GeodeticPlace& observer, std::int64_t fromUnixSeconds, int days);

}  // namespace kestrune
