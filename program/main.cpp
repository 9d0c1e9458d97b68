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
  // The whole line is read before the toolkit starts: the help, the version and a refusal need
  // no display, and no map. The toolkit's own options stay on the line for QApplication.
  const kestrune::CommandLineRequest request = kestrune::ReadCommandLine(Arguments(argc, argv));
  const int status = Answer(request);
  if (status >= 0) {
    return status;
  }
  kestrune::StartDecodingFirstMap(kestrune::EmbeddedMapFile(kestrune::kEmbeddedMap4000x2000));
  QApplication application(argc, argv);
  kestrune::SetUpApplication();
  kestrune::ProgramWindows windows(request);
  return QApplication::exec();
}
