#include "geometry/DecimalText.h"

#include <charconv>

namespace kestrune {

namespace {

// Room for any double in fixed notation with a few decimals: 309 digits before the point.
constexpr int kTextCapacity = 400;

}  // namespace

std::string FixedDecimals(double value, int decimals) {
  char text[kTextCapacity];
  const auto result =
      std::to_chars(text, text + kTextCapacity, value, std::chars_format::fixed, decimals);
  return std::string(text, result.ptr);
}

std::string ShortestDecimal(double value) {
  char text[kTextCapacity];
  const auto result = std::to_chars(text, text + kTextCapacity, value);
  return std::string(text, result.ptr);
}

}  // namespace kestrune
