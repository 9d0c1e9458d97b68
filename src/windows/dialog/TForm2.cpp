/*
 * Runs the information dialog: the constructor builds, wires, fills, centres and shows it, and
 * from then on it reports the user's choices through signals. A click on a flag sends
 * LanguageChosen and then rewords the dialog itself. Enter takes the same path as a click on OK,
 * and closing by OK or the title bar ends in FormClose.
 */
#include "dialog/TForm2.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "controls/ClickEvents.h"
#include "controls/PictureControl.h"
#include "controls/ProgramVersion.h"
#include "controls/WindowPlacement.h"

namespace kestrune {

TForm2::TForm2(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
  // CreateControls must run first: it fills the pointers that ConnectHandlers and FormCreate
  // dereference and fixes the size that centring relies on.
  CreateControls();
  ConnectHandlers();
  FormCreate();
  CentreOnScreen();
  show();
}

TForm2::~TForm2() = default;

void TForm2::CentreOnScreen() {
  // Qualified because the bare name would find this member instead of the free function.
  kestrune::CentreOnScreen(*this, *(parentWidget() != nullptr ? parentWidget() : this)->screen());
}

// The window manager frames the dialog only after it is shown; once the frame is known, the
// dialog is centred again with it.
void TForm2::moveEvent(QMoveEvent*) {
  if (!centredWithFrame_ && frameGeometry().size() != size()) {
    // Set before centring, so that the move this causes does not centre again and later moves by
    // the user are left alone.
    centredWithFrame_ = true;
    CentreOnScreen();
  }
}

void TForm2::ConnectHandlers() {
  connect(controls_.Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
  connect(controls_.Image1, &PictureControl::Click, this, &TForm2::Image1Click);
  connect(new ClickEvents(controls_.Label5), &ClickEvents::Click, this, &TForm2::Label5Click);
  connect(controls_.Image2, &PictureControl::Click, this, &TForm2::Image2Click);
  connect(controls_.Image3, &PictureControl::Click, this, &TForm2::Image3Click);
}

void TForm2::FormCreate() {
  controls_.Label8->setText(QLatin1String(ProgramVersion));
}

void TForm2::Button1Click() {
  // The close below leads through closeEvent to FormClose, so OK emits Dismissed twice and
  // receivers must accept the repeat.
  emit Dismissed();
  close();
}

// OK is the dialog's default button: Enter presses it wherever the focus is in the dialog.
void TForm2::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    controls_.Button1->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm2::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TForm2::FormClose() {
  emit Dismissed();
}

void TForm2::Image1Click() {
  emit HomePageRequested();
}

void TForm2::Label5Click() {
  emit HomePageRequested();
}

void TForm2::Image2Click() {
  emit LanguageChosen(Language::Polish);
  ApplyLanguage(Language::Polish);
}

void TForm2::Image3Click() {
  emit LanguageChosen(Language::English);
  ApplyLanguage(Language::English);
}

}  // namespace kestrune
