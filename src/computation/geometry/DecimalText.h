#pragma once

#include <string>

namespace kestrune {

// Numbers written with a full stop whatever the locale (std::to_chars ignores it), for texts that
// other programs read back.

// The value with exactly `decimals` decimals, rounded to nearest from the double's exact value:
// FixedDecimals(2.345, 2) is "2.35" or "2.34" as the double nearest 2.345 lies above or below it.
std::string FixedDecimals(double value, int decimals);

// The shortest text that reads back as the same double: "2", "-5", "2.5", "0.1".
std::string ShortestDecimal(double value);

}  // namespace kestrune
