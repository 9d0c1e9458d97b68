#include "planner/MoonMonth.h"

#include <ctime>

#include "astronomy/MoonFromEarth.h"
#include "astronomy/TimeScales.h"
#include "planner/ObservingWindows.h"

namespace kestrune {

namespace {

constexpr int kNoonHour = 12;

// The instant at which the local calendar date of `fields`, `dayOffset` days on, shows the hour,
// in the time zone in force; mktime settles whether daylight saving time is on.
std::int64_t LocalInstant(const std::tm& fields, int dayOffset, int hour) {
  std::tm wanted{};
  wanted.tm_year = fields.tm_year;
  wanted.tm_mon = fields.tm_mon;
  wanted.tm_mday = fields.tm_mday + dayOffset;
  wanted.tm_hour = hour;
  wanted.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&wanted));
}

}  // namespace

MoonMonth MoonMonthAt(const GeodeticPlace& observer, std::int64_t fromUnixSeconds, int days) {
  MoonMonth month;
  if (days < kPlanShortestDays || days > kPlanLongestDays) {
    month.refusal = "the number of days, " + std::to_string(days) + ", is outside " +
                    std::to_string(kPlanShortestDays) + " to " + std::to_string(kPlanLongestDays) +
                    ": the table covers at least a day and at most a year";
    return month;
  }
  const char* const outsideYears =
      "the days reach outside the years 1900 to 2100, where the positions of the Sun and the Moon "
      "are known well enough";
  tzset();
  const std::time_t from = static_cast<std::time_t>(fromUnixSeconds);
  std::tm first{};
  if (!IsSupportedInstant(fromUnixSeconds) || localtime_r(&from, &first) == nullptr) {
    month.refusal = outsideYears;
    return month;
  }
  std::vector<LocalDay> localDays;
  std::vector<std::int64_t> noons;
  localDays.reserve(static_cast<std::size_t>(days));
  noons.reserve(static_cast<std::size_t>(days));
  for (int day = 0; day < days; ++day) {
    localDays.push_back(LocalDay{LocalInstant(first, day, 0), LocalInstant(first, day + 1, 0)});
    noons.push_back(LocalInstant(first, day, kNoonHour));
  }
  if (!IsSupportedInstant(localDays.front().beginUnixSeconds) ||
      !IsSupportedInstant(localDays.back().endUnixSeconds - 1)) {
    month.refusal = outsideYears;
    return month;
  }
  const std::vector<MoonDayEvents> events = MoonRiseTransitSet(observer, localDays);
  month.days.reserve(localDays.size());
  for (std::size_t day = 0; day < localDays.size(); ++day) {
    month.days.push_back(MoonMonthDay{localDays[day], events[day],
                                      ObserveMoon(noons[day], observer).illuminatedFraction});
  }
  month.phases =
      LunarPhasesBetween(localDays.front().beginUnixSeconds, localDays.back().endUnixSeconds);
  return month;
}

}  // namespace kestrune
