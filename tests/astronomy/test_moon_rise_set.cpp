// Moonrise, transit and moonset against a brute-force scan, at 10 second steps, of an
// independently computed altitude and hour angle; days of 23 and 25 hours; the range of instants.

#include <libnova/sidereal_time.h>

#include <QTest>
#include <cmath>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "astronomy/IndependentMoon.h"
#include "astronomy/MoonRiseSet.h"
#include "astronomy/TimeScales.h"

namespace {

constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kScanStepSeconds = 10;
// The goals: rise and set within 2 minutes, transit within 1.
constexpr std::int64_t kRiseSetToleranceSeconds = 120;
constexpr std::int64_t kTransitToleranceSeconds = 60;

// The Moon's geocentric apparent place from IndependentMoon.h at nodes two hours apart, read
// between them by four-point Lagrange interpolation (under 0.1 arcsecond off for the Moon's
// smooth motion), so that a scan at 10 second steps stays affordable.
class IndependentMoonPath {
 public:
  IndependentMoonPath(std::int64_t from, std::int64_t to) : first_(from - 2 * kNodeSeconds) {
    for (std::int64_t node = first_; node <= to + 3 * kNodeSeconds; node += kNodeSeconds) {
      const double julianDayTt = kestrune::JulianDayTt(node);
      const independent::Ecliptic moon = independent::MoonOfDate(julianDayTt);
      const independent::Nutation nutation = independent::NutationAt(julianDayTt);
      const independent::Equatorial place = independent::EquatorialOf(
          moon.longitudeRad + nutation.longitudeRad, moon.latitudeRad, nutation.obliquityRad);
      double rightAscension = place.rightAscensionRad;
      // Unwrapped, so that it interpolates across 0.
      if (!rightAscensions_.empty()) {
        rightAscension =
            rightAscensions_.back() +
            std::remainder(rightAscension - rightAscensions_.back(), 2 * std::numbers::pi);
      }
      rightAscensions_.push_back(rightAscension);
      declinations_.push_back(place.declinationRad);
      distancesKm_.push_back(moon.distance);
    }
  }

  struct Sample {
    double rightAscensionRad;
    double declinationRad;
    double distanceKm;
  };

  Sample At(std::int64_t instant) const {
    const double position = static_cast<double>(instant - first_) / kNodeSeconds;
    const std::size_t base = static_cast<std::size_t>(position) - 1;
    const double x = position - static_cast<double>(base);
    double weights[4];
    for (int i = 0; i < 4; ++i) {
      weights[i] = 1.0;
      for (int j = 0; j < 4; ++j) {
        if (j != i) {
          weights[i] *= (x - j) / (i - j);
        }
      }
    }
    Sample sample{0.0, 0.0, 0.0};
    for (int i = 0; i < 4; ++i) {
      sample.rightAscensionRad += weights[i] * rightAscensions_[base + i];
      sample.declinationRad += weights[i] * declinations_[base + i];
      sample.distanceKm += weights[i] * distancesKm_[base + i];
    }
    return sample;
  }

