#include "observer/ObserverSettings.h"

#include <QSettings>

#include "observer/ObserverText.h"

namespace kestrune {

ObserverSettings::ObserverSettings(QObject* parent)
    : QObject(parent),
      place_(ParseObserverSetting(QSettings().value(kObserverSettingKey).toString())
                 .value_or(ObserverPlace::EarthCentre())) {}

void ObserverSettings::SetPlace(const ObserverPlace& place) {
  const QString text = ObserverSettingText(place);
  QSettings().setValue(kObserverSettingKey, text);
  if (text == ObserverSettingText(place_)) {
    return;
  }
  place_ = place;
  emit Changed();
}

}  // namespace kestrune
