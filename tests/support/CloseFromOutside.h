#pragma once

// A window closed from outside while a context menu of its own is open: the window manager's
// close (wmctrl -c, or any client's _NET_CLOSE_WINDOW) reaching the window while the menu that
// the right button opened over a widget of it is open.

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "support/ClickControl.h"

namespace kestrune_test {

// The window manager's close, as it reaches a shown window.
inline void CloseFromOutside(QWidget& window) {
  QCloseEvent close;
  QApplication::sendEvent(window.windowHandle(), &close);
}

// Opens the context menu at the widget's point and closes the widget's window from outside as
// soon as events are handled again: inside the event loop the menu runs, if it runs one, else
// once it has been shown. A menu still open 50 ms later is closed. The flag tells, once the close
// has come, whether a menu was open then.
inline std::shared_ptr<const bool> CloseWhileMenuOpen(QWidget& widget, QPoint point) {
  auto menuWasOpen = std::make_shared<bool>(false);
  QWidget* window = widget.window();
  QTimer::singleShot(0, window, [window, menuWasOpen] {
    *menuWasOpen = QApplication::activePopupWidget() != nullptr;
    CloseFromOutside(*window);
    QTimer::singleShot(50, QApplication::instance(), [] {
      if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
      }
    });
  });
  RightButtonOver(widget, point);
  return menuWasOpen;
}

}  // namespace kestrune_test
