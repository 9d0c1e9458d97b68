/*
 * Finds a map's neighbour in a list ordered by size, and carries a pixel to another map by scaling
 * its centre on each axis separately.
 */
#include "zoom/ZoomSteps.h"

#include <array>
#include <cstdint>

namespace kestrune {

namespace {

constexpr std::array kMapsSmallestFirst{kMap1000x500, kMap2000x1000, kMap4000x2000};

// The cell of `toSize` that holds the centre of cell `index` of `fromSize`, the centre being at
// (2 index + 1) / 2 of a cell.
int CellHoldingCentre(int index, std::int32_t fromSize, std::int32_t toSize) {
  // Doubling the centre keeps the sum in whole numbers: index 3 of 1000 goes to 7 * 2000 / 2000 =
  // 7 of 2000, and back to 15 * 1000 / 4000 = 3.
  const std::int64_t twiceCentre = 2 * static_cast<std::int64_t>(index) + 1;
  return static_cast<int>(twiceCentre * toSize / (2 * static_cast<std::int64_t>(fromSize)));
}

}  // namespace

std::optional<MapFrame> NextMap(const MapFrame& shown, int direction) {
  for (std::size_t i = 0; i < kMapsSmallestFirst.size(); ++i) {
    if (kMapsSmallestFirst[i] == shown) {
      // Signed, so that a step down from index 0 gives -1 instead of wrapping round.
      const auto next = static_cast<std::ptrdiff_t>(i) + (direction > 0 ? 1 : -1);
      if (next < 0 || next >= static_cast<std::ptrdiff_t>(kMapsSmallestFirst.size())) {
        return std::nullopt;
      }
      return kMapsSmallestFirst[static_cast<std::size_t>(next)];
    }
  }
  return std::nullopt;
}

QPoint PixelOnOtherMap(QPoint pixel, const MapFrame& from, const MapFrame& to) {
  return {CellHoldingCentre(pixel.x(), from.MapWidth, to.MapWidth),
          CellHoldingCentre(pixel.y(), from.MapHeight, to.MapHeight)};
}

QString MapName(const MapFrame& map) {
  return QStringLiteral("%1 × %2").arg(map.MapWidth).arg(map.MapHeight);
}

}  // namespace kestrune
