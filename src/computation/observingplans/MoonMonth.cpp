#include "observingplans/MoonMonth.h"

#include <ctime>

#include "astronomy/MoonFromEarth.h"
#include "astronomy/TimeScales.h"
#include "observingplans/ObservingWindows.h"

namespace kestrune {

namespace {

constexpr int kNoonHour = 12;

// The local calendar date of `fields`, `dayOffset` days on, at the hour, for mktime to settle
// whether daylight saving time is on.
std::tm DateFields(const std::tm& fields, int dayOffset, int hour) {
  std::tm date{};
  date.tm_year = fields.tm_year;
  date.tm_mon = fields.tm_mon;
  date.tm_mday = fields.tm_mday + dayOffset;
  date.tm_hour = hour;
  date.tm_isdst = -1;
  return date;
}

// The instant at which that date shows the hour, in the time zone in force.
std::int64_t LocalInstant(const std::tm& fields, int dayOffset, int hour) {
  std::tm date = DateFields(fields, dayOffset, hour);
  return static_cast<std::int64_t>(std::mktime(&date));
}

// Whether the instant falls on that date. A date that the time zone skipped has no instant: mktime
// puts its midnight on the next date.
bool OnLocalDate(std::int64_t instant, const std::tm& fields, int dayOffset) {
  std::tm date = DateFields(fields, dayOffset, 0);
  timegm(&date);  // only to carry the day over into the month and the year
  const std::time_t time = static_cast<std::time_t>(instant);
  std::tm local{};
  return localtime_r(&time, &local) != nullptr && local.tm_year == date.tm_year &&
         local.tm_yday == date.tm_yday;
}

}  // namespace

MoonMonth MoonMonthAt(const GeodeticPlace& observer, std::int64_t fromUnixSeconds, int days) {
  MoonMonth month;
  if (auto refusal = DaysRefusal(days)) {
    month.refusal = *refusal;
    return month;
  }
  tzset();
  const std::time_t from = static_cast<std::time_t>(fromUnixSeconds);
  std::tm first{};
  if (!IsSupportedInstant(fromUnixSeconds) || localtime_r(&from, &first) == nullptr) {
    month.refusal = OutsideSupportedYears();
    return month;
  }
  std::vector<LocalDay> localDays;
  std::vector<std::int64_t> noons;
  localDays.reserve(static_cast<std::size_t>(days));
  noons.reserve(static_cast<std::size_t>(days));
  for (int day = 0; day < days; ++day) {
    // The first date is that of an instant, so it happened.
    const std::int64_t midnight = LocalInstant(first, day, 0);
    if (day == 0 || OnLocalDate(midnight, first, day)) {
      localDays.push_back(LocalDay{midnight, LocalInstant(first, day + 1, 0)});
      noons.push_back(LocalInstant(first, day, kNoonHour));
    }
  }
  if (auto refusal =
          PeriodRefusal(localDays.front().beginUnixSeconds, localDays.back().endUnixSeconds)) {
    month.refusal = *refusal;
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
