/*
 * Reads and writes the planning thresholds and the calendar folder through the program's settings,
 * judging the thresholds when they are read rather than when they are stored.
 */
#include "whentoobserve/PlanningSettings.h"

#include <QDir>

#include "settings/ProgramSettings.h"

namespace kestrune {

ObservingThresholds RememberedThresholds() {
  const ObservingThresholds defaults;
  // The braces fill the thresholds by position, so these reads must stay in the order in which
  // ObservingThresholds takes them.
  const ObservingThresholds remembered{
      RememberedNumber(settings_key::kLowestSunOverFeatureDeg, defaults.lowestSunOverFeatureDeg,
                       kSunOverFeatureLowestAllowedDeg, kSunOverFeatureHighestAllowedDeg),
      RememberedNumber(settings_key::kHighestSunOverFeatureDeg, defaults.highestSunOverFeatureDeg,
                       kSunOverFeatureLowestAllowedDeg, kSunOverFeatureHighestAllowedDeg),
      RememberedNumber(settings_key::kLowestMoonAltitudeDeg, defaults.lowestMoonAltitudeDeg,
                       kMoonAltitudeLowestAllowedDeg, kMoonAltitudeHighestAllowedDeg),
      RememberedNumber(settings_key::kLeastSunDepressionDeg, defaults.leastSunDepressionDeg,
                       kSunDepressionLowestAllowedDeg, kSunDepressionHighestAllowedDeg)};
  // Numbers that pass singly can still clash: a lowest Sun of 40 degrees with a highest of 20 is
  // refused, and then the whole set gives way, since replacing only one number could leave another
  // clash.
  return ThresholdsRefusal(remembered) ? defaults : remembered;
}

void RememberThresholds(const ObservingThresholds& thresholds) {
  RememberNumber(settings_key::kLowestSunOverFeatureDeg, thresholds.lowestSunOverFeatureDeg);
  RememberNumber(settings_key::kHighestSunOverFeatureDeg, thresholds.highestSunOverFeatureDeg);
  RememberNumber(settings_key::kLowestMoonAltitudeDeg, thresholds.lowestMoonAltitudeDeg);
  RememberNumber(settings_key::kLeastSunDepressionDeg, thresholds.leastSunDepressionDeg);
}

QString RememberedCalendarFolder() {
  return RememberedText(settings_key::kCalendarFolder, QDir::homePath());
}

void RememberCalendarFolder(const QString& folder) {
  RememberText(settings_key::kCalendarFolder, folder);
}

}  // namespace kestrune
