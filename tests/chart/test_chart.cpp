// The chart of the Moon as seen from the Earth: its header read back from a written PDF in both
// languages against the Moon that ObserveMoon sees (the numbers formatted here, not by the
// program), its disk pixel for pixel the window's picture at the same size, the window's choices,
// marks and overlays on it, the window's entries and their dialogs saving a file and telling a
// failure, printing, the paper of a territory, and a file that cannot be written leaving what was
// there as it was.

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <ctime>
#include <optional>
#include <variant>

#include "astronomy/MoonFromEarth.h"
#include "chart/ChartEntries.h"
#include "chart/ChartFailureText.h"
#include "chart/ChartFile.h"
#include "chart/ChartOptionsDialog.h"
#include "chart/ChartPainting.h"
#include "chart/ChartSettings.h"
#include "chart/PaperSize.h"
#include "diskdrawing/MoonDiskPicture.h"
#include "instant/ProgramInstant.h"
#include "instruments/Instruments.h"
#include "moonfromearth/MoonFromEarthView.h"
#include "moonfromearth/MoonFromEarthWindow.h"
#include "observer/ObserverPlaceChoice.h"
#include "observer/ObserverSettings.h"
#include "resources/EmbeddedMaps.h"
#include "support/FromEarthWindow.h"
#include "support/MenuTexts.h"
#include "support/StandInMapView.h"
#include "support/WindowTestMain.h"

using kestrune::ChartContent;
using kestrune::ChartEntries;
using kestrune::ChartFileFailure;
using kestrune::ChartFileStep;
using kestrune::ChartKind;
using kestrune::ChartPage;
using kestrune::ChartPicture;
using kestrune::DrawingUp;
using kestrune::EyepieceOrientation;
using kestrune::Language;
using kestrune::MoonFromEarthWindow;
using kestrune::ObserverPlace;

Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(ChartFileStep)
Q_DECLARE_METATYPE(QLocale::Territory)

namespace {

constexpr std::int64_t k2027January3At2000 = 1'799'006'400;  // 2027-01-03T20:00:00Z
constexpr std::int64_t k2027July10At123456 = 1'815'222'896;  // 2027-07-10T12:34:56Z
// Central European Time with its summer time, as a POSIX rule that needs no zone database.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

ObserverPlace PlaceAt(double latitudeDeg, double longitudeDeg, double heightM) {
  return std::get<kestrune::GeodeticPlace>(
      kestrune::GeodeticPlace::Make(latitudeDeg, longitudeDeg, heightM));
}

const QImage& Map4000() {
  static const QImage map =
      kestrune::DecodeEmbeddedMap(kestrune::EmbeddedMapFile(kestrune::kEmbeddedMap4000x2000),
                                  kestrune::kMap4000x2000)
          .image;
  return map;
}

// A number with an explicit sign, a true minus for negative values, as the label writes it.
QString Signed(double value, int decimals) {
  const QString digits = QString::number(std::abs(value), 'f', decimals);
  const bool zero = digits.toDouble() == 0.0;
  return (value < 0.0 && !zero ? QString::fromUtf8("−") : QStringLiteral("+")) + digits;
}

// The text pdftotext reads from the file, every run of blanks and line breaks one blank.
QString PdfText(const QString& path) {
  QProcess reader;
  reader.start(QStringLiteral("pdftotext"), {"-enc", "UTF-8", path, "-"});
  if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
    qFatal("pdftotext (poppler-utils) did not read %s", qPrintable(path));
  }
  return QString::fromUtf8(reader.readAllStandardOutput()).simplified();
}

