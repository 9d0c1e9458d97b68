// The "Moon from Earth" window over a stand-in map view at the program's instant and the
// observer's place: opened only once the map responds; a crater drawn where the orthographic
// projection puts it in all eight orientations and named by the tooltip there, and the sky's
// letters where the Moon's drawing puts the sky's directions; the picture drawn again only when
// the instant, the place, the orientation or the size changes, once for many steps queued at once;
// the keys stepping the program's instant; the label, the readout (in the interface's language as
// it changes), the marks of the map, the choices remembered, the size and place remembered kept on
// the screen, and a close from outside while the window's menu is open. Its meeting with the
// sunlight, the search, the planning and the main window's marks is in test_feature_wiring.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "astronomy/ObserverPlace.h"
#include "catalog/FeatureText.h"
#include "geometry/AngleText.h"
#include "geometry/MapFrame.h"
#include "instant/ProgramInstant.h"
#include "moonfromearth/MoonFromEarthView.h"
#include "moonfromearth/MoonFromEarthWindow.h"
#include "observer/ObserverPlaceChoice.h"
#include "observer/ObserverPlaceDialog.h"
#include "observer/ObserverSettings.h"
#include "overlay/FeatureMarkers.h"
#include "settings/ProgramSettings.h"
#include "support/CloseFromOutside.h"
#include "support/FromEarthWindow.h"
#include "support/IndexedFeatures.h"
#include "support/MenuTexts.h"
#include "support/ObserverPlaceEntry.h"
#include "support/ProjectedPixel.h"
#include "support/StandInMapView.h"
#include "support/WindowTestMain.h"

using kestrune::EyepieceOrientation;
using kestrune::IndexedFeature;
using kestrune::Language;
using kestrune::MoonFromEarthWindow;
using kestrune_test::EnterSurfacePlace;
using kestrune_test::ExpectedPixel;
using kestrune_test::FeatureNamed;
using kestrune_test::SkyDirectionOnDrawing;
using kestrune_test::StandInMapView;
using kestrune_test::Unit;

namespace {

constexpr std::int64_t k2027January3At2000 = 1'799'006'400;  // 2027-01-03T20:00:00Z
constexpr double kDegPerRad = 180.0 / std::numbers::pi;

kestrune::ObserverPlace Warsaw() {
  return std::get<kestrune::GeodeticPlace>(kestrune::GeodeticPlace::Make(52.23, 21.01, 110.0));
}

// The Moon from Earth over a stand-in view at the program's instant and the observer's place.
struct FromEarthOverMap {
  StandInMapView view;
  kestrune::ProgramInstant instant{&view};
  kestrune::ObserverSettings observer{&view};
  kestrune::ObserverPlaceChoice placeChoice{observer, &view};
  kestrune::MoonFromEarthView fromEarth{view, instant, observer, placeChoice};

  // Opens the window with E over the view's window.
  MoonFromEarthWindow& Open() const {
    return kestrune_test::OpenFromEarth(view.Window(), fromEarth);
  }
};

QPoint PixelUnder(QPointF point) {
  return QPoint(static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y())));
}

