#pragma once

// Helpers for tests of the program's two windows on Qt's offscreen platform.

#include <QTest>

#include "program/ProgramWindows.h"

namespace kestrune_test {

// Lets the event loop run until the information dialog has followed the main window's first
// frame; false if it has not within Qt Test's usual five seconds.
inline bool WaitForDialog(kestrune::ProgramWindows& windows) {
  return QTest::qWaitFor([&windows] { return windows.HasDialog(); });
}

}  // namespace kestrune_test
