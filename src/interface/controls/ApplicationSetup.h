#pragma once

#include "settings/SettingsFile.h"

namespace kestrune {

// What every run of the program, and every test of its windows, sets up before the first window:
// the application's name and where its settings are kept, the Fusion style with the metrics of the
// window design (the same look on every desktop), and the embedded font for every control. Ends
// the program with a message when the embedded font cannot be loaded. Returns the settings file
// that could not be read safely, the run's settings then being kept away from it
// (KeepSettingsAwayFromUnreadableFiles, settings/SettingsFile.h), for the caller to tell the user.
SettingsFileCheck SetUpApplication();

// The icon of every window of the program, from the embedded pictures at the usual sizes. The
// program sets it once its first frame is shown, which it does not delay then.
void SetApplicationIcon();

}  // namespace kestrune
