#pragma once

#include <cstdint>
#include <string>

namespace kestrune {

// Which hemisphere letters an angle takes: N/S for a latitude, E/W for a longitude.
enum class AngleKind { Latitude, Longitude };

// Fixed point with exactly three decimals and a full stop, whatever the locale; an exact half in
// the fourth decimal is rounded away from zero (0.0625 gives "0.063"). Negative values carry a
// leading minus sign.
std::string FormatFixed3(double value);

// "12.500 E", "12.125 S": the magnitude with three decimals, a blank and the hemisphere letter.
// The letter follows the sign of the angle itself; a negative zero counts as zero (N or E).
std::string FormatDecimalAngle(double angleDeg, AngleKind kind);

// "12°30'0\" E": whole degrees, minutes and seconds of the magnitude (all truncated, no leading
// zeros), then a blank and the hemisphere letter. The text is UTF-8.
std::string FormatDmsAngle(double angleDeg, AngleKind kind);

// Splits an angle into whole degrees (truncated toward zero, carrying the sign) and the whole
// minutes and seconds of its fractional part (magnitudes, truncated). The seconds come from the
// minutes held as a double, so an angle whose double lies just below a whole second shows one
// second less: the double nearest -89.91 gives -89, 54, 35.
void SplitDegrees(double angleDeg, std::int32_t& degrees, std::int32_t& minutes,
                  std::int32_t& seconds);

}  // namespace kestrune
