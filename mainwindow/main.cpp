// Program start: the application, its main window, the information dialog over it, and the event
// loop until the main window closes.

#include <QApplication>

#include "ApplicationSetup.h"
#include "EmbeddedResources.h"
#include "FirstMapPrefetch.h"
#include "TForm1.h"
#include "TForm2.h"

int main(int argc, char* argv[]) {
  kestrune::StartDecodingFirstMap(kestrune::EmbeddedBytes(kestrune::kMap4000x2000Resource));
  QApplication application(argc, argv);
  kestrune::SetUpApplication();
  kestrune::TForm1 form;
  kestrune::TForm2 dialog(form);
  return QApplication::exec();
}
