/*
 * Holds the night vision switch and brightness in memory and in the settings. The constructor
 * loads both; each setter writes the setting first and then emits Changed, but only when the value
 * in memory really changes.
 */
#include "nightvision/NightVision.h"

#include <algorithm>

#include "settings/ProgramSettings.h"

namespace kestrune {

namespace {

bool IsBrightnessLevel(double percent) {
  return std::find(kNightBrightnessLevelsPercent.begin(), kNightBrightnessLevelsPercent.end(),
                   percent) != kNightBrightnessLevelsPercent.end();
}

// The brightness remembered, when it is one of the levels offered: another number is not one the
// program wrote.
int RememberedBrightnessPercent() {
  const double percent = RememberedNumber(settings_key::kNightBrightnessPercent,
                                          kFullNightBrightnessPercent, 0.0, 100.0);
  // The range check above still lets 60 or 70.5 through; both give 100 here. A number that passes
  // equals a whole level, so the cast loses nothing.
  return IsBrightnessLevel(percent) ? static_cast<int>(percent) : kFullNightBrightnessPercent;
}

}  // namespace

NightVision::NightVision(QObject* parent)
    : QObject(parent),
      on_(RememberedChoice(settings_key::kNightVisionOn, false)),
      brightnessPercent_(RememberedBrightnessPercent()) {}

void NightVision::SetOn(bool on) {
  // Written even when the state stays the same, so that a damaged stored value is replaced.
  RememberChoice(settings_key::kNightVisionOn, on);
  if (on == on_) {
    return;
  }
  on_ = on;
  emit Changed();
}

bool NightVision::SetBrightnessPercent(int percent) {
  if (!IsBrightnessLevel(percent)) {
    return false;
  }
  RememberNumber(settings_key::kNightBrightnessPercent, percent);
  if (percent != brightnessPercent_) {
    brightnessPercent_ = percent;
    emit Changed();
  }
  return true;
}

}  // namespace kestrune
