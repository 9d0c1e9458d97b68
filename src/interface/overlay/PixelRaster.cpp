#include "overlay/PixelRaster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kestrune {

EllipsePixels RasterizeEllipse(std::int32_t left, std::int32_t top, std::int32_t right,
                               std::int32_t bottom) {
  if (right < left) {
    std::swap(left, right);
  }
  if (bottom < top) {
    std::swap(top, bottom);
  }
  EllipsePixels pixels;
  if (right == left || bottom == top) {
    return pixels;
  }
  // Pixel centres are tested against the ellipse that touches the outer edges of the box's
  // pixels, so a 7 x 7 box gives a round 7-pixel disc with rows of 3, 5, 7, 7, 7, 5 and 3 pixels.
  const double centreX = (left + right - 1) / 2.0;
  const double centreY = (top + bottom - 1) / 2.0;
  const double radiusX = (right - left) / 2.0;
  const double radiusY = (bottom - top) / 2.0;
  const auto inside = [&](std::int32_t x, std::int32_t y) {
    const double u = (x - centreX) / radiusX;
    const double v = (y - centreY) / radiusY;
    return u * u + v * v <= 1.0;
  };
  for (std::int32_t y = top; y < bottom; ++y) {
    for (std::int32_t x = left; x < right; ++x) {
      if (!inside(x, y)) {
        continue;
      }
      const bool onEdge =
          !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
      (onEdge ? pixels.outline : pixels.interior).push_back({x, y});
    }
  }
  const auto angle = [&](const PixelPos& p) { return std::atan2(p.y - centreY, p.x - centreX); };
  std::stable_sort(pixels.outline.begin(), pixels.outline.end(),
                   [&](const PixelPos& a, const PixelPos& b) { return angle(a) < angle(b); });
  return pixels;
}

}  // namespace kestrune
