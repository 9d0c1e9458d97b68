// The instants of the Moon's principal phases: J. Meeus's worked example, a published instant,
// an independent computation over 1900-2100, and the interval's ends.

#include <QDateTime>
#include <QTest>
#include <cmath>
#include <cstdint>
#include <vector>

#include "astronomy/IndependentMoon.h"
#include "astronomy/MoonPhases.h"
#include "astronomy/TimeScales.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// The goal, seconds.
constexpr double kToleranceSeconds = 120.0;

std::int64_t UnixSeconds(const char* isoUtc) {
  const QDateTime instant = QDateTime::fromString(QString::fromLatin1(isoUtc), Qt::ISODate);
  Q_ASSERT(instant.isValid());
  return instant.toSecsSinceEpoch();
}

// The Moon's longitude less the apparent Sun's from libnova's ephemerides (IndependentMoon.h),
// radians past the phase, in (-pi, pi].
double IndependentPastPhaseRad(std::int64_t instant, kestrune::LunarPhase phase) {
  const double julianDayTt = kestrune::JulianDayTt(instant);
  const independent::Ecliptic moon = independent::MoonOfDate(julianDayTt);
  const independent::Ecliptic sun = independent::SunOfDate(julianDayTt);
  const double sunApparent = sun.longitudeRad - independent::kAberrationAtOneAuRad / sun.distance;
  return std::remainder(
      moon.longitudeRad - sunApparent - static_cast<int>(phase) * std::numbers::pi / 2,
      2 * std::numbers::pi);
}

// How many seconds the instant lies after the independent phase, from the elongation there and
// its rate over the next ten minutes.
double IndependentErrorSeconds(const kestrune::LunarPhaseInstant& found) {
  constexpr std::int64_t kRateSeconds = 600;
  const double past = IndependentPastPhaseRad(found.unixSecondsUtc, found.phase);
  const double later = IndependentPastPhaseRad(found.unixSecondsUtc + kRateSeconds, found.phase);
  return past / ((later - past) / kRateSeconds);
}

}  // namespace

class MoonPhasesTest : public QObject {
  Q_OBJECT

 private slots:
  // J. Meeus, Astronomical Algorithms, 2nd ed., example 49.a: new moon of 1977 February,
  // JDE 2443192.65118 (February 18, 3h37m42s TD).
  void meeusNewMoon() {
    const std::vector<kestrune::LunarPhaseInstant> phases = kestrune::LunarPhasesBetween(
        UnixSeconds("1977-02-14T00:00:00Z"), UnixSeconds("1977-02-22T00:00:00Z"));
    QCOMPARE(phases.size(), std::size_t{1});
    QCOMPARE(phases[0].phase, kestrune::LunarPhase::kNewMoon);
    const double errorSeconds =
        (kestrune::JulianDayTt(phases[0].unixSecondsUtc) - 2443192.65118) * kSecondsPerDay;
    QVERIFY2(std::abs(errorSeconds) <= kToleranceSeconds,
             QByteArray::number(errorSeconds, 'f', 1).constData());
  }

  // The new moon of the total solar eclipse of 2024 April 8, 18:21 UTC (NASA's and the US Naval
  // Observatory's tables of phases, to the minute).
  void publishedNewMoon() {
    const std::vector<kestrune::LunarPhaseInstant> phases = kestrune::LunarPhasesBetween(
        UnixSeconds("2024-04-01T00:00:00Z"), UnixSeconds("2024-04-12T00:00:00Z"));
    QCOMPARE(phases.size(), std::size_t{2});
    QCOMPARE(phases[0].phase, kestrune::LunarPhase::kLastQuarter);
    QCOMPARE(phases[1].phase, kestrune::LunarPhase::kNewMoon);
    const double errorSeconds =
        static_cast<double>(phases[1].unixSecondsUtc - UnixSeconds("2024-04-08T18:21:00Z"));
    QVERIFY2(std::abs(errorSeconds) <= kToleranceSeconds,
             QByteArray::number(errorSeconds, 'f', 1).constData());
  }

