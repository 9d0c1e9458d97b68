#include "controls/ClickEvents.h"

#include <QMouseEvent>
#include <QWidget>

namespace kestrune {

ClickEvents::ClickEvents(QWidget* control) : QObject(control) {
  control->installEventFilter(this);
}

bool ClickEvents::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
      type != QEvent::MouseButtonDblClick) {
    return false;
  }
  const auto* mouse = static_cast<QMouseEvent*>(event);
  // Filters see the mouse events of a disabled control too; the control itself ignores them.
  if (mouse->button() != Qt::LeftButton || !static_cast<QWidget*>(watched)->isEnabled()) {
    return false;
  }
  if (type == QEvent::MouseButtonPress) {
    leftPressed_ = true;
  } else if (type == QEvent::MouseButtonRelease) {
    const auto* control = static_cast<QWidget*>(watched);
    const bool click = leftPressed_ && control->rect().contains(mouse->position().toPoint());
    leftPressed_ = false;
    if (click) {
      emit Click();
    }
  } else {
    // Qt delivers the second press of a double click as this event alone (some platforms send a
    // press before it); its release must not click.
    leftPressed_ = false;
    emit DoubleClick();
  }
  return false;
}

}  // namespace kestrune
