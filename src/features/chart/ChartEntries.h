#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

#include "chart/ChartContent.h"
#include "chart/ChartFile.h"
#include "chart/ChartSettings.h"

class QAction;
class QFileDialog;
class QMessageBox;
class QPrintDialog;
class QPrinter;

namespace kestrune {

class ChartOptionsDialog;
class MapView;
class MoonFromEarthView;
class MoonFromEarthWindow;
class Instruments;
class ObserverSettings;
class ProgramInstant;

// "Save chart…" (Ctrl+S) and "Print…" (Ctrl+P) in the Moon from Earth window's menu, added to
// each window as it opens (MoonFromEarthView::WindowOpened): a chart (chart/ChartPainting.h) of
// the view as the window shows it at that moment, its instant, the observer's place, the
// orientation, the drawings, the marks and the overlays of its disk, in the interface's language.
//
// A save asks for the file through Qt's own file dialog, a PDF or a PNG by the type chosen (or the
// name's ending), in the folder of the last chart saved; then, for a PDF, the page's orientation
// (on the locale's paper, chart/PaperSize.h), for a PNG its side in pixels
// (chart/ChartOptionsDialog.h). The file is replaced whole or not at all (chart/ChartFile.h); a
// failure is told over the window with the path and the reason. The choices of a chart saved are
// remembered (chart/ChartSettings.h). A print goes through Qt's print dialog, on the locale's
// paper at first. The dialogs belong to the window and close with it; none runs an event loop of
// its own.
class ChartEntries : public QObject {
  Q_OBJECT

 public:
  ChartEntries(MapView& view, MoonFromEarthView& fromEarth, ProgramInstant& instant,
               ObserverSettings& observer, Instruments& instruments);
  ~ChartEntries() override;

  // Lists the entries at the end of the window's menu, their keys working there.
  void AddTo(MoonFromEarthWindow& window);

  QAction& SaveEntry() const { return *save_; }
  QAction& PrintEntry() const { return *print_; }

  // The chart of what the window shows now, on the sheet given.
  ChartContent ChartOfWindow(const MoonFromEarthWindow& window,
                             const std::variant<ChartPage, ChartPicture>& sheet) const;
  // Writes the chart of the window as the file; a failure is told over the window. Returns it.
  std::optional<ChartFileFailure> Save(MoonFromEarthWindow& window, const QString& path,
                                       ChartKind kind, bool landscape, int sidePx);
  // Paints the chart of the window on the printer's page; false when the printer cannot be
  // painted on.
  bool Print(const MoonFromEarthWindow& window, QPrinter& printer) const;

  // The dialogs of the window open now, each made on first use; null before and once the window
  // is closed.
  QFileDialog* FileDialog() const;
  ChartOptionsDialog* OptionsDialog() const;
  QPrintDialog* PrintDialog() const;
  // The last failure's message, while it is shown.
  QMessageBox* FailureMessage() const;

 private:
  void ApplyLanguage();
  void ChooseFile();
  void AskOptions(MoonFromEarthWindow& window, const QString& path);
  void AskPrinter();
  // A message over the window, with the reason under the text.
  void TellFailure(MoonFromEarthWindow& window, const QString& text, const QString& reason);

  MapView& view_;
  MoonFromEarthView& fromEarth_;
  ProgramInstant& instant_;
  ObserverSettings& observer_;
  Instruments& instruments_;
  QAction* save_;
  QAction* print_;
  std::unique_ptr<QPrinter> printer_;
  // The file chosen, and its kind, while its options are asked for.
  QString pendingPath_;
  ChartKind pendingKind_ = ChartKind::kPdf;
  QPointer<QFileDialog> fileDialog_;
  QPointer<ChartOptionsDialog> optionsDialog_;
  QPointer<QPrintDialog> printDialog_;
  QPointer<QMessageBox> failureMessage_;
};

}  // namespace kestrune
