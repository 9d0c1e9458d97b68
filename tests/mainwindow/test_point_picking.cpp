// Picking a point: the order of clicks and double clicks on the map, the yellow cross, the
// coordinate labels and the texts written beside the point.

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "mapview/MapView.h"
#include "support/MainWindowFixture.h"
#include "support/OverlayFixture.h"
#include "support/WindowTestMain.h"

using namespace kestrune_test;

namespace {

// The rows of the overlay that hold yellow pixels in a column range.
QList<int> YellowRows(const TForm1& form, int fromX, int toX, int fromY, int toY) {
  QList<int> rows;
  for (int y = fromY; y < toY; ++y) {
    for (int x = fromX; x < toX; ++x) {
      if (form.Controls().Image5->Overlay().ColourAt(x, y) == kestrune::kPickYellow) {
        rows.append(y);
        break;
      }
    }
  }
  return rows;
}

void SendDoubleClickEvent(QWidget* widget, QPoint at) {
  QMouseEvent event(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

}  // namespace

class PointPickingTest : public QObject {
  Q_OBJECT

 private slots:
  // A double click delivers one click at the first release, then the double click at the second
  // press, and no click at the second release.
  void clickOrder_data() {
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("delivered");
    QTest::newRow("click") << "press release"
                           << "click";
    QTest::newRow("double click as X11 delivers it") << "press release double release"
                                                     << "click double";
    QTest::newRow("double click with a second press") << "press release press double release"
                                                      << "click double";
    QTest::newRow("two double clicks")
        << "press release double release press release double release"
        << "click double click double";
    QTest::newRow("release off the control") << "press release-outside"
                                             << "";
    QTest::newRow("right button") << "right-press right-release"
                                  << "";
  }
  void clickOrder() {
    QFETCH(QString, events);
    QFETCH(QString, delivered);
    const auto form = ShownWindow();
    QStringList log;
    QObject::connect(form->Controls().Image5, &kestrune::OverlayControl::Click,
                     [&] { log << "click"; });
    QObject::connect(form->Controls().Image5, &kestrune::OverlayControl::DoubleClick,
                     [&] { log << "double"; });
    QWidget* map = form->Controls().Image5;
    const QPoint at = QPoint(1200, 400);  // inside the visible part of the map
    for (const QString& event : events.split(' ')) {
      if (event == "press") {
        QTest::mousePress(map, Qt::LeftButton, {}, at);
      } else if (event == "release") {
        QTest::mouseRelease(map, Qt::LeftButton, {}, at);
      } else if (event == "double") {
        SendDoubleClickEvent(map, at);
      } else if (event == "release-outside") {
        QTest::mouseRelease(map, Qt::LeftButton, {}, QPoint(4100, 400));
      } else if (event == "right-press") {
        QTest::mousePress(map, Qt::RightButton, {}, at);
      } else if (event == "right-release") {
        QTest::mouseRelease(map, Qt::RightButton, {}, at);
      }
    }
    QCOMPARE(log.join(' '), delivered);
  }

  // The click marks the pixel the last tick stored, not the one under the click.
  void clickUsesTheLastTicksPixel() {
    const auto form = ShownWindow();
    PointAtMapPixel(*form, QPoint(1100, 300));
    QTest::mouseClick(form->Controls().Image5, Qt::LeftButton, {}, QPoint(1400, 450));
    QCOMPARE(form->Controls().Image5->Overlay().ColourAt(1100, 300), kestrune::kPickYellow);
    QCOMPARE(form->Controls().Image5->Overlay().ColourAt(1400, 450), kestrune::kBlack);
  }

  void crossAndLabels_data() {
    QTest::addColumn<bool>("decimal");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<QString>("latitude");
    QTest::newRow("centre, degrees") << false << QPoint(2000, 1000) << "0°0'0\" E"
                                     << "0°0'0\" N";
    QTest::newRow("centre, decimal") << true << QPoint(2000, 1000) << "0.000 E"
                                     << "0.000 N";
    QTest::newRow("left column and top row") << true << QPoint(0, 0) << "180.000 W"
                                             << "90.000 N";
    QTest::newRow("left column, degrees") << false << QPoint(0, 0) << "180°0'0\" W"
                                          << "90°0'0\" N";
    QTest::newRow("south-west") << false << QPoint(1877, 1482) << "11°4'12\" W"
                                << "43°22'48\" S";
    QTest::newRow("bottom row") << false << QPoint(3999, 1999) << "179°54'35\" E"
                                << "89°54'35\" S";
  }
  void crossAndLabels() {
    QFETCH(bool, decimal);
    QFETCH(QPoint, pixel);
    QFETCH(QString, longitude);
    QFETCH(QString, latitude);
    const auto form = ShownWindow();
    (decimal ? form->Controls().RadioButton4 : form->Controls().RadioButton5)->setChecked(true);
    PickAt(*form, pixel);
    QCOMPARE(form->Controls().Label1->text(), longitude);
    QCOMPARE(form->Controls().Label2->text(), latitude);
    const auto& overlay = form->Controls().Image5->Overlay();
    for (const QPoint offset :
         {QPoint(0, 0), QPoint(0, 1), QPoint(0, -1), QPoint(1, 0), QPoint(-1, 0)}) {
      const QPoint at = pixel + offset;
      if (overlay.Image().rect().contains(at)) {
        QCOMPARE(overlay.ColourAt(at.x(), at.y()), kestrune::kPickYellow);
      }
    }
    QCOMPARE(overlay.ColourAt(pixel.x() + 1, pixel.y() + 1), kestrune::kBlack);
    QCOMPARE(overlay.Attributes().penColour, kestrune::kPickYellow);
    QCOMPARE(overlay.Attributes().brushStyle, kestrune::BrushStyle::Clear);
    QCOMPARE(overlay.Attributes().fontColour, kestrune::kPickYellow);
  }

  // The two texts: longitude at (x + dx, y - dy), latitude 10 pixels higher, with dx = 5 or -50
  // in the last 99 columns, and dy = 15 or -10 in the top 20 rows.
  void writtenTexts_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::newRow("away from the edges") << QPoint(1500, 500) << 5 << 15;
    QTest::newRow("100 columns from the right edge") << QPoint(3900, 500) << 5 << 15;
    QTest::newRow("99 columns from the right edge") << QPoint(3901, 500) << -50 << 15;
    QTest::newRow("row 20") << QPoint(1500, 20) << 5 << 15;
    QTest::newRow("row 19") << QPoint(1500, 19) << 5 << -10;
    QTest::newRow("top-right corner") << QPoint(3950, 0) << -50 << -10;
  }
  void writtenTexts() {
    QFETCH(QPoint, pixel);
    QFETCH(int, dx);
    QFETCH(int, dy);
    const auto form = ShownWindow();
    form->Controls().RadioButton4->setChecked(true);
    PickAt(*form, pixel);
    const QImage drawn = form->Controls().Image5->Overlay().Image().copy();

    // What a click there must leave: the cross, then the labels' two texts at their places.
    kestrune::OverlayBitmap expected = BlankOverlay(form->Map());
    for (const QPoint offset :
         {QPoint(0, 0), QPoint(0, 1), QPoint(0, -1), QPoint(1, 0), QPoint(-1, 0)}) {
      expected.SetPixel(pixel.x() + offset.x(), pixel.y() + offset.y(), kestrune::kPickYellow);
    }
    expected.SetFontColour(kestrune::kPickYellow);
    expected.SetBrushStyle(kestrune::BrushStyle::Clear);
    expected.TextOut(pixel.x() + dx, pixel.y() - dy, form->Controls().Label1->text());
    expected.TextOut(pixel.x() + dx, pixel.y() - dy - 10, form->Controls().Label2->text());
    QVERIFY2(drawn == expected.Image(), "the cross or the texts are not where they belong");
    // And the texts really are on the map, partly at least.
    QVERIFY(
        !YellowRows(*form, 0, 4000, qMax(0, pixel.y() - dy - 10), pixel.y() - dy + 13).isEmpty());
  }

  void writeOnTheMapUnchecked() {
    const auto form = ShownWindow();
    form->Controls().CheckBox1->setChecked(false);
    PickAt(*form, QPoint(1500, 500));
    QCOMPARE(form->Controls().Label1->text(), QString("45°0'0\" W"));
    QVERIFY(YellowRows(*form, 1490, 1600, 460, 520) == (QList<int>{499, 500, 501}));
  }

  void changingTheAngleFormEmptiesTheLabels() {
    const auto form = ShownWindow();
    PickAt(*form, QPoint(1500, 500));
    form->Controls().Label6->setText(QStringLiteral("kept"));
    QTest::mouseClick(form->Controls().RadioButton4, Qt::LeftButton);
    QCOMPARE(form->Controls().Label1->text(), QString());
    QCOMPARE(form->Controls().Label2->text(), QString());
    QCOMPARE(form->Controls().Label6->text(), QString("kept"));
    QCOMPARE(form->Controls().Image5->Overlay().ColourAt(1500, 500),
             kestrune::kPickYellow);  // the map keeps its marks
    PickAt(*form, QPoint(1500, 500));
    QCOMPARE(form->Controls().Label1->text(), QString("45.000 W"));
    QTest::mouseClick(form->Controls().RadioButton5, Qt::LeftButton);
    QCOMPARE(form->Controls().Label1->text(), QString());
  }

  // What the map's view gives of the marks follows the handlers, and each change is told once: a
  // pick, a double click, a change of the angle form and a clear. A clear takes the picked point's
  // cross and every mark away, while the control column still shows the picked coordinates.
  void marksToldOncePerChange() {
    const auto form = ShownWindow();
    kestrune::MapView& view = form->View();
    QSignalSpy changes(&view, &kestrune::MapView::MarksChanged);
    const auto onceEach = [&changes](const char* what) {
      QVERIFY2(changes.count() == 1,
               qPrintable(QStringLiteral("%1: told %2 times").arg(what).arg(changes.count())));
      changes.clear();
    };
    QVERIFY(!view.Picked().has_value());

    PickAt(*form, QPoint(1500, 500));
    onceEach("pick");
    QCOMPARE(view.Picked()->coordinates, QString("45°0'0\" N 45°0'0\" W"));
    QCOMPARE(view.Picked()->place.latitudeDeg, 45.0);
    QCOMPARE(view.Picked()->place.longitudeDeg, -45.0);
    QCOMPARE(view.Marks().picked->longitudeDeg, -45.0);

    DoubleClickAt(*form, QPoint(2000, 1000));
    onceEach("double click");
    QCOMPARE(view.Marks().pointA->latitudeDeg, 0.0);
    QVERIFY(!view.Marks().pointB.has_value());

    form->Controls().Button2->click();
    onceEach("clear");
    QVERIFY(!view.Marks().picked && !view.Marks().pointA);
    QCOMPARE(view.Picked()->coordinates, QString("45°0'0\" N 45°0'0\" W"));

    QTest::mouseClick(form->Controls().RadioButton4, Qt::LeftButton);
    onceEach("angle form");
    QVERIFY(!view.Picked().has_value());
  }
};

KESTRUNE_WINDOW_TEST_MAIN(PointPickingTest)
#include "test_point_picking.moc"
