// The observing windows against a scan of the three altitudes minute by minute: on smooth
// stand-ins for all three, and on the real Sun over a feature with stand-ins for the Moon and the
// Sun over the observer; the morning or evening light of each window; and the refusal of
// thresholds, lengths and periods out of range.

#include <QTest>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "astronomy/TimeScales.h"
#include "observingplans/ObservingWindows.h"
#include "support/PlanRefusalDescription.h"

using kestrune::AltitudeCurve;
using kestrune::DaysOutOfRange;
using kestrune::HighestSunNotAboveLowest;
using kestrune::ObservingThresholds;
using kestrune::PeriodOutsideSupportedYears;
using kestrune::PlanAltitude;
using kestrune::PlanRefusal;
using kestrune::Threshold;
using kestrune::ThresholdOutOfRange;
using kestrune::UnsteppableCurve;
using kestrune_test::Described;

Q_DECLARE_METATYPE(ObservingThresholds)
using PlanRefusalCell = kestrune_test::RefusalCell<PlanRefusal>;
Q_DECLARE_METATYPE(PlanRefusalCell)

namespace {

constexpr std::int64_t kMinuteSeconds = 60;
constexpr std::int64_t kHourSeconds = 3600;
constexpr std::int64_t kDaySeconds = 86400;
// The scan's minute plus the search's 30-second bracket.
constexpr std::int64_t kEndToleranceSeconds = 90;
// Windows this short may be seen by one method and not the other: the scan misses some under a
// minute, the search some under its minimum step.
constexpr std::int64_t kNegligibleWindowSeconds = 3 * kMinuteSeconds;
// 2027-01-01T00:00:00Z.
constexpr std::int64_t kStart = 1798761600;
constexpr double kSynodicMonthSeconds = 29.530589 * kDaySeconds;
constexpr double kLunarDaySeconds = 24.8412 * kHourSeconds;  // moonrise to moonrise

// mean + amplitude sin(2 pi (t - kStart) / period + phase), with its steepest slope as the bound.
struct Sinusoid {
  double meanDeg;
  double amplitudeDeg;
  double periodSeconds;
  double phaseRad;

