#include "OverlayControl.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace kestrune {

OverlayControl::OverlayControl(QWidget* parent) : QWidget(parent) {
  overlay_.SetChangeListener([this](const QRect& area) { update(area); });
}

void OverlayControl::paintEvent(QPaintEvent* event) {
  const QImage& picture = overlay_.Image();
  const QRect area = event->rect().intersected(picture.rect());
  if (area.isEmpty()) {
    return;
  }
  QPainter painter(this);
  painter.drawImage(area, picture, area);
}

void OverlayControl::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    leftPressed_ = true;
  }
}

void OverlayControl::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    return;
  }
  const bool click = leftPressed_ && rect().contains(event->position().toPoint());
  leftPressed_ = false;
  if (click) {
    emit Click();
  }
}

// Qt delivers the second press of a double click as this event alone (some platforms send a
// press before it); its release must not click.
void OverlayControl::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    return;
  }
  leftPressed_ = false;
  emit DoubleClick();
}

}  // namespace kestrune
