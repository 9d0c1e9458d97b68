// The features over the map as the program wires them to the main window: what the window's own
// handlers do reaches each feature (each feature's behaviour is tested over a stand-in view).

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

#include "clipboard/CoordinatesCopy.h"
#include "support/MapFeaturesFixture.h"
#include "support/WindowTestMain.h"

using namespace kestrune_test;

class FeatureWiringTest : public QObject {
  Q_OBJECT

 private slots:
  // The window's picks reach the copy of coordinates: Ctrl+C copies them as the control column
  // shows them, in either angle form; a change of the angle form disables the entry; the map's
  // menu lists it.
  void copyOfCoordinates() {
    const WindowWithFeatures form;
    QAction& copy = form.features.Copying().Action();
    QVERIFY(!copy.isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(form.form.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
    PickAt(*form, QPoint(1200, 400));
    QVERIFY(copy.isEnabled());
    QTest::keyClick(form.form.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("54°0'0\" N 72°0'0\" W"));
    form->Controls().RadioButton4->setChecked(true);  // empties the labels
    QVERIFY(!copy.isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(form.form.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
    PickAt(*form, QPoint(2000, 1000));
    QVERIFY(copy.isEnabled());
    QTest::keyClick(form.form.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("0.000 N 0.000 E"));
    RightButtonOverMap(*form, QPoint(300, 200));
    QMenu* menu = OpenMenu();
    QVERIFY(menu != nullptr && menu->actions().contains(&copy));
    menu->close();
  }
};

KESTRUNE_WINDOW_TEST_MAIN(FeatureWiringTest)
#include "test_feature_wiring.moc"
