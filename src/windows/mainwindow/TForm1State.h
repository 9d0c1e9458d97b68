#pragma once

#include <QRgb>
#include <cstdint>
#include <optional>
#include <vector>

#include "mainwindow/PickedPointDrawing.h"
#include "mapview/MapView.h"

namespace kestrune {

// The texts of the hidden label that records the interface language: exactly the first means
// English, any other text Polish.
inline constexpr const char* kEnglishLanguageState = "angielski";
inline constexpr const char* kPolishLanguageState = "polski";

// A measured point's column that keeps its ring off the panel: a point not set since the last
// clear. Its ring's box then stands at this column and row of the panel.
inline constexpr std::int32_t kHiddenRingColumnPx = -30;

// The colour of a picked point: its cross on the map, its written coordinates and its legend.
inline constexpr QRgb kPickYellow = qRgb(255, 255, 0);

// The map pixel under the pointer at the last tick; clicks and double clicks use it.
struct PointerState {
  std::int32_t PointerMapX = 0;
  std::int32_t PointerMapY = 0;
  std::uint64_t tickCount = 0;  // ticks run since start, for tests that count them
};

// The two-point measurement: which point the next double click sets (1 for A, 2 for B), the map
// pixels of the two points and their coordinates in degrees.
struct MeasurementState {
  std::uint8_t NextPoint = 1;
  std::int32_t PointAX = kHiddenRingColumnPx;
  std::int32_t PointAY = 0;
  std::int32_t PointBX = kHiddenRingColumnPx;
  std::int32_t PointBY = 0;
  double PointALat = 0.0;
  double PointALon = 0.0;
  double PointBLat = 0.0;
  double PointBLon = 0.0;
};

// The marks over the map that the handlers set besides A and B (MeasurementState): the picked
// point while its coordinates are shown, what the click that picked it wrote beside it, whether
// its cross is still on the overlay, and the features marked since start or the last clear.
struct MarksState {
  std::optional<PickedPoint> picked;
  WrittenCoordinates pickedWritten;
  bool pickedOnOverlay = false;
  std::vector<FoundMark> found;
};

}  // namespace kestrune
