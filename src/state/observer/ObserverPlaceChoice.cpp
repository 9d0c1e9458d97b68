#include "observer/ObserverPlaceChoice.h"

#include <QWidget>

#include "observer/ObserverPlaceDialog.h"
#include "observer/ObserverSettings.h"

namespace kestrune {

ObserverPlaceChoice::ObserverPlaceChoice(ObserverSettings& observer, QObject* parent)
    : QObject(parent), observer_(observer) {}

void ObserverPlaceChoice::Ask(QWidget& window, Language language) {
  if (dialog_ == nullptr) {
    dialog_ = new ObserverPlaceDialog(&window);
    connect(dialog_, &ObserverPlaceDialog::Chosen, &observer_, &ObserverSettings::SetPlace);
  } else if (dialog_->parentWidget() != &window) {
    // A dialog is modal to its parent window: it moves to the window that asks.
    dialog_->setParent(&window, dialog_->windowFlags());
  }
  dialog_->Open(observer_.Place(), language);
}

ObserverPlaceDialog* ObserverPlaceChoice::Dialog() const {
  return dialog_;
}

}  // namespace kestrune
