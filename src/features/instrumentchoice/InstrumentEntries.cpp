/*
 * Puts three actions, one that opens the instruments' dialog and two that step the eyepiece, on
 * the map's keys and in the Moon-from-Earth window. A step goes straight to the shared
 * Instruments, while the dialog starts from the current set and hands a new one to
 * Instruments::Replace through its Chosen signal. The map view supplies the language and tells
 * when it changes.
 */
#include "instrumentchoice/InstrumentEntries.h"

#include <QAction>
#include <QApplication>

#include "controls/Captions.h"
#include "instrumentchoice/InstrumentsDialog.h"
#include "instruments/Instruments.h"
#include "mapview/MapView.h"
#include "moonfromearth/MoonFromEarthWindow.h"

namespace kestrune {

InstrumentEntries::InstrumentEntries(MapView& view, Instruments& instruments)
    : QObject(&view),
      view_(view),
      instruments_(instruments),
      dialog_(new QAction(this)),
      nextEyepiece_(new QAction(this)),
      previousEyepiece_(new QAction(this)) {
  dialog_->setShortcut(QKeySequence(Qt::Key_I));
  nextEyepiece_->setShortcut(QKeySequence(Qt::Key_BracketRight));
  previousEyepiece_->setShortcut(QKeySequence(Qt::Key_BracketLeft));
  for (QAction* entry : {dialog_, nextEyepiece_, previousEyepiece_}) {
    entry->setShortcutContext(Qt::WindowShortcut);
    view.AddKeyAction(*entry);
  }
  // The entry asks over the window whose menu or key chose it.
  connect(dialog_, &QAction::triggered, this, [this] {
    // With no window of the program active this is null, and the map's panel stands in.
    QWidget* window = QApplication::activeWindow();
    Ask(window != nullptr ? *window : view_.Panel());
  });
  connect(nextEyepiece_, &QAction::triggered, this, [this] { instruments_.StepEyepiece(1); });
  connect(previousEyepiece_, &QAction::triggered, this, [this] { instruments_.StepEyepiece(-1); });
  connect(&view, &MapView::LanguageChanged, this, &InstrumentEntries::ApplyLanguage);
  ApplyLanguage();
}

InstrumentsDialog* InstrumentEntries::OpenDialog() const {
  return openDialog_;
}

void InstrumentEntries::AddTo(MoonFromEarthWindow& window) {
  QAction* const entries[] = {dialog_, previousEyepiece_, nextEyepiece_};
  window.AddEntries(entries);
}

void InstrumentEntries::ApplyLanguage() {
  const Language language = view_.InterfaceLanguage();
  dialog_->setText(Caption(language, "In&struments…", "&Przyrządy…"));
  nextEyepiece_->setText(Caption(language, "Next eyepiece", "Następny okular"));
  previousEyepiece_->setText(Caption(language, "Previous eyepiece", "Poprzedni okular"));
}

// One dialog is kept and reused, so Chosen is connected once, at its creation. The QPointer turns
// null if the dialog is destroyed along with its parent window, and the next call then makes a new
// one. On a move the window flags are passed along, since setParent without them would turn the
// dialog into a plain child widget.
void InstrumentEntries::Ask(QWidget& window) {
  QWidget& over = *window.window();
  if (openDialog_ == nullptr) {
    openDialog_ = new InstrumentsDialog(&over);
    connect(openDialog_, &InstrumentsDialog::Chosen, &instruments_, &Instruments::Replace);
  } else if (openDialog_->parentWidget() != &over) {
    // A dialog is modal to its parent window: it moves to the window that asks.
    openDialog_->setParent(&over, openDialog_->windowFlags());
  }
  openDialog_->Open(instruments_.Set(), view_.InterfaceLanguage());
}

}  // namespace kestrune
