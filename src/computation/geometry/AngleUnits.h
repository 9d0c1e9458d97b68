#pragma once

#include <numbers>

namespace kestrune {

// Radians in one degree, for the trigonometry on angles that the program keeps in degrees.
inline constexpr double kRadPerDeg = std::numbers::pi / 180.0;

}  // namespace kestrune
