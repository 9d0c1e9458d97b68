#pragma once

// The wheel and a touchpad's pinch over a widget, as the window system delivers them.

#include <QApplication>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QWheelEvent>
#include <QWidget>

namespace kestrune_test {

// One notch of a common wheel, in eighths of a degree.
inline constexpr int kNotchEighthDeg = 120;

// The wheel turned by whole notches (away from the user: positive) over a point of the widget,
// with the modifiers held.
inline void TurnWheelOver(QWidget& widget, QPoint point, int notches,
                          Qt::KeyboardModifiers modifiers) {
  QWheelEvent wheel(point, widget.mapToGlobal(point), QPoint(),
                    QPoint(0, notches * kNotchEighthDeg), Qt::NoButton, modifiers,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&widget, &wheel);
}

// A touchpad's gesture over a point of the widget: the start or the end of a pinch, or a pinch
// spreading the fingers by the scale given.
inline void GestureOver(QWidget& widget, Qt::NativeGestureType type, QPoint point,
                        double scale = 0.0) {
  const QPointF at(point);
  QNativeGestureEvent gesture(type, QPointingDevice::primaryPointingDevice(), 2, at, at,
                              widget.mapToGlobal(at), scale, QPointF());
  QApplication::sendEvent(&widget, &gesture);
}

}  // namespace kestrune_test
