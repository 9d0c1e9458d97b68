// Program start: the command line, the answers printed on the terminal, or the first map's
// decoding, the application, its two windows, and the event loop until the main window closes.

#include <QApplication>
#include <QDateTime>
#include <cstdio>

#include "controls/ApplicationSetup.h"
#include "mainwindow/layout/WindowLimits.h"
#include "program/CommandLine.h"
#include "program/ProgramWindows.h"
#include "resources/EmbeddedMaps.h"
#include "resources/MapDecoding.h"
#include "startup/FontConfigurationPreload.h"
#include "startup/SessionBusPreconnect.h"
#include "terminal/TerminalAnswers.h"

namespace {

constexpr int kRefusedCommandLineStatus = 2;

// The map pixels that the start view of a maximized window shows on screens up to 1920 x 1200
// pixels, which the first frame waits for; the rest is decoded after it (on larger screens the
// first frame waits for the rest too).
constexpr QSize kLargestScreenForFirstAreaPx(1920, 1200);
constexpr QRect kStartViewArea(kestrune::kInitialView,
                               kLargestScreenForFirstAreaPx -
                                   QSize(kestrune::kWindowWidthBesidePanelPx,
                                         kestrune::kWindowHeightBesidePanelPx));

QStringList Arguments(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    arguments.append(QString::fromLocal8Bit(argv[i]));
  }
  return arguments;
}

// Prints the help, the version or the refusal and gives the exit status, or -1 when the request
// is none of these.
int Answer(const kestrune::CommandLineRequest& request) {
  using Action = kestrune::CommandLineRequest::Action;
  if (request.action != Action::ShowHelp && request.action != Action::ShowVersion &&
      request.action != Action::Refuse) {
    return -1;
  }
  const bool refused = request.action == Action::Refuse;
  std::fputs(qUtf8Printable(refused ? QStringLiteral("kestrune: ") + request.text +
                                          QStringLiteral("\nTry 'kestrune --help'.\n")
                                    : request.text),
             refused ? stderr : stdout);
  return refused ? kRefusedCommandLineStatus : 0;
}

// Prints the table the request asks for and gives the exit status, or -1 when it asks for none.
// The tables need neither a display nor the toolkit's application object.
int PrintTable(const kestrune::CommandLineRequest& request) {
  using Action = kestrune::CommandLineRequest::Action;
  if (request.action != Action::PrintNights && request.action != Action::PrintAlmanac) {
    return -1;
  }
  const std::int64_t from = request.fromUnixSecondsUtc.value_or(QDateTime::currentSecsSinceEpoch());
  const kestrune::TerminalAnswer answer =
      request.action == Action::PrintNights
          ? kestrune::AnswerNights(request.featureName.toStdString(), *request.observer, from,
                                   request.days)
          : kestrune::AnswerAlmanac(*request.observer, from, request.days);
  std::fputs(answer.standardOutput.c_str(), stdout);
  if (!answer.standardError.empty()) {
    std::fputs(("kestrune: " + answer.standardError).c_str(), stderr);
  }
  return answer.exitStatus;
}

}  // namespace

int main(int argc, char* argv[]) {
  // The whole line is read before the toolkit starts: the help, the version and a refusal need
  // no display, and no map. The toolkit's own options stay on the line for QApplication.
  const kestrune::CommandLineRequest request = kestrune::ReadCommandLine(Arguments(argc, argv));
  if (const int status = Answer(request); status >= 0) {
    return status;
  }
  if (const int status = PrintTable(request); status >= 0) {
    return status;
  }
  // What the first frame needs besides the interface thread's own work runs on other threads
  // while the toolkit starts.
  const kestrune::FontConfigurationPreload fontConfiguration;
  kestrune::StartDecodingFirstMap(kestrune::EmbeddedMapFile(kestrune::kEmbeddedMap4000x2000),
                                  kStartViewArea);
  QApplication application(argc, argv);
  const kestrune::SessionBusPreconnect sessionBus;
  fontConfiguration.Wait();
  kestrune::SetUpApplication();
  kestrune::ProgramWindows windows(request);
  return QApplication::exec();
}
