/*
 * Loads the observer's place at construction and announces each later change, whether or not it is
 * stored.
 */
#include "observer/ObserverSettings.h"

#include "observer/ObserverText.h"
#include "settings/ProgramSettings.h"

namespace kestrune {

ObserverSettings::ObserverSettings(QObject* parent)
    : QObject(parent),
      place_(ParseObserverSetting(RememberedText(settings_key::kObserverPlace, QString()))
                 .value_or(ObserverPlace::EarthCentre())) {}

void ObserverSettings::SetPlace(const ObserverPlace& place) {
  // Stored even when it equals the place in use, since UseForThisRun may have set that one without
  // storing it.
  RememberText(settings_key::kObserverPlace, ObserverSettingText(place));
  UseForThisRun(place);
}

void ObserverSettings::UseForThisRun(const ObserverPlace& place) {
  // Places are compared by their settings text, so two that would be stored alike count as one.
  if (ObserverSettingText(place) == ObserverSettingText(place_)) {
    return;
  }
  place_ = place;
  emit Changed();
}

}  // namespace kestrune
