#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "geometry/MapFrame.h"

namespace kestrune {

// Fixed pixel layout of the main window (96 pixels per inch). Window sizes are outer sizes:
// frame and title bar included.
inline constexpr QSize kSmallestWindowSize{730, 560};
// The control column, the gaps and the frame take this much of the window's width; the scroll
// bar, the gaps and the title bar this much of its height.
inline constexpr int kWindowWidthBesidePanelPx = 230;
inline constexpr int kWindowHeightBesidePanelPx = 60;
inline constexpr QPoint kPanelOrigin{197, 2};     // in the window's client area; never moves
inline constexpr QPoint kInitialView{1000, 200};  // map pixel at the panel's top-left at start
inline constexpr int kScrollBarThicknessPx = 17;
inline constexpr int kScrollBarGapPx = 3;  // between the panel and each scroll bar

// The largest outer window size for a map: the panel as large as the map.
QSize LargestWindowSize(const MapFrame& map);

// The outer window size after the limits: at least 730 x 560, at most the map size plus the
// space around the panel, so the panel is never larger than the map. The smallest size is
// checked before the largest, height before width.
QSize LimitWindowSize(QSize outerSize, const MapFrame& map);

// Where the map panel and the scroll bars stand, and the scroll ranges, for a window whose outer
// size is within the limits.
struct WindowLayout {
  QSize panelSize;
  QRect horizontalScrollBar;  // ScrollBar1, below the panel
  QRect verticalScrollBar;    // ScrollBar2, right of the panel
  int horizontalMaximum = 0;  // map columns beyond the panel
  int verticalMaximum = 0;    // map rows beyond the panel
  friend bool operator==(const WindowLayout&, const WindowLayout&) = default;
};
WindowLayout LayoutForWindowSize(QSize outerSize, const MapFrame& map);

}  // namespace kestrune
