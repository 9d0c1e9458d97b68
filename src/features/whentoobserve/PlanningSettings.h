#pragma once

#include <QString>

#include "observingplans/ObservingWindows.h"

namespace kestrune {

// What "When to observe" remembers between runs in the program's settings
// (settings/ProgramSettings.h).

// The four thresholds, each the default of ObservingThresholds{} when it is missing, damaged or
// outside its range (observingplans/ObservingWindows.h); all four the defaults when together they
// are still refused (the lowest Sun over the feature not below the highest), so that the window
// always opens with thresholds it can plan with.
ObservingThresholds RememberedThresholds();
void RememberThresholds(const ObservingThresholds& thresholds);

// The folder in which the last calendar was saved; the home folder before.
QString RememberedCalendarFolder();
void RememberCalendarFolder(const QString& folder);

}  // namespace kestrune
