/*
 * Adds saving and printing a chart to the window that shows the Moon from the Earth. Saving goes
 * through two dialogs, first the file and then the options, and ends in Save; printing goes
 * through the printer's dialog and ends in Print. Both paths gather the chart's content from the
 * window and the shared settings at the moment of painting. The dialogs open without blocking and
 * answer through signals, so each handler asks for the window again, and the path and type chosen
 * wait in members between the two steps of saving.
 */
#include "chart/ChartEntries.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "chart/ChartFailureText.h"
#include "chart/ChartOptionsDialog.h"
#include "chart/ChartPainting.h"
#include "chart/PaperSize.h"
#include "controls/Captions.h"
#include "instant/ProgramInstant.h"
#include "instruments/Instruments.h"
#include "mapview/MapView.h"
#include "moonfromearth/MoonFromEarthView.h"
#include "moonfromearth/MoonFromEarthWindow.h"
#include "observer/ObserverSettings.h"
#include "opticstext/InstrumentText.h"

namespace kestrune {

namespace {

// The file dialog's types: PDF first, then PNG.
constexpr qsizetype kPngFilter = 1;

// The filter is an index into TypeFilters, whose order must match kPngFilter. Any other index,
// including the -1 that indexOf gives for an unknown filter, means PDF.
ChartKind KindOfFilter(qsizetype filter) {
  return filter == kPngFilter ? ChartKind::kPng : ChartKind::kPdf;
}

QString SuffixOf(ChartKind kind) {
  return kind == ChartKind::kPdf ? QStringLiteral("pdf") : QStringLiteral("png");
}

QStringList TypeFilters(Language language) {
  return {Caption(language, "PDF documents (*.pdf)", "Dokumenty PDF (*.pdf)"),
          Caption(language, "PNG pictures (*.png)", "Obrazy PNG (*.png)")};
}

// The name a chart is offered under: its instant in UTC.
QString ChartFileName(std::int64_t unixSecondsUtc, ChartKind kind) {
  // The quotes keep "moon-" as plain text, since an unquoted m would be read as minutes. Second 0
  // gives "moon-1970-01-01-0000.pdf" for a PDF.
  return QDateTime::fromSecsSinceEpoch(unixSecondsUtc, Qt::UTC)
             .toString(QStringLiteral("'moon-'yyyy-MM-dd-HHmm'.'")) +
         SuffixOf(kind);
}

// With this context the shortcut works while the window of a widget holding the action is active,
// so an entry must be added to a window first.
QAction* NewEntry(QObject* parent, QKeySequence key) {
  auto* entry = new QAction(parent);
  entry->setShortcut(key);
  entry->setShortcutContext(Qt::WindowShortcut);
  return entry;
}

}  // namespace

// Being a child of the map view, this object is deleted along with it. The actions are made
// without text, so ApplyLanguage has to run once here and again on each change of language.
ChartEntries::ChartEntries(MapView& view, MoonFromEarthView& fromEarth, ProgramInstant& instant,
                           ObserverSettings& observer, Instruments& instruments)
    : QObject(&view),
      view_(view),
      fromEarth_(fromEarth),
      instant_(instant),
      observer_(observer),
      instruments_(instruments),
      save_(NewEntry(this, QKeySequence(Qt::CTRL | Qt::Key_S))),
      print_(NewEntry(this, QKeySequence(Qt::CTRL | Qt::Key_P))) {
  connect(save_, &QAction::triggered, this, &ChartEntries::ChooseFile);
  connect(print_, &QAction::triggered, this, &ChartEntries::AskPrinter);
  connect(&view, &MapView::LanguageChanged, this, &ChartEntries::ApplyLanguage);
  ApplyLanguage();
}

// Defined where QPrinter is a complete type, which destroying printer_ needs.
ChartEntries::~ChartEntries() = default;

void ChartEntries::AddTo(MoonFromEarthWindow& window) {
  QAction* const entries[] = {save_, print_};
  window.AddEntries(entries);
}

QFileDialog* ChartEntries::FileDialog() const {
  return fileDialog_;
}

ChartOptionsDialog* ChartEntries::OptionsDialog() const {
  return optionsDialog_;
}

QPrintDialog* ChartEntries::PrintDialog() const {
  return printDialog_;
}

QMessageBox* ChartEntries::FailureMessage() const {
  return failureMessage_;
}

void ChartEntries::ApplyLanguage() {
  const Language language = view_.InterfaceLanguage();
  save_->setText(Caption(language, "&Save chart…", "Zap&isz mapkę…"));
  print_->setText(Caption(language, "P&rint…", "Dr&ukuj…"));
}

// Collects the state of the moment. The overlays are plain pointers, so the window's disk must
// stay alive until the painting ends; Save and Print paint before they return.
ChartContent ChartEntries::ChartOfWindow(const MoonFromEarthWindow& window,
                                         const std::variant<ChartPage, ChartPicture>& sheet) const {
  const MoonDiskControl& disk = window.Disk();
  // Designated initializers must follow the order in which ChartContent declares its members.
  return {.unixSecondsUtc = instant_.UnixSecondsUtc(),
          .observer = observer_.Place(),
          .view = window.View(),
          .orientation = window.Orientation(),
          .drawings = disk.Drawings(),
          .marks = disk.Marks(),
          .language = view_.InterfaceLanguage(),
          .overlays = disk.Overlays(),
          .instrumentLine = QString::fromStdString(
              InstrumentDescription(instruments_.InUse(), view_.InterfaceLanguage())),
          .sheet = sheet};
}

void ChartEntries::ChooseFile() {
  MoonFromEarthWindow* window = fromEarth_.Window();
  if (window == nullptr) {
    return;
  }
  const Language language = view_.InterfaceLanguage();
  const ChartChoices choices = RememberedChartChoices();
  // One dialog for the window's life, closed but never deleted on a close, as the calendar's
  // (whentoobserve/FeatureNightsWindow.h): the list of files' context menu runs an event loop of
  // its own with the menu on that loop's stack.
  if (fileDialog_ == nullptr) {
    fileDialog_ = new QFileDialog(window);
    fileDialog_->setObjectName(QStringLiteral("ChartFileDialog"));
    fileDialog_->setOption(QFileDialog::DontUseNativeDialog);
    fileDialog_->setAcceptMode(QFileDialog::AcceptSave);
    // Keeps the ending added to a bare name in step with the type the user picks.
    connect(fileDialog_, &QFileDialog::filterSelected, fileDialog_, [this](const QString& filter) {
      const qsizetype index = fileDialog_->nameFilters().indexOf(filter);
      fileDialog_->setDefaultSuffix(SuffixOf(KindOfFilter(index)));
    });
    // The window may have closed since the dialog opened, so it is looked up again rather than
    // captured.
    connect(fileDialog_, &QFileDialog::fileSelected, this, [this](const QString& path) {
      if (MoonFromEarthWindow* opened = fromEarth_.Window()) {
        AskOptions(*opened, path);
      }
    });
  }
  // Repeated at each opening, as the language, the instant and the remembered choices may have
  // changed. The filters must be set before one of them is selected by its text.
  fileDialog_->setWindowTitle(Caption(language, "Save the chart", "Zapisz mapkę"));
  fileDialog_->setNameFilters(TypeFilters(language));
  fileDialog_->selectNameFilter(
      fileDialog_->nameFilters().at(choices.kind == ChartKind::kPng ? kPngFilter : 0));
  // Set here too, so that the ending is right even if the user never changes the type.
  fileDialog_->setDefaultSuffix(SuffixOf(choices.kind));
  fileDialog_->setDirectory(choices.folder);
  fileDialog_->selectFile(ChartFileName(instant_.UnixSecondsUtc(), choices.kind));
  // Returns at once; the path arrives later through fileSelected.
  fileDialog_->open();
}

void ChartEntries::AskOptions(MoonFromEarthWindow& window, const QString& path) {
  // The ending of the name chosen decides; a name with another ending gets the chosen type's.
  const std::optional<ChartKind> named = ChartKindOfFile(path);
  const ChartKind kind = named.value_or(
      KindOfFilter(fileDialog_->nameFilters().indexOf(fileDialog_->selectedNameFilter())));
  // With PDF selected, "moon.png" stays as it is and makes a PNG, while "moon" becomes "moon.pdf".
  const QString file = named ? path : path + QLatin1Char('.') + SuffixOf(kind);
  // The connection below is made once but serves every later choice, so it reads the path and type
  // from members. Captured values would stay those of the first file.
  pendingPath_ = file;
  pendingKind_ = kind;
  if (optionsDialog_ == nullptr) {
    optionsDialog_ = new ChartOptionsDialog(&window);
    connect(optionsDialog_, &ChartOptionsDialog::Chosen, this, [this](bool landscape, int sidePx) {
      if (MoonFromEarthWindow* opened = fromEarth_.Window()) {
        Save(*opened, pendingPath_, pendingKind_, landscape, sidePx);
      }
    });
  }
  optionsDialog_->Open(kind, RememberedChartChoices(), LocalPaperSize(), view_.InterfaceLanguage());
}

std::optional<ChartFileFailure> ChartEntries::Save(MoonFromEarthWindow& window, const QString& path,
                                                   ChartKind kind, bool landscape, int sidePx) {
  // Each kind uses only its own option: a PDF takes the orientation and a PNG the side. Both
  // branches name the variant so that the conditional has a single type.
  const std::variant<ChartPage, ChartPicture> sheet =
      kind == ChartKind::kPdf
          ? std::variant<ChartPage, ChartPicture>(ChartPage{
                LocalPaperSize(), landscape ? QPageLayout::Landscape : QPageLayout::Portrait})
          : std::variant<ChartPage, ChartPicture>(ChartPicture{sidePx});
  // Override cursors form a stack, so this one has to be restored on each way out; the restore
  // comes straight after the writing, before any message is shown.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::optional<ChartFileFailure> failure =
      WriteChartFile(path, ChartOfWindow(window, sheet), window.Disk().Map());
  QApplication::restoreOverrideCursor();
  // An empty result means success. Only then are the choices remembered, so a folder that could
  // not be written to does not become the next suggestion.
  if (!failure) {
    RememberChartChoices({QFileInfo(path).absolutePath(), kind, landscape, sidePx});
    return failure;
  }
  const Language language = view_.InterfaceLanguage();
  TellFailure(window, Caption(language, "The chart was not saved.", "Mapka nie została zapisana."),
              ChartFileFailureText(*failure, language));
  return failure;
}

void ChartEntries::TellFailure(MoonFromEarthWindow& window, const QString& text,
                               const QString& reason) {
  // Removes a message still open, so that one at most is shown. The message also deletes itself on
  // closing, so failureMessage_ has to turn null by then; deleting null does nothing.
  delete failureMessage_.data();
  failureMessage_ = new QMessageBox(QMessageBox::Warning, QStringLiteral("Kestrune"), text,
                                    QMessageBox::Ok, &window);
  failureMessage_->setObjectName(QStringLiteral("ChartFailure"));
  failureMessage_->setInformativeText(reason);
  failureMessage_->setAttribute(Qt::WA_DeleteOnClose);
  failureMessage_->open();
}

// The page comes from the printer, not from LocalPaperSize, so a size or orientation changed in
// the print dialog shapes the chart as well.
bool ChartEntries::Print(const MoonFromEarthWindow& window, QPrinter& printer) const {
  const QPageLayout layout = printer.pageLayout();
  return PaintChartOnPage(
      printer, ChartOfWindow(window, ChartPage{layout.pageSize().id(), layout.orientation()}),
      window.Disk().Map());
}

void ChartEntries::AskPrinter() {
  MoonFromEarthWindow* window = fromEarth_.Window();
  if (window == nullptr) {
    return;
  }
  // Made at the first printing and then kept, so the settings chosen in the dialog carry over to
  // the next one. The local paper size is only its starting value.
  if (printer_ == nullptr) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setPageSize(QPageSize(LocalPaperSize()));
  }
  if (printDialog_ == nullptr) {
    // The dialog uses the printer without owning it, so printer_ has to exist first and outlast
    // the dialog.
    printDialog_ = new QPrintDialog(printer_.get(), window);
    printDialog_->setObjectName(QStringLiteral("ChartPrintDialog"));
    connect(printDialog_, &QDialog::accepted, this, [this] {
      MoonFromEarthWindow* opened = fromEarth_.Window();
      // Print runs only if the window is still open; without one there is nothing to paint and no
      // message.
      if (opened != nullptr && !Print(*opened, *printer_)) {
        TellFailure(*opened,
                    Caption(view_.InterfaceLanguage(), "The chart was not printed.",
                            "Mapka nie została wydrukowana."),
                    printer_->outputFileName());
      }
    });
  }
  printDialog_->setWindowTitle(
      Caption(view_.InterfaceLanguage(), "Print the chart", "Drukuj mapkę"));
  printDialog_->open();
}

}  // namespace kestrune
