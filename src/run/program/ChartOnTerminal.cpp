/*
 * Writes the chart without a window in one straight pass: it starts the toolkit offscreen, takes
 * up the settings and the font, settles what the chart shows, and hands the whole to
 * WriteChartFile. Whatever the command line gives takes precedence over what is remembered. A font
 * that does not load, an unmatched mark or a failed write ends the run with a message and a
 * status, while a settings file that is not readable is reported and the run goes on.
 */
#include "program/ChartOnTerminal.h"

#include <QDateTime>
#include <QGuiApplication>
#include <array>
#include <cstdio>
#include <string>

#include "chart/ChartFailureText.h"
#include "chart/ChartFile.h"
#include "chart/PaperSize.h"
#include "fieldofview/FieldAbout.h"
#include "fieldofview/FieldOverlay.h"
#include "instruments/Instruments.h"
#include "moonfromearth/FromEarthSettings.h"
#include "observer/ObserverSettings.h"
#include "opticstext/InstrumentText.h"
#include "program/StartMessages.h"
#include "resources/EmbeddedFeatureIndex.h"
#include "resources/EmbeddedMaps.h"
#include "resources/EmbeddedResources.h"
#include "settings/SettingsFile.h"
#include "terminal/FeatureByName.h"
#include "terminal/TerminalAnswers.h"

namespace kestrune {

namespace {

constexpr int kNoFontStatus = 1;

// The handler that was in place before, kept so that severe messages can be passed on to it.
QtMessageHandler toolkitMessages = nullptr;

// The toolkit's debugging words and warnings about its platform ("XDG_RUNTIME_DIR not set", ...)
// are no part of the answer; its critical and fatal messages still reach the terminal.
void SevereToolkitMessagesOnly(QtMsgType type, const QMessageLogContext& context,
                               const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    toolkitMessages(type, context, message);
  }
}

void SayError(const std::string& text) {
  std::fputs(("kestrune: " + text + '\n').c_str(), stderr);
}

}  // namespace

int WriteChartOnTerminal(const CommandLineRequest& request, char* programName) {
  // The toolkit's own options on the line are left out: the chart needs no display.
  std::array<char, 10> platformOption{"-platform"};
  // Ten characters hold the nine of "offscreen" and the closing zero, as they do for "-platform".
  // The arrays are writable because argv takes char*.
  std::array<char, 10> platform{"offscreen"};
  int argc = 3;
  std::array<char*, 4> argv = {programName, platformOption.data(), platform.data(), nullptr};
  toolkitMessages = qInstallMessageHandler(SevereToolkitMessagesOnly);
  // The application keeps referring to `argc` and `argv`, so both are declared before it and
  // outlive it.
  const QGuiApplication application(argc, argv.data());
  if (const SettingsFileCheck settingsFile = UseProgramSettings();
      settingsFile.state != SettingsFileCheck::State::Readable) {
    std::fputs(SettingsSetAsideText(settingsFile).c_str(), stderr);
  }
  if (EmbeddedFontFamily().isEmpty()) {
    SayError("the embedded font cannot be loaded.");
    return kNoFontStatus;
  }

  DiskMarks marks;
  // A name is looked up only when given; one that matches no one feature ends the run before the
  // view is computed or a file touched.
  if (!request.markName.isEmpty()) {
    const FeatureSearchIndex index(EmbeddedFeatureIndex());
    const FeatureByName found = FindFeatureByName(index, request.markName.toStdString());
    if (found.feature == nullptr) {
      SayError(NoFeatureText("--mark", found));
      return kTerminalRefusalStatus;
    }
    marks.found = SelenographicPlace{found.feature->latitudeDeg, found.feature->longitudeDeg};
  }
  const FromEarthChoices remembered = RememberedFromEarthChoices();
  const ObserverPlace observer =
      request.observer ? ObserverPlace(*request.observer) : ObserverSettings().Place();
  // The clock is read once, so the view and the instant handed to the chart cannot differ.
  const std::int64_t instant =
      request.instantUnixSecondsUtc.value_or(QDateTime::currentSecsSinceEpoch());
  const MoonView view = ObserveMoon(instant, observer);
  // An orientation given on the line replaces the remembered one whole: --orientation=north also
  // drops a remembered turn or mirroring.
  const EyepieceOrientation orientation = request.orientation.value_or(
      EyepieceOrientation{remembered.zenithUp ? DrawingUp::kZenith : DrawingUp::kCelestialNorth,
                          remembered.turned, remembered.mirrored});
  // The field stands on the feature marked, as in the window; at the disk's centre without one
  // or when it is on the far side.
  const InstrumentInUse instrument = request.instrument.value_or(Instruments().InUse());
  const PlacedField field = FieldOnPlaceOrCentre(instrument, view, orientation, marks.found);
  // `content` holds only this overlay's address, so the overlay has to live until WriteChartFile
  // returns.
  FieldOverlay fieldOverlay;
  fieldOverlay.Show(field.at.field);
  const ChartContent content{
      .unixSecondsUtc = instant,
      .observer = observer,
      .view = view,
      .orientation = orientation,
      .drawings = {remembered.grid, remembered.names},
      .marks = marks,
      .language = Language::English,
      .overlays = {&fieldOverlay},
      .instrumentLine =
          QString::fromStdString(InstrumentDescription(instrument, Language::English)),
      .sheet = ChartKindOfFile(request.chartPath) == ChartKind::kPdf
                   ? std::variant<ChartPage, ChartPicture>(ChartPage{LocalPaperSize()})
                   : std::variant<ChartPage, ChartPicture>(
                         ChartPicture{request.chartSidePx.value_or(kChartDefaultSidePx)})};
  const QImage map = DecodeEmbeddedMap(EmbeddedMapFile(kEmbeddedMap4000x2000), kMap4000x2000).image;
  // An empty optional means success here; a value is the reason for the failure.
  if (const std::optional<ChartFileFailure> failure =
          WriteChartFile(request.chartPath, content, map)) {
    SayError(ChartFileFailureText(*failure, Language::English).toStdString());
    return kTerminalRefusalStatus;
  }
  return 0;
}

}  // namespace kestrune
