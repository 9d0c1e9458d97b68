// Program start: the command line, the answers printed on the terminal, or, where a display
// answers, the first map's decoding, the application, its two windows, and the event loop until
// the main window closes.

#include <QApplication>
#include <QDateTime>
#include <cstdio>
#include <optional>
#include <string>

#include "controls/ApplicationSetup.h"
#include "mainwindow/layout/WindowLimits.h"
#include "platform/DisplayReach.h"
#include "program/AnswerOutput.h"
#include "program/ChartOnTerminal.h"
#include "program/CommandLine.h"
#include "program/ProgramWindows.h"
#include "program/StartMessages.h"
#include "resources/EmbeddedMaps.h"
#include "resources/MapDecoding.h"
#include "startup/FontConfigurationPreload.h"
#include "startup/SessionBusPreconnect.h"
#include "terminal/TerminalAnswers.h"

namespace {

constexpr int kRefusedCommandLineStatus = 2;
constexpr int kNoDisplayStatus = 1;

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

// The answer the request asks for on the terminal (the help, the version, a refusal of the line,
// or a table), or nothing when it asks for the windows or a chart. The tables need neither a
// display nor the toolkit's application object.
std::optional<kestrune::TerminalAnswer> TerminalAnswerTo(
    const kestrune::CommandLineRequest& request) {
  using Action = kestrune::CommandLineRequest::Action;
  switch (request.action) {
    case Action::ShowHelp:
    case Action::ShowVersion:
      return kestrune::TerminalAnswer{0, request.text.toStdString(), {}};
    case Action::Refuse:
      return kestrune::TerminalAnswer{
          kRefusedCommandLineStatus, {}, request.text.toStdString() + "\nTry 'kestrune --help'.\n"};
    case Action::PrintNights:
    case Action::PrintAlmanac:
      break;
    case Action::Run:
    case Action::WriteChart:
      return std::nullopt;
  }
  const std::int64_t from =
      request.instantUnixSecondsUtc.value_or(QDateTime::currentSecsSinceEpoch());
  return request.action == Action::PrintNights
             ? kestrune::AnswerNights(request.featureName.toStdString(), *request.observer, from,
                                      request.days)
             : kestrune::AnswerAlmanac(*request.observer, from, request.days);
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool outputWasMissing = kestrune::OpenMissingStandardStreams();
  // The whole line is read before the toolkit starts: the help, the version, a refusal and the
  // tables need no display, and no map; a chart needs no display. The toolkit's own options stay on
  // the line for QApplication.
  const kestrune::CommandLineRequest request = kestrune::ReadCommandLine(Arguments(argc, argv));
  if (const std::optional<kestrune::TerminalAnswer> answer = TerminalAnswerTo(request)) {
    const std::string error =
        answer->standardError.empty() ? std::string() : "kestrune: " + answer->standardError;
    return kestrune::WriteAnswer(answer->standardOutput, error, answer->exitStatus,
                                 outputWasMissing);
  }
  if (request.action == kestrune::CommandLineRequest::Action::WriteChart) {
    return kestrune::WriteChartOnTerminal(request, argv[0]);
  }
  // Without a display the toolkit would end the program with an abort.
  if (const kestrune::DisplayReach display = kestrune::ReachDisplay(argc, argv);
      !display.reachable) {
    std::fputs(kestrune::NoDisplayText(display).c_str(), stderr);
    return kNoDisplayStatus;
  }
  // What the first frame needs besides the interface thread's own work runs on other threads
  // while the toolkit starts.
  const kestrune::FontConfigurationPreload fontConfiguration;
  kestrune::StartDecodingFirstMap(kestrune::EmbeddedMapFile(kestrune::kEmbeddedMap4000x2000),
                                  kStartViewArea);
  QApplication application(argc, argv);
  const kestrune::SessionBusPreconnect sessionBus;
  fontConfiguration.Wait();
  if (const kestrune::SettingsFileCheck settingsFile = kestrune::SetUpApplication();
      settingsFile.state != kestrune::SettingsFileCheck::State::Readable) {
    std::fputs(kestrune::SettingsSetAsideText(settingsFile).c_str(), stderr);
  }
  kestrune::ProgramWindows windows(request);
  return QApplication::exec();
}
