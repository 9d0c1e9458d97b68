#pragma once

#include <QWidget>

#include "catalog/Language.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kestrune {

class PictureControl;

// The dialog's controls, named as in its design.
struct TForm2Controls {
  QLabel* Label1 = nullptr;          // heading of the help text
  PictureControl* Image1 = nullptr;  // the logo
  QLabel* Label2 = nullptr;          // the author
  QLabel* Label3 = nullptr;          // "Producent:"
  QLabel* Label4 = nullptr;          // the maker
  QLabel* Label5 = nullptr;          // the maker's web address
  QLabel* Label6 = nullptr;          // "Version"
  QLabel* Label7 = nullptr;          // "Freeware"
  QLabel* Label8 = nullptr;          // the version number
  QLabel* Label11 = nullptr;         // the date
  QPushButton* Button1 = nullptr;    // OK
  QPlainTextEdit* Memo1 = nullptr;   // the help text shown
  QGroupBox* GroupBox1 = nullptr;    // the language choice
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  PictureControl* Image2 = nullptr;  // flag of Poland
  PictureControl* Image3 = nullptr;  // flag of the United Kingdom
  QPlainTextEdit* Memo2 = nullptr;   // holds the English help text
  QPlainTextEdit* Memo3 = nullptr;   // holds the Polish help text
};

// The information dialog that opens over the main window at every start: the maker's logo, the
// help text, the choice of language, the maker and the version. It tells what the user chose
// through its signals and knows nothing of the window it opens over. Until it is dismissed (OK,
// Enter, or the title bar's close button) the program keeps the main window's map and control
// column from responding; it never comes back. Not modal.
class TForm2 : public QWidget {
  Q_OBJECT

 public:
  // Shows itself centred on the screen of the window it opens over, and on top of it.
  explicit TForm2(QWidget* owner);
  ~TForm2() override;

  const TForm2Controls& Controls() const { return controls_; }

  void Button1Click();  // OK: dismisses the dialog and closes it
  void FormClose();     // the dialog is dismissed
  void Image1Click();   // the logo asks for the maker's home page
  void Label5Click();   // so does the web address
  void Image2Click();   // the Polish flag: every caption in Polish
  void Image3Click();   // the flag of the United Kingdom: every caption in English

 signals:
  void LanguageChosen(Language language);
  void Dismissed();
  void HomePageRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateControls();
  void CentreOnScreen();
  void ConnectHandlers();
  void FormCreate();
  // Rewrites the dialog's own captions and its help text in the language.
  void ApplyLanguage(Language language);

  TForm2Controls controls_;
  bool centredWithFrame_ = false;
};

}  // namespace kestrune
