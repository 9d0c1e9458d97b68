#pragma once

#include <string>

#include "platform/DisplayReach.h"
#include "settings/SettingsFile.h"

namespace kestrune {

// What the program says on the standard error when a start without a window system's display
// cannot open its windows: which displays were tried, what to do, and that the terminal's answers
// need none. Ends with a line feed.
std::string NoDisplayText(const DisplayReach& reach);

// What the program says on the standard error when its settings file could not be read safely
// (a check that is not Readable): what the file is, and that the run's settings start from the
// defaults and are not kept, the file left as it is. Ends with a line feed.
std::string SettingsSetAsideText(const SettingsFileCheck& check);

}  // namespace kestrune
