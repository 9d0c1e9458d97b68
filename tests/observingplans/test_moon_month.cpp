// The Moon over a run of local days: the days from local midnight to local midnight in zones
// with a clock change, and none for a date the zone skipped; the rise, transit and set of each,
// the illuminated fraction at local noon against an independent computation (libnova's
// ephemerides, tests/astronomy/IndependentMoon.h), the phases (J. Meeus's example 49.a), and the
// refusal of lengths and periods out of range.

#include <QTest>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <variant>
#include <vector>

#include "astronomy/IndependentMoon.h"
#include "astronomy/TimeScales.h"
#include "observingplans/MoonMonth.h"
#include "support/PlanRefusalDescription.h"
#include "support/ZoneInForce.h"

using kestrune::MoonMonthRefusal;
using kestrune_test::Described;
using MoonMonthRefusalCell = kestrune_test::RefusalCell<MoonMonthRefusal>;

Q_DECLARE_METATYPE(MoonMonthRefusalCell)

namespace {

constexpr std::int64_t kHourSeconds = 3600;
constexpr std::int64_t kDaySeconds = 86400;

// POSIX TZ rules, which the C library reads without a time zone database: Central Europe
// (summer time ends on the last Sunday of October at 03:00 local) and Newfoundland (daylight
// time from the second Sunday of March, 02:00 local, at 3 h 30 min behind UTC).
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* kNewfoundland = "NST3:30NDT,M3.2.0,M11.1.0";
constexpr const char* kUtc = "UTC0";

kestrune::GeodeticPlace PlaceAt(double latitudeDeg, double longitudeDeg) {
  return std::get<kestrune::GeodeticPlace>(
      kestrune::GeodeticPlace::Make(latitudeDeg, longitudeDeg, 0.0));
}

}  // namespace

class MoonMonthTest : public QObject {
  Q_OBJECT

