// The live readout: the timer's pointer pixel, the label's text, place and visibility, and no
// drawing while the pointer rests.

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "mapview/MapPanel.h"
#include "support/MainWindowFixture.h"
#include "support/WindowTestMain.h"

using namespace kestrune_test;

namespace {

QPoint PointerPixel(const TForm1& form) {
  return {form.Pointer().PointerMapX, form.Pointer().PointerMapY};
}

}  // namespace

class PointerReadoutTest : public QObject {
  Q_OBJECT

 private slots:
  void readout_data() {
    QTest::addColumn<bool>("smallMap");
    QTest::addColumn<QPoint>("view");
    QTest::addColumn<QPoint>("client");
    QTest::addColumn<QPoint>("pointerPixel");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("labelAt");
    QTest::addColumn<bool>("shown");
    QTest::newRow("panel corner") << false << QPoint(1000, 200) << QPoint(197, 2)
                                  << QPoint(1000, 200) << "72.000 90.000" << QPoint(5, 5) << true;
    QTest::newRow("one column left of the panel")
        << false << QPoint(1000, 200) << QPoint(196, 100) << QPoint(999, 298) << "63.180 90.090"
        << QPoint(4, 103) << false;
    QTest::newRow("one row above the panel")
        << false << QPoint(1000, 200) << QPoint(250, 1) << QPoint(1053, 199) << "72.090 85.230"
        << QPoint(58, 4) << false;
    QTest::newRow("map centre") << false << QPoint(1500, 800) << QPoint(697, 202)
                                << QPoint(2000, 1000) << "0.000 0.000" << QPoint(505, 205) << true;
    QTest::newRow("no sign, no letter")
        << false << QPoint(1000, 1400) << QPoint(197, 102) << QPoint(1000, 1500) << "45.000 90.000"
        << QPoint(5, 105) << true;
    QTest::newRow("small map") << true << QPoint(0, 0) << QPoint(198, 3) << QPoint(1, 1)
                               << "89.640 179.640" << QPoint(6, 6) << true;
    QTest::newRow("right of the panel stays shown, clipped")
        << false << QPoint(1000, 200) << QPoint(720, 100) << QPoint(1523, 298) << "63.180 42.930"
        << QPoint(528, 103) << true;
  }
  void readout() {
    QFETCH(bool, smallMap);
    QFETCH(QPoint, view);
    QFETCH(QPoint, client);
    QFETCH(QPoint, pointerPixel);
    QFETCH(QString, text);
    QFETCH(QPoint, labelAt);
    QFETCH(bool, shown);
    const auto form = ShownWindow();
    if (smallMap) {
      ChooseMap(*form, 1000);
    }
    SetView(*form, view);
    PointAtClient(*form, client);
    QCOMPARE(PointerPixel(*form), pointerPixel);
    QCOMPARE(form->Controls().Label11->text(), text);
    QCOMPARE(form->Controls().Label11->pos(), labelAt);
    QCOMPARE(form->Controls().Label11->isVisible(), shown);
    QCOMPARE(form->Controls().Label11->size(), form->Controls().Label11->sizeHint());
  }

  // Motion over the window stores the pixel and updates the readout by itself, also while the map
  // panel is still disabled, and keeps the 10 ms timer ticking while it lasts.
  void motionTicksWhileThePanelIsDisabled() {
    const auto form = ShownWindow(QSize(730, 560), false);
    QVERIFY(!form->Controls().Panel1->isEnabled());
    QCOMPARE(form->Controls().Timer1->interval(), 10);
    PointAtClient(*form, QPoint(400, 300));
    QTRY_VERIFY(!form->Controls().Timer1->isActive());
    QCursor::setPos(form->mapToGlobal(QPoint(197 + 40, 2 + 30)));
    QTRY_COMPARE(form->Controls().Label11->text(), QString("69.300 86.400"));
    QCOMPARE(PointerPixel(*form), QPoint(1040, 230));
    QVERIFY(form->Controls().Timer1->isActive());
  }

  // Once the pointer rests over the window, nothing runs: the timer stops after a few ticks and
  // no poll takes its place.
  void restingPointerCostsNoTicks() {
    const auto form = ShownWindow();
    PointAtClient(*form, QPoint(400, 300));
    QTRY_VERIFY(!form->Controls().Timer1->isActive());
    const std::uint64_t ticks = form->Pointer().tickCount;
    QTest::qWait(600);  // more than two periods of the poll that runs outside the windows
    QCOMPARE(form->Pointer().tickCount, ticks);
    QCOMPARE(form->Controls().Label11->text(), QString("45.180 71.730"));
  }

