// Program start: the application, its main window, and the event loop until that window closes.

#include <QApplication>

#include "ApplicationSetup.h"
#include "TForm1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  kestrune::SetUpApplication();
  kestrune::TForm1 form;
  form.showMaximized();
  // Nothing gates the main window yet, so the map and the control column respond at once.
  form.EnableControls();
  return QApplication::exec();
}
