// Picking a point: a click on the map marks the pixel under the pointer with a yellow cross and
// shows its latitude and longitude, in the chosen angle form, in the control column and, when
// "Write on the map" is checked, beside the point.

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "mainwindow/PickedPointDrawing.h"
#include "mainwindow/TForm1.h"
#include "mapview/OverlayControl.h"

namespace kestrune {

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
  marks_.pickedWritten =
      controls_.CheckBox1->isChecked() ? WrittenCoordinates({latitude, longitude}) : std::nullopt;
  // Kept at its place over the Moon, with the texts written the first time.
  controls_.Image5->DrawKept(
      map_, [=, written = marks_.pickedWritten](OverlayBitmap& overlay, const MapFrame& frame) {
        DrawPickedPoint(overlay, frame,
                        {frame.LongitudeToMapX(longitudeDeg), frame.LatitudeToMapY(latitudeDeg)},
                        written);
      });
  controls_.Label1->setText(longitude);
  controls_.Label2->setText(latitude);
  marks_.picked = PickedPoint{{latitudeDeg, longitudeDeg}, latitude + QLatin1Char(' ') + longitude};
  marks_.pickedOnOverlay = true;
  emit MarksChanged();
}

void TForm1::EmptyPickedPointLabels() {
  controls_.Label1->clear();
  controls_.Label2->clear();
  marks_.picked.reset();
  emit MarksChanged();
}

void TForm1::RadioButton4Click() {
  EmptyPickedPointLabels();
}

void TForm1::RadioButton5Click() {
  EmptyPickedPointLabels();
}

}  // namespace kestrune
