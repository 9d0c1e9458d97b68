#include "overlay/SelenographicGrid.h"

#include <QString>
#include <cmath>

namespace kestrune {

namespace {

constexpr int kGridStepDeg = 10;
constexpr int kMeridiansEachSide = 17;  // 10 to 170 degrees
constexpr int kParallelsEachSide = 8;   // 10 to 80 degrees
constexpr std::uint8_t kThinLinePx = 1;
constexpr std::uint8_t kMainLinePx = 3;  // the central meridian and the equator
constexpr int kLabelGapPx = 2;           // between a line and its label, and from the map's edge
constexpr int kRightLabelInsetPx = 26;   // right-hand latitude labels start this far in
constexpr int kBottomLabelInsetPx = 14;  // bottom longitude labels start this far up
constexpr int kTopRowsWithoutLabelsPx = 1;

// "80°N", "170°W", "0°E": the whole degrees without sign, the degree sign and a letter; zero
// counts as north and east.
QString GridLabel(double angleDeg, char positiveLetter, char negativeLetter) {
  return QString::number(std::fabs(angleDeg), 'f', 0) + QChar(0x00B0) +
         QLatin1Char(angleDeg >= 0 ? positiveLetter : negativeLetter);
}

}  // namespace

void DrawGridLine(OverlayBitmap& overlay, const MapFrame& frame, bool withLabels,
                  std::uint8_t widthPx, double startLatDeg, double startLonDeg, double endLatDeg,
                  double endLonDeg) {
  overlay.SetPenWidth(widthPx);
  const int x0 = frame.LongitudeToMapX(startLonDeg);
  const int y0 = frame.LatitudeToMapY(startLatDeg);
  if (y0 > kTopRowsWithoutLabelsPx && withLabels) {
    const QString latitude = GridLabel(startLatDeg, 'N', 'S');
    overlay.TextOut(kLabelGapPx, y0 + kLabelGapPx, latitude);
    overlay.TextOut(frame.MapWidth - kRightLabelInsetPx, y0 + kLabelGapPx, latitude);
  }
  overlay.MoveTo(x0, y0);
  const int x1 = frame.LongitudeToMapX(endLonDeg);
  const int y1 = frame.LatitudeToMapY(endLatDeg);
  overlay.LineTo(x1, y1);
  if (withLabels) {
    // Made from the start longitude, placed by the end point: the parallels' labels (180°W at
    // x = MapWidth + 2) fall off the map.
    const QString longitude = GridLabel(startLonDeg, 'E', 'W');
    overlay.TextOut(x1 + kLabelGapPx, kLabelGapPx, longitude);
    overlay.TextOut(x1 + kLabelGapPx, frame.MapHeight - kBottomLabelInsetPx, longitude);
  }
}

void DrawSelenographicGrid(OverlayBitmap& overlay, const MapFrame& frame, bool withLabels) {
  overlay.SetPenColour(kGridColour);
  overlay.SetPenStyle(PenStyle::Dotted);
  overlay.SetFontColour(kGridColour);
  overlay.SetBrushStyle(BrushStyle::Clear);
  const auto line = [&](std::uint8_t widthPx, double startLat, double startLon, double endLat,
                        double endLon) {
    DrawGridLine(overlay, frame, withLabels, widthPx, startLat, startLon, endLat, endLon);
  };
  for (int i = 1; i <= kMeridiansEachSide; ++i) {
    line(kThinLinePx, 90, kGridStepDeg * i, -90, kGridStepDeg * i);
  }
  for (int i = 1; i <= kMeridiansEachSide; ++i) {
    line(kThinLinePx, 90, -kGridStepDeg * i, -90, -kGridStepDeg * i);
  }
  line(kMainLinePx, 90, 0, -90, 0);
  line(kMainLinePx, 0, -180, 0, 180);
  for (int i = 1; i <= kParallelsEachSide; ++i) {
    line(kThinLinePx, kGridStepDeg * i, -180, kGridStepDeg * i, 180);
  }
  for (int i = 1; i <= kParallelsEachSide; ++i) {
    line(kThinLinePx, -kGridStepDeg * i, -180, -kGridStepDeg * i, 180);
  }
}

}  // namespace kestrune
