#include "mapview/MapPanel.h"

#include <QWheelEvent>

namespace kestrune {

namespace {

constexpr int kAngleDeltaPerNotch = 120;

}  // namespace

QPoint WheelPanner::Pan(QPoint angleDelta, QPoint pixelDelta, bool horizontalOnly) {
  QPoint pan;
  if (!pixelDelta.isNull()) {
    // Content follows the fingers: a positive delta moves the view back towards the origin.
    pan = -pixelDelta;
  } else {
    remainder_ -= angleDelta * kMapPixelsPerNotch;
    // Integer division truncates toward zero (QPoint's own division would round).
    pan = QPoint(remainder_.x() / kAngleDeltaPerNotch, remainder_.y() / kAngleDeltaPerNotch);
    remainder_ -= pan * kAngleDeltaPerNotch;
  }
  if (horizontalOnly && pan.x() == 0) {
    return {pan.y(), 0};
  }
  return pan;
}

MapPanel::MapPanel(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::CrossCursor);
  setAutoFillBackground(true);
}

void MapPanel::wheelEvent(QWheelEvent* event) {
  const bool horizontalOnly = event->modifiers().testFlag(Qt::ShiftModifier);
  const QPoint pan = panner_.Pan(event->angleDelta(), event->pixelDelta(), horizontalOnly);
  if (!pan.isNull()) {
    emit PanRequested(pan);
  }
  event->accept();
}

}  // namespace kestrune
