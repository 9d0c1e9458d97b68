// Wheel and touchpad turns over the map panel become pans in whole map pixels.

#include <QTest>

#include "mapview/MapPanel.h"

class MapPanelTest : public QObject {
  Q_OBJECT

 private slots:
  // Wheel turns: 40 map pixels a notch, finer turns in proportion, Shift pans sideways.
  void wheelPans_data() {
    QTest::addColumn<QList<QPoint>>("angleDeltas");
    QTest::addColumn<QPoint>("pixelDelta");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QPoint>("pan");
    QTest::newRow("one notch down")
        << QList<QPoint>{{0, -120}} << QPoint() << false << QPoint(0, 40);
    QTest::newRow("one notch up") << QList<QPoint>{{0, 120}} << QPoint() << false << QPoint(0, -40);
    QTest::newRow("shift pans sideways")
        << QList<QPoint>{{0, -120}} << QPoint() << true << QPoint(40, 0);
    QTest::newRow("horizontal wheel")
        << QList<QPoint>{{-240, 0}} << QPoint() << false << QPoint(80, 0);
    QTest::newRow("eighth notches add up")
        << QList<QPoint>(8, QPoint(0, -15)) << QPoint() << false << QPoint(0, 40);
    QTest::newRow("touchpad follows the fingers")
        << QList<QPoint>{{0, -30}} << QPoint(-7, 12) << false << QPoint(7, -12);
  }
  void wheelPans() {
    QFETCH(QList<QPoint>, angleDeltas);
    QFETCH(QPoint, pixelDelta);
    QFETCH(bool, shift);
    QFETCH(QPoint, pan);
    kestrune::WheelPanner panner;
    QPoint total;
    for (const QPoint& delta : angleDeltas) {
      total += panner.Pan(delta, pixelDelta, shift);
    }
    QCOMPARE(total, pan);
  }
};

QTEST_APPLESS_MAIN(MapPanelTest)
#include "test_map_panel.moc"
