#pragma once

#include <QObject>
#include <QPointer>

#include "catalog/Language.h"

class QWidget;

namespace kestrune {

class ObserverPlaceDialog;
class ObserverSettings;

// The program's one dialog of the observer's place (observer/ObserverPlaceDialog.h), asked for by
// every window that needs a place: it opens over the window that asks, showing the place in use,
// and the place chosen there is set and remembered (ObserverSettings::SetPlace). The dialog is
// made on the first ask, and again after a window that held it was closed and deleted.
class ObserverPlaceChoice : public QObject {
  Q_OBJECT

 public:
  ObserverPlaceChoice(ObserverSettings& observer, QObject* parent);

  // Opens the dialog over `window`, which takes no input until it closes, in the language.
  void Ask(QWidget& window, Language language);
  // The dialog once asked for, while it lives; null otherwise.
  ObserverPlaceDialog* Dialog() const;

 private:
  ObserverSettings& observer_;
  QPointer<ObserverPlaceDialog> dialog_;
};

}  // namespace kestrune
