/*
 * Cuts a long planning period into overlapping steps and later joins the steps' plans into one.
 * PlanSteps gives the pieces to compute one by one; JoinStepPlans gathers their windows, sorts
 * them by start and folds each into the last joined window when the two meet. The overlap can make
 * a window turn up twice, which the joining removes.
 */
#include "whentoobserve/SteppedPlan.h"

#include <algorithm>

namespace kestrune {

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;
// How far each step reaches into the next: longer than any night's window away from the poles.
constexpr int kOverlapDays = 1;

std::int64_t Length(const ObservingWindow& window) {
  return window.endUnixSeconds - window.startUnixSeconds;
}

}  // namespace

// For 30 days in steps of 10 the steps start at days 0, 10 and 20 and last 11, 11 and 10 days, the
// last cut at the period's end. stepDays must be above 0, or the loop would not advance.
std::vector<PlanStep> PlanSteps(std::int64_t fromUnixSeconds, int days, int stepDays) {
  std::vector<PlanStep> steps;
  for (int startDay = 0; startDay < days; startDay += stepDays) {
    steps.push_back({fromUnixSeconds + startDay * kSecondsPerDay,
                     std::min(stepDays + kOverlapDays, days - startDay)});
  }
  return steps;
}

ObservingPlan JoinStepPlans(std::span<const ObservingPlan> stepPlans) {
  ObservingPlan joined;
  std::vector<ObservingWindow> pieces;
  for (const ObservingPlan& plan : stepPlans) {
    if (plan.refusal) {
      joined.refusal = plan.refusal;
      return joined;
    }
    pieces.insert(pieces.end(), plan.windows.begin(), plan.windows.end());
  }
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const ObservingWindow& a, const ObservingWindow& b) {
                     return a.startUnixSeconds < b.startUnixSeconds;
                   });
  for (const ObservingWindow& piece : pieces) {
    if (joined.windows.empty() || piece.startUnixSeconds > joined.windows.back().endUnixSeconds) {
      joined.windows.push_back(piece);
      continue;
    }
    ObservingWindow& window = joined.windows.back();
    // Windows 100 to 200 and 150 to 400 become 100 to 400 with the remaining values of the second,
    // the longer; at equal lengths those of the earlier stay.
    ObservingWindow merged = Length(piece) > Length(window) ? piece : window;
    merged.startUnixSeconds = window.startUnixSeconds;
    merged.sunOverFeatureAtStartDeg = window.sunOverFeatureAtStartDeg;
    if (piece.endUnixSeconds > window.endUnixSeconds) {
      merged.endUnixSeconds = piece.endUnixSeconds;
      merged.sunOverFeatureAtEndDeg = piece.sunOverFeatureAtEndDeg;
    } else {
      merged.endUnixSeconds = window.endUnixSeconds;
      merged.sunOverFeatureAtEndDeg = window.sunOverFeatureAtEndDeg;
    }
    window = merged;
  }
  return joined;
}

}  // namespace kestrune
