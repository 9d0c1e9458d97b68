#pragma once

#include <cstdint>

namespace kestrune {

// Instants are Unix seconds of UTC (leap seconds not counted, as in time_t). The astronomy of this
// folder covers 1900-01-01 00:00:00 UTC up to the end of 2100-12-31; outside it the ephemerides
// and the model of Delta T below have no stated accuracy, so callers reject such instants first.
inline constexpr std::int64_t kFirstSupportedUnixSeconds = -2208988800;  // 1900-01-01T00:00:00Z
inline constexpr std::int64_t kEndOfSupportedUnixSeconds = 4133980800;   // 2101-01-01T00:00:00Z

// The Julian Day of the epoch J2000.0 (2000-01-01 12:00 TT), from which ERFA's two-part dates and
// the rotation model of the Moon count.
inline constexpr double kJ2000JulianDay = 2451545.0;

// True for instants from 1900-01-01 00:00:00 UTC through 2100-12-31 23:59:59 UTC.
bool IsSupportedInstant(std::int64_t unixSecondsUtc);

// Julian Day of the instant on the UTC scale (1970-01-01 00:00 UTC is JD 2440587.5).
double JulianDayUtc(std::int64_t unixSecondsUtc);

// Delta T = TT - UT1 in seconds at a Julian Day of UT, from the polynomial expressions of
// F. Espenak and J. Meeus, "Five Millennium Canon of Solar Eclipses: -1999 to +3000"
// (NASA/TP-2006-214141), section 2.6, evaluated at the decimal year of the day. Against the
// measured values they are within about 1 s from 1900 to 2010 and 2.3 s at 2020; for the years
// still to come they are a forecast (about 203 s at 2100) whose error grows to a minute or more.
// UTC is taken for UT1: they differ by less than 0.9 s.
double DeltaTSeconds(double julianDayUt);

// Julian Day of the instant on Terrestrial Time: UTC plus Delta T.
double JulianDayTt(std::int64_t unixSecondsUtc);

}  // namespace kestrune
