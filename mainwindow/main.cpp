// Program start: the application, its main window, the information dialog over it, and the event
// loop until the main window closes.

#include <QApplication>

#include "ApplicationSetup.h"
#include "TForm1.h"
#include "TForm2.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  kestrune::SetUpApplication();
  kestrune::TForm1 form;
  kestrune::TForm2 dialog(form);
  return QApplication::exec();
}
