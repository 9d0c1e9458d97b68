/*
 * Finds when the Moon crosses its horizon and the meridian on each of a list of days.
 * MoonRiseTransitSet clips a day to the supported instants and hands it to EventsOfDay, which
 * samples MoonAtPlace through the day and a little beyond. Sign changes between neighbouring
 * samples are refined to an instant, and a second pass looks for pairs of crossings that fall
 * between samples of equal sign. Each candidate goes through DayEventCollector, which drops those
 * outside the day and keeps the earliest, so candidates may arrive in any order.
 */
#include "astronomy/MoonRiseSet.h"

#include <erfa.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "astronomy/SignChange.h"
#include "astronomy/SunAndMoonPositions.h"
#include "astronomy/TimeScales.h"
#include "astronomy/TrueEquatorOfDate.h"
#include "geometry/AngleUnits.h"

namespace kestrune {

namespace {

// Meeus's h0 for the Moon: its parallax and semidiameter as multiples of the horizontal parallax,
// and the standard refraction at the horizon.
constexpr double kParallaxLessSemidiameter = 0.7275;
constexpr double kHorizonRefractionDeg = 0.5667;
// The widest spacing of the samples: EventsOfDay rounds the number of intervals up, so the real
// spacing can be smaller.
constexpr std::int64_t kSampleSeconds = 3600;
// The golden-section search for a grazing extremum stops at this width; the altitude near an
// extremum changes by under 10^-4 degree within it.
constexpr std::int64_t kExtremumWidthSeconds = 30;

// The Moon seen from the place at an instant: its geocentric altitude above h0, and its hour
// angle in (-pi, pi].
struct MoonSample {
  double altitudeAboveHorizonDeg;
  double hourAngleRad;
};

// Keeps the place's latitude and longitude in radians; its height takes no part. Each call of At
// computes the ephemeris and the frame afresh, so the number of calls sets the cost of a search.
class MoonAtPlace {
 public:
  explicit MoonAtPlace(const GeodeticPlace& place)
      : latitudeRad_(place.LatitudeDeg() * kRadPerDeg),
        longitudeRad_(place.LongitudeDeg() * kRadPerDeg) {}

  MoonSample At(std::int64_t unixSecondsUtc) const {
    const double julianDayTt = JulianDayTt(unixSecondsUtc);
    double moonIcrf[2][3];
    MoonGeocentricAt(julianDayTt, moonIcrf);
    const TrueEquatorOfDate frame(JulianDayUtc(unixSecondsUtc), julianDayTt);
    double moon[3];
    // The right ascension must be counted from the same equinox as the sidereal time below, hence
    // the turn out of ICRF before the angles are taken.
    frame.FromIcrf(moonIcrf[0], moon);
    double rightAscensionRad = 0.0;
    double declinationRad = 0.0;
    double distanceAu = 0.0;
    eraP2s(moon, &rightAscensionRad, &declinationRad, &distanceAu);
    // East longitude is positive, so it is added. The sum can leave one turn: 6.0 + 0.5 - 0.1 =
    // 6.4 rad comes back as about 0.117.
    const double hourAngleRad =
        eraAnpm(frame.ApparentSiderealTimeRad() + longitudeRad_ - rightAscensionRad);
    const double sinAltitude =
        std::sin(latitudeRad_) * std::sin(declinationRad) +
        std::cos(latitudeRad_) * std::cos(declinationRad) * std::cos(hourAngleRad);
    // Rounding can carry the sine just past 1 when the Moon is near the zenith, and asin would
    // then return NaN.
    const double altitudeDeg = std::asin(std::clamp(sinAltitude, -1.0, 1.0)) / kRadPerDeg;
    // h0 follows the Moon's distance at this very instant. A horizontal parallax of 0.95 degree
    // gives 0.7275 x 0.95 - 0.5667, about 0.124 degree.
    const double horizonDeg =
        kParallaxLessSemidiameter * HorizontalParallaxDeg(distanceAu) - kHorizonRefractionDeg;
    return {altitudeDeg - horizonDeg, hourAngleRad};
  }

  double AltitudeAboveHorizonDeg(std::int64_t unixSecondsUtc) const {
    return At(unixSecondsUtc).altitudeAboveHorizonDeg;
  }

 private:
  double latitudeRad_;
  double longitudeRad_;
};

// The instant of the altitude's extremum between two instants (a maximum when `highest`), by
// golden section.
std::int64_t AltitudeExtremum(const MoonAtPlace& moon, std::int64_t earlier, std::int64_t later,
                              bool highest) {
  // Negating the altitude turns the search for a minimum into one for a maximum, so the loop below
  // handles a single case.
  const double sign = highest ? 1.0 : -1.0;
  const auto value = [&](double instant) {
    return sign * moon.AltitudeAboveHorizonDeg(std::llround(instant));
  };
  constexpr double kInverseGoldenRatio = 0.6180339887498949;
  double a = static_cast<double>(earlier);
  double b = static_cast<double>(later);
  double c = b - kInverseGoldenRatio * (b - a);
  double d = a + kInverseGoldenRatio * (b - a);
  double valueC = value(c);
  double valueD = value(d);
  while (b - a > kExtremumWidthSeconds) {
    // The extremum lies on the side of the higher value, so the far end is dropped. The golden
    // ratio makes the surviving inner point fall where the next step needs it, which leaves one
    // new altitude per step: a bracket of 7200 s takes 12 steps to get under 30 s.
    if (valueC > valueD) {
      b = d;
      d = c;
      valueD = valueC;
      c = b - kInverseGoldenRatio * (b - a);
      valueC = value(c);
    } else {
      a = c;
      c = d;
      valueC = valueD;
      d = a + kInverseGoldenRatio * (b - a);
      valueD = value(d);
    }
  }
  return std::llround((a + b) / 2.0);
}

class DayEventCollector {
 public:
  DayEventCollector(std::int64_t begin, std::int64_t end) : begin_(begin), end_(end) {}

