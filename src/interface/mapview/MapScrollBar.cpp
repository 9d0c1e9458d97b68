#include "mapview/MapScrollBar.h"

#include <QKeyEvent>

namespace kestrune {

MapScrollBar::MapScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
  // Arrow and page keys work on a scroll bar that has the focus.
  setFocusPolicy(Qt::StrongFocus);
}

void MapScrollBar::keyPressEvent(QKeyEvent* event) {
  if (orientation() == Qt::Horizontal &&
      (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
    const bool towardsEnd = (event->key() == Qt::Key_Right) != isRightToLeft();
    triggerAction(towardsEnd ? SliderSingleStepAdd : SliderSingleStepSub);
    event->accept();
    return;
  }
  QScrollBar::keyPressEvent(event);
}

}  // namespace kestrune