 private:
  static constexpr std::int64_t kNodeSeconds = 2 * kSecondsPerHour;
  std::int64_t first_;
  std::vector<double> rightAscensions_;
  std::vector<double> declinations_;
  std::vector<double> distancesKm_;
};

struct ScanValue {
  double aboveHorizonDeg;
  double hourAngleRad;
};

// Meeus's chapter 15 for the Moon: the geocentric altitude of its centre against
// h0 = 0.7275 x parallax - 0.5667 degree, with libnova's sidereal time.
ScanValue ScanValueAt(const IndependentMoonPath& path, double latitudeDeg, double longitudeDeg,
                      std::int64_t instant) {
  const IndependentMoonPath::Sample moon = path.At(instant);
  const double siderealTimeDeg =
      ln_get_apparent_sidereal_time(kestrune::JulianDayUtc(instant)) * 15.0;
  const double hourAngle = std::remainder(
      (siderealTimeDeg + longitudeDeg) * independent::kRadPerDeg - moon.rightAscensionRad,
      2 * std::numbers::pi);
  const double latitude = latitudeDeg * independent::kRadPerDeg;
  const double altitudeDeg =
      std::asin(std::sin(latitude) * std::sin(moon.declinationRad) +
                std::cos(latitude) * std::cos(moon.declinationRad) * std::cos(hourAngle)) /
      independent::kRadPerDeg;
  const double parallaxDeg =
      std::asin(independent::kEarthRadiusKm / moon.distanceKm) / independent::kRadPerDeg;
  return {altitudeDeg - (0.7275 * parallaxDeg - 0.5667), hourAngle};
}

std::int64_t Interpolated(std::int64_t earlier, double before, double after) {
  return earlier + std::llround(kScanStepSeconds * before / (before - after));
}

// The day's events as the scan finds them: the first of each kind, and how many of a kind came
// after the first.
struct ScannedEvents {
  kestrune::MoonDayEvents first;
  int repeated = 0;
};

void Keep(std::optional<std::int64_t>& event, std::int64_t instant, const kestrune::LocalDay& day,
          int& repeated) {
  if (instant < day.beginUnixSeconds || instant >= day.endUnixSeconds) {
    return;
  }
  if (event) {
    ++repeated;
  } else {
    event = instant;
  }
}

ScannedEvents ScannedDay(const IndependentMoonPath& path, double latitudeDeg, double longitudeDeg,
                         const kestrune::LocalDay& day) {
  ScannedEvents scanned;
  kestrune::MoonDayEvents& events = scanned.first;
  ScanValue before =
      ScanValueAt(path, latitudeDeg, longitudeDeg, day.beginUnixSeconds - kScanStepSeconds);
  for (std::int64_t instant = day.beginUnixSeconds - kScanStepSeconds; instant < day.endUnixSeconds;
       instant += kScanStepSeconds) {
    const ScanValue after =
        ScanValueAt(path, latitudeDeg, longitudeDeg, instant + kScanStepSeconds);
    if (before.aboveHorizonDeg < 0.0 && after.aboveHorizonDeg >= 0.0) {
      Keep(events.rise, Interpolated(instant, before.aboveHorizonDeg, after.aboveHorizonDeg), day,
           scanned.repeated);
    }
    if (before.aboveHorizonDeg >= 0.0 && after.aboveHorizonDeg < 0.0) {
      Keep(events.set, Interpolated(instant, before.aboveHorizonDeg, after.aboveHorizonDeg), day,
           scanned.repeated);
    }
    if (before.hourAngleRad <= 0.0 && after.hourAngleRad > 0.0 &&
        after.hourAngleRad - before.hourAngleRad < 1.0) {
      Keep(events.transit, Interpolated(instant, before.hourAngleRad, after.hourAngleRad), day,
           scanned.repeated);
    }
    before = after;
  }
  return scanned;
}

QByteArray EventText(const std::optional<std::int64_t>& event) {
  return event ? QByteArray::number(static_cast<qint64>(*event)) : QByteArray("none");
}

// Both have the event or both lack it, and they agree within the tolerance.
void CompareEvent(const char* name, const std::optional<std::int64_t>& computed,
                  const std::optional<std::int64_t>& scanned, std::int64_t tolerance,
                  const kestrune::LocalDay& day, std::int64_t& worst) {
  const QByteArray message = QByteArray(name) + " of the day from " +
                             QByteArray::number(static_cast<qint64>(day.beginUnixSeconds)) +
                             ": computed " + EventText(computed) + ", scanned " +
                             EventText(scanned);
  QVERIFY2(computed.has_value() == scanned.has_value(), message.constData());
  if (computed) {
    const std::int64_t difference = std::abs(*computed - *scanned);
    worst = std::max(worst, difference);
    QVERIFY2(difference <= tolerance, message.constData());
  }
}

}  // namespace

class MoonRiseSetTest : public QObject {
  Q_OBJECT

