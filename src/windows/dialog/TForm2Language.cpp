// The dialog's captions that have two wordings, and its help text, in the language chosen.

#include <QLabel>
#include <QPlainTextEdit>

#include "controls/Captions.h"
#include "dialog/TForm2.h"

namespace kestrune {

void TForm2::ApplyLanguage(Language language) {
  const bool english = language == Language::English;
  controls_.Memo1->setPlainText((english ? controls_.Memo2 : controls_.Memo3)->toPlainText());
  controls_.Label1->setText(Caption(language, "Features:", "Funkcje programu:"));
  controls_.Label6->setText(Caption(language, "Version", "Wersja"));
  controls_.Label7->setText(Caption(language, "Freeware", "Freeware (darmowa)"));
}

}  // namespace kestrune
