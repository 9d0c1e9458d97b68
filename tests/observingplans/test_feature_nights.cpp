// A feature's nights at real places: the windows against a scan of the real altitudes minute by
// minute, and the Moon's columns at each window's middle against an independent computation of
// the Moon seen from the place (libnova's ephemerides, tests/astronomy/IndependentMoon.h).

#include <QTest>
#include <array>
#include <cmath>
#include <cstdint>
#include <variant>
#include <vector>

#include "astronomy/IndependentMoon.h"
#include "astronomy/LightAtPlace.h"
#include "astronomy/MoonFromEarth.h"
#include "astronomy/TimeScales.h"
#include "observingplans/FeatureNights.h"
#include "support/PlanRefusalDescription.h"

namespace {

constexpr std::int64_t kMinuteSeconds = 60;
constexpr std::int64_t kDaySeconds = 86400;
// The scan's minute plus the search's 30-second bracket.
constexpr std::int64_t kEndToleranceSeconds = 90;
// Windows this short may be seen by one method and not the other.
constexpr std::int64_t kNegligibleWindowSeconds = 3 * kMinuteSeconds;
constexpr int kScannedDays = 30;

// Covers its start but not its end: the end is the first instant at which the conditions no longer
// hold. Planned and scanned windows are both put in this form so that they can be compared pair by
// pair.
struct Window {
  std::int64_t start;
  std::int64_t end;
};

// std::get throws if Make yields anything but a place, so this is only for coordinates known to be
// valid. The third argument stays 0.0, like the third value of the reference place in
// moonColumnsAtTheMiddle.
kestrune::GeodeticPlace PlaceAt(double latitudeDeg, double longitudeDeg) {
  return std::get<kestrune::GeodeticPlace>(
      kestrune::GeodeticPlace::Make(latitudeDeg, longitudeDeg, 0.0));
}

// Every minute tested on its own with the default thresholds; a window runs from its first minute
// to the first minute after it that fails, or to the period's end.
std::vector<Window> ScanMinuteByMinute(double featureLatitudeDeg, double featureLongitudeDeg,
                                       const kestrune::GeodeticPlace& observer, std::int64_t from,
                                       std::int64_t until) {
  const kestrune::ObservingThresholds thresholds;
  std::vector<Window> windows;
  bool open = false;
  for (std::int64_t instant = from; instant < until; instant += kMinuteSeconds) {
    const double sunOverFeature =
        kestrune::SunOverPlaceAt(featureLatitudeDeg, featureLongitudeDeg, instant).altitudeDeg;
    const kestrune::LocalSky sky = *kestrune::ObserveMoon(instant, observer).local;
    // The limits themselves count as met. The Sun's depression is a positive number of degrees
    // below the horizon, hence the minus sign: a depression of 6 asks for a solar altitude of -6
    // or lower.
    const bool met = sunOverFeature >= thresholds.lowestSunOverFeatureDeg &&
                     sunOverFeature <= thresholds.highestSunOverFeatureDeg &&
                     sky.moon.altitudeDeg >= thresholds.lowestMoonAltitudeDeg &&
                     sky.sun.altitudeDeg <= -thresholds.leastSunDepressionDeg;
    if (met && !open) {
      // The end is provisional and stays at the period's end if no later minute fails. With
      // minutes 120 and 180 met and 240 failing, the window opens as {120, until} and becomes
      // {120, 240}.
      windows.push_back({instant, until});
    } else if (!met && open) {
      windows.back().end = instant;
    }
    open = met;
  }
  return windows;
}

// Applied to both lists before they are paired by index, since one extra sliver in either would
// shift all later pairs. The limit is strict: a window of exactly 180 seconds is dropped, one of
// 240 is kept.
std::vector<Window> WithoutNegligible(const std::vector<Window>& windows) {
  std::vector<Window> kept;
  for (const Window& window : windows) {
    if (window.end - window.start > kNegligibleWindowSeconds) {
      kept.push_back(window);
    }
  }
  return kept;
}

// Meeus's formula 16.4 (Saemundsson) for the apparent altitude from the true one, in degrees.
double RefractedDeg(double trueAltitudeDeg) {
  // The quotient is in arcminutes, while the angle inside the tangent is built in degrees and then
  // turned into radians. A true altitude of 15 degrees gives 1.02 / tan(15.51 degrees), about 3.7
  // arcminutes, so about 15.06 degrees.
  const double minutes = 1.02 / std::tan((trueAltitudeDeg + 10.3 / (trueAltitudeDeg + 5.11)) *
                                         independent::kRadPerDeg);
  return trueAltitudeDeg + minutes / 60.0;
}

// The angle between two directions given by latitude and longitude, from their unit vectors.
double AngleBetweenDeg(double latitude1Deg, double longitude1Deg, double latitude2Deg,
                       double longitude2Deg) {
  const auto unit = [](double latitudeDeg, double longitudeDeg) {
    const double latitude = latitudeDeg * independent::kRadPerDeg;
    const double longitude = longitudeDeg * independent::kRadPerDeg;
    return std::array<double, 3>{std::cos(latitude) * std::cos(longitude),
                                 std::cos(latitude) * std::sin(longitude), std::sin(latitude)};
  };
  const std::array<double, 3> a = unit(latitude1Deg, longitude1Deg);
  const std::array<double, 3> b = unit(latitude2Deg, longitude2Deg);
  // The cross product's length and the dot product are the sine and cosine of the angle, and atan2
  // of the two stays accurate near 0 and 180 degrees, where an arccosine loses digits. For (0, 0)
  // and (0, 90) they are 1 and 0, which gives 90 degrees.
  const double cross =
      std::hypot(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]);
  return std::atan2(cross, a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / independent::kRadPerDeg;
}

}  // namespace

