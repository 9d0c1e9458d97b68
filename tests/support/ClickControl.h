#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>
#include <QWidget>

namespace kestrune_test {

// A left click at the middle of a control.
inline void Click(QWidget* control) {
  QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

// The right button over a point of a widget, as the window system tells it.
inline void RightButtonOver(QWidget& widget, QPoint point) {
  QContextMenuEvent event(QContextMenuEvent::Mouse, point, widget.mapToGlobal(point));
  QApplication::sendEvent(&widget, &event);
}

}  // namespace kestrune_test
