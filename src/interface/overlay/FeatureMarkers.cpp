/*
 * Draws named features and landing sites on the overlay bitmap at the map pixel of their latitude
 * and longitude. The category labels and the looked-up feature share one helper and differ in
 * colour, label text and the side the label may take; landing sites are drawn on their own. The
 * font colour, brush style and pen colour set on the overlay are not put back afterwards, so later
 * drawing has to set what it needs.
 */
#include "overlay/FeatureMarkers.h"

namespace kestrune {

namespace {

constexpr QPoint kLabelOffset{4, -12};
constexpr QPoint kLakeLabelOffsetNearRightEdge{-80, -14};
constexpr int kLakeRightEdgeZonePx = 100;  // map pixels, the same at every resolution
constexpr int kApolloTextLeftPx = 8;       // before the shift
constexpr int kApolloFirstLineBelowPx = 12;
constexpr int kApolloSecondLineBelowPx = 26;
constexpr int kApolloRingRadiusPx = 3;

enum class LabelPlace { Beside, LeftNearRightEdge };

// There is no space before the unit: "Tycho" with 85 gives "Tycho (85km)".
QString Label(const QString& name, std::int32_t sizeKm) {
  return name + QStringLiteral(" (") + QString::number(sizeKm) + QStringLiteral("km)");
}

// A found feature's label: without the size where the feature has none.
QString FoundFeatureLabel(std::int32_t sizeKm, const QString& name) {
  return sizeKm > 0 ? Label(name, sizeKm) : name;
}

void DrawLabelledCross(OverlayBitmap& overlay, const MapFrame& frame, QRgb colour, LabelPlace place,
                       const QString& label, double latitudeDeg, double longitudeDeg) {
  const int y = frame.LatitudeToMapY(latitudeDeg);
  const int x = frame.LongitudeToMapX(longitudeDeg);
  overlay.SetFontColour(colour);
  overlay.SetBrushStyle(BrushStyle::Clear);
  // The limit is inclusive: on a map 1000 pixels wide, a lake at x = 900 is 100 from the edge and
  // its label starts at 820, while one at x = 899 keeps its label on the right, starting at 903.
  const bool moveLeft =
      place == LabelPlace::LeftNearRightEdge && frame.MapWidth - x <= kLakeRightEdgeZonePx;
  const QPoint corner = QPoint(x, y) + (moveLeft ? kLakeLabelOffsetNearRightEdge : kLabelOffset);
  overlay.TextOut(corner.x(), corner.y(), label);
  // The cross comes after the text so that it stays on top where a long label, started 80 pixels
  // to the left, runs across the feature.
  DrawCross(overlay, x, y, colour);
}

}  // namespace

void DrawCross(OverlayBitmap& overlay, int x, int y, QRgb colour) {
  overlay.SetPixel(x, y, colour);
  overlay.SetPixel(x + 1, y, colour);
  overlay.SetPixel(x - 1, y, colour);
  overlay.SetPixel(x, y + 1, colour);
  overlay.SetPixel(x, y - 1, colour);
}

// The size is written even when it is 0, as "(0km)"; the same holds for seas, bays, lakes and
// valleys.
void DrawCraterLabel(OverlayBitmap& overlay, const MapFrame& frame, std::int32_t sizeKm,
                     const QString& name, double latitudeDeg, double longitudeDeg) {
  DrawLabelledCross(overlay, frame, kCraterColour, LabelPlace::Beside, Label(name, sizeKm),
                    latitudeDeg, longitudeDeg);
}

void DrawSeaLabel(OverlayBitmap& overlay, const MapFrame& frame, std::int32_t sizeKm,
                  const QString& name, double latitudeDeg, double longitudeDeg) {
  DrawLabelledCross(overlay, frame, kSeaColour, LabelPlace::Beside, Label(name, sizeKm),
                    latitudeDeg, longitudeDeg);
}

void DrawBayLabel(OverlayBitmap& overlay, const MapFrame& frame, std::int32_t sizeKm,
                  const QString& name, double latitudeDeg, double longitudeDeg) {
  DrawLabelledCross(overlay, frame, kBayColour, LabelPlace::Beside, Label(name, sizeKm),
                    latitudeDeg, longitudeDeg);
}

void DrawLakeLabel(OverlayBitmap& overlay, const MapFrame& frame, std::int32_t sizeKm,
                   const QString& name, double latitudeDeg, double longitudeDeg) {
  DrawLabelledCross(overlay, frame, kLakeColour, LabelPlace::LeftNearRightEdge, Label(name, sizeKm),
                    latitudeDeg, longitudeDeg);
}

void DrawValleyLabel(OverlayBitmap& overlay, const MapFrame& frame, std::int32_t sizeKm,
                     const QString& name, double latitudeDeg, double longitudeDeg) {
  DrawLabelledCross(overlay, frame, kValleyColour, LabelPlace::Beside, Label(name, sizeKm),
                    latitudeDeg, longitudeDeg);
}

void DrawFoundFeatureLabel(OverlayBitmap& overlay, const MapFrame& frame, std::int32_t sizeKm,
                           const QString& name, double latitudeDeg, double longitudeDeg) {
  DrawLabelledCross(overlay, frame, kFoundColour, LabelPlace::Beside,
                    FoundFeatureLabel(sizeKm, name), latitudeDeg, longitudeDeg);
}

QRect FoundFeatureLabelExtent(const OverlayBitmap& overlay, std::int32_t sizeKm,
                              const QString& name) {
  // Measured from the label offset alone, so the result is relative to the feature's pixel. It has
  // to use the same offset and text as the drawing. The union is needed because the label starts 4
  // pixels to the right, while the cross reaches 1 pixel to the left.
  return overlay.TextExtent(kLabelOffset.x(), kLabelOffset.y(), FoundFeatureLabel(sizeKm, name))
      .united(kCrossAroundCentre);
}

void DrawApolloSite(OverlayBitmap& overlay, const MapFrame& frame, const QString& mission,
                    const QString& date, std::uint8_t shiftPx, double latitudeDeg,
                    double longitudeDeg) {
  const int y = frame.LatitudeToMapY(latitudeDeg);
  const int x = frame.LongitudeToMapX(longitudeDeg);
  overlay.SetFontColour(kApolloColour);
  overlay.SetBrushStyle(BrushStyle::Solid);
  // The shift is promoted to int before the subtraction, so it does not wrap: 0 starts the text at
  // x + 8, 20 at x - 12, and the largest, 255, at x - 247.
  const int textLeft = x + kApolloTextLeftPx - shiftPx;
  // With the solid brush the text gets a filled box, and a blank at either end widens that box
  // beyond the letters.
  const QString blank = QStringLiteral(" ");
  overlay.TextOut(textLeft, y + kApolloFirstLineBelowPx, blank + mission + blank);
  overlay.TextOut(textLeft, y + kApolloSecondLineBelowPx, blank + date + blank);
  overlay.SetPixel(x, y, kApolloColour);
  overlay.SetPenColour(kApolloColour);
  overlay.SetBrushStyle(BrushStyle::Solid);
  // The right and bottom bounds are exclusive, hence the + 1: a site at x = 100 passes 97 and 104
  // and covers columns 97 to 103, 7 pixels with the site in the middle.
  overlay.Ellipse(x - kApolloRingRadiusPx, y - kApolloRingRadiusPx, x + kApolloRingRadiusPx + 1,
                  y + kApolloRingRadiusPx + 1);
}

}  // namespace kestrune
