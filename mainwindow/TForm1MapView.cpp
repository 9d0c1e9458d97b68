#include "mainwindow/TForm1MapView.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <utility>

#include "mainwindow/PickedPointDrawing.h"
#include "mainwindow/TForm1.h"
#include "mapview/MapContextMenu.h"
#include "mapview/MapLabels.h"
#include "mapview/MapPanel.h"
#include "mapview/OverlayControl.h"

namespace kestrune {

TForm1MapView::TForm1MapView(TForm1& form)
    : MapView(&form), form_(form), menu_(new MapContextMenu(*form.Controls().Panel1)) {
  connect(menu_, &MapContextMenu::Opening, this, &MapView::MenuOpening);
  // Connected first, so every feature that follows the picked point finds its place updated.
  connect(this, &MapView::PickedPointChanged, this, &TForm1MapView::FollowPickedPoint);
  connect(this, &MapView::OverlayCleared, this, [this] {
    picked_.reset();
    found_.clear();
    emit MarksChanged();
  });
  labels_ = new MapLabels(*this);
}

void TForm1MapView::FollowPickedPoint() {
  if (PickedCoordinates()) {
    // The click picks the pixel under the pointer at the last tick.
    const MapFrame& frame = form_.Map();
    const QPoint pixel = PointerMapPixel();
    picked_ = SelenographicPlace{frame.MapYToLatitude(pixel.y()), frame.MapXToLongitude(pixel.x())};
  } else {
    picked_.reset();
  }
  emit MarksChanged();
}

MapMarks TForm1MapView::Marks() const {
  const MeasurementState& measurement = form_.Measurement();
  MapMarks marks{picked_, {}, std::nullopt, std::nullopt, found_};
  if (picked_) {
    const MapFrame& frame = form_.Map();
    const QPoint pixel(frame.LongitudeToMapX(picked_->longitudeDeg),
                       frame.LatitudeToMapY(picked_->latitudeDeg));
    marks.pickedAroundPixel =
        PickedPointExtent(Overlay().Overlay(), frame, pixel, form_.pickedWritten_)
            .translated(-pixel);
  }
  if (measurement.PointAX != kHiddenRingColumnPx) {
    marks.pointA = SelenographicPlace{measurement.PointALat, measurement.PointALon};
  }
  if (measurement.PointBX != kHiddenRingColumnPx) {
    marks.pointB = SelenographicPlace{measurement.PointBLat, measurement.PointBLon};
  }
  return marks;
}

void TForm1MapView::MarkFound(const FoundMark& mark) {
  found_.push_back(mark);
  labels_->Place();
}

const MapFrame& TForm1MapView::Frame() const {
  return form_.Map();
}

QWidget& TForm1MapView::Panel() const {
  return *form_.Controls().Panel1;
}

PictureControl& TForm1MapView::MapPicture() const {
  return *form_.Controls().Image1;
}

OverlayControl& TForm1MapView::Overlay() const {
  return *form_.Controls().Image5;
}

void TForm1MapView::PutUnderOverlay(QWidget& layer) const {
  layer.stackUnder(form_.Controls().Image5);
}

void TForm1MapView::PutLabel(QWidget& label, Qt::Corner corner, int insetPx) {
  label.stackUnder(form_.Controls().Label11);
  labels_->Add(label, corner, insetPx);
}

Language TForm1MapView::InterfaceLanguage() const {
  return form_.InterfaceLanguage();
}

bool TForm1MapView::Responds() const {
  return form_.Controls().Panel1->isEnabled();
}

QPoint TForm1MapView::PointerMapPixel() const {
  return {form_.Pointer().PointerMapX, form_.Pointer().PointerMapY};
}

QPoint TForm1MapView::ViewOrigin() const {
  return {form_.Controls().ScrollBar1->value(), form_.Controls().ScrollBar2->value()};
}

QPoint TForm1MapView::PanelPointOf(QPoint mapPixel) const {
  return mapPixel - ViewOrigin();
}

void TForm1MapView::CentreOn(QPoint mapPixel) {
  const QSize panel = form_.Controls().Panel1->size();
  // The scroll bars clamp the view at the map's edges and move everything that follows it.
  form_.Controls().ScrollBar1->setValue(mapPixel.x() - panel.width() / 2);
  form_.Controls().ScrollBar2->setValue(mapPixel.y() - panel.height() / 2);
}

void TForm1MapView::ShowMapAt(const MapFrame& map, QPoint mapPixel, QPoint panelPoint) {
  const TForm1Controls& controls = form_.Controls();
  const auto [button, holder] =
      map == kMap1000x500    ? std::pair{controls.RadioButton1, controls.Image2}
      : map == kMap2000x1000 ? std::pair{controls.RadioButton2, controls.Image3}
                             : std::pair{controls.RadioButton3, controls.Image4};
  {
    // The button shows the map chosen, but its handler would empty the overlay and draw the grid
    // at once: the kept drawings draw the grid at its place among them, on a fresh overlay
    // whose memory each drawing touches only once.
    const QSignalBlocker quiet(button);
    button->setChecked(true);
  }
  form_.ShowMapOf(*holder);
  form_.ApplyMapSize();
  form_.ResetOverlayPicture();
  OverlayControl& overlay = *controls.Image5;
  overlay.Journal().DrawAgain(overlay.Overlay(), map);

  MeasurementState& measurement = form_.measurement_;
  const auto putBack = [&map](double latitudeDeg, double longitudeDeg, std::int32_t& x,
                              std::int32_t& y) {
    if (x != kHiddenRingColumnPx) {
      x = map.LongitudeToMapX(longitudeDeg);
      y = map.LatitudeToMapY(latitudeDeg);
    }
  };
  putBack(measurement.PointALat, measurement.PointALon, measurement.PointAX, measurement.PointAY);
  putBack(measurement.PointBLat, measurement.PointBLon, measurement.PointBX, measurement.PointBY);

  const QPoint origin = mapPixel - panelPoint;
  controls.ScrollBar1->setValue(origin.x());
  controls.ScrollBar2->setValue(origin.y());
  // The scroll bars place the rings and run the tick only when their values change.
  form_.PlaceMarkerA();
  form_.PlaceMarkerB();
  form_.Timer1Timer();
}

std::optional<QString> TForm1MapView::PickedCoordinates() const {
  const QString latitude = form_.Controls().Label2->text();
  const QString longitude = form_.Controls().Label1->text();
  // Only a picked point's texts end in a hemisphere letter; the start texts and emptied labels
  // are no coordinates.
  const auto isAngle = [](const QString& text, const char* letters) {
    return !text.isEmpty() && QByteArray(letters).contains(text.back().toLatin1());
  };
  if (isAngle(latitude, "NS") && isAngle(longitude, "EW")) {
    return latitude + QLatin1Char(' ') + longitude;
  }
  return std::nullopt;
}

void TForm1MapView::AddMenuAction(QAction& action) {
  menu_->addAction(&action);
}

void TForm1MapView::AddMenuSeparator() {
  menu_->addSeparator();
}

void TForm1MapView::AddKeyAction(QAction& action) {
  // Keys reach the action anywhere in the window, but only while the panel is enabled: a disabled
  // widget's actions take no keys.
  action.setShortcutContext(Qt::WindowShortcut);
  form_.Controls().Panel1->addAction(&action);
}

}  // namespace kestrune
