/*
 * Converts Unix seconds to a Julian Day and adds a modelled Delta T to reach Terrestrial Time. The
 * model is a chain of polynomials chosen by decimal year, each valid only up to the year tested,
 * so the tests must stay in ascending order.
 */
#include "astronomy/TimeScales.h"

namespace kestrune {

namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kUnixEpochJulianDay = 2440587.5;
constexpr double kDaysPerJulianYear = 365.25;

// Years counted from J2000.0 (2000-01-01 12:00): smooth in time, so that Delta T has no steps
// inside a segment of the model.
double DecimalYear(double julianDay) {
  return 2000.0 + (julianDay - kJ2000JulianDay) / kDaysPerJulianYear;
}

}  // namespace

bool IsSupportedInstant(std::int64_t unixSecondsUtc) {
  return unixSecondsUtc >= kFirstSupportedUnixSeconds &&
         unixSecondsUtc < kEndOfSupportedUnixSeconds;
}

double JulianDayUtc(std::int64_t unixSecondsUtc) {
  // The cast comes before the division, which keeps the fraction of a day: 43200 seconds gives
  // 2440588.0.
  return kUnixEpochJulianDay + static_cast<double>(unixSecondsUtc) / kSecondsPerDay;
}

double DeltaTSeconds(double julianDayUt) {
  const double year = DecimalYear(julianDayUt);
  if (year < 1920.0) {
    // Each segment counts years from its own reference year, and its coefficients hold only for
    // that origin; t may be negative, as in the segments centred on 1950 and 1975.
    const double t = year - 1900.0;
    return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - t * 0.000197)));
  }
  if (year < 1941.0) {
    const double t = year - 1920.0;
    return 21.20 + t * (0.84493 + t * (-0.076100 + t * 0.0020936));
  }
  if (year < 1961.0) {
    const double t = year - 1950.0;
    return 29.07 + 0.407 * t - t * t / 233.0 + t * t * t / 2547.0;
  }
  if (year < 1986.0) {
    const double t = year - 1975.0;
    return 45.45 + 1.067 * t - t * t / 260.0 - t * t * t / 718.0;
  }
  if (year < 2005.0) {
    const double t = year - 2000.0;
    return 63.86 +
           t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
  }
  if (year < 2050.0) {
    const double t = year - 2000.0;
    return 62.92 + t * (0.32217 + t * 0.005589);
  }
  // Centuries from 1820. For 2100, u is 2.8 and the result is -20 + 250.88 - 28.14, about 202.7
  // seconds.
  const double u = (year - 1820.0) / 100.0;
  return -20.0 + 32.0 * u * u - 0.5628 * (2150.0 - year);
}

double JulianDayTt(std::int64_t unixSecondsUtc) {
  const double julianDayUt = JulianDayUtc(unixSecondsUtc);
  return julianDayUt + DeltaTSeconds(julianDayUt) / kSecondsPerDay;
}

}  // namespace kestrune
