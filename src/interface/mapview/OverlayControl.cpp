/*
 * Ties the overlay bitmap to the screen: a change in the bitmap schedules a repaint of that area,
 * and painting copies only what is both exposed and drawn on.
 */
#include "mapview/OverlayControl.h"

#include <QPaintEvent>
#include <QPainter>
#include <utility>

#include "controls/ClickEvents.h"

namespace kestrune {

OverlayControl::OverlayControl(QWidget* parent) : QWidget(parent) {
  overlay_.SetChangeListener([this](const QRect& area) { update(area); });
  const auto* clicks = new ClickEvents(this);
  connect(clicks, &ClickEvents::Click, this, &OverlayControl::Click);
  connect(clicks, &ClickEvents::DoubleClick, this, &OverlayControl::DoubleClick);
}

void OverlayControl::DrawKept(const MapFrame& frame, OverlayJournal::Drawing drawing) {
  journal_.Draw(overlay_, frame, std::move(drawing));
}

void OverlayControl::paintEvent(QPaintEvent* event) {
  const QImage& picture = overlay_.Image();
  const QRect area = event->rect().intersected(overlay_.DrawnArea());
  if (area.isEmpty()) {
    return;
  }
  QPainter painter(this);
  // Source and target are the same rectangle, so bitmap and widget coordinates match without
  // scaling.
  painter.drawImage(area, picture, area);
}

}  // namespace kestrune