 private slots:
  void localDays_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<int>("days");
    QTest::addColumn<qint64>("firstMidnightUtc");
    QTest::addColumn<int>("changedDay");
    QTest::addColumn<int>("changeSeconds");
    // 2024-10-20T12:00+02:00; the day begins at 2024-10-19T22:00:00Z, and 2024-10-27 has 25 hours.
    QTest::newRow("Warsaw, October 2024")
        << QByteArray(kCentralEurope) << 52.23 << 21.01 << qint64{1729418400} << 15
        << qint64{1729375200} << 7 << 3600;
    // 2027-03-10T05:00-03:30; the day begins at 2027-03-10T03:30:00Z, and 2027-03-14 has 23 hours.
    QTest::newRow("St. John's, March 2027")
        << QByteArray(kNewfoundland) << 47.56 << -52.71 << qint64{1804649400 + 5 * kHourSeconds}
        << 10 << qint64{1804649400} << 4 << -3600;
    // 1977-02-01T00:00:00Z exactly: that day is the first.
    QTest::newRow("Greenwich, February 1977")
        << QByteArray(kUtc) << 51.48 << 0.0 << qint64{223603200} << 28 << qint64{223603200} << -1
        << 0;
  }
  void localDays() {
    QFETCH(QByteArray, zone);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(qint64, from);
    QFETCH(int, days);
    QFETCH(qint64, firstMidnightUtc);
    QFETCH(int, changedDay);
    QFETCH(int, changeSeconds);
    const ZoneInForce zoneInForce(zone.constData());
    const kestrune::GeodeticPlace place = PlaceAt(latitude, longitude);
    const kestrune::MoonMonth month = kestrune::MoonMonthAt(place, from, days);
    QVERIFY2(!month.refusal, qPrintable(Described(month.refusal)));
    QCOMPARE(month.days.size(), static_cast<std::size_t>(days));

    std::vector<kestrune::LocalDay> expected;
    std::int64_t begin = firstMidnightUtc;
    for (int day = 0; day < days; ++day) {
      const std::int64_t end = begin + kDaySeconds + (day == changedDay ? changeSeconds : 0);
      expected.push_back({begin, end});
      begin = end;
    }
    const std::vector<kestrune::MoonDayEvents> events =
        kestrune::MoonRiseTransitSet(place, expected);
    const independent::Place reference{latitude, longitude, 0.0, false};
    for (int day = 0; day < days; ++day) {
      const kestrune::MoonMonthDay& computed = month.days[static_cast<std::size_t>(day)];
      const kestrune::LocalDay& wanted = expected[static_cast<std::size_t>(day)];
      QCOMPARE(computed.day.beginUnixSeconds, wanted.beginUnixSeconds);
      QCOMPARE(computed.day.endUnixSeconds, wanted.endUnixSeconds);
      QCOMPARE(computed.events.rise, events[static_cast<std::size_t>(day)].rise);
      QCOMPARE(computed.events.transit, events[static_cast<std::size_t>(day)].transit);
      QCOMPARE(computed.events.set, events[static_cast<std::size_t>(day)].set);
      // Both clock changes come before noon.
      const std::int64_t noon =
          wanted.beginUnixSeconds + 12 * kHourSeconds + (day == changedDay ? changeSeconds : 0);
      const independent::MoonSeenFromPlace moon = independent::SeenFrom(
          reference, kestrune::JulianDayUtc(noon), kestrune::JulianDayTt(noon));
      const double fraction = (1.0 + std::cos(moon.phaseAngleDeg * independent::kRadPerDeg)) / 2.0;
      QVERIFY2(std::abs(computed.illuminatedFraction - fraction) < 0.001,
               QByteArray::number(computed.illuminatedFraction - fraction));
    }

    // The phases lie within the days, in order, each a quarter of the cycle after the one before.
    QVERIFY(!month.phases.empty());
    for (std::size_t i = 0; i < month.phases.size(); ++i) {
      QVERIFY(month.phases[i].unixSecondsUtc >= expected.front().beginUnixSeconds);
      QVERIFY(month.phases[i].unixSecondsUtc < expected.back().endUnixSeconds);
      if (i > 0) {
        QCOMPARE((static_cast<int>(month.phases[i - 1].phase) + 1) % 4,
                 static_cast<int>(month.phases[i].phase));
      }
    }
  }

  // J. Meeus, Astronomical Algorithms, example 49.a: the new moon of 1977 February 18 at 3h37m42s
  // of dynamical time, 48 seconds of Delta T later than 3h36m54s UTC.
  void newMoonOfMeeusExample() {
    const ZoneInForce zoneInForce(kUtc);
    const kestrune::MoonMonth month = kestrune::MoonMonthAt(PlaceAt(51.48, 0.0), 223603200, 28);
    constexpr std::int64_t kNewMoonUtc = 225085014;  // 1977-02-18T03:36:54Z
    int newMoons = 0;
    for (const kestrune::LunarPhaseInstant& phase : month.phases) {
      if (phase.phase == kestrune::LunarPhase::kNewMoon) {
        ++newMoons;
        QVERIFY2(std::abs(phase.unixSecondsUtc - kNewMoonUtc) <= 120,
                 QByteArray::number(static_cast<qint64>(phase.unixSecondsUtc - kNewMoonUtc)));
      }
    }
    QCOMPARE(newMoons, 1);
  }

  void refusesLengthsAndPeriodsOutOfRange_data() {
    QTest::addColumn<qint64>("from");
    QTest::addColumn<int>("days");
    QTest::addColumn<MoonMonthRefusalCell>("refusal");
    const MoonMonthRefusalCell outside{kestrune::PeriodOutsideSupportedYears{1900, 2100}};
    QTest::newRow("no day") << qint64{1798761600} << 0
                            << MoonMonthRefusalCell{kestrune::DaysOutOfRange{0, 1, 366}};
    QTest::newRow("more than a year")
        << qint64{1798761600} << 367 << MoonMonthRefusalCell{kestrune::DaysOutOfRange{367, 1, 366}};
    QTest::newRow("past 2100") << qint64{kestrune::kEndOfSupportedUnixSeconds - 10 * kDaySeconds}
                               << 30 << outside;
    // 367 days are too many before they reach past 2100; 366 days a day later reach past it.
    QTest::newRow("a day past 2100")
        << qint64{kestrune::kEndOfSupportedUnixSeconds - 366 * kDaySeconds} << 367
        << MoonMonthRefusalCell{kestrune::DaysOutOfRange{367, 1, 366}};
    QTest::newRow("a year to a day past 2100")
        << qint64{kestrune::kEndOfSupportedUnixSeconds - 365 * kDaySeconds} << 366 << outside;
    QTest::newRow("beyond what the C library dates")
        << qint64{1'000'000'000'000'000'000} << 30 << outside;
    QTest::newRow("before 1900") << qint64{kestrune::kFirstSupportedUnixSeconds - kDaySeconds} << 30
                                 << outside;
  }
  void refusesLengthsAndPeriodsOutOfRange() {
    QFETCH(qint64, from);
    QFETCH(int, days);
    QFETCH(MoonMonthRefusalCell, refusal);
    const ZoneInForce zoneInForce(kUtc);
    const kestrune::MoonMonth month = kestrune::MoonMonthAt(PlaceAt(0.0, 0.0), from, days);
    QCOMPARE(Described(month.refusal), Described(refusal.value));
    QVERIFY(month.days.empty());
    QVERIFY(month.phases.empty());
  }

  // Samoa moved across the date line at the end of 2011-12-29 (-10:00), to 2011-12-31 (+14:00):
  // 2011-12-30 never happened there and has no day, the day before ending where the day after
  // begins. (The zone's history needs the time zone database.)
  void aDateTheZoneSkipped() {
    const ZoneInForce zoneInForce("Pacific/Apia");
    const kestrune::GeodeticPlace apia = PlaceAt(-13.83, -171.76);
    constexpr std::int64_t kDecember28Noon = 1325109600;  // 2011-12-28T12:00:00-10:00
    const kestrune::MoonMonth month = kestrune::MoonMonthAt(apia, kDecember28Noon, 5);
    QVERIFY2(!month.refusal, qPrintable(Described(month.refusal)));
    // Local midnights: 10:00 UTC on each day, the first two at -10:00, the others at +14:00.
    const std::int64_t midnights[] = {1325066400, 1325152800, 1325239200, 1325325600, 1325412000};
    QCOMPARE(month.days.size(), std::size(midnights) - 1);
    for (std::size_t day = 0; day < month.days.size(); ++day) {
      QCOMPARE(month.days[day].day.beginUnixSeconds, midnights[day]);
      QCOMPARE(month.days[day].day.endUnixSeconds, midnights[day + 1]);
    }
  }

  // A year, the longest table, ends where it should: from 2027, and to the end of the supported
  // range, 2100-12-31.
  void aYear_data() {
    QTest::addColumn<qint64>("from");
    QTest::newRow("from 2027") << qint64{1798761600};
    QTest::newRow("to the end of 2100")
        << qint64{kestrune::kEndOfSupportedUnixSeconds - 366 * kDaySeconds};
  }
  void aYear() {
    QFETCH(qint64, from);
    const ZoneInForce zoneInForce(kUtc);
    const kestrune::MoonMonth month = kestrune::MoonMonthAt(PlaceAt(0.0, 0.0), from, 366);
    QVERIFY2(!month.refusal, qPrintable(Described(month.refusal)));
    QCOMPARE(month.days.size(), std::size_t{366});
    QCOMPARE(month.days.back().day.endUnixSeconds, std::int64_t{from} + 366 * kDaySeconds);
    // The phases are found to the table's end: a principal phase comes every 7.4 days at most.
    QVERIFY(!month.phases.empty());
    QVERIFY(month.phases.back().unixSecondsUtc >= from + (366 - 8) * kDaySeconds);
    // 366 days hold 12 or 13 of each phase.
    QVERIFY(month.phases.size() >= 48 && month.phases.size() <= 52);
  }
};

QTEST_APPLESS_MAIN(MoonMonthTest)
#include "test_moon_month.moc"
