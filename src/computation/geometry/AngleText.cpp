#include "geometry/AngleText.h"

#include <cmath>

namespace kestrune {

namespace {

constexpr const char* kDegreeSign = "\u00B0";

bool IsNegative(double angleDeg) {
  return angleDeg < 0.0;
}  // false for a negative zero

const char* HemisphereSuffix(double angleDeg, AngleKind kind) {
  if (kind == AngleKind::Latitude) {
    return IsNegative(angleDeg) ? " S" : " N";
  }
  return IsNegative(angleDeg) ? " W" : " E";
}

}  // namespace

std::string FormatFixed3(double value) {
  // A double times 1000 needs at most 63 significant bits, so the product is exact in the
  // extended format and the rounding sees the true tie: 0.0625 * 1000 = 62.5 rounds up to 63.
  const auto thousandths = static_cast<unsigned long long>(
      std::round(std::fabs(static_cast<long double>(value) * 1000)));
  const unsigned long long whole = thousandths / 1000;
  const auto fraction = static_cast<unsigned>(thousandths % 1000);
  std::string text = IsNegative(value) ? "-" : "";
  text += std::to_string(whole);
  text += '.';
  text += static_cast<char>('0' + fraction / 100);
  text += static_cast<char>('0' + fraction / 10 % 10);
  text += static_cast<char>('0' + fraction % 10);
  return text;
}

std::string FormatDecimalAngle(double angleDeg, AngleKind kind) {
  return FormatFixed3(std::fabs(angleDeg)) + HemisphereSuffix(angleDeg, kind);
}

std::string FormatDmsAngle(double angleDeg, AngleKind kind) {
  std::int32_t degrees = 0;
  std::int32_t minutes = 0;
  std::int32_t seconds = 0;
  SplitDegrees(angleDeg, degrees, minutes, seconds);
  return std::to_string(std::abs(degrees)) + kDegreeSign + std::to_string(minutes) + "'" +
         std::to_string(seconds) + "\"" + HemisphereSuffix(angleDeg, kind);
}

void SplitDegrees(double angleDeg, std::int32_t& degrees, std::int32_t& minutes,
                  std::int32_t& seconds) {
  const double wholeDeg = std::trunc(angleDeg);
  // The difference is exact; the product is rounded to a double, as the seconds depend on it.
  const double fractionDeg = angleDeg - wholeDeg;
  const double minutesExact = (IsNegative(angleDeg) ? -fractionDeg : fractionDeg) * 60.0;
  const double wholeMinutes = std::trunc(minutesExact);
  // (minutes - whole minutes) * 60 is exact in the extended format, so truncation sees its true
  // value and never rounds 59.99999... up to a whole minute.
  const long double secondsExact = static_cast<long double>(minutesExact - wholeMinutes) * 60;
  minutes = static_cast<std::int32_t>(wholeMinutes);
  seconds = static_cast<std::int32_t>(std::trunc(secondsExact));
  degrees = static_cast<std::int32_t>(wholeDeg);
}

}  // namespace kestrune
