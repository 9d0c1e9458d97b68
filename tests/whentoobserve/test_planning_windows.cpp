// The planning windows with stand-in computations of known results: the nights' rows in time order
// and the Moon's days in local time, the refusal of thresholds out of range and of typed texts
// that are not numbers in both languages, the refusal of a far-side feature, the offer of the
// place dialog without a place, Ctrl+C, the calendar file written through Qt's own dialog and read
// back, that dialog closed from outside while its file list's menu is open, a write failure's
// message and message line, the middle of a chosen night and the program's instant left alone
// without a choice, the computation off the interface thread with the window responding; and the
// entries in the menu of a stand-in map view. The planning the program wires to its own instant,
// observer's place and computations is checked in test_feature_wiring.

#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <array>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

#include "catalog/FeatureText.h"
#include "instant/ProgramInstant.h"
#include "mapview/MapView.h"
#include "observer/ObserverPlaceChoice.h"
#include "observer/ObserverPlaceDialog.h"
#include "observer/ObserverSettings.h"
#include "support/CloseFromOutside.h"
#include "support/IndexedFeatures.h"
#include "support/MenuTexts.h"
#include "support/SettingsFileText.h"
#include "support/StandInMapView.h"
#include "support/TableRows.h"
#include "support/WindowTestMain.h"
#include "whentoobserve/BackgroundRun.h"
#include "whentoobserve/FeatureNightsWindow.h"
#include "whentoobserve/MoonMonthWindow.h"
#include "whentoobserve/ObservingPlanning.h"

using kestrune::FeatureLight;
using kestrune::FeatureNightsWindow;
using kestrune::GeodeticPlace;
using kestrune::Language;
using kestrune::MoonMonthWindow;
using kestrune::ObservingPlan;
using kestrune::ObservingThresholds;
using kestrune::ObservingWindow;

using namespace kestrune_test;
using kestrune_test::StandInMapView;

Q_DECLARE_METATYPE(kestrune::Language)
Q_DECLARE_METATYPE(kestrune::PlannedFeature)

