#include "platform/PointerWatch.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

namespace kestrune {

namespace {

// A control with a window of its own passes its events on to the top-level window it lies in.
QWindow* TopLevelOf(QWindow* window) {
  while (window->parent() != nullptr) {
    window = window->parent();
  }
  return window;
}

}  // namespace

PointerWatch::PointerWatch(QObject* parent) : QObject(parent) {
  QCoreApplication::instance()->installEventFilter(this);
}

PointerWatch::~PointerWatch() {
  QCoreApplication::instance()->removeEventFilter(this);
}

QWindow* PointerWatch::WindowUnderPointer() const {
  return windowUnderPointer_;
}

bool PointerWatch::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWindowType()) {
    return false;
  }
  auto* reached = static_cast<QWindow*>(watched);
  QWindow* window = TopLevelOf(reached);
  switch (event->type()) {
    case QEvent::MouseMove: {
      const QPoint globalPosition = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
      // Motion comes from the window under the pointer, or from the window that holds the
      // pointer while a button is down, which counts as under it until the button goes up: a
      // crossing the window system left untold, as it may as a menu closes, is told now.
      Enter(window, globalPosition);
      emit Moved(window, globalPosition);
      break;
    }
    case QEvent::Enter:
      Enter(window, static_cast<QEnterEvent*>(event)->globalPosition().toPoint());
      break;
    case QEvent::Leave:
    case QEvent::Hide:
      // Moving from one of the windows to another, the new window may hear of it first: the
      // old one's leaving then tells nothing. Leaving a control's own window for the window
      // around it leaves nothing.
      if (reached == window && windowUnderPointer_ == window) {
        windowUnderPointer_.clear();
        emit Left();
      }
      break;
    default:
      break;
  }
  return false;
}

void PointerWatch::Enter(QWindow* window, QPoint globalPosition) {
  // A window being hidden may still hear of the pointer; it is under it no longer.
  if (window->isVisible() && windowUnderPointer_ != window) {
    windowUnderPointer_ = window;
    emit Entered(window, globalPosition);
  }
}

}  // namespace kestrune
