// The live readout: the pointer tick stores the map pixel under the pointer for the click
// handlers and shows that pixel's latitude and longitude beside the pointer.
//
// The tick runs only while something it depends on changes (mapview/PointerTracking.h): while
// the pointer moves, and once at every change of scroll position, of the window's place or size
// or of the map. Every tick asks the window system where the pointer is. While the pointer stands
// over another of the program's windows, in front of this one, that window answers it: the tick
// changes nothing, and the stored pixel and the readout keep what the pointer's last motion over
// this window showed.

#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <cmath>
#include <optional>

#include "mainwindow/TForm1.h"
#include "mainwindow/layout/WindowLimits.h"
#include "mapview/PointerTracking.h"

namespace kestrune {

namespace {

constexpr int kReadoutOffsetPx = 5;  // right of and below the pointer's hot spot
}  // namespace

void TForm1::FollowPointerMotion(QPoint globalPosition) {
  const QPoint client = mapFromGlobal(globalPosition);
  StorePointerPixel(client);
  emit PointerMoved(client - kPanelOrigin);
}

void TForm1::FollowPointerLeaving(QPoint lastPositionOverWindow) {
  if (isVisible()) {
    FollowPointerAt(lastPositionOverWindow);
  }
  emit PointerLeft();
}

void TForm1::StorePointerPixel(QPoint client) {
  pointer_.PointerMapX = controls_.ScrollBar1->value() + client.x() - kPanelOrigin.x();
  pointer_.PointerMapY = controls_.ScrollBar2->value() + client.y() - kPanelOrigin.y();
}

void TForm1::Timer1Timer() {
  if (!isVisible()) {
    return;  // no pointer over a window that is not shown
  }
  if (const std::optional<QPoint> global = pointerTracking_->GlobalPosition()) {
    FollowPointerAt(*global);
  }
}

void TForm1::FollowPointerAt(QPoint global) {
  ++pointer_.tickCount;
  const QPoint client = mapFromGlobal(global);
  StorePointerPixel(client);
  const int panelX = client.x() - kPanelOrigin.x();
  const int panelY = client.y() - kPanelOrigin.y();
  const double longitude = map_.MapXToLongitude(pointer_.PointerMapX);
  const double latitude = map_.MapYToLatitude(pointer_.PointerMapY);
  // Magnitudes only: the readout shows neither sign nor hemisphere.
  const QString text = QString::fromStdString(FormatFixed3(std::fabs(latitude)) + " " +
                                              FormatFixed3(std::fabs(longitude)));
  // Setting what the label already shows changes nothing, so a still pointer costs no drawing.
  if (controls_.Label11->text() != text) {
    controls_.Label11->setText(text);
    controls_.Label11->adjustSize();
  }
  controls_.Label11->move(panelX + kReadoutOffsetPx, panelY + kReadoutOffsetPx);
  // Hidden exactly while the pointer is left of or above the panel.
  controls_.Label11->setVisible(
      !(controls_.Label11->x() < kReadoutOffsetPx || controls_.Label11->y() < kReadoutOffsetPx));

  pointerTracking_->TickDone(
      {global, QPoint(pointer_.PointerMapX, pointer_.PointerMapY) - client, pos(), map_});
}

}  // namespace kestrune