namespace {

// Instants worked out by hand (Unix seconds of UTC); Warsaw keeps CET, UTC+1, until 2027-03-28.
constexpr std::int64_t k2027March14At0000 = 1804982400;
constexpr std::int64_t k2027March14At1930 = 1805052600;
constexpr std::int64_t k2027March14At2210 = 1805062200;
constexpr std::int64_t k2027March15At2000 = 1805140800;
constexpr std::int64_t k2027March16At0100 = 1805158800;
constexpr std::int64_t k2027March15At2230 = 1805149800;  // the middle of the second night
constexpr int kWaitMs = 10'000;

GeodeticPlace Krakow() {
  return std::get<GeodeticPlace>(GeodeticPlace::Make(50.06, 19.94, 220.0));
}

ObservingPlan KnownPlan() {
  ObservingPlan plan;
  ObservingWindow first;
  first.startUnixSeconds = k2027March14At1930;
  first.endUnixSeconds = k2027March14At2210;
  first.sunOverFeatureAtStartDeg = 3.26;
  first.sunOverFeatureAtEndDeg = 4.61;
  first.light = FeatureLight::kMorning;
  first.moonAltitudeDeg = 35.54;
  first.illuminatedFraction = 0.42;
  first.distanceFromSubObserverPointDeg = 12.34;
  ObservingWindow second;
  second.startUnixSeconds = k2027March15At2000;
  second.endUnixSeconds = k2027March16At0100;
  second.sunOverFeatureAtStartDeg = 18.04;
  second.sunOverFeatureAtEndDeg = 15.96;
  second.light = FeatureLight::kEvening;
  plan.windows = {first, second};
  return plan;
}

// What the stand-in was asked, and on which thread.
struct PlannerCalls {
  std::mutex mutex;
  int count = 0;
  double latitudeDeg = 0.0;
  double longitudeDeg = 0.0;
  double observerLatitudeDeg = 0.0;
  ObservingThresholds thresholds;
  std::int64_t from = 0;           // the earliest of all calls
  std::int64_t until = 0;          // the latest end of all calls
  bool onInterfaceThread = false;  // whether any call ran there
};

// The windows within a period, cut at its ends, as the planner gives them.
ObservingPlan PlanWithin(const std::vector<ObservingWindow>& windows, std::int64_t from, int days) {
  const std::int64_t until = from + days * std::int64_t{86'400};
  ObservingPlan plan;
  for (ObservingWindow window : windows) {
    if (window.endUnixSeconds > from && window.startUnixSeconds < until) {
      window.startUnixSeconds = std::max(window.startUnixSeconds, from);
      window.endUnixSeconds = std::min(window.endUnixSeconds, until);
      plan.windows.push_back(window);
    }
  }
  return plan;
}

kestrune::FeatureNightsPlanner StandIn(PlannerCalls& calls, QSemaphore* release = nullptr) {
  QThread* interfaceThread = QThread::currentThread();
  return [&calls, release, interfaceThread](
             double latitudeDeg, double longitudeDeg, const GeodeticPlace& observer,
             const ObservingThresholds& thresholds, std::int64_t from, int days) {
    // Bounded, so that a computation on the interface thread fails the test instead of hanging.
    if (release != nullptr) {
      release->tryAcquire(1, kWaitMs / 2);
    }
    const std::lock_guard lock(calls.mutex);
    const std::int64_t until = from + days * std::int64_t{86'400};
    calls.from = calls.count == 0 ? from : std::min(calls.from, from);
    calls.until = calls.count == 0 ? until : std::max(calls.until, until);
    ++calls.count;
    calls.latitudeDeg = latitudeDeg;
    calls.longitudeDeg = longitudeDeg;
    calls.observerLatitudeDeg = observer.LatitudeDeg();
    calls.thresholds = thresholds;
    calls.onInterfaceThread =
        calls.onInterfaceThread || QThread::currentThread() == interfaceThread;
    return PlanWithin(KnownPlan().windows, from, days);
  };
}

const kestrune::PlannedFeature kPlato{"Plato", 51.6, -9.4};

// The known plan's two nights moved to the start of whatever period is asked for, each step of
// the planning finding them again: a plan from the clock's now as from any instant.
ObservingPlan NightsFromAnyInstant(double, double, const GeodeticPlace&, const ObservingThresholds&,
                                   std::int64_t from, int days) {
  std::vector<ObservingWindow> moved = KnownPlan().windows;
  for (ObservingWindow& window : moved) {
    window.startUnixSeconds += from - k2027March14At0000;
    window.endUnixSeconds += from - k2027March14At0000;
  }
  return PlanWithin(moved, from, days);
}

kestrune::MoonMonth NoMonth(const GeodeticPlace&, std::int64_t, int) {
  return {};
}

// Planning over a stand-in map view at the program's instant and the observer's place, its
// entries in the view's menu as the program lists them; the nights planned by `planNights`, else
// by the stand-in that records its calls, and the Moon's month by `planMonth`.
struct PlanningOverMap {
  PlannerCalls calls;
  StandInMapView view;
  kestrune::ProgramInstant instant{&view};
  kestrune::ObserverSettings observer{&view};
  kestrune::ObserverPlaceChoice placeChoice{observer, &view};
  kestrune::ObservingPlanning planning;

  explicit PlanningOverMap(kestrune::MoonMonthPlanner planMonth = NoMonth,
                           kestrune::FeatureNightsPlanner planNights = nullptr)
      : planning(view, instant, observer, placeChoice,
                 planNights ? std::move(planNights) : StandIn(calls), std::move(planMonth)) {
    view.ShowMap(kestrune::kMap4000x2000);
    view.AddMenuAction(*planning.Actions().featureNights);
    view.AddMenuAction(*planning.Actions().moonMonth);
  }
};

// Opens the window and waits for its plan.
bool OpenAndWait(FeatureNightsWindow& window, const std::optional<GeodeticPlace>& observer,
                 Language language = Language::English) {
  QSignalSpy finished(&window.Run(), &kestrune::BackgroundRun::Finished);
  window.Open(kPlato, observer, k2027March14At0000, language);
  return finished.wait(kWaitMs);
}

// The window's threshold fields, in the order of ObservingThresholds.
std::array<QDoubleSpinBox*, 4> ThresholdSpinBoxes(const FeatureNightsWindow& window) {
  const kestrune::ThresholdFields& fields = window.Fields();
  return {fields.lowestSunOverFeature, fields.highestSunOverFeature, fields.lowestMoonAltitude,
          fields.leastSunDepression};
}

// The thresholds the stand-in was last asked for, in the same order.
std::array<double, 4> PlannedThresholds(const PlannerCalls& calls) {
  return {calls.thresholds.lowestSunOverFeatureDeg, calls.thresholds.highestSunOverFeatureDeg,
          calls.thresholds.lowestMoonAltitudeDeg, calls.thresholds.leastSunDepressionDeg};
}

// Whether the window refuses to plan: Plan is off, and asked anyway it calls no planner.
bool PlansNothing(FeatureNightsWindow& window, const PlannerCalls& calls) {
  const int callsBefore = calls.count;
  const bool planOff = !window.PlanButton().isEnabled();
  window.PlanWithEnteredThresholds();
  QTest::qWait(50);
  return planOff && calls.count == callsBefore;
}

// Types the text into the field over what it holds, one key a character, as the user would.
void TypeInto(QDoubleSpinBox& field, const QString& text) {
  field.setFocus();
  field.selectAll();
  QTest::keyClick(&field, Qt::Key_Backspace);
  for (const QChar character : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QApplication::sendEvent(&field, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QApplication::sendEvent(&field, &release);
  }
}

// The content lines of an iCalendar text: CR LF line ends, continuation lines (starting with a
// blank) joined to the line before.
QStringList UnfoldedLines(const QByteArray& text) {
  QStringList lines;
  for (const QByteArray& line : text.split('\n')) {
    if (line.isEmpty()) {
      continue;
    }
    if (!line.endsWith('\r')) {
      return {"a line not ended by CR LF"};
    }
    const QString content = QString::fromUtf8(line.chopped(1));
    if (content.startsWith(QLatin1Char(' ')) && !lines.isEmpty()) {
      lines.back() += content.mid(1);
    } else {
      lines.append(content);
    }
  }
  return lines;
}

QStringList ValuesOf(const QStringList& lines, const QString& name) {
  QStringList values;
  for (const QString& line : lines) {
    if (line.startsWith(name + QLatin1Char(':'))) {
      values.append(line.mid(name.size() + 1));
    }
  }
  return values;
}

}  // namespace

class PlanningWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    qputenv("TZ", "Europe/Warsaw");
    tzset();
  }

  void init() { QSettings().clear(); }

  void nightsRows() {
    PlannerCalls calls;
    FeatureNightsWindow window(StandIn(calls), nullptr);
    QVERIFY(OpenAndWait(window, Krakow()));
    QVERIFY(calls.count >= 1);
    QCOMPARE(calls.latitudeDeg, 51.6);
    QCOMPARE(calls.longitudeDeg, -9.4);
    QCOMPARE(calls.observerLatitudeDeg, 50.06);
    // The calls cover the 90 days from the instant, and no more.
    QCOMPARE(calls.from, k2027March14At0000);
    QCOMPARE(calls.until, k2027March14At0000 + 90 * 86'400);
    QCOMPARE(calls.thresholds.lowestSunOverFeatureDeg, 2.0);
    QCOMPARE(calls.thresholds.highestSunOverFeatureDeg, 20.0);
    QCOMPARE(calls.thresholds.lowestMoonAltitudeDeg, 15.0);
    QCOMPARE(calls.thresholds.leastSunDepressionDeg, 6.0);

    const QTableWidget& table = window.Table();
    QCOMPARE(table.rowCount(), 2);
    QCOMPARE(HeaderTexts(table),
             QStringList({"Date", "Start", "End", "Sun at start", "Sun at end", "Light",
                          "Moon's altitude", "Illuminated", "From the sub-observer point"}));
    QCOMPARE(RowTexts(table, 0), QStringList({"2027-03-14 Sun", "20:30", "23:10", "3.3°", "4.6°",
                                              "morning", "35.5°", "42%", "12.3°"}));
    QCOMPARE(RowTexts(table, 1), QStringList({"2027-03-15 Mon", "21:00", "02:00", "18.0°", "16.0°",
                                              "evening", "—", "—", "—"}));
    QVERIFY(window.ZoneLabel().text().contains("Europe/Warsaw (CET)"));
    QVERIFY(table.accessibleName().contains("Plato"));
    QVERIFY(window.windowTitle().contains("When to observe Plato"));
    QVERIFY(!window.Progress().isVisible());

    window.SetLanguage(Language::Polish);
    QCOMPARE(table.horizontalHeaderItem(0)->text(), QString("Data"));
    QCOMPARE(table.item(0, 5)->text(), QString("poranne"));
    QCOMPARE(table.item(1, 5)->text(), QString("wieczorne"));
    QVERIFY(window.ZoneLabel().text().startsWith("Czas lokalny strefy Europe/Warsaw"));
  }

  // A threshold damaged in the settings is its default: the window opens planning with 20° for
  // the highest Sun over the feature and the other defaults, not with a refusal.
  void damagedThresholdsPlannedWithDefaults_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("the highest Sun not a number")
        << QByteArray("[planning]\nhighestSunOverFeatureDeg=abc\n");
    QTest::newRow("the highest Sun a rectangle")
        << QByteArray("[planning]\nhighestSunOverFeatureDeg=@Rect(1 2 3 4)\n");
    QTest::newRow("the Moon beyond the zenith")
        << QByteArray("[planning]\nlowestMoonAltitudeDeg=95\n");
    QTest::newRow("the lowest Sun above the highest")
        << QByteArray("[planning]\nhighestSunOverFeatureDeg=25\nlowestSunOverFeatureDeg=30\n");
  }
  void damagedThresholdsPlannedWithDefaults() {
    QFETCH(QByteArray, file);
    QVERIFY(StartSettingsFrom(file));
    PlannerCalls calls;
    FeatureNightsWindow window(StandIn(calls), nullptr);
    QVERIFY(OpenAndWait(window, Krakow()));
    QVERIFY(calls.count >= 1);
    QCOMPARE(PlannedThresholds(calls), (std::array{2.0, 20.0, 15.0, 6.0}));
    QCOMPARE(ThresholdSpinBoxes(window)[1]->value(), 20.0);
    QVERIFY(!window.EnteredThresholdsRefusal());
    QVERIFY(window.PlanButton().isEnabled());
    QCOMPARE(window.CurrentPlan().windows.size(), std::size_t{2});
    QVERIFY2(window.Message().text().startsWith("2 nights."), qPrintable(window.Message().text()));
  }

  void thresholdsRefused_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("lowest Sun above 60") << 0 << 61.0 << Language::English
                                         << "The lowest Sun over the feature, 61 degrees, is "
                                            "outside -5 to 60 degrees";
    QTest::newRow("lowest Sun above 60, Polish")
        << 0 << 61.0 << Language::Polish
        << "Najniższe Słońce nad obiektem, 61°, jest poza zakresem od -5 do 60°";
    QTest::newRow("highest Sun below the lowest")
        << 1 << 1.5 << Language::English << "must be below the highest";
    QTest::newRow("highest Sun below the lowest, Polish")
        << 1 << 1.5 << Language::Polish << "musi być poniżej najwyższego";
    QTest::newRow("highest Sun equal to the lowest")
        << 1 << 2.0 << Language::English << "must be below the highest";
    QTest::newRow("highest Sun equal to the lowest, Polish")
        << 1 << 2.0 << Language::Polish << "musi być poniżej najwyższego";
    // The refusal quotes the value it refuses, not the lowest Sun's.
    QTest::newRow("highest Sun above 60") << 1 << 61.5 << Language::English
                                          << "The highest Sun over the feature, 61.5 degrees, is "
                                             "outside -5 to 60 degrees";
    QTest::newRow("highest Sun above 60, Polish")
        << 1 << 61.5 << Language::Polish
        << "Najwyższe Słońce nad obiektem, 61.5°, jest poza zakresem od -5 do 60°";
    QTest::newRow("Moon below -5") << 2 << -6.0 << Language::English
                                   << "The lowest Moon over the observer's horizon, -6 degrees";
    QTest::newRow("Moon below -5, Polish")
        << 2 << -6.0 << Language::Polish << "Najniższy Księżyc nad horyzontem obserwatora, -6°";
    QTest::newRow("Sun's depression beyond 18")
        << 3 << 18.5 << Language::English << "depression below the observer's horizon, 18.5";
    QTest::newRow("Sun's depression below 0, Polish")
        << 3 << -0.5 << Language::Polish << "Zniżenie Słońca pod horyzontem obserwatora, -0.5°";
  }
  void thresholdsRefused() {
    QFETCH(int, field);
    QFETCH(double, value);
    QFETCH(Language, language);
    QFETCH(QString, expected);
    PlannerCalls calls;
    FeatureNightsWindow window(StandIn(calls), nullptr);
    QVERIFY(OpenAndWait(window, Krakow(), language));
    const std::array<QDoubleSpinBox*, 4> spinBoxes = ThresholdSpinBoxes(window);
    spinBoxes[field]->setValue(value);
    QVERIFY2(window.Message().text().contains(expected), qPrintable(window.Message().text()));
    const int callsBefore = calls.count;
    QVERIFY(PlansNothing(window, calls));
    QVERIFY(!QSettings().contains("planning/lowestSunOverFeatureDeg"));

    // At the range's edge the thresholds are accepted, planned with and remembered.
    const double edges[] = {-5.0, 60.0, -5.0, 18.0};
    spinBoxes[field]->setValue(edges[field]);
    if (field == 1) {
      spinBoxes[0]->setValue(-5.0);
    }
    QVERIFY(window.PlanButton().isEnabled());
    QSignalSpy finished(&window.Run(), &kestrune::BackgroundRun::Finished);
    QTest::mouseClick(&window.PlanButton(), Qt::LeftButton);
    QVERIFY(finished.wait(kWaitMs));
    QVERIFY(calls.count > callsBefore);
    QCOMPARE(PlannedThresholds(calls)[field], edges[field]);
    FeatureNightsWindow reopened(StandIn(calls), nullptr);
    reopened.Open(kPlato, std::nullopt, k2027March14At0000, language);
    QCOMPARE(spinBoxes[field]->value(), edges[field]);
    QCOMPARE(ThresholdSpinBoxes(reopened)[field]->value(), edges[field]);
  }

