#pragma once

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace kestrune {

struct PixelPos {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const PixelPos&, const PixelPos&) = default;
};

// Visits the pixels of the straight line from `from` to `to` in drawing order, both ends
// included (Bresenham: one pixel per step along the major axis).
template <typename Visit>
void ForEachLinePixel(PixelPos from, PixelPos to, Visit visit) {
  const std::int64_t dx = std::llabs(std::int64_t{to.x} - from.x);
  const std::int64_t dy = -std::llabs(std::int64_t{to.y} - from.y);
  const std::int32_t stepX = from.x < to.x ? 1 : -1;
  const std::int32_t stepY = from.y < to.y ? 1 : -1;
  std::int64_t error = dx + dy;
  PixelPos at = from;
  for (;;) {
    visit(at);
    if (at == to) {
      return;
    }
    const std::int64_t doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      at.x += stepX;
    }
    if (doubled <= dx) {
      error += dx;
      at.y += stepY;
    }
  }
}

// The pixels of the ellipse inscribed in the box from (left, top) to (right, bottom), the right
// column and bottom row excluded. The outline is the one-pixel ring of the ellipse, ordered around
// its centre so that a dotted pen can be laid along it; the interior is everything inside it.
struct EllipsePixels {
  std::vector<PixelPos> outline;
  std::vector<PixelPos> interior;
};
EllipsePixels RasterizeEllipse(std::int32_t left, std::int32_t top, std::int32_t right,
                               std::int32_t bottom);

}  // namespace kestrune
