#pragma once

// The main function of a test of the program's windows: the application is set up as the
// program sets it up (style, embedded font, icon) before any test function runs, with settings of
// its own.

#include <QApplication>
#include <QTest>

#include "controls/ApplicationSetup.h"
#include "support/IsolatedSettings.h"

#define KESTRUNE_WINDOW_TEST_MAIN(TestObject) \
  int main(int argc, char* argv[]) {          \
    const IsolatedSettings settings;          \
    QApplication application(argc, argv);     \
    kestrune::SetUpApplication();             \
    QTEST_SET_MAIN_SOURCE_PATH                \
    TestObject test;                          \
    return QTest::qExec(&test, argc, argv);   \
  }