// The resolution of the pictures in the file as pdfimages lists them, the lowest of each's two
// directions; empty when it has none.
QList<int> PdfPictureDpi(const QString& path) {
  QProcess lister;
  lister.start(QStringLiteral("pdfimages"), {"-list", path});
  if (!lister.waitForFinished(60000) || lister.exitCode() != 0) {
    qFatal("pdfimages (poppler-utils) did not read %s", qPrintable(path));
  }
  QList<int> dpi;
  // Two header lines, then: page num type width height color comp bpc enc interp object ID x-ppi
  // y-ppi size ratio.
  const QStringList lines = QString::fromUtf8(lister.readAllStandardOutput()).split('\n');
  for (const QString& line : lines.mid(2)) {
    const QStringList columns = line.simplified().split(QLatin1Char(' '));
    if (columns.size() >= 14) {
      dpi.append(std::min(columns[12].toInt(), columns[13].toInt()));
    }
  }
  return dpi;
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Records where it was asked to paint: the disk's centre and radius, and its turn.
class RecordingOverlay final : public kestrune::DiskOverlay {
 public:
  struct Painted {
    QPointF centre;
    double radius;
    double northTurnDeg;
  };
  void Paint(QPainter&, const kestrune::DiskPlacement& placement) const override {
    painted.push_back(
        {placement.centrePx, placement.radiusPx, placement.disk->View().turn.northTurnDeg});
  }
  mutable std::vector<Painted> painted;
};

// The Moon from Earth over a stand-in view with the chart's entries, at the program's instant and
// the observer's place.
struct ChartOverMap {
  kestrune_test::StandInMapView view;
  kestrune::ProgramInstant instant{&view};
  kestrune::ObserverSettings observer{&view};
  kestrune::ObserverPlaceChoice placeChoice{observer, &view};
  kestrune::MoonFromEarthView fromEarth{view, instant, observer, placeChoice};
  kestrune::Instruments instruments{&view};
  ChartEntries chart{view, fromEarth, instant, observer, instruments};

  ChartOverMap() {
    QObject::connect(&fromEarth, &kestrune::MoonFromEarthView::WindowOpened, &chart,
                     &ChartEntries::AddTo);
  }

  // Opens the window with E over the view's window, at the instant from Warsaw.
  MoonFromEarthWindow& Open() {
    instant.Fix(k2027January3At2000);
    observer.UseForThisRun(PlaceAt(52.23, 21.01, 110.0));
    return kestrune_test::OpenFromEarth(view.Window(), fromEarth);
  }
};

QAction* EntryOf(const QWidget& window, const QKeySequence& key) {
  for (QAction* action : window.actions()) {
    if (action->shortcut() == key) {
      return action;
    }
  }
  return nullptr;
}

}  // namespace

class ChartTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    qputenv("TZ", kCentralEurope);
    tzset();
    QVERIFY(!Map4000().isNull());
  }
  void init() { QSettings().clear(); }

  // The header's texts, read back from the PDF as text, say the instant in local time and UTC,
  // the place, the orientation in words and the Moon as ObserveMoon sees it.
  void headerReadBackFromThePdf_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<qint64>("instant");
    QTest::addColumn<bool>("earthCentre");
    QTest::addColumn<bool>("zenith");
    QTest::addColumn<bool>("turned");
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("English, Warsaw, zenith up through a star diagonal, winter")
        << Language::English << qint64{k2027January3At2000} << false << true << false << true
        << QString()
        << QStringList{
               "The Moon from the Earth · local time 2027-01-03 21:00 (UTC+01:00) · "
               "2027-01-03 20:00 UTC",
               "Observer: 52.230 N, 21.010 E, 110 m",
               "Orientation: up is the zenith, mirrored (star diagonal) · N, E, S, W at "
               "the edge: the sky's directions · red mark: the Moon's north pole"};
    QTest::newRow("Polish, Warsaw, north up, turned, summer, an instrument's line")
        << Language::Polish << qint64{k2027July10At123456} << false << false << true << false
        << QString::fromUtf8("Teleskop 200 mm, okular 25 mm")
        << QStringList{QString::fromUtf8("Księżyc z Ziemi · czas lokalny 2027-07-10 14:34 "
                                         "(UTC+02:00) · 2027-07-10 12:34 UTC"),
                       QString::fromUtf8("Obserwator: 52.230 N, 21.010 E, 110 m"),
                       QString::fromUtf8("Orientacja: u góry północ nieba, obrócony o 180° "
                                         "(teleskop bez kątówki) · N, E, S, W na brzegu: strony "
                                         "nieba · czerwony znak: północny biegun Księżyca"),
                       QString::fromUtf8("Teleskop 200 mm, okular 25 mm")};
    QTest::newRow("English, the Earth's centre asked for the zenith")
        << Language::English << qint64{k2027January3At2000} << true << true << true << true
        << QString()
        << QStringList{"Observer: the Earth's centre (the geocentric view)",
                       "Orientation: up is the celestial north (the Earth's centre has no "
                       "zenith), turned 180° (a telescope without a diagonal), mirrored (star "
                       "diagonal)"};
  }
  void headerReadBackFromThePdf() {
    QFETCH(Language, language);
    QFETCH(qint64, instant);
    QFETCH(bool, earthCentre);
    QFETCH(bool, zenith);
    QFETCH(bool, turned);
    QFETCH(bool, mirrored);
    QFETCH(QString, instrument);
    QFETCH(QStringList, expected);
    const ObserverPlace place =
        earthCentre ? ObserverPlace::EarthCentre() : PlaceAt(52.23, 21.01, 110.0);
    const kestrune::MoonView view = kestrune::ObserveMoon(instant, place);
    const ChartContent content{
        .unixSecondsUtc = instant,
        .observer = place,
        .view = view,
        .orientation = {zenith ? DrawingUp::kZenith : DrawingUp::kCelestialNorth, turned, mirrored},
        .drawings = {},
        .marks = {},
        .language = language,
        .overlays = {},
        .instrumentLine = instrument,
        .sheet = ChartPage{QPageSize::A4, QPageLayout::Landscape}};
    const QTemporaryDir folder;
    const QString path = folder.filePath("chart.pdf");
    QVERIFY(!kestrune::WriteChartFile(path, content, Map4000()));
    const QString text = PdfText(path);
    const bool english = language == Language::English;
    QString moon =
        QString::fromUtf8(english ? "Libration longitude %1°, latitude %2° · axis %3° · "
                                    "illuminated %4 % · colongitude %5°"
                                  : "Libracja: długość %1°, szerokość %2° · oś %3° · oświetlone "
                                    "%4 % · kolongituda %5°")
            .arg(Signed(view.libration.longitudeDeg, 2), Signed(view.libration.latitudeDeg, 2),
                 QString::number(view.axisPositionAngleDeg, 'f', 2),
                 QString::number(std::lround(view.illuminatedFraction * 100.0)),
                 QString::number(view.sun.ColongitudeDeg(), 'f', 2));
    if (!earthCentre) {
      const kestrune::HorizonPlace& sky = view.local->moon;
      moon += QString::fromUtf8(english ? " · altitude %1°%2, azimuth %3°"
                                        : " · wysokość %1°%2, azymut %3°")
                  .arg(Signed(sky.altitudeDeg, 1),
                       sky.altitudeDeg < 0.0 ? QString::fromUtf8(english ? " (below the horizon)"
                                                                         : " (pod horyzontem)")
                                             : QString(),
                       QString::number(sky.azimuthDeg, 'f', 1));
    }
    for (const QString& line : expected + QStringList{moon}) {
      QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral("\nnot in\n") + text));
    }
    if (instrument.isEmpty()) {
      QVERIFY2(!text.contains(QStringLiteral("Instrument")), qPrintable(text));
    }
    // The sky's letters and a name on the disk are text too.
    for (const char* letter : {" N ", " E ", " S ", " W "}) {
      QVERIFY2((QLatin1Char(' ') + text + QLatin1Char(' ')).contains(QLatin1String(letter)),
               letter);
    }
  }

  // The chart's Moon, pixel for pixel the window's picture at the same size: same instant, place
  // and orientation, drawn from the same map, and put on the PNG unscaled.
  void diskMatchesTheWindow_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::newRow("north up") << QList<int>{};
    QTest::newRow("zenith up, mirrored") << QList<int>{Qt::Key_Z, Qt::Key_M};
    QTest::newRow("turned") << QList<int>{Qt::Key_T};
  }
  void diskMatchesTheWindow() {
    QFETCH(QList<int>, keys);
    ChartOverMap over;
    MoonFromEarthWindow& window = over.Open();
    for (const int key : keys) {
      QTest::keyClick(&window, static_cast<Qt::Key>(key));
    }
    constexpr int kSidePx = 500;
    const ChartContent content = over.chart.ChartOfWindow(window, ChartPicture{kSidePx});
    const kestrune::ChartLayout layout =
        kestrune::LayOutChart(content, kestrune::PictureSurface(kSidePx));
    const int side = layout.pictureSidePx;
    QCOMPARE(layout.picturePx.size(), QSize(side, side));
    // The window made as wide as the picture and its margins, and tall enough.
    window.resize(side + 2 * kestrune::kSkyMarginPx, 590);
    QTRY_COMPARE(window.Disk().PictureSidePx(), side);
    window.Disk().grab();
    const QImage& shown = window.Disk().Picture();
    QCOMPARE(shown.size(), QSize(side, side));

    const QTemporaryDir folder;
    const QString path = folder.filePath("chart.png");
    QVERIFY(!kestrune::WriteChartFile(path, content, window.Disk().Map()));
    const QImage chart = QImage(path).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(chart.size(), QSize(kSidePx, kSidePx));
    // Every pixel of the Moon but those the pole's mark covers at the limb (and the dot at the
    // pole when it is on the near side).
    const QPointF centre(side / 2.0, side / 2.0);
    const double radius = window.Disk().RadiusPx();
    const std::optional<kestrune::DiskPoint> pole = window.Disk().Disk().ToDisk({90.0, 0.0});
    int compared = 0;
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        const QPointF at(x + 0.5, y + 0.5);
        const QPointF fromCentre = at - centre;
        if (std::hypot(fromCentre.x(), fromCentre.y()) > radius - 3.0) {
          continue;
        }
        if (pole) {
          const QPointF dot = centre + QPointF(pole->x, pole->y) * radius;
          if (std::hypot(at.x() - dot.x(), at.y() - dot.y()) < 6.0) {
            continue;
          }
        }
        const QRgb mine = chart.pixel(layout.picturePx.topLeft() + QPoint(x, y));
        if (mine != shown.pixel(x, y)) {
          QFAIL(qPrintable(QStringLiteral("pixel %1,%2 differs: %3 against the window's %4")
                               .arg(x)
                               .arg(y)
                               .arg(mine, 8, 16)
                               .arg(shown.pixel(x, y), 8, 16)));
        }
        ++compared;
      }
    }
    QVERIFY(compared > 0.7 * side * side * 3.14159 / 4.0);
  }

  // The chart takes what the window shows: the instant, the place, the Moon, the orientation,
  // the drawings, the marks, the overlays (painted on the chart where the chart's disk stands, in
  // units), the instrument in use and the interface's language.
  void theWindowsChoicesOnTheChart() {
    ChartOverMap over;
    MoonFromEarthWindow& window = over.Open();
    for (const Qt::Key key : {Qt::Key_Z, Qt::Key_T, Qt::Key_G}) {
      QTest::keyClick(&window, key);
    }
    over.view.SetPoints(kestrune::SelenographicPlace{10.0, 20.0}, std::nullopt);
    RecordingOverlay overlay;
    window.Disk().AddOverlay(overlay);
    over.view.SetLanguage(Language::Polish);
    const ChartContent content = over.chart.ChartOfWindow(window, ChartPicture{800});
    QCOMPARE(content.unixSecondsUtc, k2027January3At2000);
    QCOMPARE(content.observer.Surface()->LatitudeDeg(), 52.23);
    QCOMPARE(content.view.libration.longitudeDeg, window.View().libration.longitudeDeg);
    QCOMPARE(content.view.axisPositionAngleDeg, window.View().axisPositionAngleDeg);
    QCOMPARE(content.orientation.up, DrawingUp::kZenith);
    QVERIFY(content.orientation.turnedHalfCircle);
    QVERIFY(!content.orientation.mirrored);
    QVERIFY(content.drawings.grid);
    QVERIFY(!content.drawings.names);
    QVERIFY(content.marks.pointA.has_value());
    QCOMPARE(content.marks.pointA->longitudeDeg, 20.0);
    QCOMPARE(content.overlays, std::vector<const kestrune::DiskOverlay*>{&overlay});
    QCOMPARE(content.language, Language::Polish);
    // The instrument in use, in the interface's language.
    QCOMPARE(content.instrumentLine,
             QString::fromUtf8("Newtonian 200/1200 (1\u00a0200 mm, ⌀ 200 mm) i Plössl 25 mm: ×48, "
                               "pole 65.0′, źrenica wyjściowa 4.2 mm"));

    overlay.painted.clear();
    const QTemporaryDir folder;
    QVERIFY(!kestrune::WriteChartFile(folder.filePath("chart.png"), content, Map4000()));
    QCOMPARE(overlay.painted.size(), std::size_t{1});
    const kestrune::ChartLayout layout =
        kestrune::LayOutChart(content, kestrune::PictureSurface(800));
    QCOMPARE(overlay.painted[0].centre, layout.diskCentreUnits);
    QCOMPARE(overlay.painted[0].radius, layout.diskRadiusUnits);
    QCOMPARE(overlay.painted[0].northTurnDeg, window.Disk().Disk().View().turn.northTurnDeg);
    // A chart of 800 pixels has the window's own scale: its disk as large as its picture's.
    QCOMPARE(layout.diskRadiusUnits, kestrune::CanvasWithMargin(layout.pictureSidePx).radiusPx);
    window.Disk().RemoveOverlay(overlay);
  }

  // The window's entries, in its menu with their keys and in the interface's language; Ctrl+S asks
  // for the file, then for the picture's side, writes it and remembers the choices; a file that
  // cannot be written is told over the window with the path and the reason.
  void savedThroughTheEntries() {
    ChartOverMap over;
    MoonFromEarthWindow& window = over.Open();
    QAction* save = EntryOf(window, QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction* print = EntryOf(window, QKeySequence(Qt::CTRL | Qt::Key_P));
    QVERIFY(save != nullptr && print != nullptr);
    QCOMPARE(kestrune_test::EntryText(save), QString::fromUtf8("Save chart…"));
    QCOMPARE(kestrune_test::EntryText(print), QString::fromUtf8("Print…"));
    over.view.SetLanguage(Language::Polish);
    QCOMPARE(kestrune_test::EntryText(save), QString::fromUtf8("Zapisz mapkę…"));
    QCOMPARE(kestrune_test::EntryText(print), QString::fromUtf8("Drukuj…"));

    const QTemporaryDir folder;
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    QFileDialog* files = over.chart.FileDialog();
    QVERIFY(files != nullptr);
    QTRY_VERIFY(files->isVisible());
    QCOMPARE(QDir(files->directory()).absolutePath(), QDir::home().absolutePath());
    QCOMPARE(files->selectedNameFilter(), QString::fromUtf8("Dokumenty PDF (*.pdf)"));
    files->selectNameFilter(files->nameFilters().at(1));
    const QString path = folder.filePath("moon.png");
    files->selectFile(path);
    QVERIFY(QMetaObject::invokeMethod(files, "accept"));
    kestrune::ChartOptionsDialog* options = over.chart.OptionsDialog();
    QVERIFY(options != nullptr);
    QTRY_VERIFY(options->isVisible());
    QVERIFY(options->Side()->isVisible());
    QVERIFY(!options->Portrait()->isVisible());
    QCOMPARE(options->Side()->value(), kestrune::kChartDefaultSidePx);
    options->Side()->setValue(640);
    options->Buttons()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(QImage(path).size(), QSize(640, 640));
    const kestrune::ChartChoices remembered = kestrune::RememberedChartChoices();
    QCOMPARE(remembered.folder, folder.path());
    QCOMPARE(remembered.kind, ChartKind::kPng);
    QCOMPARE(remembered.sidePx, 640);

    // The next save starts where the last one went, as a PNG.
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(files->isVisible());
    QCOMPARE(QDir(files->directory()).absolutePath(), QDir(folder.path()).absolutePath());
    QCOMPARE(files->selectedNameFilter(), QString::fromUtf8("Obrazy PNG (*.png)"));
    files->reject();
    // A folder that is not there.
    const QString missing = folder.filePath("no folder/moon.png");
    QVERIFY(over.chart.Save(window, missing, ChartKind::kPng, false, 600).has_value());
    QMessageBox* message = over.chart.FailureMessage();
    QVERIFY(message != nullptr);
    QTRY_VERIFY(message->isVisible());
    QCOMPARE(message->text(), QString::fromUtf8("Mapka nie została zapisana."));
    QVERIFY2(message->informativeText().startsWith(
                 QString::fromUtf8("nie można utworzyć %1: ").arg(missing)),
             qPrintable(message->informativeText()));
    QVERIFY(!QFileInfo::exists(missing));
    // A failure remembers nothing.
    QCOMPARE(kestrune::RememberedChartChoices().sidePx, 640);
    window.close();
    QTRY_VERIFY(over.chart.FailureMessage() == nullptr);
  }

  // A PDF's options ask for the page's orientation on the locale's paper.
  void aPagesOrientation() {
    ChartOverMap over;
    MoonFromEarthWindow& window = over.Open();
    const QTemporaryDir folder;
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    QFileDialog* files = over.chart.FileDialog();
    QTRY_VERIFY(files != nullptr && files->isVisible());
    files->selectFile(folder.filePath("moon"));
    QVERIFY(QMetaObject::invokeMethod(files, "accept"));
    kestrune::ChartOptionsDialog* options = over.chart.OptionsDialog();
    QTRY_VERIFY(options != nullptr && options->isVisible());
    QVERIFY(!options->Side()->isVisible());
    QVERIFY(options->Portrait()->isChecked());
    options->Landscape()->setChecked(true);
    options->Buttons()->button(QDialogButtonBox::Ok)->click();
    const QString path = folder.filePath("moon.pdf");
    QVERIFY(FileBytes(path).startsWith("%PDF"));
    QVERIFY(PdfText(path).contains(QStringLiteral("2027-01-03 20:00 UTC")));
    QCOMPARE(PdfPictureDpi(path), QList<int>{300});
    QVERIFY(kestrune::RememberedChartChoices().landscape);
    QCOMPARE(kestrune::RememberedChartChoices().kind, ChartKind::kPdf);
  }

  // The same chart painted on a printer's page (here one that prints to a PDF file).
  void printed() {
    ChartOverMap over;
    const MoonFromEarthWindow& window = over.Open();
    const QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("printed.pdf"));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    QVERIFY(over.chart.Print(window, printer));
    const QString text = PdfText(folder.filePath("printed.pdf"));
    QVERIFY2(text.contains(QString::fromUtf8("The Moon from the Earth · local time 2027-01-03 "
                                             "21:00 (UTC+01:00) · 2027-01-03 20:00 UTC")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Observer: 52.230 N, 21.010 E, 110 m")));
    // The printer's 1200 dpi: the Moon's picture at 300 dpi, scaled onto the page.
    QCOMPARE(printer.resolution(), 1200);
    QCOMPARE(PdfPictureDpi(folder.filePath("printed.pdf")), QList<int>{300});
  }

  void paperOfTheTerritory_data() {
    QTest::addColumn<QLocale::Territory>("territory");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::newRow("United States") << QLocale::UnitedStates << QPageSize::Letter;
    QTest::newRow("Canada") << QLocale::Canada << QPageSize::Letter;
    QTest::newRow("Mexico") << QLocale::Mexico << QPageSize::Letter;
    QTest::newRow("Chile") << QLocale::Chile << QPageSize::Letter;
    QTest::newRow("Colombia") << QLocale::Colombia << QPageSize::Letter;
    QTest::newRow("Venezuela") << QLocale::Venezuela << QPageSize::Letter;
    QTest::newRow("Philippines") << QLocale::Philippines << QPageSize::Letter;
    QTest::newRow("Poland") << QLocale::Poland << QPageSize::A4;
    QTest::newRow("United Kingdom") << QLocale::UnitedKingdom << QPageSize::A4;
    QTest::newRow("Brazil") << QLocale::Brazil << QPageSize::A4;
    QTest::newRow("Australia") << QLocale::Australia << QPageSize::A4;
    QTest::newRow("no territory (the C locale)") << QLocale::AnyTerritory << QPageSize::A4;
  }
  void paperOfTheTerritory() {
    QFETCH(QLocale::Territory, territory);
    QFETCH(QPageSize::PageSizeId, paper);
    QCOMPARE(kestrune::PaperSizeOf(territory), paper);
  }

  // A file that cannot be made: the path and the system's reason, and what was there before as it
  // was, with no temporary file left beside it.
  void failureLeavesTheOldFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("pdf");
    QTest::newRow("a folder that is not there, PDF") << "missing/chart.pdf" << true;
    QTest::newRow("a folder that is not there, PNG") << "missing/chart.png" << false;
    QTest::newRow("a folder in the file's place") << "folder.pdf" << true;
    QTest::newRow("below a file") << "old.png/chart.png" << false;
  }
  void failureLeavesTheOldFile() {
    QFETCH(QString, name);
    QFETCH(bool, pdf);
    const QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("folder.pdf"));
    QFile old(folder.filePath("old.png"));
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("the old chart") > 0);
    old.close();
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden);
    const ChartContent content{
        .unixSecondsUtc = k2027January3At2000,
        .observer = ObserverPlace::EarthCentre(),
        .view = kestrune::ObserveMoon(k2027January3At2000, ObserverPlace::EarthCentre()),
        .orientation = {},
        .drawings = {},
        .marks = {},
        .language = Language::English,
        .overlays = {},
        .instrumentLine = {},
        .sheet = pdf ? std::variant<ChartPage, ChartPicture>(ChartPage{})
                     : std::variant<ChartPage, ChartPicture>(ChartPicture{500})};
    const QString path = folder.filePath(name);
    const std::optional<ChartFileFailure> failure =
        kestrune::WriteChartFile(path, content, Map4000());
    QVERIFY(failure.has_value());
    QCOMPARE(failure->path, path);
    QCOMPARE(failure->step, ChartFileStep::kCreate);
    QVERIFY(!failure->reason.isEmpty());
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    QCOMPARE(FileBytes(folder.filePath("old.png")), QByteArray("the old chart"));
    QVERIFY(QFileInfo(folder.filePath("folder.pdf")).isDir());
  }

  void failureInWords_data() {
    QTest::addColumn<ChartFileStep>("step");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("text");
    const auto row = [](const char* name, ChartFileStep step, Language language, const char* text) {
      QTest::newRow(name) << step << language << QString::fromUtf8(text);
    };
    row("create, English", ChartFileStep::kCreate, Language::English,
        "cannot create /home/ewa/mapy/moon.pdf: No such file or directory");
    row("create, Polish", ChartFileStep::kCreate, Language::Polish,
        "nie można utworzyć /home/ewa/mapy/moon.pdf: No such file or directory");
    row("write, English", ChartFileStep::kWrite, Language::English,
        "cannot write /home/ewa/mapy/moon.pdf: No such file or directory");
    row("write, Polish", ChartFileStep::kWrite, Language::Polish,
        "nie można zapisać /home/ewa/mapy/moon.pdf: No such file or directory");
    row("paint, English", ChartFileStep::kPaint, Language::English,
        "cannot draw the chart for /home/ewa/mapy/moon.pdf");
    row("paint, Polish", ChartFileStep::kPaint, Language::Polish,
        "nie można narysować mapki do /home/ewa/mapy/moon.pdf");
  }
  void failureInWords() {
    QFETCH(ChartFileStep, step);
    QFETCH(Language, language);
    QFETCH(QString, text);
    const ChartFileFailure failure{
        QStringLiteral("/home/ewa/mapy/moon.pdf"), step,
        step == ChartFileStep::kPaint ? QString() : QStringLiteral("No such file or directory")};
    QCOMPARE(kestrune::ChartFileFailureText(failure, language), text);
  }
};

KESTRUNE_WINDOW_TEST_MAIN(ChartTest)
#include "test_chart.moc"
