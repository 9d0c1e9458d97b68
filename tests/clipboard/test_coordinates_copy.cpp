// Copying the picked point's coordinates over a stand-in map view: Ctrl+C and the map menu's
// entry, enabled exactly while a point is picked, and the coordinates copied as the control column
// shows them. The main window's own picks reach it in test_feature_wiring.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "clipboard/CoordinatesCopy.h"
#include "support/StandInMapView.h"
#include "support/WindowTestMain.h"

using kestrune::PickedPoint;
using kestrune_test::StandInMapView;

namespace {

const PickedPoint kPicked{{54.0, -72.0}, QStringLiteral("54°0'0\" N 72°0'0\" W")};

}  // namespace

class CoordinatesCopyTest : public QObject {
  Q_OBJECT

 private slots:
  // Ctrl+C copies the picked point's coordinates as shown, and nothing before a point is picked.
  void copyPickedCoordinates() {
    StandInMapView view;
    const kestrune::CoordinatesCopy copy(view);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(&view.Window(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
    view.SetPicked(kPicked);
    QTest::keyClick(&view.Window(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), kPicked.coordinates);
    view.SetPicked(PickedPoint{{0.0, 0.0}, QStringLiteral("0.000 N 0.000 E")});
    QTest::keyClick(&view.Window(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("0.000 N 0.000 E"));
  }

  // The entry is disabled until a point is picked, and again once the picked point's coordinates
  // are emptied; the key then leaves the clipboard alone. The entry's words follow the language.
  void enabledOnlyWithAPickedPoint() {
    StandInMapView view;
    const kestrune::CoordinatesCopy copy(view);
    QAction& entry = copy.Action();
    QVERIFY(!entry.isEnabled());
    view.SetPicked(kPicked);
    QVERIFY(entry.isEnabled());
    view.SetPicked(std::nullopt);
    QVERIFY(!entry.isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(&view.Window(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
    QCOMPARE(entry.text(), QString("&Copy coordinates"));
    view.SetLanguage(kestrune::Language::Polish);
    QCOMPARE(entry.text(), QString("&Kopiuj współrzędne"));
  }

  // Until the map responds the key does nothing.
  void keyWaitsForTheMap() {
    StandInMapView view;
    const kestrune::CoordinatesCopy copy(view);
    view.SetPicked(kPicked);
    view.SetResponds(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(&view.Window(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
    view.SetResponds(true);
    QTest::keyClick(&view.Window(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), kPicked.coordinates);
  }
};

KESTRUNE_WINDOW_TEST_MAIN(CoordinatesCopyTest)
#include "test_coordinates_copy.moc"