  // A still pointer over a view, a window or a map that changes: the change itself runs a tick,
  // so the stored pixel and the readout follow without waiting for motion.
  void changesUnderAStillPointerTick_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("readout");
    QTest::newRow("horizontal scroll") << "scroll-x" << QPoint(1603, 498) << "45.180 35.730";
    QTest::newRow("vertical scroll") << "scroll-y" << QPoint(1103, 898) << "9.180 80.730";
    QTest::newRow("window moved") << "move" << QPoint(1073, 478) << "46.980 83.430";
    QTest::newRow("other map") << "map" << QPoint(103, 298) << "17.280 142.920";
    QTest::newRow("window widened, the view pulled back")
        << "resize" << QPoint(3303, 498) << "45.180 117.270";
  }
  void changesUnderAStillPointerTick() {
    QFETCH(QString, change);
    QFETCH(QPoint, pixel);
    QFETCH(QString, readout);
    const auto form = ShownWindow();
    if (change == "resize") {
      form->Controls().ScrollBar1->setValue(form->Controls().ScrollBar1->maximum());
    }
    PointAtClient(*form, QPoint(300, 300));
    QTRY_VERIFY(!form->Controls().Timer1->isActive());
    const std::uint64_t ticks = form->Pointer().tickCount;
    if (change == "resize") {
      ResizeOuter(*form, QSize(1030, 560));
      QTRY_VERIFY(form->Pointer().tickCount > ticks);
    } else if (change == "scroll-x") {
      form->Controls().ScrollBar1->setValue(1500);
    } else if (change == "scroll-y") {
      form->Controls().ScrollBar2->setValue(600);
    } else if (change == "move") {
      form->move(form->pos() + QPoint(30, 20));
      QTRY_VERIFY(form->Pointer().tickCount > ticks);
    } else {
      ChooseMap(*form, 1000);
    }
    QVERIFY(form->Pointer().tickCount > ticks);
    QVERIFY(!form->Controls().Timer1->isActive());
    QCOMPARE(PointerPixel(*form), pixel);
    QCOMPARE(form->Controls().Label11->text(), readout);
  }

  // Outside the program's windows no motion arrives: a slow poll keeps the stored pixel current
  // until the pointer comes back.
  void outsideTheWindowsASlowPollFollows() {
    const auto form = ShownWindow();
    PointAtClient(*form, QPoint(300, 300));
    QTRY_VERIFY(!form->Controls().Timer1->isActive());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(form->windowHandle(), &leave);
    QCursor::setPos(form->mapToGlobal(QPoint(-400, -150)));
    QTRY_COMPARE(PointerPixel(*form), QPoint(1000 - 197 - 400, 200 - 2 - 150));
    QVERIFY(!form->Controls().Timer1->isActive());
    QVERIFY(form->Controls().Label11->isHidden());

    const QPoint back = form->mapToGlobal(QPoint(300, 300));
    QEnterEvent enter(QPointF(300, 300), QPointF(300, 300), back);
    QCoreApplication::sendEvent(form->windowHandle(), &enter);
    QCursor::setPos(back);
    QTRY_VERIFY(!form->Controls().Timer1->isActive());
    const std::uint64_t ticks = form->Pointer().tickCount;
    QTest::qWait(600);
    QCOMPARE(form->Pointer().tickCount, ticks);
  }

  // Over another of the program's windows, standing in front of the map, the pointer is that
  // window's: neither its crossing onto it, nor its motion there, nor a tick (the timer's, the
  // slow poll's or a scroll's) leaves the stored pixel or the readout at the place hidden below.
  // Back over the main window, the readout follows again.
  void anotherWindowInFrontKeepsThePointer() {
    // Made first, so that the offscreen window system finds it in front where the two overlap.
    QWidget other;
    other.winId();
    const auto form = ShownWindow();
    PointAtClient(*form, QPoint(300, 300));
    QCOMPARE(PointerPixel(*form), QPoint(1103, 498));
    const QString readout = form->Controls().Label11->text();
    const QPoint readoutAt = form->Controls().Label11->pos();
    other.setGeometry(QRect(form->mapToGlobal(QPoint(350, 250)), QSize(250, 200)));
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));

    // A tick that runs once the pointer is over the other window, before the window system has
    // told so, is undone as it tells; the window system tells the window in front, the other one.
    QCursor::setPos(form->mapToGlobal(QPoint(450, 350)));
    form->Timer1Timer();
    QCoreApplication::processEvents();
    MovePointerToClient(*form, QPoint(460, 360));
    form->Timer1Timer();
    QCOMPARE(form->childAt(QPoint(460, 360)), form->Controls().Image5);  // the map lies below
    QTest::qWait(600);  // more than two periods of the poll that runs outside the windows
    form->Controls().ScrollBar1->setValue(1500);
    QCOMPARE(PointerPixel(*form), QPoint(1103, 498));
    QCOMPARE(form->Controls().Label11->text(), readout);
    QCOMPARE(form->Controls().Label11->pos(), readoutAt);
    QVERIFY(!form->Controls().Timer1->isActive());

    PointAtClient(*form, QPoint(300, 300));
    QCOMPARE(PointerPixel(*form), QPoint(1603, 498));
    QCOMPARE(form->Controls().Label11->text(), QString("45.180 35.730"));
  }

  // A tick that finds the pointer where it was changes nothing on screen.
  void stillPointerCostsNoDrawing() {
    const auto form = ShownWindow();
    PaintCounter counter;
    form->Controls().Label11->installEventFilter(&counter);
    PointAtClient(*form, QPoint(400, 300));
    QTRY_VERIFY(counter.paints > 0);
    QTest::qWait(50);
    const int paintsBefore = counter.paints;
    for (int tick = 0; tick < 20; ++tick) {
      form->Timer1Timer();
      QApplication::processEvents();
    }
    QTest::qWait(50);
    QCOMPARE(counter.paints, paintsBefore);
  }

  // Panning under a still pointer changes the pixel under it.
  void panningUnderAStillPointerMovesThePixel() {
    const auto form = ShownWindow();
    PointAtClient(*form, QPoint(300, 300));
    QCOMPARE(PointerPixel(*form), QPoint(1103, 498));
    form->Controls().ScrollBar1->setValue(1500);
    QCOMPARE(PointerPixel(*form), QPoint(1603, 498));
  }
};

KESTRUNE_WINDOW_TEST_MAIN(PointerReadoutTest)
#include "test_pointer_readout.moc"
