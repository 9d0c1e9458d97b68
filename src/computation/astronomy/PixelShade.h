#pragma once

#include <cmath>
#include <cstdint>

namespace kestrune {

// How a shade factor (astronomy/SunlightGeometry.h) darkens a pixel of a 32-bit RGB picture
// (0xAARRGGBB words, as QImage::Format_RGB32): red, green and blue are scaled by an integer
// multiplier in 1/256 steps, the factor rounded to the nearest step, and truncated; alpha is kept.
// Inline, as the shading loops call them for every pixel.

inline constexpr double kShadeMultiplierScale = 256.0;

inline std::uint32_t ShadeMultiplier(double factor) {
  return static_cast<std::uint32_t>(std::lround(factor * kShadeMultiplierScale));
}

// Scales red, green and blue of a 0xAARRGGBB word by multiplier / 256 (multiplier <= 256), red
// and blue together in one product.
inline std::uint32_t ScaledPixel(std::uint32_t pixel, std::uint32_t multiplier) {
  const std::uint32_t redBlue = (((pixel & 0x00ff00ffu) * multiplier) >> 8) & 0x00ff00ffu;
  const std::uint32_t green = (((pixel & 0x0000ff00u) * multiplier) >> 8) & 0x0000ff00u;
  return (pixel & 0xff000000u) | redBlue | green;
}

}  // namespace kestrune
