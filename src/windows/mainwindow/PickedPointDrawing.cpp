/*
 * Draws a picked point on the overlay and computes the rectangle that drawing covers. Both
 * functions take the text corners from WrittenCorners, so a change of placement there reaches
 * both. The extent matches the drawing only when both get the same frame, point and texts.
 */
#include "mainwindow/PickedPointDrawing.h"

#include "mainwindow/TForm1State.h"
#include "overlay/FeatureMarkers.h"
#include "overlay/OverlayBitmap.h"

namespace kestrune {

namespace {

constexpr int kRightEdgeZonePx = 100;
constexpr int kTopEdgeZonePx = 20;
constexpr int kTextRightOfPointPx = 5;
constexpr int kTextLeftOfPointPx = -50;
constexpr int kTextAbovePointPx = 15;
// Negative because WrittenCorners subtracts the vertical offset, which moves the text down.
constexpr int kTextBelowPointPx = -10;
constexpr int kLatitudeAboveLongitudePx = 10;

// The top-left corners of the written latitude and longitude.
std::pair<QPoint, QPoint> WrittenCorners(const MapFrame& frame, QPoint point) {
  // In a map 1000 wide, point (300, 200) puts the longitude at (305, 185) and the latitude at
  // (305, 175). Point (950, 12) is in both edge zones and gives (900, 22) and (900, 12). A point
  // exactly 100 pixels from the right edge still has its text on the right.
  const int dx =
      frame.MapWidth - point.x() < kRightEdgeZonePx ? kTextLeftOfPointPx : kTextRightOfPointPx;
  const int dy = point.y() < kTopEdgeZonePx ? kTextBelowPointPx : kTextAbovePointPx;
  const QPoint longitude(point.x() + dx, point.y() - dy);
  return {longitude - QPoint(0, kLatitudeAboveLongitudePx), longitude};
}

}  // namespace

void DrawPickedPoint(OverlayBitmap& overlay, const MapFrame& frame, QPoint point,
                     const WrittenCoordinates& latitudeAndLongitude) {
  DrawCross(overlay, point.x(), point.y(), kPickYellow);
  overlay.SetPenColour(kPickYellow);
  overlay.SetBrushStyle(BrushStyle::Clear);
  // Without coordinates the cross stands alone, and PickedPointExtent likewise leaves the text
  // out.
  if (!latitudeAndLongitude) {
    return;
  }
  overlay.SetFontColour(kPickYellow);
  const auto [latitudeAt, longitudeAt] = WrittenCorners(frame, point);
  overlay.TextOut(longitudeAt.x(), longitudeAt.y(), latitudeAndLongitude->second);
  overlay.TextOut(latitudeAt.x(), latitudeAt.y(), latitudeAndLongitude->first);
}

QRect PickedPointExtent(const OverlayBitmap& overlay, const MapFrame& frame, QPoint point,
                        const WrittenCoordinates& latitudeAndLongitude) {
  // The cross rectangle is relative to its centre, so it is shifted to the point before the text
  // rectangles are united with it.
  QRect extent = kCrossAroundCentre.translated(point);
  if (latitudeAndLongitude) {
    const auto [latitudeAt, longitudeAt] = WrittenCorners(frame, point);
    extent |= overlay.TextExtent(longitudeAt.x(), longitudeAt.y(), latitudeAndLongitude->second);
    extent |= overlay.TextExtent(latitudeAt.x(), latitudeAt.y(), latitudeAndLongitude->first);
  }
  return extent;
}

}  // namespace kestrune
