// Night vision in the program's windows: every kind of window (the main window with its controls
// and map, the information dialog, the Moon from Earth, a planning window, the dialog of the
// observer's place, the map's menu, a tooltip), whether open before night vision goes on or opened
// while it is on, has every pixel red only as the window system shows it, and once it is off looks
// exactly as before; R switches it in both windows; its entries speak both languages; and the
// choice is what the next start shows, the information dialog included.

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <variant>

#include "finding/FeatureFinder.h"
#include "finding/FeatureFinding.h"
#include "instant/ProgramInstant.h"
#include "mainwindow/TForm1.h"
#include "moonfromearth/MoonFromEarthView.h"
#include "moonfromearth/MoonFromEarthWindow.h"
#include "nightvision/NightVision.h"
#include "nightvisionswitch/NightVisionSwitch.h"
#include "observer/ObserverPlaceChoice.h"
#include "observer/ObserverPlaceDialog.h"
#include "observer/ObserverSettings.h"
#include "program/ProgramWindows.h"
#include "support/ClickControl.h"
#include "support/FromEarthWindow.h"
#include "support/MapFeaturesFixture.h"
#include "support/MenuTexts.h"
#include "support/ProgramWindowsFixture.h"
#include "support/RedOnlyPixels.h"
#include "support/WindowTestMain.h"
#include "whentoobserve/MoonMonthWindow.h"
#include "whentoobserve/ObservingPlanning.h"

using namespace kestrune_test;
using kestrune::Language;
using kestrune::NightVision;
using kestrune::ProgramWindows;

Q_DECLARE_METATYPE(Language)

namespace {

constexpr std::int64_t k2027January3At2000 = 1799006400;  // 2027-01-03T20:00:00Z
// Long enough for the program's own planning on a slow, loaded machine.
constexpr int kPlanWaitMs = 60'000;

const kestrune::MapFeatures& Features(const ProgramWindows& windows) {
  return windows.Features();
}

NightVision& State(const ProgramWindows& windows) {
  return Features(windows).NightVisionState();
}

const kestrune::NightVisionActions& Entries(const ProgramWindows& windows) {
  return Features(windows).NightVisionEntries().Actions();
}

// Dismisses the information dialog with OK, and waits until the main window is the active one
// again, as when the user clicks it, and its map responds; false if it does not become active.
bool Dismiss(ProgramWindows& windows) {
  Click(windows.Dialog().Controls().Button1);
  QApplication::setActiveWindow(&windows.Main());
  return QTest::qWaitFor([&windows] { return QApplication::activeWindow() == &windows.Main(); });
}

QWidget* ShownTooltip() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->inherits("QTipLabel") && window->isVisible()) {
      return window;
    }
  }
  return nullptr;
}

// Opens a window of the kind over the program's windows, the information dialog dismissed
// unless it is the one, and returns it once shown.
QWidget* OpenWindow(ProgramWindows& windows, const QString& kind) {
  if (kind == QLatin1String("information dialog")) {
    return &windows.Dialog();
  }
  if (!Dismiss(windows)) {
    return nullptr;
  }
  kestrune::TForm1& main = windows.Main();
  const kestrune::MapFeatures& features = Features(windows);
  QPointer<QWidget> window;
  if (kind == QLatin1String("main window")) {
    window = &main;
  } else if (kind == QLatin1String("Moon from Earth")) {
    features.FromEarth().Open();
    window = features.FromEarth().Window();
  } else if (kind == QLatin1String("planning window")) {
    features.Observer().UseForThisRun(kestrune::ObserverPlace(
        std::get<kestrune::GeodeticPlace>(kestrune::GeodeticPlace::Make(52.23, 21.01, 110.0))));
    features.Planning().OpenMoonMonth();
    kestrune::MoonMonthWindow* month = features.Planning().MonthWindow();
    if (!QTest::qWaitFor([month] { return month->Table().rowCount() == 30; }, kPlanWaitMs)) {
      return nullptr;
    }
    window = month;
  } else if (kind == QLatin1String("observer's place")) {
    features.PlaceChoice().Ask(main, Language::English);
    window = features.PlaceChoice().Dialog();
  } else if (kind == QLatin1String("map's menu")) {
    RightButtonOverMap(main, QPoint(300, 200));
    window = OpenMenu();
  } else if (kind == QLatin1String("tooltip")) {
    // The pointer resting over Tycho names it.
    SetView(main, QPoint(1625, 1231));
    PointAtMapPixel(main, QPoint(1875, 1481));
    if (QTest::qWaitFor([] { return ShownTooltip() != nullptr; })) {
      window = ShownTooltip();
    }
  }
  return window != nullptr && QTest::qWaitForWindowExposed(window) ? window.data() : nullptr;
}