  double At(std::int64_t instant) const {
    return meanDeg + amplitudeDeg * std::sin(Angle(instant));
  }
  bool Rising(std::int64_t instant) const { return std::cos(Angle(instant)) > 0.0; }
  AltitudeCurve Curve() const {
    const Sinusoid copy = *this;
    return AltitudeCurve{
        [copy](std::int64_t instant) { return copy.At(instant); },
        std::abs(amplitudeDeg) * 2.0 * std::numbers::pi / periodSeconds * kHourSeconds};
  }
  double Angle(std::int64_t instant) const {
    return 2.0 * std::numbers::pi * static_cast<double>(instant - kStart) / periodSeconds +
           phaseRad;
  }
};

// A Moon that rises and sets once a lunar day, and a Sun once a solar day, both passing 40 to 50
// degrees above an observer and as far below.
const Sinusoid kMoonAtObserver{5.0, 45.0, kLunarDaySeconds, 0.3};
const Sinusoid kSunAtObserver{-5.0, 50.0, 24.0 * kHourSeconds, -1.1};

struct Window {
  std::int64_t start;
  std::int64_t end;
};

bool ThresholdsMet(const kestrune::ObservingAltitudes& altitudes,
                   const ObservingThresholds& thresholds, std::int64_t instant) {
  const double sunOverFeature = altitudes.sunOverFeature.altitudeDeg(instant);
  return sunOverFeature >= thresholds.lowestSunOverFeatureDeg &&
         sunOverFeature <= thresholds.highestSunOverFeatureDeg &&
         altitudes.moonAtObserver.altitudeDeg(instant) >= thresholds.lowestMoonAltitudeDeg &&
         altitudes.sunAtObserver.altitudeDeg(instant) <= -thresholds.leastSunDepressionDeg;
}

// Every minute of the period tested on its own; a window runs from its first minute to the first
// minute after it that fails, or to the period's end.
std::vector<Window> ScanMinuteByMinute(const kestrune::ObservingAltitudes& altitudes,
                                       const ObservingThresholds& thresholds, std::int64_t from,
                                       std::int64_t until) {
  std::vector<Window> windows;
  bool open = false;
  for (std::int64_t t = from; t < until; t += kMinuteSeconds) {
    const bool met = ThresholdsMet(altitudes, thresholds, t);
    if (met && !open) {
      windows.push_back({t, until});
    } else if (!met && open) {
      windows.back().end = t;
    }
    open = met;
  }
  return windows;
}

std::vector<Window> WithoutNegligible(const std::vector<Window>& windows) {
  std::vector<Window> kept;
  for (const Window& window : windows) {
    if (window.end - window.start >= kNegligibleWindowSeconds) {
      kept.push_back(window);
    }
  }
  return kept;
}

QByteArray Listing(const std::vector<Window>& windows) {
  QByteArray text;
  for (const Window& window : windows) {
    text += QByteArray::number(static_cast<qint64>(window.start - kStart)) + ".." +
            QByteArray::number(static_cast<qint64>(window.end - kStart)) + " ";
  }
  return text;
}

// The plan's windows are the scan's, each end within the tolerance.
void CompareWithScan(const kestrune::ObservingAltitudes& altitudes,
                     const ObservingThresholds& thresholds, int days, bool windowsExpected) {
  const kestrune::ObservingPlan plan =
      kestrune::FindObservingWindows(altitudes, thresholds, kStart, days);
  QVERIFY2(!plan.refusal, qPrintable(Described(plan.refusal)));
  std::vector<Window> found;
  for (const kestrune::ObservingWindow& window : plan.windows) {
    QVERIFY(window.startUnixSeconds < window.endUnixSeconds);
    found.push_back({window.startUnixSeconds, window.endUnixSeconds});
  }
  const std::vector<Window> scanned = WithoutNegligible(
      ScanMinuteByMinute(altitudes, thresholds, kStart, kStart + days * kDaySeconds));
  found = WithoutNegligible(found);
  QCOMPARE(!scanned.empty(), windowsExpected);
  const QByteArray both = "search: " + Listing(found) + "\nscan: " + Listing(scanned);
  QVERIFY2(found.size() == scanned.size(), both.constData());
  for (std::size_t i = 0; i < found.size(); ++i) {
    QVERIFY2(std::llabs(found[i].start - scanned[i].start) <= kEndToleranceSeconds,
             both.constData());
    QVERIFY2(std::llabs(found[i].end - scanned[i].end) <= kEndToleranceSeconds, both.constData());
  }
}

}  // namespace

class ObservingWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void smoothStandIns_data() {
    QTest::addColumn<double>("featureMean");
    QTest::addColumn<double>("featureAmplitude");
    QTest::addColumn<double>("featurePhase");
    QTest::addColumn<double>("moonMean");
    QTest::addColumn<ObservingThresholds>("thresholds");
    QTest::addColumn<bool>("windowsExpected");
    const ObservingThresholds usual;
    QTest::newRow("usual thresholds") << 0.0 << 85.0 << 0.0 << 5.0 << usual << true;
    QTest::newRow("period starts in a window")
        << 0.0 << 85.0 << 0.1 << 5.0 << ObservingThresholds{-5.0, 60.0, -5.0, 0.0} << true;
    QTest::newRow("widest thresholds")
        << 0.0 << 85.0 << 2.0 << 5.0 << ObservingThresholds{-5.0, 60.0, -5.0, 0.0} << true;
    QTest::newRow("narrowest dark sky, high Moon")
        << 0.0 << 85.0 << 4.0 << 20.0 << ObservingThresholds{2.0, 20.0, 60.0, 18.0} << true;
    // Near a pole the Sun stays low over the feature all month: the observer's sky decides.
    QTest::newRow("polar feature, always low Sun") << 8.0 << 3.0 << 1.0 << 5.0 << usual << true;
    QTest::newRow("Moon never high enough") << 0.0 << 85.0 << 0.0 << -40.0 << usual << false;
    QTest::newRow("Sun over the feature never in range")
        << 40.0 << 10.0 << 0.0 << 5.0 << usual << false;
  }
  void smoothStandIns() {
    QFETCH(double, featureMean);
    QFETCH(double, featureAmplitude);
    QFETCH(double, featurePhase);
    QFETCH(double, moonMean);
    QFETCH(ObservingThresholds, thresholds);
    QFETCH(bool, windowsExpected);
    const Sinusoid feature{featureMean, featureAmplitude, kSynodicMonthSeconds, featurePhase};
    const Sinusoid moon{moonMean, kMoonAtObserver.amplitudeDeg, kMoonAtObserver.periodSeconds,
                        kMoonAtObserver.phaseRad};
    CompareWithScan({feature.Curve(), moon.Curve(), kSunAtObserver.Curve()}, thresholds, 90,
                    windowsExpected);
  }

  // The real Sun over a feature, which the scan evaluates 130,000 times for 90 days.
  void realSunOverFeature_data() {
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("windowsExpected");
    QTest::newRow("Copernicus") << 9.62 << -20.08 << 90 << true;
    // Near the pole the Sun grazes the horizon all month, a few degrees up at most.
    QTest::newRow("Amundsen, near the south pole") << -84.44 << 82.91 << 45 << true;
    // At the pole itself it never climbs 2 degrees.
    QTest::newRow("Shackleton, at the south pole") << -89.67 << 129.78 << 30 << false;
  }
  void realSunOverFeature() {
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(int, days);
    QFETCH(bool, windowsExpected);
    CompareWithScan({kestrune::SunOverFeatureCurve(latitude, longitude), kMoonAtObserver.Curve(),
                     kSunAtObserver.Curve()},
                    ObservingThresholds{}, days, windowsExpected);
  }

  // A window under a rising Sun shows the feature near the morning terminator; the slots for the
  // Moon seen from the Earth are left to the caller.
  void morningAndEveningLight() {
    const Sinusoid feature{0.0, 85.0, kSynodicMonthSeconds, 0.0};
    const kestrune::ObservingPlan plan = kestrune::FindObservingWindows(
        {feature.Curve(), kMoonAtObserver.Curve(), kSunAtObserver.Curve()}, ObservingThresholds{},
        kStart, 90);
    QVERIFY(!plan.refusal);
    int morning = 0;
    int evening = 0;
    for (const kestrune::ObservingWindow& window : plan.windows) {
      const std::int64_t middle =
          window.startUnixSeconds + (window.endUnixSeconds - window.startUnixSeconds) / 2;
      const bool rising = feature.Rising(middle);
      QCOMPARE(window.light == kestrune::FeatureLight::kMorning, rising);
      (rising ? morning : evening) += 1;
      QVERIFY(std::abs(window.sunOverFeatureAtStartDeg - feature.At(window.startUnixSeconds)) <
              1e-9);
      QVERIFY(std::abs(window.sunOverFeatureAtEndDeg - feature.At(window.endUnixSeconds)) < 1e-9);
      QVERIFY(!window.moonAltitudeDeg && !window.illuminatedFraction &&
              !window.distanceFromSubObserverPointDeg);
    }
    QVERIFY(morning > 0 && evening > 0);
  }

  void refusals_data() {
    QTest::addColumn<ObservingThresholds>("thresholds");
    QTest::addColumn<int>("days");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<PlanRefusalCell>("refusal");  // nullopt: accepted
    const qint64 from = kStart;
    const PlanRefusalCell accepted;
    QTest::newRow("usual") << ObservingThresholds{} << 90 << from << accepted;
    QTest::newRow("every threshold at its lowest")
        << ObservingThresholds{-5.0, -4.5, -5.0, 0.0} << 1 << from << accepted;
    QTest::newRow("every threshold at its highest")
        << ObservingThresholds{59.0, 60.0, 90.0, 18.0} << 366 << from << accepted;
    QTest::newRow("Sun over the feature too low")
        << ObservingThresholds{-5.5, 20.0, 15.0, 6.0} << 90 << from
        << PlanRefusalCell{ThresholdOutOfRange{Threshold::kLowestSunOverFeature, -5.5, -5.0, 60.0}};
    QTest::newRow("Sun over the feature too high")
        << ObservingThresholds{2.0, 61.0, 15.0, 6.0} << 90 << from
        << PlanRefusalCell{
               ThresholdOutOfRange{Threshold::kHighestSunOverFeature, 61.0, -5.0, 60.0}};
    QTest::newRow("lowest above highest") << ObservingThresholds{20.0, 2.0, 15.0, 6.0} << 90 << from
                                          << PlanRefusalCell{HighestSunNotAboveLowest{20.0, 2.0}};
    QTest::newRow("lowest equal to highest")
        << ObservingThresholds{10.0, 10.0, 15.0, 6.0} << 90 << from
        << PlanRefusalCell{HighestSunNotAboveLowest{10.0, 10.0}};
    QTest::newRow("not a number") << ObservingThresholds{2.0, 20.0, std::nan(""), 6.0} << 90 << from
                                  << PlanRefusalCell{ThresholdOutOfRange{
                                         Threshold::kLowestMoonAltitude, std::nan(""), -5.0, 90.0}};
    QTest::newRow("Moon beyond the zenith")
        << ObservingThresholds{2.0, 20.0, 90.5, 6.0} << 90 << from
        << PlanRefusalCell{ThresholdOutOfRange{Threshold::kLowestMoonAltitude, 90.5, -5.0, 90.0}};
    QTest::newRow("Sun above the horizon")
        << ObservingThresholds{2.0, 20.0, 15.0, -1.0} << 90 << from
        << PlanRefusalCell{ThresholdOutOfRange{Threshold::kLeastSunDepression, -1.0, 0.0, 18.0}};
    QTest::newRow("Sun deeper than astronomical twilight")
        << ObservingThresholds{2.0, 20.0, 15.0, 18.25} << 90 << from
        << PlanRefusalCell{ThresholdOutOfRange{Threshold::kLeastSunDepression, 18.25, 0.0, 18.0}};
    QTest::newRow("no days") << ObservingThresholds{} << 0 << from
                             << PlanRefusalCell{DaysOutOfRange{0, 1, 366}};
    QTest::newRow("more than a year")
        << ObservingThresholds{} << 367 << from << PlanRefusalCell{DaysOutOfRange{367, 1, 366}};
    const PlanRefusalCell outside{PeriodOutsideSupportedYears{1900, 2100}};
    // 2100-12-01 and 1899-12-31.
    QTest::newRow("into 2101") << ObservingThresholds{} << 90 << qint64{4131388800} << outside;
    QTest::newRow("from 1899") << ObservingThresholds{} << 2 << qint64{-2209075200} << outside;
    // The last 90 days of the supported range, 2100-10-03 to the end of 2100-12-31; a day more
    // reaches into 2101.
    const qint64 lastNinetyDays = kestrune::kEndOfSupportedUnixSeconds - 90 * kDaySeconds;
    QTest::newRow("to the end of 2100")
        << ObservingThresholds{} << 90 << lastNinetyDays << accepted;
    QTest::newRow("a day past 2100") << ObservingThresholds{} << 91 << lastNinetyDays << outside;
  }
  void refusals() {
    QFETCH(ObservingThresholds, thresholds);
    QFETCH(int, days);
    QFETCH(qint64, from);
    QFETCH(PlanRefusalCell, refusal);
    const kestrune::ObservingPlan plan = kestrune::FindObservingWindows(
        {kMoonAtObserver.Curve(), kMoonAtObserver.Curve(), kSunAtObserver.Curve()}, thresholds,
        from, days);
    QCOMPARE(Described(plan.refusal), Described(refusal.value));
    if (refusal.value) {
      QVERIFY(plan.windows.empty());
    }
  }

  // A curve the search cannot step along is refused, not searched with steps of a year.
  void curvesWithoutRateOrFunction() {
    AltitudeCurve noRate = kMoonAtObserver.Curve();
    noRate.maxRateDegPerHour = 0.0;
    const kestrune::ObservingPlan withoutRate = kestrune::FindObservingWindows(
        {kMoonAtObserver.Curve(), noRate, kSunAtObserver.Curve()}, {}, kStart, 90);
    QCOMPARE(Described(withoutRate.refusal),
             Described(PlanRefusal(UnsteppableCurve{PlanAltitude::kMoonAtObserver})));
    const kestrune::ObservingPlan withoutFunction = kestrune::FindObservingWindows(
        {kMoonAtObserver.Curve(), kMoonAtObserver.Curve(), AltitudeCurve{{}, 15.0}}, {}, kStart,
        90);
    QCOMPARE(Described(withoutFunction.refusal),
             Described(PlanRefusal(UnsteppableCurve{PlanAltitude::kSunAtObserver})));
  }
};

QTEST_APPLESS_MAIN(ObservingWindowsTest)
#include "test_observing_windows.moc"
