#pragma once

#include <QString>
#include <cstdint>

namespace kestrune {

// An instant read from its ISO 8601 text.
struct IsoInstantReading {
  enum class Problem {
    None,
    Malformed,   // not a date and time, or no such date or time
    Blank,       // a blank or a line break before or after the instant
    LongYear,    // a year of five digits or more
    LeapSecond,  // second 60, which Unix time does not count
    NoZone,      // a date and time without Z or an offset from UTC
    OutOfRange,  // before 1900 or after 2100 on UTC
  };
  Problem problem = Problem::None;
  std::int64_t unixSecondsUtc = 0;  // when there is no problem
};

// Reads a calendar date and a time of day with the zone, as ISO 8601 (and RFC 3339) write an
// instant: YYYY-MM-DDThh:mm[:ss[.fff]] followed by Z or an offset ±hh[:mm], such as
// 2026-12-17T00:00:00Z or 2026-12-17T01:00+01:00; a lower-case t or z is taken too. Fractions of
// a second are dropped. Accepts only instants that the astronomy covers (1900 to 2100 of UTC).
// The text is the instant alone: a blank or a line break before or after it, as well as a leap
// second (23:59:60, which the Unix seconds of the result do not count), is refused.
IsoInstantReading ReadIsoInstant(const QString& text);

}  // namespace kestrune