// Waits until every pixel of the window is red only; false, telling the first pixel that is not,
// if that does not come.
bool BecomesRedOnly(QWidget& window) {
  QImage shown;
  const bool red = QTest::qWaitFor([&] {
    shown = WindowOnScreen(window);
    return !NotRedOnly(shown);
  });
  if (!red) {
    qWarning("%s: %s", qPrintable(window.objectName()), qPrintable(RedOnlyComplaint(shown)));
  }
  return red;
}

}  // namespace

class NightVisionWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each test starts from the settings of a first run: night vision off, at full brightness.
  void init() { QSettings().clear(); }

  // The pointer leaves the windows, so that the next test's rest over the map is a new one.
  void cleanup() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close();
    }
    QCursor::setPos(0, 0);
  }

  void everyWindowRedOnly_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("openedWhileOn");
    for (const char* kind : {"main window", "information dialog", "Moon from Earth",
                             "planning window", "observer's place", "map's menu", "tooltip"}) {
      QTest::addRow("%s, open before", kind) << QString::fromUtf8(kind) << false;
      QTest::addRow("%s, opened while on", kind) << QString::fromUtf8(kind) << true;
    }
  }
  void everyWindowRedOnly() {
    QFETCH(QString, kind);
    QFETCH(bool, openedWhileOn);
    ProgramWindows windows;
    QVERIFY(WaitForDialog(windows));
    QVERIFY(Features(windows).Instant().Fix(k2027January3At2000));
    QImage normal;
    if (openedWhileOn) {
      State(windows).SetOn(true);
    }
    QWidget* window = OpenWindow(windows, kind);
    QVERIFY(window != nullptr);
    if (!openedWhileOn) {
      normal = WindowOnScreen(*window);
      // Its own look has greys or colours.
      QVERIFY(NotRedOnly(normal).has_value());
      State(windows).SetOn(true);
    }
    QVERIFY(BecomesRedOnly(*window));
    // Something is written or drawn on it, in red.
    QVERIFY(BrightestRed(WindowOnScreen(*window)) > 100);

    State(windows).SetOn(false);
    if (openedWhileOn) {
      QTRY_VERIFY(NotRedOnly(WindowOnScreen(*window)).has_value());
    } else {
      QTRY_COMPARE(WindowOnScreen(*window), normal);
    }
  }

  // R switches night vision on and off over the main window and over the Moon from Earth's, and
  // both entries show the same choice; in the search field it is a letter typed.
  void rInBothWindows() {
    ProgramWindows windows;
    QVERIFY(WaitForDialog(windows));
    QVERIFY(Dismiss(windows));
    kestrune::TForm1& main = windows.Main();
    QTest::keyClick(&main, Qt::Key_R);
    QVERIFY(State(windows).On());
    QVERIFY(Entries(windows).toggle->isChecked());
    QVERIFY(BecomesRedOnly(main));

    QTest::keyClick(&main, Qt::Key_F, Qt::ControlModifier);
    kestrune::FeatureFinder* finder = Features(windows).Finding().Finder();
    QVERIFY(finder != nullptr && finder->Field()->hasFocus());
    QTest::keyClicks(finder->Field(), QStringLiteral("rr"));
    QCOMPARE(finder->Field()->text(), QString("rr"));
    QVERIFY(State(windows).On());
    QTest::keyClick(finder->Field(), Qt::Key_Escape);

    kestrune::MoonFromEarthWindow& fromEarth = OpenFromEarth(main, Features(windows).FromEarth());
    QVERIFY(BecomesRedOnly(fromEarth));
    QTest::keyClick(&fromEarth, Qt::Key_R);
    QVERIFY(!State(windows).On());
    QVERIFY(!Entries(windows).toggle->isChecked());
    QTRY_VERIFY(NotRedOnly(WindowOnScreen(main)).has_value());
    QTest::keyClick(&fromEarth, Qt::Key_R);
    QVERIFY(State(windows).On());
    QVERIFY(BecomesRedOnly(main));
  }

  // The entries close the Moon from Earth's menu as they close the map's, in the interface's
  // language; a brightness chosen is the state's, and the entries follow the state.
  void entriesInBothLanguages_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("levels");
    QTest::newRow("English") << Language::English
                             << QStringList{"Night vision", "Night vision brightness"}
                             << QStringList{"100%", "70%", "50%", "30%"};
    QTest::newRow("Polish") << Language::Polish
                            << QStringList{"Widzenie nocne", "Jasność widzenia nocnego"}
                            << QStringList{"100 %", "70 %", "50 %", "30 %"};
  }
  void entriesInBothLanguages() {
    QFETCH(Language, language);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, levels);
    ProgramWindows windows;
    QVERIFY(WaitForDialog(windows));
    QVERIFY(Dismiss(windows));
    windows.Main().ApplyLanguage(language);
    kestrune::MoonFromEarthWindow& fromEarth =
        OpenFromEarth(windows.Main(), Features(windows).FromEarth());
    RightButtonOver(fromEarth.Disk(), fromEarth.Disk().rect().center());
    QMenu* menu = OpenMenu();
    QVERIFY(menu != nullptr);
    // The entries stand together among the other features' entries of the window.
    const QStringList texts = EntryTexts(*menu);
    QVERIFY2(texts.contains(entries.front()), qPrintable(texts.join('|')));
    QCOMPARE(texts.mid(texts.indexOf(entries.front()), 2), entries);
    QCOMPARE(Entries(windows).toggle->shortcut(), QKeySequence(Qt::Key_R));
    QCOMPARE(EntryTexts(*Entries(windows).brightness), levels);
    menu->close();

    QVERIFY(Entries(windows).levels[0]->isChecked());
    Entries(windows).levels[2]->trigger();
    QCOMPARE(State(windows).BrightnessPercent(), 50);
    QVERIFY(State(windows).SetBrightnessPercent(30));
    QVERIFY(Entries(windows).levels[3]->isChecked());
    QVERIFY(!Entries(windows).levels[2]->isChecked());
  }

  // Night vision and its brightness are what the next start shows, from its first frame and the
  // information dialog on.
  void rememberedForTheNextStart() {
    {
      ProgramWindows windows;
      QVERIFY(WaitForDialog(windows));
      Entries(windows).levels[2]->trigger();
      Entries(windows).toggle->trigger();
      QVERIFY(State(windows).On());
    }
    ProgramWindows next;
    QVERIFY(State(next).On());
    QCOMPARE(State(next).BrightnessPercent(), 50);
    QVERIFY(Entries(next).toggle->isChecked());
    QVERIFY(Entries(next).levels[2]->isChecked());
    QVERIFY(WaitForDialog(next));
    QVERIFY(QTest::qWaitForWindowExposed(&next.Dialog()));
    for (QWidget* window :
         {static_cast<QWidget*>(&next.Main()), static_cast<QWidget*>(&next.Dialog())}) {
      QVERIFY(BecomesRedOnly(*window));
      // Half brightness: nothing brighter than half of full red.
      QVERIFY(BrightestRed(WindowOnScreen(*window)) <= 128);
    }
  }
};

KESTRUNE_WINDOW_TEST_MAIN(NightVisionWindowsTest)
#include "test_night_vision_windows.moc"
