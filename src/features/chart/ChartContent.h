#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <cstdint>
#include <variant>
#include <vector>

#include "astronomy/MoonFromEarth.h"
#include "astronomy/ObserverPlace.h"
#include "catalog/Language.h"
#include "geometry/EyepieceOrientation.h"
#include "moonfromearth/DiskOverlay.h"
#include "moonfromearth/DiskScene.h"

namespace kestrune {

// A chart on paper: the page's size and orientation.
struct ChartPage {
  QPageSize::PageSizeId size = QPageSize::A4;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// A chart as a square picture of that side.
struct ChartPicture {
  int sidePx = 2000;
};

// The sides a picture chart may have, and the one it has unless told.
inline constexpr int kChartSmallestSidePx = 500;
inline constexpr int kChartLargestSidePx = 8000;
inline constexpr int kChartDefaultSidePx = 2000;

// What a chart of the Moon as seen from the Earth holds: the instant, the observer's place, the
// Moon as seen from there then (astronomy/MoonFromEarth.h), how the disk is oriented, the drawings
// and marks over it, the language of its words, the features' overlays (painted as the window
// paints them), the instrument's line of text (empty for none), and the page or the picture it is
// made on. The overlays must outlive the chart's painting.
struct ChartContent {
  std::int64_t unixSecondsUtc = 0;
  ObserverPlace observer = ObserverPlace::EarthCentre();
  MoonView view;
  EyepieceOrientation orientation;
  DiskDrawings drawings;
  DiskMarks marks;
  Language language = Language::English;
  std::vector<const DiskOverlay*> overlays;
  QString instrumentLine;
  std::variant<ChartPage, ChartPicture> sheet;
};

}  // namespace kestrune
