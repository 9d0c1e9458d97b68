#pragma once

#include <QSettings>

namespace kestrune {

// Where the planning windows remember what the user set: the user's Kestrune settings
// (~/.config/Kestrune/Kestrune.conf on Linux), named here rather than through the application's
// organization name, which the program leaves unset.
class PlanningSettings : public QSettings {
 public:
  PlanningSettings() : QSettings(QStringLiteral("Kestrune"), QStringLiteral("Kestrune")) {}
};

}  // namespace kestrune
