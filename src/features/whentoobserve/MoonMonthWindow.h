#pragma once

#include <cstdint>
#include <optional>

#include "observingplans/MoonMonth.h"
#include "whentoobserve/PlanningFunctions.h"
#include "whentoobserve/PlanningWindow.h"

namespace kestrune {

// "The Moon this month": the 30 local days from the program's instant at the observer's place,
// one row a day: the date, moonrise, transit and moonset in local time ("—" with the reason on a
// day without one), the illuminated fraction at local noon, and the principal phase that falls on
// the day with its time.
class MoonMonthWindow : public PlanningWindow {
  Q_OBJECT

 public:
  MoonMonthWindow(MoonMonthPlanner planner, QWidget* parent);

  // Shows the window, planning from the instant for the place (or offering the place dialog
  // without one).
  void Open(const std::optional<GeodeticPlace>& observer, std::int64_t fromUnixSeconds,
            Language language);

  const MoonMonth& CurrentMonth() const { return month_; }

 protected:
  void StartPlanning(const GeodeticPlace& observer) override;
  void ClearPlan() override;
  void ShowTexts() override;

 private:
  void FillTable();

  MoonMonthPlanner planner_;
  MoonMonth month_;
  bool planned_ = false;
};

}  // namespace kestrune
