// The interface language of the main window: its captions that have two wordings, and the hidden
// label that records the choice for the catalog buttons and for closing the window.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "controls/Captions.h"
#include "controls/ProgramVersion.h"
#include "mainwindow/TForm1.h"

namespace kestrune {

// Names the catalog buttons have already drawn keep their language, since each kept drawing holds
// the choice made at its click. The captions of the angle forms, map sizes and crater ranges are
// figures and stay as created.
void TForm1::ApplyLanguage(Language language) {
  controls_.Label4->setText(Caption(language, kEnglishLanguageState, kPolishLanguageState));
  setWindowTitle(Caption(language, "Kestrune ", "Kestrune ") + QLatin1String(ProgramVersion));
  controls_.CheckBox2->setText(
      Caption(language, "Selenographic grid view", "Wyświetl siatkę selenograficzną"));
  controls_.CheckBox1->setText(Caption(language, "Write on the map", "Pisz wartości na mapie"));
  controls_.GroupBox6->setTitle(Caption(language, "Displays degrees ", "Zapis stopni "));
  controls_.GroupBox3->setTitle(
      Caption(language, "Selenographic coordinates ", "Współrzędne Selenograficzne "));
  controls_.Label3->setText(Caption(language, "Latitude:", "Szerokość:"));
  controls_.Label5->setText(Caption(language, "Longitude:", "Długość:"));
  controls_.GroupBox4->setTitle(
      Caption(language, "Distance between two points ", "Odległość między punktami "));
  controls_.GroupBox2->setTitle(Caption(language, "Resolution maps ", "Rozdzielczość mapy "));
  controls_.Button2->setText(Caption(language, "Clear", "Czyść"));
  controls_.GroupBox5->setTitle(
      Caption(language, "Show craters by diameter ", "Pokaż kratery według średnicy "));
  controls_.Button6->setText(Caption(language, "Apollo missions", "Misje Apollo"));
  controls_.Button7->setText(Caption(language, "Oceans / Seas", "Oceany / Morza"));
  controls_.Button8->setText(Caption(language, "Bay / Marshes", "Zatoki / Bagna"));
  controls_.Button9->setText(Caption(language, "Valleys", "Doliny"));
  controls_.Button10->setText(Caption(language, "Lakes", "Jeziora"));
  // Sent last, when Label4 and the captions are already changed, so a receiver that asks
  // InterfaceLanguage gets the new language.
  emit LanguageChanged(language);
}

// Compares the recorded text exactly: whatever differs from the English state counts as Polish, so
// Label4 may be written only with the two state constants.
bool TForm1::InterfaceIsEnglish() const {
  return controls_.Label4->text() == QLatin1String(kEnglishLanguageState);
}

// Follows InterfaceIsEnglish, so a third language would need its own state text and its own test
// here, or it would be reported as Polish.
Language TForm1::InterfaceLanguage() const {
  return InterfaceIsEnglish() ? Language::English : Language::Polish;
}

}  // namespace kestrune
