#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

// Points the settings of this test process at a folder of its own, removed when the process ends:
// tests running side by side, and the user's own settings, stay apart from what a test writes.
// Made before anything reads the settings.
class IsolatedSettings {
 public:
  IsolatedSettings() { qputenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit()); }

 private:
  QTemporaryDir folder_;
};
