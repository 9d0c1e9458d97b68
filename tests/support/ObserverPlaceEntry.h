#pragma once

// A place on the Earth's surface typed into the dialog of the observer's place, as the user
// would enter it.

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "observer/ObserverPlaceDialog.h"

namespace kestrune_test {

// Leaves the Earth's centre, types the latitude, longitude and height as written, and presses OK.
inline void EnterSurfacePlace(kestrune::ObserverPlaceDialog& dialog, const QString& latitude,
                              const QString& longitude, const QString& height) {
  dialog.EarthCentre()->setChecked(false);
  dialog.Latitude()->setText(latitude);
  dialog.Longitude()->setText(longitude);
  dialog.Height()->setText(height);
  dialog.Buttons()->button(QDialogButtonBox::Ok)->click();
}

}  // namespace kestrune_test
