// Picking a point: a click on the map marks the pixel under the pointer with a yellow cross and
// shows its latitude and longitude, in the chosen angle form, in the control column and, when
// "Write on the map" is checked, beside the point.

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <optional>
#include <utility>

#include "mainwindow/TForm1.h"
#include "mainwindow/TForm1MapView.h"
#include "mapview/OverlayControl.h"
#include "overlay/FeatureMarkers.h"

namespace kestrune {

namespace {

// The written coordinates stand right of the point and above it, the longitude under the
// latitude; near the map's right edge and top edge they move to the other side of the point.
constexpr int kRightEdgeZonePx = 100;
constexpr int kTopEdgeZonePx = 20;
constexpr int kTextRightOfPointPx = 5;
constexpr int kTextLeftOfPointPx = -50;
constexpr int kTextAbovePointPx = 15;
constexpr int kTextBelowPointPx = -10;
constexpr int kLatitudeAboveLongitudePx = 10;

// The yellow cross at the point, and its written latitude and longitude when given.
void DrawPickedPoint(OverlayBitmap& overlay, const MapFrame& frame, QPoint point,
                     const std::optional<std::pair<QString, QString>>& latitudeAndLongitude) {
  const int x = point.x();
  const int y = point.y();
  DrawCross(overlay, x, y, kPickYellow);
  overlay.SetPenColour(kPickYellow);
  overlay.SetBrushStyle(BrushStyle::Clear);
  if (!latitudeAndLongitude) {
    return;
  }
  overlay.SetFontColour(kPickYellow);
  const int dx = frame.MapWidth - x < kRightEdgeZonePx ? kTextLeftOfPointPx : kTextRightOfPointPx;
  const int dy = y < kTopEdgeZonePx ? kTextBelowPointPx : kTextAbovePointPx;
  overlay.TextOut(x + dx, y - dy, latitudeAndLongitude->second);
  overlay.TextOut(x + dx, y - dy - kLatitudeAboveLongitudePx, latitudeAndLongitude->first);
}

}  // namespace

QString TForm1::AngleInChosenForm(double angleDeg, AngleKind kind) const {
  return QString::fromStdString(controls_.RadioButton4->isChecked()
                                    ? FormatDecimalAngle(angleDeg, kind)
                                    : FormatDmsAngle(angleDeg, kind));
}

void TForm1::Image5Click() {
  const std::int32_t x = pointer_.PointerMapX;
  const std::int32_t y = pointer_.PointerMapY;
  const double latitudeDeg = map_.MapYToLatitude(y);
  const double longitudeDeg = map_.MapXToLongitude(x);
  const QString longitude = AngleInChosenForm(longitudeDeg, AngleKind::Longitude);
  const QString latitude = AngleInChosenForm(latitudeDeg, AngleKind::Latitude);
  const bool written = controls_.CheckBox1->isChecked();
  // Kept at its place over the Moon, with the texts written the first time.
  controls_.Image5->DrawKept(map_, [=](OverlayBitmap& overlay, const MapFrame& frame) {
    DrawPickedPoint(
        overlay, frame, {frame.LongitudeToMapX(longitudeDeg), frame.LatitudeToMapY(latitudeDeg)},
        written ? std::optional<std::pair<QString, QString>>({latitude, longitude}) : std::nullopt);
  });
  controls_.Label1->setText(longitude);
  controls_.Label2->setText(latitude);
  emit view_->PickedPointChanged();
}

void TForm1::EmptyPickedPointLabels() {
  controls_.Label1->clear();
  controls_.Label2->clear();
  emit view_->PickedPointChanged();
}

void TForm1::RadioButton4Click() {
  EmptyPickedPointLabels();
}

void TForm1::RadioButton5Click() {
  EmptyPickedPointLabels();
}

}  // namespace kestrune
