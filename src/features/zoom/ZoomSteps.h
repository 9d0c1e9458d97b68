#pragma once

#include <QPoint>
#include <QString>
#include <optional>

#include "geometry/MapFrame.h"

namespace kestrune {

// The next larger map (direction +1) or smaller one (-1) than the one shown, among the three
// embedded maps; nothing beyond the largest or the smallest.
std::optional<MapFrame> NextMap(const MapFrame& shown, int direction);

// The pixel of map `to` that holds the centre of a pixel of map `from`. Exact in integers: the
// maps' widths are multiples of each other, so a pixel of the larger map lies in one pixel of the
// smaller, and zooming in and out again returns to the pixel it started from.
QPoint PixelOnOtherMap(QPoint pixel, const MapFrame& from, const MapFrame& to);

// The name of a map as the resolution buttons give it, with a multiplication sign: "2000 × 1000".
QString MapName(const MapFrame& map);

}  // namespace kestrune
