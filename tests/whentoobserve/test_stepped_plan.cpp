// A plan made in steps and joined is the plan of the whole period: windows inside one step, across
// a step's end, longer than a step's overlap, at the period's ends, found twice in an overlap.

#include <QTest>
#include <algorithm>
#include <vector>

#include "support/PlanRefusalDescription.h"
#include "whentoobserve/SteppedPlan.h"

using kestrune::ObservingPlan;
using kestrune::ObservingWindow;
using kestrune::PlanStep;

Q_DECLARE_METATYPE(std::vector<ObservingWindow>)

namespace {

constexpr std::int64_t kDay = 86'400;
constexpr std::int64_t kFrom = 1'800'000'000;

// A window whose values tell it apart: the Sun's altitude over the feature grows a degree an hour
// from its start, and the Moon's columns are its own.
ObservingWindow Window(std::int64_t start, std::int64_t end, double moonDeg) {
  ObservingWindow window;
  window.startUnixSeconds = start;
  window.endUnixSeconds = end;
  window.sunOverFeatureAtStartDeg = 2.0;
  window.sunOverFeatureAtEndDeg = 2.0 + static_cast<double>(end - start) / 3600.0;
  window.moonAltitudeDeg = moonDeg;
  window.illuminatedFraction = moonDeg / 100.0;
  window.distanceFromSubObserverPointDeg = moonDeg / 2.0;
  return window;
}

// What a planner gives for a period: the true windows within it, cut at its ends with the Sun's
// altitude at the cut, and the Moon's columns kept (a cut window's are those of its piece).
ObservingPlan Within(const std::vector<ObservingWindow>& truth, std::int64_t from, int days) {
  const std::int64_t until = from + days * kDay;
  ObservingPlan plan;
  for (const ObservingWindow& window : truth) {
    if (window.endUnixSeconds > from && window.startUnixSeconds < until) {
      const std::int64_t start = std::max(window.startUnixSeconds, from);
      const std::int64_t end = std::min(window.endUnixSeconds, until);
      ObservingWindow piece = window;
      piece.startUnixSeconds = start;
      piece.endUnixSeconds = end;
      piece.sunOverFeatureAtStartDeg =
          2.0 + static_cast<double>(start - window.startUnixSeconds) / 3600.0;
      piece.sunOverFeatureAtEndDeg =
          2.0 + static_cast<double>(end - window.startUnixSeconds) / 3600.0;
      if (start != window.startUnixSeconds || end != window.endUnixSeconds) {
        piece.moonAltitudeDeg = -1.0;  // a piece's own middle, not the window's
      }
      plan.windows.push_back(piece);
    }
  }
  return plan;
}

}  // namespace

class SteppedPlanTest : public QObject {
  Q_OBJECT

 private slots:
  void stepsCoverThePeriodWithADayOfOverlap() {
    const std::vector<PlanStep> steps = kestrune::PlanSteps(kFrom, 25, 10);
    QCOMPARE(steps.size(), std::size_t{3});
    QCOMPARE(steps[0].fromUnixSeconds, kFrom);
    QCOMPARE(steps[0].days, 11);
    QCOMPARE(steps[1].fromUnixSeconds, kFrom + 10 * kDay);
    QCOMPARE(steps[1].days, 11);
    QCOMPARE(steps[2].fromUnixSeconds, kFrom + 20 * kDay);
    QCOMPARE(steps[2].days, 5);
    QCOMPARE(kestrune::PlanSteps(kFrom, 1, 10).size(), std::size_t{1});
    QCOMPARE(kestrune::PlanSteps(kFrom, 1, 10)[0].days, 1);
    QVERIFY(kestrune::PlanSteps(kFrom, 0, 10).empty());
  }

  void joinedStepsAreTheWholePlan_data() {
    QTest::addColumn<std::vector<ObservingWindow>>("truth");
    QTest::newRow("nights inside steps")
        << std::vector{Window(kFrom + 2 * kDay, kFrom + 2 * kDay + 7200, 30.0),
                       Window(kFrom + 15 * kDay, kFrom + 15 * kDay + 9000, 40.0)};
    QTest::newRow("a night across a step's end")
        << std::vector{Window(kFrom + 10 * kDay - 3600, kFrom + 10 * kDay + 5400, 35.0)};
    QTest::newRow("a night just before a step's end, another just after")
        << std::vector{Window(kFrom + 10 * kDay - 7200, kFrom + 10 * kDay - 60, 20.0),
                       Window(kFrom + 10 * kDay + 60, kFrom + 10 * kDay + 3600, 25.0)};
    QTest::newRow("a polar window of three days across a step's end")
        << std::vector{Window(kFrom + 9 * kDay, kFrom + 12 * kDay, 50.0)};
    QTest::newRow("windows open at the period's ends")
        << std::vector{Window(kFrom - 3600, kFrom + 3600, 10.0),
                       Window(kFrom + 25 * kDay - 3600, kFrom + 25 * kDay + 3600, 12.0)};
    QTest::newRow("no window") << std::vector<ObservingWindow>{};
  }
  void joinedStepsAreTheWholePlan() {
    QFETCH(std::vector<ObservingWindow>, truth);
    std::vector<ObservingPlan> stepPlans;
    for (const PlanStep& step : kestrune::PlanSteps(kFrom, 25, 10)) {
      stepPlans.push_back(Within(truth, step.fromUnixSeconds, step.days));
    }
    const ObservingPlan joined = kestrune::JoinStepPlans(stepPlans);
    const ObservingPlan whole = Within(truth, kFrom, 25);
    QVERIFY(!joined.refusal);
    QCOMPARE(joined.windows.size(), whole.windows.size());
    for (std::size_t i = 0; i < whole.windows.size(); ++i) {
      const ObservingWindow& got = joined.windows[i];
      const ObservingWindow& expected = whole.windows[i];
      QCOMPARE(got.startUnixSeconds, expected.startUnixSeconds);
      QCOMPARE(got.endUnixSeconds, expected.endUnixSeconds);
      QCOMPARE(got.sunOverFeatureAtStartDeg, expected.sunOverFeatureAtStartDeg);
      QCOMPARE(got.sunOverFeatureAtEndDeg, expected.sunOverFeatureAtEndDeg);
      // A night shorter than a day comes whole from one step, with its own Moon's columns.
      if (expected.endUnixSeconds - expected.startUnixSeconds < kDay) {
        QCOMPARE(got.moonAltitudeDeg, expected.moonAltitudeDeg);
        QCOMPARE(got.illuminatedFraction, expected.illuminatedFraction);
        QCOMPARE(got.distanceFromSubObserverPointDeg, expected.distanceFromSubObserverPointDeg);
      }
    }
  }

  void aRefusedStepRefusesThePlan() {
    std::vector<ObservingPlan> stepPlans(3);
    stepPlans[0].windows.push_back(Window(kFrom, kFrom + 3600, 20.0));
    stepPlans[2].refusal = kestrune::PeriodOutsideSupportedYears{1900, 2100};
    const ObservingPlan joined = kestrune::JoinStepPlans(stepPlans);
    QCOMPARE(kestrune_test::Described(joined.refusal),
             kestrune_test::Described(stepPlans[2].refusal));
    QVERIFY(joined.windows.empty());
  }
};

QTEST_APPLESS_MAIN(SteppedPlanTest)
#include "test_stepped_plan.moc"
