#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "observingplans/ObservingWindows.h"

namespace kestrune {

// A plan of many days made in steps, so that a window can show how far it has come and drop a
// plan no longer wanted between two steps. Each step starts where the one before it started plus
// `stepDays` and reaches one day further than that (never beyond the period), so that every night
// whose window is shorter than a day lies whole within one step and keeps its values, computed at
// its own middle; a longer one (near the poles) is joined from its pieces.
struct PlanStep {
  std::int64_t fromUnixSeconds;
  int days;
};

// The steps of the period [from, from + days days), in time order; none for days < 1.
std::vector<PlanStep> PlanSteps(std::int64_t fromUnixSeconds, int days, int stepDays);

// The plan of the whole period from the plans of its steps, in the order of PlanSteps: the first
// refusal if any step was refused; else the windows of all steps in time order, those that
// overlap or touch (the same window found by two steps, or the pieces of a window cut at a step's
// end) joined into one: its start and the Sun's altitude there from the earliest piece, its end
// and the Sun's altitude there from the latest, its light and the Moon's columns from the longest
// piece. Linear in the number of windows after sorting them.
ObservingPlan JoinStepPlans(std::span<const ObservingPlan> stepPlans);

}  // namespace kestrune