  // What the user types into a threshold is read by the program's one rule for numbers: a decimal
  // comma, a minus sign; grouped digits, an empty field and letters refused with the reason, the
  // Plan button off; a number beyond the field refused with its value.
  void thresholdTexts_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("refusal");  // the start of the message; empty when planned with
    QTest::addColumn<double>("planned");
    QTest::newRow("decimal comma") << 0 << "2,5" << Language::English << QString() << 2.5;
    QTest::newRow("full stop") << 3 << "7.5" << Language::English << QString() << 7.5;
    QTest::newRow("minus sign") << 2 << "\u22123" << Language::English << QString() << -3.0;
    QTest::newRow("blanks around") << 1 << " 25 " << Language::Polish << QString() << 25.0;
    QTest::newRow("grouped digits")
        << 0 << "1,000.5" << Language::English
        << "The lowest Sun over the feature has grouped digits or more than one decimal mark: "
           "type the number with one decimal mark (a full stop or a comma) and nothing between "
           "its digits"
        << 0.0;
    QTest::newRow("grouped digits, Polish")
        << 1 << "1.000,5" << Language::Polish
        << "Najwyższe Słońce nad obiektem ma pogrupowane cyfry lub więcej niż jeden znak "
           "dziesiętny"
        << 0.0;
    QTest::newRow("empty") << 2 << "" << Language::English
                           << "The lowest Moon over the observer's horizon has no value: type a "
                              "number"
                           << 0.0;
    QTest::newRow("letters, Polish")
        << 3 << "abc" << Language::Polish
        << "Zniżenie Słońca pod horyzontem obserwatora nie jest liczbą" << 0.0;
    QTest::newRow("beyond the field") << 0 << "95" << Language::English
                                      << "The lowest Sun over the feature, 95 degrees, is outside "
                                         "-5 to 60 degrees"
                                      << 0.0;
  }
  void thresholdTexts() {
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(Language, language);
    QFETCH(QString, refusal);
    QFETCH(double, planned);
    PlannerCalls calls;
    FeatureNightsWindow window(StandIn(calls), nullptr);
    QVERIFY(OpenAndWait(window, Krakow(), language));
    TypeInto(*ThresholdSpinBoxes(window)[field], typed);
    if (!refusal.isEmpty()) {
      QVERIFY2(window.Message().text().startsWith(refusal), qPrintable(window.Message().text()));
      QVERIFY(PlansNothing(window, calls));
      return;
    }
    QVERIFY2(window.PlanButton().isEnabled(), qPrintable(window.Message().text()));
    QSignalSpy finished(&window.Run(), &kestrune::BackgroundRun::Finished);
    QTest::mouseClick(&window.PlanButton(), Qt::LeftButton);
    QVERIFY(finished.wait(kWaitMs));
    QCOMPARE(PlannedThresholds(calls)[field], planned);
  }

  // However the steps bring the nights, the table lists them in time order, each row choosing its
  // own night: two nights of one date, and nights over the whole 90 days and across the change to
  // summer time.
  void rowsInTimeOrder() {
    std::vector<ObservingWindow> nights;
    // 2027-03-14 05:00 UTC (06:00 CET), then 19:30 UTC every ten days.
    for (const std::int64_t start : {k2027March14At1930 - 14 * 3600 - 1800, k2027March14At1930}) {
      ObservingWindow night;
      night.startUnixSeconds = start;
      night.endUnixSeconds = start + 7200;
      nights.push_back(night);
    }
    for (int step = 1; step < 9; ++step) {
      ObservingWindow night = nights.back();
      night.startUnixSeconds += 10 * 86'400;
      night.endUnixSeconds += 10 * 86'400;
      // Falling Sun and growing distance, so that no other column's order is the time's.
      night.sunOverFeatureAtStartDeg = 20.0 - step;
      night.distanceFromSubObserverPointDeg = 90.0 - step;
      nights.push_back(night);
    }
    FeatureNightsWindow window(
        [&nights](double, double, const GeodeticPlace&, const ObservingThresholds&,
                  std::int64_t from, int days) { return PlanWithin(nights, from, days); },
        nullptr);
    QVERIFY(OpenAndWait(window, Krakow()));
    QTableWidget& table = window.Table();
    QCOMPARE(table.rowCount(), 10);
    QCOMPARE(RowTexts(table, 0).mid(0, 2), QStringList({"2027-03-14 Sun", "06:00"}));
    QCOMPARE(RowTexts(table, 1).mid(0, 2), QStringList({"2027-03-14 Sun", "20:30"}));
    // 2027-06-02 19:30 UTC, in summer time.
    QCOMPARE(RowTexts(table, 9).mid(0, 2), QStringList({"2027-06-02 Wed", "21:30"}));
    for (int row = 1; row < table.rowCount(); ++row) {
      const QString before =
          table.item(row - 1, 0)->text().left(10) + table.item(row - 1, 1)->text();
      const QString after = table.item(row, 0)->text().left(10) + table.item(row, 1)->text();
      QVERIFY2(before < after, qPrintable(before + " before " + after));
    }
    QSignalSpy chosen(&window, &FeatureNightsWindow::InstantChosen);
    for (int row = 0; row < table.rowCount(); ++row) {
      ClickRow(table, row);
      QCOMPARE(chosen.size(), row + 1);
      QCOMPARE(chosen.at(row).at(0).value<std::int64_t>(),
               nights[static_cast<std::size_t>(row)].startUnixSeconds + 3600);
    }
  }

  // A feature the librations never turn towards the Earth is not planned: the window says why.
  // One near the limb that they do turn towards it now and then is planned as any other.
  void farSideFeatureRefused_data() {
    QTest::addColumn<kestrune::PlannedFeature>("feature");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("reason");  // empty where the feature is planned
    const kestrune::PlannedFeature korolev{"Korolev", -4.0, -157.4};
    QTest::newRow("Korolev, 157 degrees from the disc's centre")
        << korolev << Language::English
        << QStringLiteral("Korolev lies 157° from the middle of the Moon's disc");
    QTest::newRow("Korolev, in Polish")
        << korolev << Language::Polish << QStringLiteral("nie można go zobaczyć");
    QTest::newRow("Mare Orientale, 95 degrees from it, planned")
        << kestrune::PlannedFeature{"Mare Orientale", -19.9, -94.7} << Language::English
        << QString();
  }
  void farSideFeatureRefused() {
    QFETCH(kestrune::PlannedFeature, feature);
    QFETCH(Language, language);
    QFETCH(QString, reason);
    PlannerCalls calls;
    FeatureNightsWindow window(StandIn(calls), nullptr);
    QSignalSpy finished(&window.Run(), &kestrune::BackgroundRun::Finished);
    window.Open(feature, Krakow(), k2027March14At0000, language);
    if (reason.isEmpty()) {
      QVERIFY(finished.wait(kWaitMs));
      QVERIFY(calls.count > 0);
      QCOMPARE(window.Table().rowCount(), 2);
      return;
    }
    // Planning starts as the window opens, or never.
    QVERIFY(!window.Run().Running());
    QCOMPARE(calls.count, 0);
    QCOMPARE(window.Table().rowCount(), 0);
    QVERIFY2(window.Message().text().contains(reason), qPrintable(window.Message().text()));
    window.PlanWithEnteredThresholds();
    QVERIFY(!window.Run().Running());
    QCOMPARE(calls.count, 0);
  }

  void withoutPlaceOffersTheDialog() {
    PlannerCalls calls;
    FeatureNightsWindow window(StandIn(calls), nullptr);
    QSignalSpy wanted(&window, &kestrune::PlanningWindow::PlaceWanted);
    window.Open(kPlato, std::nullopt, k2027March14At0000, Language::English);
    QTest::qWait(50);
    QCOMPARE(calls.count, 0);
    QCOMPARE(window.Table().rowCount(), 0);
    QVERIFY(window.PlaceButton().isVisible());
    QTest::mouseClick(&window.PlaceButton(), Qt::LeftButton);
    QCOMPARE(wanted.count(), 1);

    QSignalSpy finished(&window.Run(), &kestrune::BackgroundRun::Finished);
    window.SetObserver(Krakow());
    QVERIFY(finished.wait(kWaitMs));
    QVERIFY(calls.count > 0);
    QVERIFY(!window.PlaceButton().isVisible());
    QCOMPARE(window.Table().rowCount(), 2);

    // Forgetting the place forgets the plan: none is shown for the Earth's centre.
    window.SetObserver(std::nullopt);
    QCOMPARE(window.Table().rowCount(), 0);
    QVERIFY(window.PlaceButton().isVisible());
  }

  void copiesChosenRows() {
    PlannerCalls calls;
    FeatureNightsWindow window(StandIn(calls), nullptr);
    QVERIFY(OpenAndWait(window, Krakow()));
    const QString header =
        "Date\tStart\tEnd\tSun at start\tSun at end\tLight\tMoon's altitude\tIlluminated\tFrom "
        "the sub-observer point\n";
    const QString first = "2027-03-14 Sun\t20:30\t23:10\t3.3°\t4.6°\tmorning\t35.5°\t42%\t12.3°\n";
    const QString second = "2027-03-15 Mon\t21:00\t02:00\t18.0°\t16.0°\tevening\t—\t—\t—\n";
    window.Table().setFocus();
    QTest::keyClick(&window.Table(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), header + first + second);
    window.Table().selectRow(1);
    QTest::keyClick(&window.Table(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), header + second);
  }

  void savesCalendarThroughQtsDialog() {
    PlannerCalls calls;
    FeatureNightsWindow window(StandIn(calls), nullptr);
    QVERIFY(OpenAndWait(window, Krakow()));
    QTemporaryDir folder;
    const QString path = folder.filePath("Plato.ics");
    window.ChooseCalendarFile();
    auto* dialog = window.findChild<QFileDialog*>("CalendarFileDialog");
    QVERIFY(dialog != nullptr);
    QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    dialog->selectFile(path);
    QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = UnfoldedLines(file.readAll());
    QCOMPARE(lines.first(), QString("BEGIN:VCALENDAR"));
    QCOMPARE(lines.last(), QString("END:VCALENDAR"));
    QCOMPARE(ValuesOf(lines, "BEGIN"), QStringList({"VCALENDAR", "VEVENT", "VEVENT"}));
    QCOMPARE(ValuesOf(lines, "DTSTART"), QStringList({"20270314T193000Z", "20270315T200000Z"}));
    QCOMPARE(ValuesOf(lines, "DTEND"), QStringList({"20270314T221000Z", "20270316T010000Z"}));
    const QStringList summaries = ValuesOf(lines, "SUMMARY");
    QCOMPARE(summaries.size(), 2);
    QVERIFY(summaries[0].contains("Plato") && summaries[0].contains("morning"));
    QVERIFY(summaries[1].contains("Plato") && summaries[1].contains("evening"));
    QVERIFY(window.Message().text().contains(path));

    // The chosen night alone.
    window.Table().selectRow(0);
    QVERIFY(window.SaveCalendar(path));
    QFile replaced(path);
    QVERIFY(replaced.open(QIODevice::ReadOnly));
    QCOMPARE(ValuesOf(UnfoldedLines(replaced.readAll()), "DTSTART"),
             QStringList({"20270314T193000Z"}));
  }

  // Closed from outside while the context menu of its list of files is open (a menu that Qt's
  // dialog runs in an event loop of its own, the menu on that loop's stack), the calendar's
  // dialog goes and the program goes on; "Save as calendar…" shows it again.
  void calendarDialogClosedWhileItsMenuIsOpen() {
    PlannerCalls calls;
    FeatureNightsWindow window(StandIn(calls), nullptr);
    QVERIFY(OpenAndWait(window, Krakow()));
    window.ChooseCalendarFile();
    QPointer<QFileDialog> dialog = window.findChild<QFileDialog*>("CalendarFileDialog");
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QWidget* files = dialog->findChild<QListView*>("listView")->viewport();
    const std::shared_ptr<const bool> menuWasOpen =
        kestrune_test::CloseWhileMenuOpen(*files, QPoint(5, 5));
    QTRY_VERIFY(dialog.isNull() || !dialog->isVisible());
    QVERIFY(*menuWasOpen);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    window.ChooseCalendarFile();
    const QList<QFileDialog*> dialogs = window.findChildren<QFileDialog*>("CalendarFileDialog");
    QCOMPARE(dialogs.size(), 1);
    QVERIFY(QTest::qWaitForWindowExposed(dialogs.front()));
    dialogs.front()->close();
  }

  void writeFailureNamesPathAndReason() {
    PlannerCalls calls;
    FeatureNightsWindow window(StandIn(calls), nullptr);
    QVERIFY(OpenAndWait(window, Krakow()));
    QTemporaryDir folder;
    // A file where the folder should be: not even root can write into it.
    QFile blocker(folder.filePath("plans"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = folder.filePath("plans/Plato.ics");
    QVERIFY(!window.SaveCalendar(path));
    auto* message = window.findChild<QMessageBox*>("CalendarFailure");
    QVERIFY(message != nullptr);
    QVERIFY(message->isVisible());
    QVERIFY2(message->informativeText().contains(path), qPrintable(message->informativeText()));
    // The system's reason, in the locale's language.
    QVERIFY(message->informativeText().endsWith(QString::fromLocal8Bit(std::strerror(ENOTDIR))));
    QCOMPARE(window.Message().text(), "The calendar was not saved: " + message->informativeText());
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"plans"});
    message->close();
  }

  // A failed save after a good one: the message line no longer says the calendar was saved, but
  // why it was not.
  void failedSaveAfterAGoodOne() {
    PlannerCalls calls;
    FeatureNightsWindow window(StandIn(calls), nullptr);
    QVERIFY(OpenAndWait(window, Krakow()));
    QTemporaryDir folder;
    const QString saved = folder.filePath("Plato.ics");
    QVERIFY(window.SaveCalendar(saved));
    QCOMPARE(window.Message().text(), "Saved the calendar as " + saved + ".");
    QVERIFY(QDir(folder.path()).mkdir("Plato-folder.ics"));
    const QString refused = folder.filePath("Plato-folder.ics");
    QVERIFY(!window.SaveCalendar(refused));
    QCOMPARE(window.Message().text(), "The calendar was not saved: cannot write " + refused +
                                          ": it is a folder, not a file");
    window.findChild<QMessageBox*>("CalendarFailure")->close();
  }

  // What is not a regular file is refused, in both languages, with what it is; a link to one
  // names where it leads. A named pipe is not opened, so the window never waits for a reader.
  void refusesWhatIsNotAFile_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("reason");  // after the path and ": "
    QTest::newRow("named pipe") << "pipe" << Language::English
                                << "it is a named pipe (FIFO), not a file";
    QTest::newRow("named pipe, Polish")
        << "pipe" << Language::Polish << "to jest potok nazwany (FIFO), nie plik";
    QTest::newRow("link to /dev/null") << "link to /dev/null" << Language::English
                                       << "it leads to /dev/null, a device, not a file";
    QTest::newRow("link to /dev/null, Polish")
        << "link to /dev/null" << Language::Polish
        << "prowadzi do /dev/null, a to jest urządzenie, nie plik";
    QTest::newRow("folder, Polish") << "folder" << Language::Polish << "to jest folder, nie plik";
  }
  void refusesWhatIsNotAFile() {
    QFETCH(QString, setup);
    QFETCH(Language, language);
    QFETCH(QString, reason);
    PlannerCalls calls;
    FeatureNightsWindow window(StandIn(calls), nullptr);
    QVERIFY(OpenAndWait(window, Krakow(), language));
    QTemporaryDir folder;
    const QString path = folder.filePath("Plato.ics");
    const QByteArray encoded = QFile::encodeName(path);
    if (setup == "pipe") {
      QVERIFY(mkfifo(encoded.constData(), 0644) == 0);
    } else if (setup == "folder") {
      QVERIFY(QDir(folder.path()).mkdir("Plato.ics"));
    } else {
      QVERIFY(symlink("/dev/null", encoded.constData()) == 0);
    }
    QVERIFY(!window.SaveCalendar(path));
    const QString expected =
        (language == Language::English ? "cannot write " : "nie można zapisać ") + path + ": " +
        reason;
    auto* message = window.findChild<QMessageBox*>("CalendarFailure");
    QVERIFY(message != nullptr);
    QCOMPARE(message->informativeText(), expected);
    QVERIFY2(window.Message().text().endsWith(expected), qPrintable(window.Message().text()));
    // Nothing in the file's place changed.
    QCOMPARE(QFileInfo(path).isSymLink(), setup == "link to /dev/null");
    QCOMPARE(QFileInfo(path).isDir(), setup == "folder");
    QCOMPARE(QFileInfo(path).isFile(), false);
    message->close();
  }

  // The program's instant follows the clock while a finished window is only activated, though
  // the table taking the focus makes its first row current; a row the user chooses sets it.
  void instantSetOnlyByAChosenRow() {
    PlanningOverMap over(NoMonth, NightsFromAnyInstant);
    over.observer.UseForThisRun(Krakow());
    kestrune::ProgramInstant& instant = over.instant;
    QVERIFY(instant.FollowsClock());
    over.planning.OpenFeatureNights(FeatureNamed("Plato"));
    FeatureNightsWindow* nights = over.planning.NightsWindow();
    QVERIFY(nights != nullptr);
    QSignalSpy finished(&nights->Run(), &kestrune::BackgroundRun::Finished);
    QVERIFY(finished.count() == 1 || finished.wait(kWaitMs));
    QTableWidget& table = nights->Table();
    QVERIFY(table.rowCount() > 1);

    // Activated again, the window gives the focus back to its table.
    over.view.Window().activateWindow();
    nights->activateWindow();
    table.setFocus(Qt::ActiveWindowFocusReason);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(&table, &focusIn);
    QCOMPARE(table.currentRow(), 0);
    QVERIFY(instant.FollowsClock());

    const auto middle = [nights](int row) {
      const ObservingWindow& night =
          nights->CurrentPlan().windows.at(static_cast<std::size_t>(row));
      return night.startUnixSeconds + (night.endUnixSeconds - night.startUnixSeconds) / 2;
    };
    // Return on the current row chooses it; so does a click, and a key to another row.
    QTest::keyClick(&table, Qt::Key_Return);
    QVERIFY(!instant.FollowsClock());
    QCOMPARE(instant.UnixSecondsUtc(), middle(0));
    ClickRow(table, 1);
    QCOMPARE(instant.UnixSecondsUtc(), middle(1));
    QTest::keyClick(&table, Qt::Key_Up);
    QCOMPARE(instant.UnixSecondsUtc(), middle(0));
    nights->close();
  }

  void chosenRowTellsItsMiddle() {
    PlannerCalls calls;
    FeatureNightsWindow window(StandIn(calls), nullptr);
    QVERIFY(OpenAndWait(window, Krakow()));
    QSignalSpy chosen(&window, &FeatureNightsWindow::InstantChosen);
    QTableWidget& table = window.Table();
    const QRect cell = table.visualItemRect(table.item(1, 0));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).value<std::int64_t>(), k2027March15At2230);
  }

  void plansOffTheInterfaceThread() {
    PlannerCalls calls;
    QSemaphore release;
    FeatureNightsWindow window(StandIn(calls, &release), nullptr);
    QSignalSpy finished(&window.Run(), &kestrune::BackgroundRun::Finished);
    window.Open(kPlato, Krakow(), k2027March14At0000, Language::English);
    // The computation waits; the window meanwhile shows it is busy and takes input.
    QVERIFY(window.Progress().isVisible());
    QVERIFY(window.Message().text().contains("Looking for the nights"));
    window.Fields().lowestMoonAltitude->setFocus();
    QTest::keyClick(window.Fields().lowestMoonAltitude, Qt::Key_Up);
    QCOMPARE(window.Fields().lowestMoonAltitude->value(), 16.0);
    QCOMPARE(window.Table().rowCount(), 0);
    // One step done of the 90 days' nine: the bar shows it.
    QSignalSpy progressed(&window.Run(), &kestrune::BackgroundRun::Progressed);
    release.release();
    QVERIFY(progressed.wait(kWaitMs));
    QCOMPARE(progressed.at(0).at(0).toInt(), 1);
    QCOMPARE(progressed.at(0).at(1).toInt(), 9);
    QCOMPARE(window.Progress().value(), 1);
    QCOMPARE(window.Progress().maximum(), 9);
    release.release(100);
    QVERIFY(finished.wait(kWaitMs));
    QVERIFY(!calls.onInterfaceThread);
    QVERIFY(!window.Progress().isVisible());
    QCOMPARE(window.Table().rowCount(), 2);
  }

  // A plan no longer wanted stops after the step under way, and shows nothing.
  void droppedPlanStops() {
    PlannerCalls calls;
    QSemaphore release;
    {
      FeatureNightsWindow window(StandIn(calls, &release), nullptr);
      QSignalSpy finished(&window.Run(), &kestrune::BackgroundRun::Finished);
      window.Open(kPlato, Krakow(), k2027March14At0000, Language::English);
      window.SetObserver(std::nullopt);
      release.release(100);
      QTest::qWait(100);
      QCOMPARE(finished.count(), 0);
      QCOMPARE(window.Table().rowCount(), 0);
      QVERIFY(!window.Progress().isVisible());
    }  // waits for the thread
    // At most the step under way when the plan was dropped, of nine.
    QVERIFY(calls.count <= 1);
  }

  void moonMonthRows() {
    kestrune::MoonMonth month;
    // Local days of Warsaw: midnight is 23:00 UTC.
    month.days = {
        {{1804978800, 1805065200}, {1805001420, 1805022120, 1805046300}, 0.42},
        {{1805065200, 1805151600}, {std::nullopt, 1805111400, 1805136000}, 0.514},
        {{1805151600, 1805238000}, {std::nullopt, 1805200800, std::nullopt}, 0.996},
    };
    month.phases = {{kestrune::LunarPhase::kFullMoon, 1805166720}};
    std::atomic<int> calls = 0;
    MoonMonthWindow window(
        [&calls, month](const GeodeticPlace&, std::int64_t from, int days) {
          ++calls;
          return from == k2027March14At0000 && days == 30 ? month : kestrune::MoonMonth{};
        },
        nullptr);
    QSignalSpy finished(&window.Run(), &kestrune::BackgroundRun::Finished);
    window.Open(std::nullopt, k2027March14At0000, Language::English);
    QVERIFY(window.PlaceButton().isVisible());
    QCOMPARE(calls.load(), 0);
    window.SetObserver(Krakow());
    QVERIFY(finished.wait(kWaitMs));
    QTableWidget& table = window.Table();
    QCOMPARE(HeaderTexts(table),
             QStringList({"Date", "Moonrise", "Transit", "Moonset", "Illuminated", "Phase"}));
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(RowTexts(table, 0),
             QStringList({"2027-03-14 Sun", "06:17", "12:02", "18:45", "42%", ""}));
    QCOMPARE(RowTexts(table, 1),
             QStringList({"2027-03-15 Mon", "— none this day, the next after midnight", "12:50",
                          "19:40", "51%", ""}));
    QCOMPARE(RowTexts(table, 2), QStringList({"2027-03-16 Tue", "— up or down all day", "13:40",
                                              "— up or down all day", "100%", "full moon 04:12"}));
    QVERIFY(window.ZoneLabel().text().contains("Europe/Warsaw (CET)"));

    table.setFocus();
    QTest::keyClick(&window.Table(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QApplication::clipboard()->text().startsWith(
        "Date\tMoonrise\tTransit\tMoonset\tIlluminated\tPhase\n2027-03-14 Sun\t06:17\t12:02\t"
        "18:45\t42%\t\n"));

    window.SetLanguage(Language::Polish);
    QCOMPARE(table.item(2, 5)->text(), QString("pełnia 04:12"));
    QCOMPARE(table.item(1, 1)->text(), QString("— brak tego dnia, następny po północy"));
  }

  // The menu over the map names the feature under the pointer, else the last one found, else the
  // picked point, in both languages, and opens the planner for it, from the program's instant at
  // the observer's place; a night chosen fixes the instant.
  void menuEntries() {
    std::atomic<std::int64_t> monthFrom = 0;
    PlanningOverMap over([&monthFrom](const GeodeticPlace&, std::int64_t from, int) {
      monthFrom = from;
      return kestrune::MoonMonth{};
    });
    StandInMapView& view = over.view;
    kestrune::ProgramInstant& instant = over.instant;
    kestrune::ObservingPlanning& planning = over.planning;
    const PlannerCalls& calls = over.calls;
    over.observer.UseForThisRun(Krakow());
    QVERIFY(instant.Fix(k2027March14At0000));
    const kestrune::IndexedFeature& plato = FeatureNamed("Plato");
    const kestrune::IndexedFeature& tycho = FeatureNamed("Tycho");
    const kestrune::MapFrame& map = view.Frame();
    const auto openMenuAt = [&](QPoint mapPixel) {
      view.CentreOn(mapPixel);
      view.PointAt(mapPixel);
      view.RightButtonAt(view.PanelPointOf(mapPixel));
      QMenu* menu = OpenMenu();
      if (menu != nullptr) {
        menu->close();
      }
      return planning.Actions().featureNights->text();
    };
    const QPoint platoPixel(map.LongitudeToMapX(plato.longitudeDeg),
                            map.LatitudeToMapY(plato.latitudeDeg));
    const QPoint nothingPixel = PixelOnNoFeature(map);
    QVERIFY(nothingPixel.x() >= 0);

    QCOMPARE(openMenuAt(nothingPixel), QString("&When to observe a feature…"));
    QVERIFY(!planning.Actions().featureNights->isEnabled());
    view.SetPicked(kestrune::PickedPoint{
        {map.MapYToLatitude(nothingPixel.y()), map.MapXToLongitude(nothingPixel.x())},
        QStringLiteral("1.234 N 5.678 E")});
    QCOMPARE(openMenuAt(nothingPixel), QString("&When to observe 1.234 N 5.678 E…"));
    planning.SetLastFound(tycho);
    QCOMPARE(openMenuAt(nothingPixel), QString("&When to observe Tycho…"));
    QCOMPARE(openMenuAt(platoPixel), QString("&When to observe Platon…"));
    QVERIFY(planning.Actions().featureNights->isEnabled());
    QCOMPARE(planning.Actions().moonMonth->text(), QString("The &Moon this month…"));

    planning.Actions().featureNights->trigger();
    QVERIFY(planning.NightsWindow() != nullptr);
    QSignalSpy finished(&planning.NightsWindow()->Run(), &kestrune::BackgroundRun::Finished);
    QVERIFY(finished.count() == 1 || finished.wait(kWaitMs));
    QCOMPARE(calls.latitudeDeg, plato.latitudeDeg);
    QCOMPARE(calls.longitudeDeg, plato.longitudeDeg);
    QCOMPARE(calls.from, k2027March14At0000);
    QSignalSpy instants(&instant, &kestrune::ProgramInstant::Changed);
    ClickRow(planning.NightsWindow()->Table(), 1);
    QCOMPARE(instants.count(), 1);
    QCOMPARE(instant.UnixSecondsUtc(), k2027March15At2230);

    view.SetLanguage(Language::Polish);
    QCOMPARE(openMenuAt(platoPixel), QString("Kiedy o&bserwować: Platon…"));
    QCOMPARE(planning.Actions().moonMonth->text(), QString("Księżyc w tym mie&siącu…"));
    QVERIFY(planning.NightsWindow()->windowTitle().contains("Kiedy obserwować"));

    // The Moon this month, from the program's instant; both windows follow the observer's place
    // and ask for it through the one dialog, over the window that asks, in its language.
    planning.Actions().moonMonth->trigger();
    QVERIFY(planning.MonthWindow() != nullptr);
    QVERIFY(planning.MonthWindow()->windowTitle().contains("Księżyc w tym miesiącu"));
    QTRY_COMPARE(monthFrom.load(), k2027March15At2230);
    over.observer.UseForThisRun(kestrune::ObserverPlace::EarthCentre());
    QVERIFY(planning.NightsWindow()->PlaceButton().isVisible());
    QVERIFY(planning.MonthWindow()->PlaceButton().isVisible());
    QCOMPARE(planning.NightsWindow()->Table().rowCount(), 0);
    for (kestrune::PlanningWindow* asking : std::initializer_list<kestrune::PlanningWindow*>{
             planning.MonthWindow(), planning.NightsWindow()}) {
      QTest::mouseClick(&asking->PlaceButton(), Qt::LeftButton);
      kestrune::ObserverPlaceDialog* dialog = over.placeChoice.Dialog();
      QVERIFY(dialog != nullptr && dialog->isVisible());
      QCOMPARE(dialog->parentWidget(), asking);
      QCOMPARE(dialog->windowTitle(), QString("Miejsce obserwatora"));
      dialog->reject();
    }
    planning.NightsWindow()->close();
    planning.MonthWindow()->close();
  }
};

KESTRUNE_WINDOW_TEST_MAIN(PlanningWindowsTest)
#include "test_planning_windows.moc"
