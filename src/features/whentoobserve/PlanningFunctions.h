#pragma once

#include <cstdint>
#include <functional>

#include "astronomy/ObserverPlace.h"
#include "observingplans/MoonMonth.h"
#include "observingplans/ObservingWindows.h"

namespace kestrune {

// The computations behind the planning windows, handed in so that the windows only show them:
// the program passes PlanFeatureNights (observingplans/FeatureNights.h) and MoonMonthAt
// (observingplans/MoonMonth.h). Both run on a thread of their own, never the interface's, so they
// must not touch widgets and must be safe to call from any thread.
using FeatureNightsPlanner = std::function<ObservingPlan(
    double featureLatitudeDeg, double featureLongitudeDeg, const GeodeticPlace& observer,
    const ObservingThresholds& thresholds, std::int64_t fromUnixSeconds, int days)>;
using MoonMonthPlanner =
    std::function<MoonMonth(const GeodeticPlace& observer, std::int64_t fromUnixSeconds, int days)>;

// How far ahead each window looks from the program's instant.
inline constexpr int kFeatureNightsDays = 90;
inline constexpr int kMoonMonthDays = 30;

}  // namespace kestrune
