#include "observer/ObserverSettings.h"

#include <QSettings>

#include "observer/ObserverText.h"

namespace kestrune {

ObserverSettings::ObserverSettings(QObject* parent)
    : QObject(parent),
      place_(ParseObserverSetting(QSettings().value(kObserverSettingKey).toString())
                 .value_or(ObserverPlace::EarthCentre())) {}

void ObserverSettings::SetPlace(const ObserverPlace& place) {
  QSettings().setValue(kObserverSettingKey, ObserverSettingText(place));
  UseForThisRun(place);
}

void ObserverSettings::UseForThisRun(const ObserverPlace& place) {
  if (ObserverSettingText(place) == ObserverSettingText(place_)) {
    return;
  }
  place_ = place;
  emit Changed();
}

}  // namespace kestrune
