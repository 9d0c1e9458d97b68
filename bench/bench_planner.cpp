// Speed of the observing planner: the windows of one feature over 90 days with the real Sun over
// the feature and cheap stand-ins for the Moon's and the Sun's altitude over the observer, with
// the number of altitude evaluations a plan needs; the whole plan at an observer's place, with the
// Moon's and the Sun's real altitudes there; the Moon over 30 local days; and the next sunrise at
// a place on the Moon.
//
//   build/bench/bench_planner

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <variant>

#include "astronomy/LightAtPlace.h"
#include "observingplans/FeatureNights.h"
#include "observingplans/MoonMonth.h"
#include "observingplans/ObservingWindows.h"

namespace {

// 2027-01-01T00:00:00Z.
constexpr std::int64_t kStart = 1798761600;
constexpr int kPlanDays = 90;

struct Feature {
  double latitudeDeg;
  double longitudeDeg;
};
// Copernicus, Tycho, Plato and Amundsen (near the south pole, where the Sun stays low all month).
constexpr Feature kFeatures[] = {{9.62, -20.08}, {-43.3, -11.2}, {51.6, -9.4}, {-84.44, 82.91}};

// An altitude rising and setting once per period between mean - 45 and mean + 45 degrees, at the
// rate bound the planner assumes for the real ones.
kestrune::AltitudeCurve StandIn(double meanDeg, double periodHours, double phaseRad,
                                std::int64_t& evaluations) {
  return kestrune::AltitudeCurve{
      [=, &evaluations](std::int64_t instant) {
        ++evaluations;
        return meanDeg +
               45.0 * std::sin(2.0 * std::numbers::pi * static_cast<double>(instant - kStart) /
                                   (periodHours * 3600.0) +
                               phaseRad);
      },
      kestrune::kObserverAltitudeMaxRateDegPerHour};
}

void PlanNinetyDays(benchmark::State& state) {
  const Feature feature = kFeatures[state.range(0)];
  std::int64_t featureEvaluations = 0;
  std::int64_t moonEvaluations = 0;
  std::int64_t sunEvaluations = 0;
  const kestrune::AltitudeCurve sunOverFeature =
      kestrune::SunOverFeatureCurve(feature.latitudeDeg, feature.longitudeDeg);
  const kestrune::ObservingAltitudes altitudes{{[&](std::int64_t instant) {
                                                  ++featureEvaluations;
                                                  return sunOverFeature.altitudeDeg(instant);
                                                },
                                                sunOverFeature.maxRateDegPerHour},
                                               StandIn(5.0, 24.8412, 0.3, moonEvaluations),
                                               StandIn(-5.0, 24.0, -1.1, sunEvaluations)};
  std::size_t windows = 0;
  for (auto _ : state) {
    const kestrune::ObservingPlan plan = kestrune::FindObservingWindows(
        altitudes, kestrune::ObservingThresholds{}, kStart, kPlanDays);
    windows = plan.windows.size();
    benchmark::DoNotOptimize(plan);
  }
  const double plans = static_cast<double>(state.iterations());
  state.counters["windows"] = static_cast<double>(windows);
  state.counters["feature_evals"] = static_cast<double>(featureEvaluations) / plans;
  state.counters["moon_evals"] = static_cast<double>(moonEvaluations) / plans;
  state.counters["sun_evals"] = static_cast<double>(sunEvaluations) / plans;
}
BENCHMARK(PlanNinetyDays)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The plan the user asks for: one feature over 90 days from Warsaw, every altitude real.
void PlanFeatureNightsNinetyDays(benchmark::State& state) {
  const Feature feature = kFeatures[state.range(0)];
  const kestrune::GeodeticPlace warsaw =
      std::get<kestrune::GeodeticPlace>(kestrune::GeodeticPlace::Make(52.23, 21.01, 100.0));
  std::size_t windows = 0;
  for (auto _ : state) {
    const kestrune::ObservingPlan plan =
        kestrune::PlanFeatureNights(feature.latitudeDeg, feature.longitudeDeg, warsaw,
                                    kestrune::ObservingThresholds{}, kStart, kPlanDays);
    windows = plan.windows.size();
    benchmark::DoNotOptimize(plan);
  }
  state.counters["windows"] = static_cast<double>(windows);
}
BENCHMARK(PlanFeatureNightsNinetyDays)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The Moon's table of 30 local days at Warsaw, in the time zone of the process.
void MoonMonthThirtyDays(benchmark::State& state) {
  const kestrune::GeodeticPlace warsaw =
      std::get<kestrune::GeodeticPlace>(kestrune::GeodeticPlace::Make(52.23, 21.01, 100.0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(kestrune::MoonMonthAt(warsaw, kStart, 30));
  }
}
BENCHMARK(MoonMonthThirtyDays)->Unit(benchmark::kMillisecond);

// The next sunrise from instants spread over a month, at Copernicus (0) and Amundsen (1).
void NextSunrise(benchmark::State& state) {
  const Feature feature = kFeatures[state.range(0) == 0 ? 0 : 3];
  std::int64_t instant = kStart;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        kestrune::NextSunrise(feature.latitudeDeg, feature.longitudeDeg, instant));
    instant += 86400 + 3607;
  }
}
BENCHMARK(NextSunrise)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
