#include "controls/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kestrune {

namespace {

// How much larger the frame is than the client area (nothing before the window manager has
// framed the window).
QSize FrameExtra(const QWidget& window) {
  return window.frameGeometry().size() - window.geometry().size();
}

// The screen under the frame's centre, else the window's own.
const QScreen& ScreenUnder(const QWidget& window) {
  const QScreen* under = QGuiApplication::screenAt(window.frameGeometry().center());
  return under != nullptr ? *under : *window.screen();
}

// The client area's largest size on the screen: the available area less the frame.
void LimitSize(QWidget& window, const QScreen& screen) {
  window.setMaximumSize(
      (screen.availableGeometry().size() - FrameExtra(window)).expandedTo(QSize(0, 0)));
}

// Limits the window's size, and brings its frame within the available area, on the screen under
// it; a maximized or full-screen window keeps its place.
void BringWithinScreen(QWidget& window) {
  const QScreen& screen = ScreenUnder(window);
  LimitSize(window, screen);
  if (window.isMaximized() || window.isFullScreen()) {
    return;
  }
  const QRect frame = window.frameGeometry();
  const QRect within = WithinArea(frame, screen.availableGeometry());
  if (within != frame) {
    window.resize(window.size() - (frame.size() - within.size()));
    window.move(within.topLeft());
  }
}

// Limits the window's size again when it is shown, moved or resized, and when it goes to another
// screen; brings it within the screen again when its frame comes or changes (the window manager
// frames a window only once it is shown), so that the frame fits where the client area was put.
class ScreenBound : public QObject {
 public:
  explicit ScreenBound(QWidget& window)
      : QObject(&window), window_(window), frameExtra_(FrameExtra(window)) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::ScreenChangeInternal:
        if (watched == &window_) {
          Follow();
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Follow() {
    const QSize frameExtra = FrameExtra(window_);
    if (frameExtra == frameExtra_) {
      LimitSize(window_, *window_.screen());
      return;
    }
    frameExtra_ = frameExtra;
    BringWithinScreen(window_);
  }

  QWidget& window_;
  QSize frameExtra_;
};

}  // namespace

void CentreOnScreen(QWidget& window, const QScreen& screen) {
  const QSize outer = window.frameGeometry().size();
  window.move(screen.availableGeometry().center() - QPoint(outer.width() / 2, outer.height() / 2));
}

QRect WithinArea(const QRect& wanted, const QRect& area) {
  const QSize size(std::clamp(wanted.width(), 0, area.width()),
                   std::clamp(wanted.height(), 0, area.height()));
  const int left =
      std::clamp(wanted.left(), area.left(), area.left() + area.width() - size.width());
  const int top = std::clamp(wanted.top(), area.top(), area.top() + area.height() - size.height());
  return {QPoint(left, top), size};
}

QRect PlaceToRemember(const QWidget& window) {
  // The frame's offset from the client area is the same in either state.
  const QPoint frameOffset = window.geometry().topLeft() - window.frameGeometry().topLeft();
  const QRect normal = window.normalGeometry();
  const QSize frameExtra = FrameExtra(window);
  const QRect frame = WithinArea(QRect(normal.topLeft() - frameOffset, normal.size() + frameExtra),
                                 ScreenUnder(window).availableGeometry());
  return {frame.topLeft(), (frame.size() - frameExtra).expandedTo(QSize(0, 0))};
}

bool PutAt(QWidget& window, const QRect& place) {
  if (place.width() <= 0 || place.height() <= 0) {
    return false;
  }
  window.resize(place.size());
  window.move(place.topLeft());
  return true;
}

void BoundToScreen(QWidget& window) {
  new ScreenBound(window);
  BringWithinScreen(window);
}

}  // namespace kestrune
