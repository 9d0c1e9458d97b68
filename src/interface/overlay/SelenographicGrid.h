#pragma once

#include <cstdint>

#include "geometry/MapFrame.h"
#include "overlay/OverlayBitmap.h"

namespace kestrune {

inline constexpr QRgb kGridColour = qRgb(255, 255, 0);

// The selenographic grid over whatever the overlay holds: yellow dotted meridians and parallels
// every 10 degrees, the central meridian and the equator 3 pixels wide (and so solid), each line
// labelled with its longitude at the top and bottom or its latitude at the left and right. With
// `withLabels` false (the small map) only the lines are drawn. Leaves the canvas with a yellow
// dotted pen 1 pixel wide, a yellow font and a clear brush.
void DrawSelenographicGrid(OverlayBitmap& overlay, const MapFrame& frame, bool withLabels);

// One grid line from the start to the end point (degrees) with the given pen width, and its
// labels: the start latitude 2 pixels below the line at both edges, unless the line starts at
// the top rows; the start longitude 2 pixels right of the end point at the top and bottom.
void DrawGridLine(OverlayBitmap& overlay, const MapFrame& frame, bool withLabels,
                  std::uint8_t widthPx, double startLatDeg, double startLonDeg, double endLatDeg,
                  double endLonDeg);

}  // namespace kestrune
