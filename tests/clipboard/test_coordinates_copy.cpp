// Copying the picked point's coordinates: Ctrl+C and the map menu's entry, enabled exactly while a
// point is picked.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QRadioButton>
#include <QTest>

#include "clipboard/CoordinatesCopy.h"
#include "support/MapFeaturesFixture.h"
#include "support/WindowTestMain.h"

using namespace kestrune_test;

class CoordinatesCopyTest : public QObject {
  Q_OBJECT

 private slots:
  // Ctrl+C copies the picked point's coordinates as shown, and nothing before a point is picked.
  void copyPickedCoordinates() {
    const WindowWithFeatures form;
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(form.form.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
    PickAt(*form, QPoint(1200, 400));
    QTest::keyClick(form.form.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("54°0'0\" N 72°0'0\" W"));
    form->Controls().RadioButton4->setChecked(true);  // empties the labels
    PickAt(*form, QPoint(2000, 1000));
    QTest::keyClick(form.form.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("0.000 N 0.000 E"));
  }

  // The entry is disabled until a point is picked, and again once a change of angle form has
  // emptied the picked point's labels; the key then leaves the clipboard alone.
  void enabledOnlyWithAPickedPoint() {
    const WindowWithFeatures form;
    QAction& copy = form.features.Copying().Action();
    QVERIFY(!copy.isEnabled());
    PickAt(*form, QPoint(1200, 400));
    QVERIFY(copy.isEnabled());
    form->Controls().RadioButton4->setChecked(true);
    QVERIFY(!copy.isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(form.form.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
    PickAt(*form, QPoint(1200, 400));
    QVERIFY(copy.isEnabled());
    RightButtonOverMap(*form, QPoint(300, 200));
    QMenu* menu = OpenMenu();
    QVERIFY(menu != nullptr && menu->actions().contains(&copy));
    menu->close();
  }
};

KESTRUNE_WINDOW_TEST_MAIN(CoordinatesCopyTest)
#include "test_coordinates_copy.moc"