 private slots:
  // Fifteen local days in a row for each place, in time zones of whole hours; one row holds the
  // autumn clock change, a day of 25 hours, another the spring one, a day of 23; one holds days
  // with two sets and with two rises, of which the first is the day's.
  void agreesWithScan_data() {
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<qint64>("firstMidnightUtc");
    QTest::addColumn<int>("changedDay");
    QTest::addColumn<int>("changeSeconds");
    QTest::addColumn<int>("repeatedEvents");  // at least this many events after one of their kind
    // 2024-10-27 in Warsaw: 00:00 at 22:00 UTC the day before, then an hour longer.
    QTest::newRow("Warsaw, October 2024, a 25-hour day")
        << 52.23 << 21.01 << qint64{1729375200} << 7 << 3600 << 0;
    // 2025-03-30 in Warsaw: an hour shorter.
    QTest::newRow("Warsaw, March 2025, a 23-hour day")
        << 52.23 << 21.01 << qint64{1742770800} << 6 << -3600 << 0;
    QTest::newRow("equator, Quito, 1905") << -0.22 << -78.51 << qint64{-2050506000} << -1 << 0 << 0;
    QTest::newRow("60 north, Alaska, 1987") << 60.0 << -150.0 << qint64{536490000} << -1 << 0 << 0;
    QTest::newRow("60 south, 2099") << -60.0 << 170.0 << qint64{4071736800} << -1 << 0 << 0;
    // Beyond the goal's 60 degrees: days when the Moon stays up, stays down, or only just rises.
    QTest::newRow("Tromso, 69.65 north, January 2025")
        << 69.65 << 18.96 << qint64{1735686000} << -1 << 0 << 0;
    // 2028-04-13 holds a rise and a set 8 minutes apart, between two hourly samples.
    QTest::newRow("66 north, the Moon up for 8 minutes")
        << 66.0 << 18.96 << qint64{1839106800 - 7 * kSecondsPerDay} << -1 << 0 << 0;
    QTest::newRow("Cape Town, 1950") << -33.93 << 18.42 << qint64{-631159200} << -1 << 0 << 0;
    // 2025-06-08 has two moonsets, 2025-06-18 two moonrises (days from midnight at UTC+1).
    QTest::newRow("65 north, June 2025, two sets and two rises in a day")
        << 65.0 << 19.0 << qint64{1749250800} << -1 << 0 << 2;
  }
  void agreesWithScan() {
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(qint64, firstMidnightUtc);
    QFETCH(int, changedDay);
    QFETCH(int, changeSeconds);
    QFETCH(int, repeatedEvents);
    constexpr int kDays = 15;
    std::vector<kestrune::LocalDay> days;
    std::int64_t begin = firstMidnightUtc;
    for (int day = 0; day < kDays; ++day) {
      const std::int64_t end = begin + kSecondsPerDay + (day == changedDay ? changeSeconds : 0);
      days.push_back({begin, end});
      begin = end;
    }
    const kestrune::GeodeticPlace place =
        std::get<kestrune::GeodeticPlace>(kestrune::GeodeticPlace::Make(latitude, longitude, 0.0));
    const std::vector<kestrune::MoonDayEvents> computed = kestrune::MoonRiseTransitSet(place, days);
    QCOMPARE(computed.size(), days.size());

    const IndependentMoonPath path(days.front().beginUnixSeconds, days.back().endUnixSeconds);
    std::int64_t worstRiseSet = 0;
    std::int64_t worstTransit = 0;
    int missing = 0;
    int repeated = 0;
    for (std::size_t i = 0; i < days.size(); ++i) {
      const ScannedEvents scan = ScannedDay(path, latitude, longitude, days[i]);
      const kestrune::MoonDayEvents& scanned = scan.first;
      repeated += scan.repeated;
      missing += !scanned.rise + !scanned.set + !scanned.transit;
      CompareEvent("rise", computed[i].rise, scanned.rise, kRiseSetToleranceSeconds, days[i],
                   worstRiseSet);
      CompareEvent("set", computed[i].set, scanned.set, kRiseSetToleranceSeconds, days[i],
                   worstRiseSet);
      CompareEvent("transit", computed[i].transit, scanned.transit, kTransitToleranceSeconds,
                   days[i], worstTransit);
    }
    qInfo("largest difference: rise and set %d s, transit %d s; %d events the days lack",
          static_cast<int>(worstRiseSet), static_cast<int>(worstTransit), missing);
    // Fifteen days hold at least one day without a rise, a set or a transit.
    QVERIFY(missing > 0);
    QVERIFY2(repeated >= repeatedEvents, QByteArray::number(repeated).constData());
  }

  // Days outside the supported instants have nothing; a day that straddles the end is searched
  // where its instants are supported.
  void daysOutsideTheSupportedInstants() {
    const kestrune::GeodeticPlace place =
        std::get<kestrune::GeodeticPlace>(kestrune::GeodeticPlace::Make(0.0, 0.0, 0.0));
    const kestrune::LocalDay days[] = {{kestrune::kFirstSupportedUnixSeconds - 2 * kSecondsPerDay,
                                        kestrune::kFirstSupportedUnixSeconds - kSecondsPerDay},
                                       {kestrune::kEndOfSupportedUnixSeconds + kSecondsPerDay,
                                        kestrune::kEndOfSupportedUnixSeconds + 2 * kSecondsPerDay},
                                       {kestrune::kEndOfSupportedUnixSeconds - kSecondsPerDay,
                                        kestrune::kEndOfSupportedUnixSeconds + kSecondsPerDay}};
    const std::vector<kestrune::MoonDayEvents> events = kestrune::MoonRiseTransitSet(place, days);
    QCOMPARE(events.size(), std::size(days));
    for (int i = 0; i < 2; ++i) {
      QVERIFY(!events[i].rise && !events[i].transit && !events[i].set);
    }
    // Over the last supported day at the equator the Moon crosses the meridian.
    QVERIFY(events[2].transit.has_value());
    QVERIFY(*events[2].transit < kestrune::kEndOfSupportedUnixSeconds);
  }
};

QTEST_APPLESS_MAIN(MoonRiseSetTest)
#include "test_moon_rise_set.moc"
