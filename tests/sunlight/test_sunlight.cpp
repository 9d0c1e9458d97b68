// Sunlight over a stand-in map view at the program's instant: the shaded panel against the
// per-pixel formula on all three maps, the overlay left unshaded, the label in both languages, the
// instant's minute wake-up as its only timer, its menu entries and their gating, the L key, and
// the dialog of a date and time. Its wiring to the main window, and its meeting with the other
// features, are in test_feature_wiring.

#include <QAction>
#include <QApplication>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

#include "astronomy/SubsolarPoint.h"
#include "astronomy/SunlightGeometry.h"
#include "astronomy/TimeScales.h"
#include "catalog/FeatureText.h"
#include "controls/PictureControl.h"
#include "instant/ProgramInstant.h"
#include "mapview/OverlayControl.h"
#include "overlay/FeatureMarkers.h"
#include "overlay/SelenographicGrid.h"
#include "resources/EmbeddedFeatureIndex.h"
#include "sunlight/ShadedMapControl.h"
#include "sunlight/Sunlight.h"
#include "sunlight/SunlightInstantDialog.h"
#include "sunlight/TerminatorFeatures.h"
#include "support/MenuTexts.h"
#include "support/OverlayFixture.h"
#include "support/ShadeOracle.h"
#include "support/StandInMapView.h"
#include "support/WindowTestMain.h"
#include "support/WorkAtRest.h"

using kestrune::SubsolarPoint;
using namespace kestrune_test;

Q_DECLARE_METATYPE(kestrune::Language)

namespace {

constexpr std::int64_t k1992April12 = 703036800;      // 1992-04-12T00:00:00Z
constexpr std::int64_t k2026December17 = 1797465600;  // 2026-12-17T00:00:00Z

// Sunlight over a stand-in view at the program's instant, its entries in the view's menu as the
// program lists them; the Sun where `sunAt` places it.
struct SunlightOverMap {
  StandInMapView view;
  kestrune::ProgramInstant instant{&view};
  kestrune::Sunlight sunlight;

  explicit SunlightOverMap(QSize panel = QSize(500, 400),
                           kestrune::Sunlight::SunPlace sunAt = kestrune::SunSelenographicPosition)
      : view(panel), sunlight(view, instant, std::move(sunAt)) {
    const kestrune::SunlightActions& actions = sunlight.Actions();
    for (QAction* mode : {actions.now, actions.atInstant, actions.off}) {
      view.AddMenuAction(*mode);
    }
    view.AddMenuSeparator();
    view.AddMenuAction(*actions.terminator->menuAction());
  }

  // Sunlight on at a fixed instant, as "Sunlight at a date and time…" shows it.
  void LightAt(std::int64_t unixSecondsUtc) {
    QVERIFY(instant.Fix(unixSecondsUtc));
    sunlight.SetOn(true);
  }
  bool ShowsNow() const { return sunlight.IsOn() && instant.FollowsClock(); }
  bool ShowsAFixedInstant() const { return sunlight.IsOn() && !instant.FollowsClock(); }
  // The timers running in the window and over the view, whose children the sunlight and the
  // program's instant are.
  QList<QTimer*> Timers() const { return ActiveTimers({&view, &view.Window()}); }
};

// A Sun the test places, whatever the instant.
kestrune::Sunlight::SunPlace Placed(const SubsolarPoint& sun) {
  return [sun](std::int64_t) { return sun; };
}

}  // namespace

class SunlightTest : public QObject {
  Q_OBJECT

 private slots:
  // The dialog of a date and time shows local time: a zone with summer time and an offset.
  void initTestCase() {
    qputenv("TZ", "Europe/Warsaw");
    tzset();
  }

