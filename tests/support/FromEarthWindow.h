#pragma once

// The "Moon from Earth" window opened from the keyboard.

#include <QTest>
#include <QWidget>

#include "moonfromearth/MoonFromEarthView.h"
#include "moonfromearth/MoonFromEarthWindow.h"

namespace kestrune_test {

// Opens the window with E over the map's window and waits until it is shown; the test ends when
// it does not open.
inline kestrune::MoonFromEarthWindow& OpenFromEarth(QWidget& mapWindow,
                                                    const kestrune::MoonFromEarthView& fromEarth) {
  QTest::keyClick(&mapWindow, Qt::Key_E);
  kestrune::MoonFromEarthWindow* window = fromEarth.Window();
  if (window == nullptr) {
    qFatal("the window did not open");
  }
  if (!QTest::qWaitForWindowExposed(window)) {
    qFatal("the window is not shown");
  }
  return *window;
}

}  // namespace kestrune_test
