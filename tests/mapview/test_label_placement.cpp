// Where a label over the map stands: the corner it prefers unless it would cover a mark there,
// else the next corner clockwise that is clear; labels sharing a corner stack away from it.

#include <QList>
#include <QTest>

#include "mapview/LabelPlacement.h"

namespace {

const QRect kPanel(0, 0, 1000, 500);
constexpr QSize kLabel(300, 30);
// The yellow cross of a point picked at a map pixel: three pixels wide and high around it.
QRect Cross(int x, int y) {
  return {x - 1, y - 1, 3, 3};
}

}  // namespace

class LabelPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void labelPlace_data() {
    QTest::addColumn<Qt::Corner>("preferred");
    QTest::addColumn<int>("inset");
    QTest::addColumn<QList<QRect>>("marks");
    QTest::addColumn<QList<QRect>>("placed");
    QTest::addColumn<QRect>("expected");
    const QRect topLeft(0, 0, 300, 30);
    const QRect topRight(700, 0, 300, 30);
    const QRect bottomRight(700, 470, 300, 30);
    const QRect bottomLeft(0, 470, 300, 30);
    QTest::newRow("nothing in the way")
        << Qt::TopRightCorner << 0 << QList<QRect>{} << QList<QRect>{} << topRight;
    QTest::newRow("a cross at the top-right: the next corner clockwise")
        << Qt::TopRightCorner << 0 << QList<QRect>{Cross(894, 24)} << QList<QRect>{} << bottomRight;
    QTest::newRow("top-right and bottom-right taken")
        << Qt::TopRightCorner << 0 << QList<QRect>{Cross(894, 24), Cross(980, 480)}
        << QList<QRect>{} << bottomLeft;
    QTest::newRow("only the top-left clear")
        << Qt::TopRightCorner << 0 << QList<QRect>{Cross(894, 24), Cross(980, 480), Cross(20, 480)}
        << QList<QRect>{} << topLeft;
    QTest::newRow("every corner taken: the corner preferred")
        << Qt::TopRightCorner << 0
        << QList<QRect>{Cross(894, 24), Cross(980, 480), Cross(20, 480), Cross(20, 20)}
        << QList<QRect>{} << topRight;
    QTest::newRow("a mark just left of the label")
        << Qt::TopRightCorner << 0 << QList<QRect>{QRect(699, 0, 1, 30)} << QList<QRect>{}
        << topRight;
    QTest::newRow("a mark on the label's last pixel")
        << Qt::TopRightCorner << 0 << QList<QRect>{QRect(700, 29, 1, 1)} << QList<QRect>{}
        << bottomRight;
    QTest::newRow("a ring at the bottom-left: the Sun's label goes up")
        << Qt::BottomLeftCorner << 0 << QList<QRect>{QRect(10, 480, 12, 12)} << QList<QRect>{}
        << topLeft;
    QTest::newRow("the note inset from the top-left")
        << Qt::TopLeftCorner << 8 << QList<QRect>{} << QList<QRect>{} << QRect(8, 8, 300, 30);
    QTest::newRow("a cross in the inset note's way")
        << Qt::TopLeftCorner << 8 << QList<QRect>{Cross(12, 12)} << QList<QRect>{}
        << QRect(692, 8, 300, 30);
    QTest::newRow("below a label at the same corner")
        << Qt::TopRightCorner << 0 << QList<QRect>{} << QList<QRect>{topRight}
        << QRect(700, 30, 300, 30);
    QTest::newRow("above a label at the same bottom corner")
        << Qt::BottomLeftCorner << 0 << QList<QRect>{} << QList<QRect>{bottomLeft}
        << QRect(0, 440, 300, 30);
    QTest::newRow("stacked over a mark: the next corner")
        << Qt::TopRightCorner << 0 << QList<QRect>{Cross(800, 40)} << QList<QRect>{topRight}
        << bottomRight;
    QTest::newRow("a stack that would leave the panel is passed over")
        << Qt::TopRightCorner << 0 << QList<QRect>{} << QList<QRect>{QRect(650, 0, 350, 480)}
        << bottomLeft;
  }
  void labelPlace() {
    QFETCH(Qt::Corner, preferred);
    QFETCH(int, inset);
    QFETCH(QList<QRect>, marks);
    QFETCH(QList<QRect>, placed);
    QFETCH(QRect, expected);
    const QRect place = kestrune::LabelPlace(kPanel, kLabel, preferred, inset, marks, placed);
    QCOMPARE(place, expected);
    for (const QRect& other : placed) {
      QVERIFY(!place.intersects(other));
    }
  }
};

QTEST_APPLESS_MAIN(LabelPlacementTest)
#include "test_label_placement.moc"
