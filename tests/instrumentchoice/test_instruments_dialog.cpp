// "Instruments…": opened over the window it is chosen in, showing the set in use; OK with a bad
// value (not a number, out of range, no name, nothing in use) keeps the dialog open with the
// reason in the interface's language and the old set kept; OK with good values puts the set in
// use; the keys step through the eyepieces over the map and over the Moon-from-Earth window, whose
// menu lists the entries.

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "instant/ProgramInstant.h"
#include "instrumentchoice/InstrumentEntries.h"
#include "instrumentchoice/InstrumentTable.h"
#include "instrumentchoice/InstrumentsDialog.h"
#include "instruments/Instruments.h"
#include "moonfromearth/MoonFromEarthView.h"
#include "moonfromearth/MoonFromEarthWindow.h"
#include "observer/ObserverPlaceChoice.h"
#include "observer/ObserverSettings.h"
#include "support/FromEarthWindow.h"
#include "support/MenuTexts.h"
#include "support/StandInMapView.h"
#include "support/WindowTestMain.h"

using kestrune::InstrumentsDialog;
using kestrune::Language;
using kestrune_test::StandInMapView;

namespace {

struct EntriesOverMap {
  StandInMapView view;
  kestrune::Instruments instruments{&view};
  kestrune::InstrumentEntries entries{view, instruments};

  InstrumentsDialog& OpenDialog() {
    // The key works over the active window.
    view.Window().activateWindow();
    if (!QTest::qWaitForWindowActive(&view.Window())) {
      qFatal("the map's window is not active");
    }
    QTest::keyClick(&view.Window(), Qt::Key_I);
    InstrumentsDialog* dialog = entries.OpenDialog();
    if (dialog == nullptr || !QTest::qWaitForWindowExposed(dialog)) {
      qFatal("the dialog did not open");
    }
    return *dialog;
  }
};

void SetCell(kestrune::InstrumentTable& table, int row, int column, const QString& text) {
  table.Table().item(row, column)->setText(text);
}

}  // namespace

class InstrumentsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QSettings().clear(); }

  // The dialog shows the set in use, over the map's window.
  void showsTheSetInUse() {
    EntriesOverMap over;
    InstrumentsDialog& dialog = over.OpenDialog();
    QCOMPARE(dialog.parentWidget(), &over.view.Window());
    QCOMPARE(dialog.windowTitle(), QString("Instruments"));
    QCOMPARE(dialog.Telescopes().Table().rowCount(), 2);
    QCOMPARE(dialog.Telescopes().Table().item(1, 1)->text(), QString("1200"));
    QCOMPARE(dialog.Eyepieces().Table().item(0, 2)->text(), QString("52"));
    QCOMPARE(dialog.TelescopeInUse().currentText(), QString("Newtonian 200/1200"));
    QVERIFY(dialog.EyepieceAtFocus().isChecked());
    QCOMPARE(dialog.Factor().text(), QString("1"));
  }

  // A bad value keeps the dialog open, says why in the language, and changes nothing.
  void badValueRefused_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    const int english = static_cast<int>(Language::English);
    const int polish = static_cast<int>(Language::Polish);
    QTest::newRow("aperture not a number") << english << "telescopes" << 1 << 2 << "abc"
                                           << "Telescope 2: the aperture is not a number";
    QTest::newRow("aperture not a number, Polish")
        << polish << "telescopes" << 1 << 2 << "abc"
        << QString::fromUtf8("Teleskop 2: apertura nie jest liczbą");
    QTest::newRow("focal length too short")
        << english << "eyepieces" << 0 << 1 << "0.5"
        << "Eyepiece 1: the eyepiece's focal length, 0.5 mm, is outside 1 to 100 mm.";
    QTest::newRow("apparent field, Polish")
        << polish << "eyepieces" << 2 << 2 << "130"
        << QString::fromUtf8("Okular 3: pole pozorne, 130°, jest poza zakresem od 20 do 120°.");
    QTest::newRow("sensor too wide")
        << english << "cameras" << 1 << 1 << "101"
        << "Camera 2: the sensor's width, 101 mm, is outside 1 to 100 mm.";
    QTest::newRow("no name") << english << "cameras" << 0 << 0 << " "
                             << "Camera 1 has no name.";
    QTest::newRow("factor") << english << "factor" << 0 << 0 << "6"
                            << "The Barlow's or reducer's factor, 6, is outside 0.2 to 5.";
    QTest::newRow("factor grouped") << english << "factor" << 0 << 0 << "1,000.5"
                                    << "The Barlow's or reducer's factor";
  }
  void badValueRefused() {
    QFETCH(int, language);
    QFETCH(QString, list);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    EntriesOverMap over;
    over.view.SetLanguage(static_cast<Language>(language));
    const kestrune::InstrumentSet before = over.instruments.Set();
    QSignalSpy changed(&over.instruments, &kestrune::Instruments::Changed);
    InstrumentsDialog& dialog = over.OpenDialog();
    if (list == "factor") {
      dialog.Factor().setText(text);
    } else {
      kestrune::InstrumentTable& table = list == "telescopes"  ? dialog.Telescopes()
                                         : list == "eyepieces" ? dialog.Eyepieces()
                                                               : dialog.Cameras();
      SetCell(table, row, column, text);
    }
    dialog.Buttons().button(QDialogButtonBox::Ok)->click();
    QVERIFY(dialog.isVisible());
    QVERIFY2(dialog.Problem().text().startsWith(reason), qPrintable(dialog.Problem().text()));
    QCOMPARE(changed.size(), 0);
    QVERIFY(over.instruments.Set() == before);
    dialog.Buttons().button(QDialogButtonBox::Cancel)->click();
    QVERIFY(!dialog.isVisible());
    QVERIFY(over.instruments.Set() == before);
  }

  // A good set is put in use once: a new eyepiece added and chosen, with a Barlow.
  void goodSetTaken() {
    EntriesOverMap over;
    QSignalSpy changed(&over.instruments, &kestrune::Instruments::Changed);
    InstrumentsDialog& dialog = over.OpenDialog();
    dialog.Eyepieces().AddButton().click();
    QCOMPARE(dialog.Eyepieces().Table().rowCount(), 4);
    SetCell(dialog.Eyepieces(), 3, 0, QString::fromUtf8("Ortoskopowy 7 mm"));
    SetCell(dialog.Eyepieces(), 3, 1, "7");
    SetCell(dialog.Eyepieces(), 3, 2, "42,5");
    QCOMPARE(dialog.EyepieceInUse().count(), 4);
    dialog.EyepieceInUse().setCurrentIndex(3);
    dialog.Factor().setText("2");
    dialog.Buttons().button(QDialogButtonBox::Ok)->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(changed.size(), 1);
    const kestrune::InstrumentInUse inUse = over.instruments.InUse();
    const auto& eyepiece = std::get<kestrune::Eyepiece>(inUse.receiver);
    QCOMPARE(QString::fromStdString(eyepiece.name), QString::fromUtf8("Ortoskopowy 7 mm"));
    QCOMPARE(eyepiece.apparentFieldDeg, 42.5);
    QCOMPARE(inUse.factor, 2.0);
    // Removing the row in use while the camera is at the focus is fine; with nothing in use not.
    InstrumentsDialog& again = over.OpenDialog();
    again.CameraAtFocus().setChecked(true);
    while (again.Cameras().Table().rowCount() > 0) {
      again.Cameras().Table().setCurrentCell(0, 0);
      again.Cameras().RemoveButton().click();
    }
    again.Buttons().button(QDialogButtonBox::Ok)->click();
    QVERIFY(again.isVisible());
    QCOMPARE(again.Problem().text(), QString("No camera is in use: add or choose one."));
    QCOMPARE(changed.size(), 1);
  }

  // The keys step through the eyepieces over the map and over the Moon-from-Earth window, whose
  // menu lists the entries.
  void keysInBothWindows() {
    EntriesOverMap over;
    kestrune::ProgramInstant instant{&over.view};
    kestrune::ObserverSettings observer{&over.view};
    kestrune::ObserverPlaceChoice placeChoice{observer, &over.view};
    kestrune::MoonFromEarthView fromEarth{over.view, instant, observer, placeChoice};
    QObject::connect(&fromEarth, &kestrune::MoonFromEarthView::WindowOpened, &over.entries,
                     &kestrune::InstrumentEntries::AddTo);
    QTest::keyClick(&over.view.Window(), Qt::Key_BracketRight);
    QCOMPARE(over.instruments.Set().eyepieceInUse, 1);
    kestrune::MoonFromEarthWindow& window =
        kestrune_test::OpenFromEarth(over.view.Window(), fromEarth);
    QTest::keyClick(&window, Qt::Key_BracketRight);
    QCOMPARE(over.instruments.Set().eyepieceInUse, 2);
    QTest::keyClick(&window, Qt::Key_BracketLeft);
    QTest::keyClick(&window, Qt::Key_BracketLeft);
    QCOMPARE(over.instruments.Set().eyepieceInUse, 0);
    const QStringList entries = kestrune_test::EntryTexts(*window.findChild<QMenu*>());
    QVERIFY2(entries.contains(QString::fromUtf8("Instruments…")), qPrintable(entries.join('|')));
    QVERIFY(entries.contains("Next eyepiece"));
    QVERIFY(entries.contains("Previous eyepiece"));
    // I over that window opens the dialog over it.
    QTest::keyClick(&window, Qt::Key_I);
    QVERIFY(over.entries.OpenDialog() != nullptr);
    QTRY_VERIFY(over.entries.OpenDialog()->isVisible());
    QCOMPARE(over.entries.OpenDialog()->parentWidget(), &window);
  }
};

KESTRUNE_WINDOW_TEST_MAIN(InstrumentsDialogTest)
#include "test_instruments_dialog.moc"
