/*
 * Reads an ISO 8601 instant into Unix seconds, or says what kind of problem stops it. One pattern
 * settles the shape and captures the parts; the checks after it run from the shape to the
 * calendar, the zone and the supported range, and the first that fails gives the answer. The date
 * becomes a count of days, to which the time of day is added and from which the offset is taken.
 */
#include "program/IsoInstant.h"

#include <QRegularExpression>

#include "astronomy/TimeScales.h"

namespace kestrune {

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr int kSecondsPerHour = 3'600;
constexpr int kSecondsPerMinute = 60;
constexpr int kLargestOffsetHours = 18;
constexpr int kLeapSecond = 60;
constexpr qsizetype kYearDigits = 4;

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar (H. Hinnant's
// days_from_civil).
std::int64_t DaysFromCivil(int year, int month, int day) {
  // The year is counted from March, so January and February belong to the year before and a leap
  // day comes last.
  const int y = month <= 2 ? year - 1 : year;
  // Division truncates towards zero, so a negative y is shifted first: January of year 0 gives y =
  // -1 and era -1, not 0.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yearOfEra = y - era * 400;
  const int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // For 1970-01-01, era is 4, yearOfEra 369 and dayOfYear 306, so dayOfEra is 135080; 584388 +
  // 135080 - 719468 = 0.
  return static_cast<std::int64_t>(era) * 146'097 + dayOfEra - 719'468;
}

}  // namespace

IsoInstantReading ReadIsoInstant(const QString& text) {
  // The whole text, up to its very end: "$" would let a final line break through.
  static const QRegularExpression kInstant(QRegularExpression::anchoredPattern(
      QStringLiteral(R"((\d{4,})-(\d{2})-(\d{2})[Tt](\d{2}):(\d{2})(?::(\d{2})(?:[.,]\d+)?)?)"
                     R"(([Zz]|([+-])(\d{2})(?::?(\d{2}))?)?)")));
  if (text != text.trimmed()) {
    return {IsoInstantReading::Problem::Blank};
  }
  const QRegularExpressionMatch match = kInstant.match(text);
  if (!match.hasMatch()) {
    return {IsoInstantReading::Problem::Malformed};
  }
  // Tested before the year is converted, as a long run of digits would overflow toInt().
  if (match.capturedLength(1) > kYearDigits) {
    return {IsoInstantReading::Problem::LongYear};
  }
  // A group that took no part in the match is empty and converts to 0, which suits left-out
  // seconds and offsets.
  const auto number = [&match](int group) { return match.captured(group).toInt(); };
  const int year = number(1);
  const int month = number(2);
  const int day = number(3);
  const int hour = number(4);
  const int minute = number(5);
  const int second = number(6);  // 0 where the seconds are left out
  const int offsetHours = number(9);
  const int offsetMinutes = number(10);
  // The month is tested before DaysInMonth() is called, because it indexes a table of twelve.
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
      minute > 59 || second > kLeapSecond || offsetHours > kLargestOffsetHours ||
      offsetMinutes > 59) {
    return {IsoInstantReading::Problem::Malformed};
  }
  if (second == kLeapSecond) {
    return {IsoInstantReading::Problem::LeapSecond};
  }
  // The pattern lets the zone be missing so that this case gets its own answer instead of
  // Malformed.
  if (match.captured(7).isEmpty()) {
    return {IsoInstantReading::Problem::NoZone};
  }
  const int offsetSign = match.captured(8) == QLatin1String("-") ? -1 : 1;
  // The offset is subtracted, since local time east of Greenwich is ahead of UTC: 01:00+01:00
  // gives 3600 - 3600 = 0, midnight UTC.
  const std::int64_t unixSeconds =
      DaysFromCivil(year, month, day) * kSecondsPerDay + hour * kSecondsPerHour +
      minute * kSecondsPerMinute + second -
      offsetSign * (offsetHours * kSecondsPerHour + offsetMinutes * kSecondsPerMinute);
  if (!IsSupportedInstant(unixSeconds)) {
    return {IsoInstantReading::Problem::OutOfRange};
  }
  return {IsoInstantReading::Problem::None, unixSeconds};
}

}  // namespace kestrune