QString TooltipAt(QWidget& widget, QPoint point) {
  QToolTip::hideText();
  QHelpEvent help(QEvent::ToolTip, point, widget.mapToGlobal(point));
  QApplication::sendEvent(&widget, &help);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The pointer's motion to a point of the widget, as the window system sends it.
void MoveTo(QWidget& widget, QPoint point) {
  QMouseEvent move(QEvent::MouseMove, QPointF(point), widget.mapToGlobal(QPointF(point)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &move);
}

void SetChoice(QAction* action, bool checked) {
  if (action->isChecked() != checked) {
    action->trigger();
  }
}

// The frame a window of this platform is given round its client area.
QMargins FrameMargins() {
  QWidget window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    qFatal("no window shown");
  }
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

}  // namespace

class MoonFromEarthViewTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qputenv("TZ", "UTC"); }
  void init() { QSettings().clear(); }
  void cleanup() { QToolTip::hideText(); }

  // Nothing is built until the map responds and E is pressed; then the window opens with its
  // title, and closing it frees it.
  void opensOnlyOnceTheMapResponds() {
    FromEarthOverMap over;
    over.view.SetResponds(false);
    QTest::keyClick(&over.view.Window(), Qt::Key_E);
    QVERIFY(over.fromEarth.Window() == nullptr);
    over.view.SetResponds(true);
    MoonFromEarthWindow& window = over.Open();
    QCOMPARE(window.windowTitle(), QString("Moon from Earth — Kestrune"));
    const QPointer<MoonFromEarthWindow> open(&window);
    window.close();
    QTRY_VERIFY(open.isNull());
    QVERIFY(over.fromEarth.Window() == nullptr);
  }

  void craterWhereTheProjectionPutsIt_data() {
    QTest::addColumn<bool>("zenithUp");
    QTest::addColumn<bool>("turned");
    QTest::addColumn<bool>("mirrored");
    for (int choice = 0; choice < 8; ++choice) {
      const bool zenith = choice & 1;
      const bool turned = choice & 2;
      const bool mirrored = choice & 4;
      QTest::addRow("%s%s%s", zenith ? "zenith up" : "north up", turned ? ", turned" : "",
                    mirrored ? ", mirrored" : "")
          << zenith << turned << mirrored;
    }
  }
  // Copernicus and Tycho are drawn within 0.5 % of the radius of where the sky's geometry puts
  // them, and the tooltip there names them, seen from Warsaw.
  void craterWhereTheProjectionPutsIt() {
    QFETCH(bool, zenithUp);
    QFETCH(bool, turned);
    QFETCH(bool, mirrored);
    FromEarthOverMap over;
    over.observer.SetPlace(Warsaw());
    over.instant.Fix(k2027January3At2000);
    MoonFromEarthWindow& window = over.Open();
    SetChoice(zenithUp ? window.Actions().zenithUp : window.Actions().celestialNorthUp, true);
    SetChoice(window.Actions().turned, turned);
    SetChoice(window.Actions().mirrored, mirrored);
    QCOMPARE(window.Orientation().turnedHalfCircle, turned);
    kestrune::MoonDiskControl& disk = window.Disk();
    for (const char* name : {"Copernicus", "Tycho"}) {
      const IndexedFeature& crater = FeatureNamed(name);
      const QPointF expected = ExpectedPixel(window, crater.latitudeDeg, crater.longitudeDeg);
      const QPoint pixel = PixelUnder(expected);
      const std::optional<kestrune::SelenographicPlace> place = disk.PlaceAt(pixel);
      QVERIFY(place.has_value());
      const std::optional<kestrune::DiskPoint> drawn =
          disk.Disk().ToDisk({crater.latitudeDeg, crater.longitudeDeg});
      QVERIFY(drawn.has_value());
      const QPointF drawnPixel = disk.PixelOf(*drawn);
      const double offByRadius =
          std::hypot(drawnPixel.x() - expected.x(), drawnPixel.y() - expected.y()) /
          disk.RadiusPx();
      QVERIFY2(offByRadius < 0.005, qPrintable(QString::number(offByRadius)));
      QCOMPARE(TooltipAt(disk, pixel),
               QString::fromStdString(kestrune::FeatureDescription(crater, Language::English)));
    }
    // The letters N, E, S and W stand where the sky's north, east, south and west are, within
    // half a degree.
    const QPointF centre(disk.PictureOrigin().x() + disk.PictureSidePx() / 2.0,
                         disk.PictureOrigin().y() + disk.PictureSidePx() / 2.0);
    const std::array<kestrune::SkyLetter, 4> letters = disk.SkyLetters();
    const std::pair<char, double> directions[] = {
        {'N', 0.0}, {'E', 90.0}, {'S', 180.0}, {'W', 270.0}};
    for (const auto& [letter, positionAngleDeg] : directions) {
      const auto written = std::find_if(letters.begin(), letters.end(),
                                        [letter = letter](const kestrune::SkyLetter& sky) {
                                          return sky.letter == QLatin1Char(letter);
                                        });
      QVERIFY(written != letters.end());
      const QPointF at = Unit(written->centre - centre);
      const QPointF sky = SkyDirectionOnDrawing(window, positionAngleDeg);
      QVERIFY2(std::hypot(at.x() - sky.x(), at.y() - sky.y()) < 0.5 / kDegPerRad,
               qPrintable(QString("%1 written towards (%2, %3), the sky's towards (%4, %5)")
                              .arg(letter)
                              .arg(at.x())
                              .arg(at.y())
                              .arg(sky.x())
                              .arg(sky.y())));
    }
  }

  // The Moon's picture is drawn again for a new instant, place, orientation or size, and not
  // for a repaint, a pointer's motion or the grid.
  void drawnAgainOnlyOnChange() {
    FromEarthOverMap over;
    over.instant.Fix(k2027January3At2000);
    MoonFromEarthWindow& window = over.Open();
    kestrune::MoonDiskControl& disk = window.Disk();
    int draws = disk.DrawCount();
    window.update();
    MoveTo(disk, QPoint(disk.width() / 2, disk.height() / 2));
    window.Actions().grid->trigger();
    QTest::qWait(100);
    QCOMPARE(disk.DrawCount(), draws);

    QTest::keyClick(&window, Qt::Key_Right);
    QCOMPARE(over.instant.UnixSecondsUtc(), k2027January3At2000 + 3600);
    QTRY_COMPARE(disk.DrawCount(), draws + 1);
    QTest::keyClick(&window, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(over.instant.UnixSecondsUtc(), k2027January3At2000 + 3600 - 86400);
    QTRY_COMPARE(disk.DrawCount(), draws + 2);
    QTest::keyClick(&window, Qt::Key_T);
    QVERIFY(window.Actions().turned->isChecked());
    QTRY_COMPARE(disk.DrawCount(), draws + 3);
    over.observer.SetPlace(Warsaw());
    QTRY_COMPARE(disk.DrawCount(), draws + 4);
    window.resize(window.width() - 40, window.height() - 40);
    QTRY_COMPARE(disk.DrawCount(), draws + 5);
    QTest::qWait(100);
    QCOMPARE(disk.DrawCount(), draws + 5);
  }

  // A step while the instant follows the clock is one change of the program's instant, which
  // leaves the clock: the disk is drawn once.
  void stepFromTheClockIsOneChange() {
    FromEarthOverMap over;
    kestrune::ProgramInstant& instant = over.instant;
    QVERIFY(instant.FollowsClock());
    MoonFromEarthWindow& window = over.Open();
    kestrune::MoonDiskControl& disk = window.Disk();
    QTRY_VERIFY(disk.DrawCount() > 0);
    QTest::qWait(100);
    const int draws = disk.DrawCount();
    QSignalSpy changes(&instant, &kestrune::ProgramInstant::Changed);
    const std::int64_t before = QDateTime::currentSecsSinceEpoch();
    QTest::keyClick(&window, Qt::Key_Right);
    const std::int64_t after = QDateTime::currentSecsSinceEpoch();
    QCOMPARE(changes.count(), 1);
    QVERIFY(!instant.FollowsClock());
    QVERIFY(instant.UnixSecondsUtc() >= before + kestrune::kHourSeconds &&
            instant.UnixSecondsUtc() <= after + kestrune::kHourSeconds);
    QTRY_COMPARE(disk.DrawCount(), draws + 1);
    QTest::qWait(100);
    QCOMPARE(disk.DrawCount(), draws + 1);
  }

  // "Observer's place…" opens the one dialog of the observer's place over this window, and the
  // place chosen there reaches the window's caption.
  void observersPlaceDialogOverTheWindow() {
    FromEarthOverMap over;
    MoonFromEarthWindow& window = over.Open();
    window.Actions().observer->trigger();
    kestrune::ObserverPlaceDialog* dialog = over.placeChoice.Dialog();
    QVERIFY(dialog != nullptr && dialog->isVisible());
    QCOMPARE(dialog->parentWidget(), &window);
    QVERIFY(!window.Caption().text().contains(QStringLiteral("altitude")));
    EnterSurfacePlace(*dialog, QStringLiteral("52.23"), QStringLiteral("21.01"),
                      QStringLiteral("110"));
    QVERIFY(!dialog->isVisible());
    QVERIFY(window.Caption().text().contains(QStringLiteral("altitude")));
  }

  // Steps queued faster than the disk is drawn (a held key) cost one drawing: a hundred presses
  // of Right queued at once move the instant a hundred hours and the disk is drawn once, showing
  // the last instant (the picture is the one that same scene gives when drawn again).
  void queuedStepsDrawTheDiskOnce() {
    FromEarthOverMap over;
    over.instant.Fix(k2027January3At2000);
    MoonFromEarthWindow& window = over.Open();
    kestrune::MoonDiskControl& disk = window.Disk();
    QTRY_VERIFY(disk.DrawCount() > 0);
    QTest::qWait(100);
    const int draws = disk.DrawCount();
    constexpr int kPresses = 100;
    for (int press = 0; press < kPresses; ++press) {
      QMetaObject::invokeMethod(
          &window, [&window] { QTest::keyClick(&window, Qt::Key_Right); }, Qt::QueuedConnection);
    }
    QTRY_COMPARE(over.instant.UnixSecondsUtc(),
                 k2027January3At2000 + kPresses * kestrune::kHourSeconds);
    QTRY_VERIFY(disk.DrawCount() > draws);
    QTest::qWait(100);
    QCOMPARE(disk.DrawCount(), draws + 1);
    QVERIFY2(window.Caption().text().startsWith("2027-01-08 00:00 UTC"),
             qPrintable(window.Caption().text()));
    const QImage shown = disk.Picture();
    window.Actions().turned->trigger();
    window.Actions().turned->trigger();
    QTRY_COMPARE(disk.DrawCount(), draws + 2);
    QVERIFY(disk.Picture() == shown);
  }

  // Closed from outside (the window manager's close, which any client may ask for) while its
  // context menu is open, the window goes with its menu and the program goes on: the menu runs no
  // event loop of its own inside which the window would be deleted with the menu on that loop's
  // stack. The window opens again with the same entries in its menu.
  void closedWhileItsMenuIsOpen() {
    FromEarthOverMap over;
    MoonFromEarthWindow& window = over.Open();
    const QPointer<MoonFromEarthWindow> open(&window);
    kestrune::MoonDiskControl& disk = window.Disk();
    const std::shared_ptr<const bool> menuWasOpen =
        kestrune_test::CloseWhileMenuOpen(disk, QPoint(disk.width() / 2, disk.height() / 2));
    QTRY_VERIFY(open.isNull());
    QVERIFY(*menuWasOpen);
    QVERIFY(kestrune_test::OpenMenu() == nullptr);
    QVERIFY(over.fromEarth.Window() == nullptr);

    over.view.Window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&over.view.Window()));
    MoonFromEarthWindow& again = over.Open();
    kestrune_test::RightButtonOver(again.Disk(),
                                   QPoint(again.Disk().width() / 2, again.Disk().height() / 2));
    QMenu* menu = kestrune_test::OpenMenu();
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->actions(), again.actions());
    QVERIFY(menu->actions().contains(again.Actions().names));
    menu->close();
  }

  void readoutInTheInterfaceLanguage_data() {
    QTest::addColumn<bool>("onTheMoon");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("polish");
    QTest::newRow("off the Moon") << false << QString("Off the Moon") << QString("Poza Księżycem");
    // The figures and letters of a place are the same in both languages.
    QTest::newRow("on Copernicus") << true << QString() << QString();
  }
  // What the window shows of the pointer's place takes the interface's language as it changes,
  // with the pointer at rest: the readout, the tooltip's name of the feature there, and the names
  // on the disk.
  void readoutInTheInterfaceLanguage() {
    QFETCH(bool, onTheMoon);
    QFETCH(QString, english);
    QFETCH(QString, polish);
    FromEarthOverMap over;
    over.instant.Fix(k2027January3At2000);
    MoonFromEarthWindow& window = over.Open();
    kestrune::MoonDiskControl& disk = window.Disk();
    window.Actions().names->trigger();
    const IndexedFeature& copernicus = FeatureNamed("Copernicus");
    const QPoint pixel =
        onTheMoon
            ? PixelUnder(ExpectedPixel(window, copernicus.latitudeDeg, copernicus.longitudeDeg))
            : QPoint(1, 1);
    MoveTo(disk, pixel);
    if (onTheMoon) {
      const std::optional<kestrune::SelenographicPlace> place = disk.PlaceAt(pixel);
      QVERIFY(place.has_value());
      english = polish = QString::fromStdString(
          kestrune::FormatDecimalAngle(place->latitudeDeg, kestrune::AngleKind::Latitude) + "  " +
          kestrune::FormatDecimalAngle(place->longitudeDeg, kestrune::AngleKind::Longitude));
    }
    const auto named = [&disk](const QString& text) {
      const std::vector<kestrune::DiskName> names = disk.Names();
      return std::any_of(names.begin(), names.end(),
                         [&text](const kestrune::DiskName& name) { return name.text == text; });
    };
    // A sea's name on the disk: the Latin one, or the Polish catalog's.
    const IndexedFeature& imbrium = FeatureNamed("Mare Imbrium");
    const auto text = [](std::string_view name) {
      return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    };
    QVERIFY(!imbrium.polishName.empty());
    QCOMPARE(window.Readout().text(), english);
    QVERIFY(named(text(imbrium.iauName)));
    const std::pair<Language, QString> changes[] = {{Language::Polish, polish},
                                                    {Language::English, english}};
    for (const auto& [language, readout] : changes) {
      over.view.SetLanguage(language);
      QCOMPARE(window.Readout().text(), readout);
      QVERIFY(named(text(language == Language::Polish ? imbrium.polishName : imbrium.iauName)));
      if (onTheMoon) {
        QCOMPARE(TooltipAt(disk, pixel),
                 QString::fromStdString(kestrune::FeatureDescription(copernicus, language)));
      }
    }
  }

  // The picked point, A and B and the search's mark show on the disk at their places, the picked
  // point's cross drawn in its colour, and go when the overlay is cleared with another map.
  void marksOfTheMap() {
    FromEarthOverMap over;
    over.instant.Fix(k2027January3At2000);
    MoonFromEarthWindow& window = over.Open();
    kestrune::MoonDiskControl& disk = window.Disk();
    const kestrune::SelenographicPlace picked{4.5, 9.0};
    const kestrune::SelenographicPlace pointA{0.0, 0.0};
    const IndexedFeature& tycho = FeatureNamed("Tycho");
    over.view.SetPicked(kestrune::PickedPoint{picked, QStringLiteral("4.500 N 9.000 E")});
    over.view.SetPoints(pointA, std::nullopt);
    over.view.MarkFound({{tycho.latitudeDeg, tycho.longitudeDeg}, QRect(-3, -3, 7, 7)});
    const kestrune::DiskMarks& marks = disk.Marks();
    QVERIFY(marks.picked && marks.pointA && !marks.pointB && marks.found);
    QCOMPARE(marks.picked->latitudeDeg, picked.latitudeDeg);
    QCOMPARE(marks.picked->longitudeDeg, picked.longitudeDeg);
    QCOMPARE(marks.pointA->latitudeDeg, pointA.latitudeDeg);
    QCOMPARE(marks.pointA->longitudeDeg, pointA.longitudeDeg);
    QCOMPARE(marks.found->latitudeDeg, tycho.latitudeDeg);

    // The picked point's cross: yellow beside its centre, where the Moon is grey.
    const QImage shown = disk.grab().toImage();
    const QPointF cross =
        ExpectedPixel(window, marks.picked->latitudeDeg, marks.picked->longitudeDeg);
    const QColor arm = shown.pixelColor(PixelUnder(cross + QPointF(4.0, 0.0)));
    QVERIFY2(arm.red() > 200 && arm.green() > 200 && arm.blue() < 100, qPrintable(arm.name()));

    over.view.ShowMap(kestrune::kMap2000x1000);
    QVERIFY(!disk.Marks().picked && !disk.Marks().pointA && !disk.Marks().found);
  }

  // "When to observe the marked feature…" waits for a mark, then asks for the planning of the
  // feature marked last; a clear of the overlay takes the mark away.
  void whenToObserveTheMarkedFeature() {
    FromEarthOverMap over;
    MoonFromEarthWindow& window = over.Open();
    QAction* entry = window.Actions().featureNights;
    QVERIFY(!entry->isEnabled());
    const IndexedFeature& plato = FeatureNamed("Plato");
    over.view.MarkFound({{plato.latitudeDeg, plato.longitudeDeg}, QRect(-3, -3, 7, 7)});
    over.fromEarth.ShowFoundFeature(plato);
    QVERIFY(entry->isEnabled());
    std::vector<std::string_view> wanted;
    QObject::connect(
        &over.fromEarth, &kestrune::MoonFromEarthView::FeatureNightsWanted,
        [&wanted](const IndexedFeature& feature) { wanted.push_back(feature.iauName); });
    entry->trigger();
    QVERIFY(wanted == std::vector<std::string_view>{plato.iauName});
    over.view.ShowMap(kestrune::kMap2000x1000);
    QVERIFY(!entry->isEnabled());
  }

  void rememberedPlaceKeptOnTheScreen_data() {
    // A size and place is remembered as the top-left corner of the frame and the size of the
    // client area; the frame expected, or only its size when the place is the window system's.
    QTest::addColumn<QVariant>("remembered");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<bool>("placeKept");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QMargins margins = FrameMargins();
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QPoint sane = area.topLeft() + QPoint(30, 20);
    QTest::newRow("sane") << QVariant(QRect(sane, QSize(420, 380)))
                          << QRect(sane, QSize(420, 380) + frame) << true;
    QTest::newRow("huge") << QVariant(QRect(0, 0, 20000, 20000)) << area << true;
    QTest::newRow("wider than the screen")
        << QVariant(QRect(area.left() + 10, area.top() + 10, area.width() + 300, 300))
        << QRect(area.left(), area.top() + 10, area.width(), 300 + frame.height()) << true;
    QTest::newRow("off the screen")
        << QVariant(QRect(area.right() + 5000, area.top() - 3000, 420, 380))
        << QRect(QPoint(area.right() + 1 - 420 - frame.width(), area.top()),
                 QSize(420, 380) + frame)
        << true;
    QTest::newRow("partly off the left")
        << QVariant(QRect(area.left() - 200, area.top() + 50, 420, 380))
        << QRect(QPoint(area.left(), area.top() + 50), QSize(420, 380) + frame) << true;
    const QRect first(area.topLeft(), (QSize(640, 720) + frame).boundedTo(area.size()));
    QTest::newRow("damaged") << QVariant(QString("garbage")) << first << false;
    QTest::newRow("no area") << QVariant(QRect(40, 40, 0, 300)) << first << false;
  }
  // A remembered size and place comes back within the screen's available area (the first size,
  // 640 x 720 as far as the screen allows, when there is none to read), the window can grow no
  // larger than that area, and what is saved at the close is within it.
  void rememberedPlaceKeptOnTheScreen() {
    QFETCH(QVariant, remembered);
    QFETCH(QRect, frame);
    QFETCH(bool, placeKept);
    QSettings().setValue("fromEarth/geometry", remembered);
    FromEarthOverMap over;
    MoonFromEarthWindow& window = over.Open();
    const QRect area = window.screen()->availableGeometry();
    QTRY_COMPARE(window.frameGeometry().size(), frame.size());
    if (placeKept) {
      QCOMPARE(window.frameGeometry().topLeft(), frame.topLeft());
    }
    QVERIFY(area.contains(window.frameGeometry()));
    window.resize(area.size() + QSize(500, 500));
    const QSize frameExtra = window.frameGeometry().size() - window.size();
    QCOMPARE(window.size(), area.size() - frameExtra);
    QVERIFY(window.Disk().PictureSidePx() <= kestrune::kMaxPictureSidePx);
    window.close();
    const std::optional<QRect> saved =
        kestrune::RememberedGeometry(kestrune::settings_key::kFromEarthGeometry);
    QVERIFY(saved);
    QCOMPARE(saved->size(), window.size());
    QCOMPARE(QRect(saved->topLeft(), saved->size() + frameExtra), area);
  }

  // A window maximized when closed opens maximized, and its normal size and place are kept.
  void maximizedRemembered() {
    const QRect normal =
        QRect(QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(40, 30),
              QSize(500, 420));
    QSettings().setValue("fromEarth/geometry", normal);
    {
      FromEarthOverMap over;
      MoonFromEarthWindow& window = over.Open();
      window.showMaximized();
      QTRY_VERIFY(window.isMaximized());
      window.close();
    }
    QCOMPARE(QSettings().value("fromEarth/maximized").toString(), QString("true"));
    QCOMPARE(kestrune::RememberedGeometry(kestrune::settings_key::kFromEarthGeometry),
             std::optional(normal));
    FromEarthOverMap over;
    MoonFromEarthWindow& window = over.Open();
    QVERIFY(window.isMaximized());
    window.showNormal();
    QTRY_COMPARE(window.size(), normal.size());
  }

  // The orientation and the drawings are there again when the window opens again; a damaged
  // value is taken as the default.
  void choicesRemembered() {
    {
      FromEarthOverMap over;
      MoonFromEarthWindow& window = over.Open();
      QTest::keyClick(&window, Qt::Key_Z);
      QTest::keyClick(&window, Qt::Key_M);
      QTest::keyClick(&window, Qt::Key_G);
      window.close();
    }
    QSettings().setValue("fromEarth/turned", "garbage");
    FromEarthOverMap over;
    MoonFromEarthWindow& window = over.Open();
    QVERIFY(window.Actions().zenithUp->isChecked());
    QVERIFY(window.Actions().mirrored->isChecked());
    QVERIFY(window.Actions().grid->isChecked());
    QVERIFY(!window.Actions().turned->isChecked());
    QVERIFY(!window.Actions().names->isChecked());
  }
};

KESTRUNE_WINDOW_TEST_MAIN(MoonFromEarthViewTest)
#include "test_moon_from_earth_view.moc"