  // Five weeks at 40 places in time spread over 1900-2100: every phase found, in order, each
  // where libnova's Moon and Sun put it.
  void agreesWithIndependentMethod() {
    constexpr int kWindows = 40;
    constexpr std::int64_t kWindowSeconds = 35 * kSecondsPerDay;
    const std::int64_t first = kestrune::kFirstSupportedUnixSeconds;
    const std::int64_t step =
        (kestrune::kEndOfSupportedUnixSeconds - kWindowSeconds - first) / (kWindows - 1);
    double worstSeconds = 0.0;
    for (int window = 0; window < kWindows; ++window) {
      const std::int64_t begin = first + window * step;
      const std::vector<kestrune::LunarPhaseInstant> phases =
          kestrune::LunarPhasesBetween(begin, begin + kWindowSeconds);
      // A lunation is 29.5 days, a quarter of it 6.5 to 8.5.
      QVERIFY(phases.size() >= 4 && phases.size() <= 6);
      for (std::size_t i = 0; i < phases.size(); ++i) {
        QVERIFY(phases[i].unixSecondsUtc >= begin &&
                phases[i].unixSecondsUtc < begin + kWindowSeconds);
        if (i > 0) {
          QCOMPARE(static_cast<int>(phases[i].phase),
                   (static_cast<int>(phases[i - 1].phase) + 1) % 4);
          const std::int64_t gap = phases[i].unixSecondsUtc - phases[i - 1].unixSecondsUtc;
          QVERIFY(gap > 6 * kSecondsPerDay && gap < 9 * kSecondsPerDay);
        }
        const double errorSeconds = IndependentErrorSeconds(phases[i]);
        if (std::abs(errorSeconds) > std::abs(worstSeconds)) {
          worstSeconds = errorSeconds;
        }
      }
    }
    qInfo("largest difference %.1f s", worstSeconds);
    QVERIFY2(std::abs(worstSeconds) <= kToleranceSeconds,
             QByteArray::number(worstSeconds, 'f', 1).constData());
  }

  // The interval is half-open, a phase comes out at the same second whatever interval holds it,
  // before 1970 (negative Unix seconds) as after, and nothing is found outside the supported
  // instants.
  void intervalEnds_data() {
    QTest::addColumn<QByteArray>("monthBegin");
    QTest::addColumn<QByteArray>("monthEnd");
    QTest::newRow("2030") << QByteArray("2030-01-01T00:00:00Z")
                          << QByteArray("2030-02-01T00:00:00Z");
    QTest::newRow("1950, before 1970")
        << QByteArray("1950-01-01T00:00:00Z") << QByteArray("1950-02-01T00:00:00Z");
  }
  void intervalEnds() {
    QFETCH(QByteArray, monthBegin);
    QFETCH(QByteArray, monthEnd);
    const std::vector<kestrune::LunarPhaseInstant> month = kestrune::LunarPhasesBetween(
        UnixSeconds(monthBegin.constData()), UnixSeconds(monthEnd.constData()));
    QVERIFY(!month.empty());
    const std::int64_t instant = month.front().unixSecondsUtc;
    const std::vector<kestrune::LunarPhaseInstant> fromIt =
        kestrune::LunarPhasesBetween(instant, instant + 1);
    QCOMPARE(fromIt.size(), std::size_t{1});
    QCOMPARE(fromIt[0].unixSecondsUtc, instant);
    QCOMPARE(fromIt[0].phase, month.front().phase);
    QVERIFY(kestrune::LunarPhasesBetween(instant - kSecondsPerDay, instant).empty());
    QVERIFY(kestrune::LunarPhasesBetween(instant, instant).empty());
    QVERIFY(kestrune::LunarPhasesBetween(kestrune::kFirstSupportedUnixSeconds - 60 * kSecondsPerDay,
                                         kestrune::kFirstSupportedUnixSeconds)
                .empty());
    QVERIFY(kestrune::LunarPhasesBetween(kestrune::kEndOfSupportedUnixSeconds,
                                         kestrune::kEndOfSupportedUnixSeconds + 60 * kSecondsPerDay)
                .empty());
  }
};

QTEST_APPLESS_MAIN(MoonPhasesTest)
#include "test_moon_phases.moc"