  void cleanup() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close();
    }
  }

  // Where the night and the twilight fall, pixel by pixel, on every map: every row of the columns
  // within 12 degrees of the morning terminator's meridian (where a boundary that leaves the
  // equator runs up towards a pole) and of every 17th column of the panel, whose top row is the
  // north pole. The Sun is set before the map is chosen and the view panned, which the shading
  // must follow.
  void shadedPanelFollowsTheFormula_data() {
    QTest::addColumn<int>("mapWidth");
    QTest::addColumn<double>("sunLatitude");
    QTest::addColumn<double>("sunLongitude");
    for (const int width : {1000, 2000, 4000}) {
      QTest::addRow("%d, Sun north of the equator", width) << width << 1.5 << 37.3;
      QTest::addRow("%d, Sun exactly on the equator", width) << width << 0.0 << -60.0;
      QTest::addRow("%d, Sun south, morning terminator on the seam", width)
          << width << -1.4 << -90.0;
    }
  }
  void shadedPanelFollowsTheFormula() {
    QFETCH(int, mapWidth);
    QFETCH(double, sunLatitude);
    QFETCH(double, sunLongitude);
    const SubsolarPoint sun(sunLatitude, sunLongitude);
    SunlightOverMap over(QSize(1000, mapWidth == 1000 ? 500 : 1000), Placed(sun));
    over.sunlight.SetOn(true);
    StandInMapView& view = over.view;
    view.ShowMap({mapWidth, mapWidth / 2});
    const kestrune::MapFrame map = view.Frame();
    QCOMPARE(map.MapWidth, mapWidth);
    const QSize panel = view.Panel().size();
    const int terminatorX = map.LongitudeToMapX(std::remainder(sunLongitude - 90.0, 360.0));
    view.MoveView(
        QPoint(std::clamp(terminatorX - panel.width() / 2, 0, view.LargestOrigin().x()), 0));
    const QPoint origin = view.ViewOrigin();
    QCOMPARE(origin.y(), 0);

    const QImage shot = PanelShot(view.Panel());
    const QImage& picture = view.MapPicture().Picture();
    const int bandPx = 12 * mapWidth / 360;
    int night = 0;
    int twilight = 0;
    int day = 0;
    bool boundaryNearAPole = false;
    for (int px = 0; px < panel.width(); ++px) {
      const int x = origin.x() + px;
      if (std::abs(x - terminatorX) > bandPx && std::abs(x - terminatorX) < mapWidth - bandPx &&
          px % 17 != 0) {
        continue;
      }
      double lastDayOrNight = 0.0;  // the factor of the last row in day or night, 0 before
      for (int py = 0; py < panel.height(); ++py) {
        const QPoint mapPixel(x, origin.y() + py);
        const double factor = FactorAt(map, mapPixel, sun);
        if (factor == kestrune::kNightShadeFactor || factor == kestrune::kDayShadeFactor) {
          // Day turns to night (or back) down the column within 15 degrees of a pole.
          if (lastDayOrNight != 0.0 && lastDayOrNight != factor &&
              std::fabs(map.MapYToLatitude(mapPixel.y())) > 75.0) {
            boundaryNearAPole = true;
          }
          lastDayOrNight = factor;
        }
        if (UnderALabel(view.Panel(), QPoint(px, py))) {
          continue;
        }
        const QRgb expected = Scaled(picture.pixel(mapPixel), factor);
        const QRgb shown = shot.pixel(px, py);
        if (!Near(shown, expected)) {
          QFAIL(qPrintable(QStringLiteral("map pixel (%1, %2), factor %3: shows %4, not %5")
                               .arg(x)
                               .arg(mapPixel.y())
                               .arg(factor)
                               .arg(shown, 0, 16)
                               .arg(expected, 0, 16)));
        }
        night += factor == kestrune::kNightShadeFactor ? 1 : 0;
        day += factor == kestrune::kDayShadeFactor ? 1 : 0;
        twilight +=
            factor > kestrune::kNightShadeFactor && factor < kestrune::kDayShadeFactor ? 1 : 0;
      }
    }
    QVERIFY2(
        night > 1000 && day > 1000 && twilight > 100,
        qPrintable(
            QStringLiteral("%1 night, %2 day, %3 twilight").arg(night).arg(day).arg(twilight)));
    // With the Sun off the equator the boundary bends towards a pole inside the panel.
    QCOMPARE(boundaryNearAPole, sunLatitude != 0.0);
  }

  // The overlay's drawings keep their colours on the night side: the labelled grid and a cross
  // drawn over the night.
  void overlayIsNotShaded() {
    // The morning terminator at longitude -50: the panel's left part (from -90) is night.
    const SubsolarPoint sun(0.8, 40.0);
    SunlightOverMap over(QSize(500, 500), Placed(sun));
    StandInMapView& view = over.view;
    view.ShowMap(kestrune::kMap4000x2000);
    view.MoveView(QPoint(1000, 200));
    over.sunlight.SetOn(true);
    kestrune::OverlayBitmap& overlay = view.Overlay().Overlay();
    kestrune::DrawSelenographicGrid(overlay, view.Frame(), true);
    kestrune::DrawCross(overlay, 1100, 500, kYellow);
    const NightSide night = ReadNightSide(view.Panel(), view.ViewOrigin(), view.Frame(),
                                          view.MapPicture().Picture(), overlay, sun);
    QVERIFY2(night.wrong == 0, qPrintable(night.firstWrong));
    QVERIFY2(night.drawn > 500, qPrintable(QString::number(night.drawn)));
    QVERIFY(night.shaded > 100000);
  }

  // Off at start, and off again: the plain map, nothing over it.
  void offShowsThePlainMap() {
    SunlightOverMap over;
    QVERIFY(!over.sunlight.IsOn());
    QVERIFY(!over.sunlight.ShadedMap().isVisible());
    QVERIFY(!over.sunlight.Label().isVisible());
    over.LightAt(k1992April12);
    QVERIFY(over.sunlight.ShadedMap().isVisible());
    over.sunlight.SetOn(false);
    QVERIFY(!over.sunlight.ShadedMap().isVisible());
    QVERIFY(!over.sunlight.Label().isVisible());
    const QImage shot = PanelShot(over.view.Panel());
    const QImage& picture = over.view.MapPicture().Picture();
    for (const QPoint panelPoint : {QPoint(10, 10), QPoint(250, 250), QPoint(499, 300)}) {
      QCOMPARE(shot.pixel(panelPoint), picture.pixel(over.view.ViewOrigin() + panelPoint));
    }
  }

  void label_data() {
    QTest::addColumn<kestrune::Language>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << kestrune::Language::English
                             << "Sun: colongitude 22.1°, latitude +1.5° · 1992-04-12 00:00 UTC";
    QTest::newRow("Polish") << kestrune::Language::Polish
                            << "Słońce: kolongituda 22.1°, szerokość +1.5° · 1992-04-12 00:00 UTC";
  }
  // The label at the panel's bottom-left corner, following its bottom edge and the language (its
  // texts at the edges of the range are in test_sunlight_caption).
  void label() {
    QFETCH(kestrune::Language, language);
    QFETCH(QString, text);
    SunlightOverMap over;
    over.view.SetLanguage(language);
    over.LightAt(k1992April12);
    QLabel& label = over.sunlight.Label();
    QCOMPARE(label.text(), text);
    QVERIFY(label.isVisible());
    QVERIFY(label.width() >= label.fontMetrics().horizontalAdvance(text));
    QCOMPARE(label.palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(label.geometry().bottomLeft(), QPoint(0, over.view.Panel().height() - 1));

    over.view.ResizePanel(QSize(670, 640));
    QCOMPARE(label.geometry().bottomLeft(), QPoint(0, 639));

    const bool english = language == kestrune::Language::English;
    over.view.SetLanguage(english ? kestrune::Language::Polish : kestrune::Language::English);
    QVERIFY(label.text().startsWith(english ? QStringLiteral("Słońce: kolongituda ")
                                            : QStringLiteral("Sun: colongitude ")));
    QCOMPARE(label.text().section(QStringLiteral(" · "), 1),
             text.section(QStringLiteral(" · "), 1));
    QVERIFY(label.width() >= label.fontMetrics().horizontalAdvance(label.text()));
  }

  // Following the clock wakes the program once a minute, just after the minute turns: the program
  // instant's own wake-up, which sunlight keeps running and follows. It is the only timer running,
  // and between wake-ups nothing repaints.
  void nowWakesOnlyOnceAMinute() {
    SunlightOverMap over;
    over.sunlight.ShowNow();
    QVERIFY(over.ShowsNow());
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    QVERIFY(std::abs(over.sunlight.ShownUnixSecondsUtc() - now) <= 1);
    QTRY_COMPARE(over.Timers().size(), 1);
    QTimer* clock = over.Timers().value(0);
    QCOMPARE(clock, &over.instant.Clock());
    QCOMPARE(clock->timerType(), Qt::VeryCoarseTimer);
    QVERIFY(clock->isSingleShot());
    QVERIFY(clock->remainingTime() <= 63000);
    // It comes after the minute turns, within the coarse timer's whole seconds.
    const qint64 wakeMs = QDateTime::currentMSecsSinceEpoch() + clock->remainingTime();
    QVERIFY2(wakeMs % 60000 >= 900 && wakeMs % 60000 <= 3100,
             qPrintable(QString::number(wakeMs % 60000)));

    PaintCounter paints;
    over.sunlight.ShadedMap().installEventFilter(&paints);
    QTest::qWait(50);
    paints.paints = 0;
    QTest::qWait(700);
    QCOMPARE(paints.paints, 0);
    QCOMPARE(over.Timers(), QList<QTimer*>{clock});

    // The wake-up takes the Sun of its instant, repaints, and sets itself again.
    const std::int64_t before = over.sunlight.ShownUnixSecondsUtc();
    QTest::qWait(1100);
    QSignalSpy woken(clock, &QTimer::timeout);
    clock->start(0);
    QVERIFY(woken.wait(5000));
    QVERIFY(clock->isActive());
    QVERIFY(over.ShowsNow());
    QVERIFY(over.sunlight.ShownUnixSecondsUtc() > before);
    QTRY_VERIFY(paints.paints > 0);

    over.sunlight.SetOn(false);
    QVERIFY(over.Timers().isEmpty());
  }

  // A fixed instant needs no wake-up at all.
  void fixedInstantRunsNoTimer() {
    SunlightOverMap over;
    over.sunlight.ShowNow();
    over.LightAt(k2026December17);
    QTRY_VERIFY(over.Timers().isEmpty());
  }

  void menuEntries_data() {
    QTest::addColumn<kestrune::Language>("language");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("English") << kestrune::Language::English
                             << QStringList{"Sunlight now", "Sunlight at a date and time…",
                                            "Sunlight off", "Features on the terminator"};
    QTest::newRow("Polish") << kestrune::Language::Polish
                            << QStringList{"Oświetlenie teraz", "Oświetlenie w wybranej chwili…",
                                           "Wyłącz oświetlenie", "Obiekty na terminatorze"};
  }
  // The right button over the map opens the menu in the interface language, with the entry of
  // the sunlight shown checked and the features on the terminator only while the Sun shines.
  void menuEntries() {
    QFETCH(kestrune::Language, language);
    QFETCH(QStringList, entries);
    SunlightOverMap over;
    over.view.SetLanguage(language);
    over.view.RightButtonAt(QPoint(300, 200));
    QMenu* menu = OpenMenu();
    QVERIFY(menu != nullptr && menu->isVisible());
    QCOMPARE(EntryTexts(*menu), entries);
    const kestrune::SunlightActions& sunlight = over.sunlight.Actions();
    QVERIFY(sunlight.off->isChecked());
    QVERIFY(!sunlight.now->isChecked());
    QVERIFY(!sunlight.terminator->menuAction()->isEnabled());
    menu->close();

    over.LightAt(k2026December17);
    over.view.RightButtonAt(QPoint(300, 200));
    QCOMPARE(OpenMenu(), menu);
    QVERIFY(sunlight.atInstant->isChecked());
    QVERIFY(!sunlight.off->isChecked());
    QVERIFY(sunlight.terminator->menuAction()->isEnabled());
    // The features in the language, as the search names them.
    const auto features = kestrune::FeaturesOnMorningTerminator(kestrune::EmbeddedFeatureIndex(),
                                                                over.sunlight.Sun());
    QCOMPARE(features.size(), kestrune::kTerminatorFeatureCount);
    QStringList listed;
    for (const kestrune::IndexedFeature* feature : features) {
      listed.append(QString::fromStdString(kestrune::FeatureDescription(*feature, language)));
    }
    QCOMPARE(EntryTexts(*sunlight.terminator), listed);
  }

  // Until the map responds (the information dialog is still open) the right button and L do
  // nothing.
  void menuAndKeyWaitForTheMap() {
    SunlightOverMap over;
    over.view.SetResponds(false);
    over.view.RightButtonAt(QPoint(300, 200));
    QVERIFY(OpenMenu() == nullptr);
    QTest::keyClick(&over.view.Window(), Qt::Key_L);
    QVERIFY(!over.sunlight.IsOn());
    over.view.SetResponds(true);
    over.view.RightButtonAt(QPoint(300, 200));
    QVERIFY(OpenMenu() != nullptr);
  }

  // L switches sunlight now on, and off while it is on, whatever instant it shows.
  void keyL() {
    SunlightOverMap over;
    QWidget* window = &over.view.Window();
    QTest::keyClick(window, Qt::Key_L);
    QVERIFY(over.ShowsNow());
    QVERIFY(over.sunlight.ShadedMap().isVisible());
    QTest::keyClick(window, Qt::Key_L);
    QVERIFY(!over.sunlight.IsOn());
    QVERIFY(!over.sunlight.ShadedMap().isVisible());
    over.LightAt(k2026December17);
    QTest::keyClick(window, Qt::Key_L);
    QVERIFY(!over.sunlight.IsOn());
  }

  // Each entry does what it says.
  void menuEntriesAct() {
    SunlightOverMap over;
    over.sunlight.Actions().now->trigger();
    QVERIFY(over.ShowsNow());
    over.sunlight.Actions().off->trigger();
    QVERIFY(!over.sunlight.IsOn());
  }

  // A feature chosen from the terminator's list is told, for the program to centre and mark it.
  void terminatorFeatureIsChosen() {
    SunlightOverMap over;
    over.LightAt(k1992April12);
    over.view.RightButtonAt(QPoint(300, 200));
    const auto features = kestrune::FeaturesOnMorningTerminator(kestrune::EmbeddedFeatureIndex(),
                                                                over.sunlight.Sun());
    QVERIFY(!features.empty());
    std::vector<const kestrune::IndexedFeature*> chosen;
    QObject::connect(
        &over.sunlight, &kestrune::Sunlight::TerminatorFeatureChosen,
        [&chosen](const kestrune::IndexedFeature& feature) { chosen.push_back(&feature); });
    over.sunlight.Actions().terminator->actions().value(0)->trigger();
    QCOMPARE(chosen.size(), std::size_t{1});
    QCOMPARE(chosen.front(), features.front());
  }

  // "Sunlight at a date and time…": local time (here Warsaw's, with its summer time) from the
  // instant shown, the UTC equivalent as the field changes, the years 1900 to 2100 only.
  void instantDialog() {
    SunlightOverMap over;
    over.LightAt(k2026December17);
    over.sunlight.Actions().atInstant->trigger();
    kestrune::SunlightInstantDialog* dialog = over.sunlight.InstantDialog();
    QVERIFY(dialog != nullptr && dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QCOMPARE(dialog->Field()->text(), QString("2026-12-17 01:00"));
    QCOMPARE(dialog->UtcText()->text(), QString("2026-12-17 00:00"));
    dialog->Field()->setDateTime(QDateTime(QDate(2026, 7, 1), QTime(2, 30)));
    QCOMPARE(dialog->UtcText()->text(), QString("2026-07-01 00:30"));
    dialog->Field()->setDateTime(QDateTime(QDate(1850, 1, 1), QTime(0, 0)));
    QCOMPARE(dialog->ChosenInstant(), kestrune::kFirstSupportedUnixSeconds);
    QCOMPARE(dialog->UtcText()->text(), QString("1900-01-01 00:00"));
    dialog->Field()->setDateTime(QDateTime(QDate(2101, 1, 1), QTime(1, 30)));
    QCOMPARE(dialog->ChosenInstant(), kestrune::kEndOfSupportedUnixSeconds - 60);
    QCOMPARE(dialog->UtcText()->text(), QString("2100-12-31 23:59"));

    dialog->Field()->setDateTime(QDateTime(QDate(1992, 4, 12), QTime(2, 0)));  // summer time
    dialog->Buttons()->button(QDialogButtonBox::Ok)->click();
    QVERIFY(!dialog->isVisible());
    QVERIFY(over.ShowsAFixedInstant());
    QCOMPARE(over.sunlight.ShownUnixSecondsUtc(), k1992April12);
    QCOMPARE(over.sunlight.Label().text(),
             QString("Sun: colongitude 22.1°, latitude +1.5° · 1992-04-12 00:00 UTC"));

    // Cancel changes nothing; the Polish interface speaks Polish.
    over.view.SetLanguage(kestrune::Language::Polish);
    over.sunlight.Actions().atInstant->trigger();
    QCOMPARE(dialog->windowTitle(), QString("Oświetlenie w wybranej chwili"));
    QCOMPARE(dialog->Buttons()->button(QDialogButtonBox::Cancel)->text(), QString("Anuluj"));
    dialog->Field()->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    dialog->Buttons()->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(over.sunlight.ShownUnixSecondsUtc(), k1992April12);
  }
};

KESTRUNE_WINDOW_TEST_MAIN(SunlightTest)
#include "test_sunlight.moc"
