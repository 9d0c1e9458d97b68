#include "platform/PointerWatch.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

namespace kestrune {

PointerWatch::PointerWatch(QObject* parent) : QObject(parent) {
  QCoreApplication::instance()->installEventFilter(this);
}

PointerWatch::~PointerWatch() {
  QCoreApplication::instance()->removeEventFilter(this);
}

bool PointerWatch::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWindowType()) {
    return false;
  }
  auto* window = static_cast<QWindow*>(watched);
  switch (event->type()) {
    case QEvent::MouseMove:
      emit Moved(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
      break;
    case QEvent::Enter: {
      const bool fromOutside = windowUnderPointer_.isNull();
      windowUnderPointer_ = window;
      if (fromOutside) {
        emit Entered(static_cast<QEnterEvent*>(event)->globalPosition().toPoint());
      }
      break;
    }
    case QEvent::Leave:
      // Moving from one of the windows to another, the new window may hear of it first.
      if (windowUnderPointer_ == window) {
        windowUnderPointer_.clear();
        emit Left();
      }
      break;
    default:
      break;
  }
  return false;
}

}  // namespace kestrune