class FeatureNightsTest : public QObject {
  Q_OBJECT

 private slots:
  void agreesWithScan_data() {
    QTest::addColumn<double>("featureLatitude");
    QTest::addColumn<double>("featureLongitude");
    QTest::addColumn<double>("observerLatitude");
    QTest::addColumn<double>("observerLongitude");
    QTest::addColumn<qint64>("from");
    // 2027-01-01T00:00:00Z, 2030-06-01T00:00:00Z, 1999-03-01T00:00:00Z.
    QTest::newRow("Plato from Warsaw, January 2027")
        << 51.6 << -9.4 << 52.23 << 21.01 << qint64{1798761600};
    QTest::newRow("Copernicus from Quito, June 2030")
        << 9.62 << -20.08 << -0.22 << -78.51 << qint64{1906502400};
    QTest::newRow("Tycho from Cape Town, March 1999")
        << -43.3 << -11.2 << -33.93 << 18.42 << qint64{920246400};
    // The last 30 days that the astronomy covers, to the end of 2100-12-31.
    QTest::newRow("Plato from Warsaw, to the end of 2100")
        << 51.6 << -9.4 << 52.23 << 21.01
        << qint64{kestrune::kEndOfSupportedUnixSeconds - kScannedDays * kDaySeconds};
  }
  // The scan takes its altitudes from the project's own functions, so this tests how windows are
  // found and bounded, not the astronomy behind them; moonColumnsAtTheMiddle compares that with an
  // outside reference.
  void agreesWithScan() {
    QFETCH(double, featureLatitude);
    QFETCH(double, featureLongitude);
    QFETCH(double, observerLatitude);
    QFETCH(double, observerLongitude);
    QFETCH(qint64, from);
    const kestrune::GeodeticPlace observer = PlaceAt(observerLatitude, observerLongitude);
    const kestrune::ObservingPlan plan =
        kestrune::PlanFeatureNights(featureLatitude, featureLongitude, observer,
                                    kestrune::ObservingThresholds{}, from, kScannedDays);
    QVERIFY2(!plan.refusal, qPrintable(kestrune_test::Described(plan.refusal)));

    std::vector<Window> found;
    for (const kestrune::ObservingWindow& window : plan.windows) {
      found.push_back({window.startUnixSeconds, window.endUnixSeconds});
    }
    found = WithoutNegligible(found);
    const std::vector<Window> scanned = WithoutNegligible(ScanMinuteByMinute(
        featureLatitude, featureLongitude, observer, from, from + kScannedDays * kDaySeconds));
    // Without this, two empty lists would agree and the test would pass having compared nothing.
    // The equal sizes checked next make the shared index of the loop valid.
    QVERIFY(!scanned.empty());
    QCOMPARE(found.size(), scanned.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
      QVERIFY2(std::abs(found[i].start - scanned[i].start) <= kEndToleranceSeconds,
               QByteArray::number(static_cast<qint64>(found[i].start - scanned[i].start)));
      QVERIFY2(std::abs(found[i].end - scanned[i].end) <= kEndToleranceSeconds,
               QByteArray::number(static_cast<qint64>(found[i].end - scanned[i].end)));
    }
  }

