#pragma once

#include <QString>
#include <optional>
#include <variant>

#include "observingplans/PlanRefusal.h"

namespace kestrune_test {

// A refusal of the planner in the tests' own notation, every field written out (a degree value to
// all 17 digits, NaN as "nan"), for QCOMPARE to compare and to print.
inline QString Degrees(double valueDeg) {
  return QString::number(valueDeg, 'g', 17);
}

inline QString Describe(const kestrune::ThresholdOutOfRange& error) {
  return QStringLiteral("threshold %1 at %2 outside %3 to %4")
      .arg(static_cast<int>(error.threshold))
      .arg(Degrees(error.valueDeg), Degrees(error.lowestAllowedDeg),
           Degrees(error.highestAllowedDeg));
}
inline QString Describe(const kestrune::HighestSunNotAboveLowest& error) {
  return QStringLiteral("highest Sun %1 not above lowest %2")
      .arg(Degrees(error.highestDeg), Degrees(error.lowestDeg));
}
inline QString Describe(const kestrune::DaysOutOfRange& error) {
  return QStringLiteral("%1 days outside %2 to %3")
      .arg(error.days)
      .arg(error.shortestDays)
      .arg(error.longestDays);
}
inline QString Describe(const kestrune::PeriodOutsideSupportedYears& error) {
  return QStringLiteral("period outside the years %1 to %2")
      .arg(error.firstYear)
      .arg(error.lastYear);
}
inline QString Describe(const kestrune::UnsteppableCurve& error) {
  return QStringLiteral("unsteppable curve %1").arg(static_cast<int>(error.altitude));
}

template <typename... Alternatives>
QString Described(const std::variant<Alternatives...>& refusal) {
  return std::visit([](const auto& alternative) { return Describe(alternative); }, refusal);
}

// "accepted" for no refusal.
template <typename Refusal>
QString Described(const std::optional<Refusal>& refusal) {
  return refusal ? Described(*refusal) : QStringLiteral("accepted");
}

// A refusal, or none, as a cell of a Qt Test table. Qt's meta-types would compare a bare
// std::optional or std::variant, whose alternatives have no comparison (a NaN value would make
// one lie): Described compares them.
template <typename Refusal>
struct RefusalCell {
  std::optional<Refusal> value;
};

}  // namespace kestrune_test
