// Program start: the command line, the first map's decoding, the application, its two windows,
// and the event loop until the main window closes.

#include <QApplication>
#include <cstdio>

#include "controls/ApplicationSetup.h"
#include "program/CommandLine.h"
#include "program/ProgramWindows.h"
#include "resources/EmbeddedMaps.h"
#include "resources/MapDecoding.h"

namespace {

constexpr int kRefusedCommandLineStatus = 2;

QStringList Arguments(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    arguments.append(QString::fromLocal8Bit(argv[i]));
  }
  return arguments;
}

// Prints a request's text and gives the exit status, or -1 when the program is to run.
int Answer(const kestrune::CommandLineRequest& request) {
  using Action = kestrune::CommandLineRequest::Action;
  if (request.action == Action::Run) {
    return -1;
  }
  const bool refused = request.action == Action::Refuse;
  std::fputs(qUtf8Printable(refused ? QStringLiteral("kestrune: ") + request.text +
                                          QStringLiteral("\nTry 'kestrune --help'.\n")
                                    : request.text),
             refused ? stderr : stdout);
  return refused ? kRefusedCommandLineStatus : 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  // The help, the version and a refused instant of sunlight need no display, and no map.
  const int earlyStatus = Answer(kestrune::ReadCommandLineBeforeToolkit(Arguments(argc, argv)));
  if (earlyStatus >= 0) {
    return earlyStatus;
  }
  kestrune::StartDecodingFirstMap(kestrune::EmbeddedMapFile(kestrune::kEmbeddedMap4000x2000));
  QApplication application(argc, argv);
  // The toolkit has taken its own options (-platform, ...) off the line by now.
  const kestrune::CommandLineRequest request = kestrune::ReadCommandLine(QApplication::arguments());
  const int status = Answer(request);
  if (status >= 0) {
    return status;
  }
  kestrune::SetUpApplication();
  kestrune::ProgramWindows windows(request);
  return QApplication::exec();
}