  // Leaves the event as it is when the instant is outside [begin, end) or no earlier than the one
  // already held.
  void Offer(std::optional<std::int64_t>& event, std::int64_t instant) const {
    if (instant >= begin_ && instant < end_ && (!event || instant < *event)) {
      event = instant;
    }
  }

 private:
  std::int64_t begin_;
  std::int64_t end_;
};

// The rise or set inside a bracket whose ends lie on either side of h0.
void OfferCrossing(const MoonAtPlace& moon, const DayEventCollector& collector,
                   MoonDayEvents& events, std::int64_t earlier, std::int64_t later,
                   double valueAtEarlier) {
  const auto altitude = [&](std::int64_t instant) { return moon.AltitudeAboveHorizonDeg(instant); };
  const std::int64_t instant = SignChangeInstant(altitude, earlier, later, valueAtEarlier);
  // Below h0 at the earlier end means the Moon is coming up, otherwise it is going down.
  collector.Offer(valueAtEarlier < 0.0 ? events.rise : events.set, instant);
}

// Works in two passes over one set of samples: direct crossings and transits first, then extrema
// that may hide a pair of crossings. An empty interval, as when a day lies wholly outside the
// supported instants, gives no events and also keeps the division by the number of intervals from
// meeting zero.
MoonDayEvents EventsOfDay(const MoonAtPlace& moon, std::int64_t begin, std::int64_t end) {
  MoonDayEvents events;
  if (begin >= end) {
    return events;
  }
  const std::int64_t intervals = (end - begin + kSampleSeconds - 1) / kSampleSeconds;
  std::vector<std::int64_t> instants;
  std::vector<MoonSample> samples;
  // One extra sample on either side lets the first and last instants of the day be the middle of a
  // triple in the second pass. A day of 86400 s has 24 intervals and so 27 samples.
  for (std::int64_t k = -1; k <= intervals + 1; ++k) {
    instants.push_back(begin + k * (end - begin) / intervals);
    samples.push_back(moon.At(instants.back()));
  }

  const DayEventCollector collector(begin, end);
  for (std::size_t k = 0; k + 1 < samples.size(); ++k) {
    const double altitude = samples[k].altitudeAboveHorizonDeg;
    const double nextAltitude = samples[k + 1].altitudeAboveHorizonDeg;
    // An altitude of exactly 0 counts as up, here and in the second pass, so the two passes split
    // the cases the same way.
    if ((altitude < 0.0) != (nextAltitude < 0.0)) {
      OfferCrossing(moon, collector, events, instants[k], instants[k + 1], altitude);
    }
    const double hourAngle = samples[k].hourAngleRad;
    const double nextHourAngle = samples[k + 1].hourAngleRad;
    // Hour angle rising through 0, not wrapping from +pi to -pi.
    if (hourAngle <= 0.0 && nextHourAngle > 0.0 && nextHourAngle - hourAngle < std::numbers::pi) {
      const auto hourAngleAt = [&](std::int64_t instant) { return moon.At(instant).hourAngleRad; };
      collector.Offer(events.transit,
                      SignChangeInstant(hourAngleAt, instants[k], instants[k + 1], hourAngle));
    }
  }

  // A sampled extremum on one side of h0 may hide a short rise and set (or set and rise).
  for (std::size_t k = 1; k + 1 < samples.size(); ++k) {
    const double before = samples[k - 1].altitudeAboveHorizonDeg;
    const double here = samples[k].altitudeAboveHorizonDeg;
    const double after = samples[k + 1].altitudeAboveHorizonDeg;
    const bool hiddenRise =
        here >= before && here >= after && here < 0.0 && before < 0.0 && after < 0.0;
    const bool hiddenSet =
        here <= before && here <= after && here >= 0.0 && before >= 0.0 && after >= 0.0;
    if (!hiddenRise && !hiddenSet) {
      continue;
    }
    // The extremum may lie on either side of the middle sample, so both neighbouring intervals are
    // searched.
    const std::int64_t extremum =
        AltitudeExtremum(moon, instants[k - 1], instants[k + 1], hiddenRise);
    const double atExtremum = moon.AltitudeAboveHorizonDeg(extremum);
    if ((atExtremum < 0.0) != (here < 0.0)) {
      // The extremum splits the triple into two brackets with opposite signs at their ends, as
      // SignChangeInstant requires. For a hidden rise the first bracket gives the rise and the
      // second the set.
      OfferCrossing(moon, collector, events, instants[k - 1], extremum, before);
      OfferCrossing(moon, collector, events, extremum, instants[k + 1], atExtremum);
    }
  }
  return events;
}

}  // namespace

std::vector<MoonDayEvents> MoonRiseTransitSet(const GeodeticPlace& place,
                                              std::span<const LocalDay> days) {
  const MoonAtPlace moon(place);
  std::vector<MoonDayEvents> events;
  events.reserve(days.size());
  for (const LocalDay& day : days) {
    // An entry is added even for a day without events, so results and days share their indices.
    events.push_back(EventsOfDay(moon, std::max(day.beginUnixSeconds, kFirstSupportedUnixSeconds),
                                 std::min(day.endUnixSeconds, kEndOfSupportedUnixSeconds)));
  }
  return events;
}

}  // namespace kestrune