  // The Moon's altitude with refraction, its illuminated fraction and the feature's distance from
  // the sub-observer point at each window's middle, and the dark sky there.
  void moonColumnsAtTheMiddle() {
    constexpr double kFeatureLatitude = 51.6;  // Plato
    constexpr double kFeatureLongitude = -9.4;
    const independent::Place warsaw{52.23, 21.01, 0.0, false};
    const kestrune::ObservingPlan plan = kestrune::PlanFeatureNights(
        kFeatureLatitude, kFeatureLongitude, PlaceAt(warsaw.latitudeDeg, warsaw.longitudeDeg),
        kestrune::ObservingThresholds{}, 1798761600, 90);
    // Keeps the loop below from passing on an empty or nearly empty plan.
    QVERIFY(plan.windows.size() >= 3);
    for (const kestrune::ObservingWindow& window : plan.windows) {
      // Integer division rounds down to a whole second: a window of 601 seconds is examined 300
      // seconds after its start.
      const std::int64_t middle =
          window.startUnixSeconds + (window.endUnixSeconds - window.startUnixSeconds) / 2;
      // The same instant is passed on two time scales, UTC first and then TT. They lie more than a
      // minute apart, so the order matters.
      const independent::MoonSeenFromPlace reference = independent::SeenFrom(
          warsaw, kestrune::JulianDayUtc(middle), kestrune::JulianDayTt(middle));
      // The three values are optional and are dereferenced below, so their presence is checked
      // first.
      QVERIFY(window.moonAltitudeDeg && window.illuminatedFraction &&
              window.distanceFromSubObserverPointDeg);
      // The reference altitude is the true one and is refracted before the comparison. Near 15
      // degrees refraction is about 0.06 degrees, three times the tolerance.
      QVERIFY(std::abs(*window.moonAltitudeDeg - RefractedDeg(reference.altitudeDeg)) < 0.02);
      QVERIFY(*window.moonAltitudeDeg >= 15.0);
      QVERIFY(reference.sunAltitudeDeg < -6.0 + 0.02);
      // A phase angle of 0 gives a fully lit disc, 90 degrees gives 0.5 and 180 degrees gives 0.
      const double fraction =
          (1.0 + std::cos(reference.phaseAngleDeg * independent::kRadPerDeg)) / 2.0;
      QVERIFY(std::abs(*window.illuminatedFraction - fraction) < 0.001);
      // The libration angles are the lunar latitude and longitude of the point facing the
      // observer. With both at zero, Plato would lie about 52.2 degrees from it.
      const double distance =
          AngleBetweenDeg(kFeatureLatitude, kFeatureLongitude, reference.libration.latitudeDeg,
                          reference.libration.longitudeDeg);
      QVERIFY2(std::abs(*window.distanceFromSubObserverPointDeg - distance) < 0.05,
               QByteArray::number(*window.distanceFromSubObserverPointDeg - distance));
    }
  }

  // Each case breaks one rule and keeps the other inputs valid, so the refusal can have only that
  // cause. A refused plan must also carry no windows.
  void refusesWhatTheWindowsRefuse() {
    kestrune::ObservingThresholds thresholds;
    // One degree above the accepted range of 0 to 18 that the expected refusal reports along with
    // the value.
    thresholds.leastSunDepressionDeg = 19.0;
    const kestrune::GeodeticPlace observer = PlaceAt(52.23, 21.01);
    const kestrune::ObservingPlan badThresholds =
        kestrune::PlanFeatureNights(51.6, -9.4, observer, thresholds, 1798761600, 90);
    QVERIFY(badThresholds.windows.empty());
    QCOMPARE(kestrune_test::Described(badThresholds.refusal),
             kestrune_test::Described(kestrune::PlanRefusal(kestrune::ThresholdOutOfRange{
                 kestrune::Threshold::kLeastSunDepression, 19.0, 0.0, 18.0})));
    const kestrune::PlanRefusal outside = kestrune::PeriodOutsideSupportedYears{1900, 2100};
    // Begins inside the supported years but runs 80 days past their end. The whole plan is refused
    // rather than cut short at the limit.
    const kestrune::ObservingPlan beyond2100 =
        kestrune::PlanFeatureNights(51.6, -9.4, observer, kestrune::ObservingThresholds{},
                                    kestrune::kEndOfSupportedUnixSeconds - 10 * kDaySeconds, 90);
    QVERIFY(beyond2100.windows.empty());
    QCOMPARE(kestrune_test::Described(beyond2100.refusal), kestrune_test::Described(outside));
    const kestrune::ObservingPlan aDayPast2100 = kestrune::PlanFeatureNights(
        51.6, -9.4, observer, kestrune::ObservingThresholds{},
        kestrune::kEndOfSupportedUnixSeconds - kScannedDays * kDaySeconds, kScannedDays + 1);
    QVERIFY(aDayPast2100.windows.empty());
    QCOMPARE(kestrune_test::Described(aDayPast2100.refusal), kestrune_test::Described(outside));
  }
};

QTEST_APPLESS_MAIN(FeatureNightsTest)
#include "test_feature_nights.moc"
