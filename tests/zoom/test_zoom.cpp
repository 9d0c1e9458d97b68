// Zooming between the three maps over a stand-in map view: the place under the pointer stays
// there, the wheel, a pinch and the keys step, plain wheel pans, the entries follow the map and
// the note names it, and nothing zooms before the map responds. What the main window draws again
// on the new map, its resolution buttons and its own gate are in test_feature_wiring.

#include <QAction>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "support/StandInMapView.h"
#include "support/WindowTestMain.h"
#include "zoom/MapZoom.h"

using kestrune::MapFrame;
using kestrune_test::StandInMapView;

namespace {

MapFrame FrameOfWidth(int width) {
  return {width, width / 2};
}

// Zooming over a stand-in view whose panel, 500 x 500, is as large as the main window's at its
// start size, showing the map of a width.
struct ZoomOverMap {
  StandInMapView view{QSize(500, 500)};
  kestrune::MapZoom zoom{view};

  explicit ZoomOverMap(int mapWidth) { view.ShowMap(FrameOfWidth(mapWidth)); }
};

// The longitude and latitude of a pixel's centre, in degrees.
QPointF CentreDeg(const MapFrame& map, QPoint pixel) {
  return {map.MapXToLongitude(pixel.x()) + 180.0 / map.MapWidth,
          map.MapYToLatitude(pixel.y()) - 90.0 / map.MapHeight};
}

// The pixel that holds a place, by the projection's own arithmetic.
QPoint PixelHolding(const MapFrame& map, QPointF lonLatDeg) {
  return {static_cast<int>(std::floor((lonLatDeg.x() + 180.0) / 360.0 * map.MapWidth)),
          static_cast<int>(std::floor((90.0 - lonLatDeg.y()) / 180.0 * map.MapHeight))};
}

}  // namespace

class ZoomTest : public QObject {
  Q_OBJECT

 private slots:
  // Ctrl and the wheel over a panel point: the place under it stays under it, within one pixel of
  // the new map, unless the new map's edge holds the view back.
  void placeUnderPointerStays_data() {
    QTest::addColumn<int>("fromWidth");
    QTest::addColumn<int>("notches");
    QTest::addColumn<QPoint>("view");
    QTest::addColumn<QPoint>("panelPoint");
    QTest::addColumn<bool>("clamped");
    QTest::newRow("1000 to 2000") << 1000 << 1 << QPoint(300, 100) << QPoint(250, 200) << false;
    QTest::newRow("2000 to 4000") << 2000 << 1 << QPoint(900, 400) << QPoint(123, 321) << false;
    QTest::newRow("4000 to 2000") << 4000 << -1 << QPoint(2500, 900) << QPoint(200, 150) << false;
    // The 1000 x 500 map is no taller than the panel: its view never moves down.
    QTest::newRow("2000 to 1000") << 2000 << -1 << QPoint(600, 300) << QPoint(301, 77) << true;
    QTest::newRow("top-left corner, in") << 1000 << 1 << QPoint(0, 0) << QPoint(3, 2) << false;
    QTest::newRow("bottom-right corner, in")
        << 2000 << 1 << QPoint(2000, 1000) << QPoint(440, 430) << false;
    QTest::newRow("top-left edge, out") << 4000 << -1 << QPoint(10, 6) << QPoint(300, 200) << true;
    QTest::newRow("bottom-right edge, out")
        << 2000 << -1 << QPoint(2000, 1000) << QPoint(100, 100) << true;
  }
  void placeUnderPointerStays() {
    QFETCH(int, fromWidth);
    QFETCH(int, notches);
    QFETCH(QPoint, view);
    QFETCH(QPoint, panelPoint);
    QFETCH(bool, clamped);
    ZoomOverMap over(fromWidth);
    over.view.MoveView(view);
    const MapFrame from = over.view.Frame();
    const QPointF place = CentreDeg(from, panelPoint + over.view.ViewOrigin());

    over.view.TurnWheelAt(panelPoint, notches, Qt::ControlModifier);

    const MapFrame to = over.view.Frame();
    QCOMPARE(to, FrameOfWidth(notches > 0 ? fromWidth * 2 : fromWidth / 2));
    const QPoint ideal = PixelHolding(to, place) - panelPoint;
    const QPoint largest = over.view.LargestOrigin();
    const QPoint expected(std::clamp(ideal.x(), 0, largest.x()),
                          std::clamp(ideal.y(), 0, largest.y()));
    const QPoint shown = over.view.ViewOrigin();
    QVERIFY2(std::abs(shown.x() - expected.x()) <= 1 && std::abs(shown.y() - expected.y()) <= 1,
             qPrintable(QStringLiteral("view %1,%2, expected %3,%4")
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(expected.x())
                            .arg(expected.y())));
    QCOMPARE(ideal != expected, clamped);
    // Along an axis the edge does not hold back, the place stays under the pointer.
    const QPointF under = CentreDeg(to, panelPoint + shown);
    QVERIFY(ideal.x() != expected.x() || std::abs(under.x() - place.x()) <= 360.0 / to.MapWidth);
    QVERIFY(ideal.y() != expected.y() || std::abs(under.y() - place.y()) <= 180.0 / to.MapHeight);
  }

  // The keys step around the panel's centre: +, = and Ctrl with either in, - and Ctrl+- out.
  void keysStep_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("control");
    QTest::addColumn<int>("toWidth");
    QTest::newRow("+") << int(Qt::Key_Plus) << false << 4000;
    QTest::newRow("=") << int(Qt::Key_Equal) << false << 4000;
    QTest::newRow("Ctrl++") << int(Qt::Key_Plus) << true << 4000;
    QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << true << 4000;
    QTest::newRow("-") << int(Qt::Key_Minus) << false << 1000;
    QTest::newRow("Ctrl+-") << int(Qt::Key_Minus) << true << 1000;
  }
  void keysStep() {
    QFETCH(int, key);
    QFETCH(bool, control);
    QFETCH(int, toWidth);
    ZoomOverMap over(2000);
    over.view.MoveView(QPoint(700, 300));
    QTest::keyClick(&over.view.Window(), static_cast<Qt::Key>(key),
                    control ? Qt::ControlModifier : Qt::NoModifier);
    QCOMPARE(over.view.Frame(), FrameOfWidth(toWidth));
    const QPoint centre = over.view.Panel().rect().center();
    QVERIFY(over.view.LastShownMap().has_value());
    QCOMPARE(over.view.LastShownMap()->panelPoint, centre);
    QCOMPARE(over.view.LastShownMap()->mapPixel,
             PixelHolding(FrameOfWidth(toWidth),
                          CentreDeg(kestrune::kMap2000x1000, QPoint(700, 300) + centre)));
  }

  // Before the map responds neither the wheel nor a pinch nor the keys zoom, nor a step asked for
  // directly; plain wheel pans, Ctrl and the wheel or a pinch zoom.
  void zoomWaitsForTheMap() {
    ZoomOverMap gated(4000);
    gated.view.SetResponds(false);
    gated.view.TurnWheelAt(QPoint(100, 100), -1, Qt::ControlModifier);
    gated.view.TurnWheelAt(QPoint(100, 100), -1, Qt::ControlModifier, true);
    gated.view.GestureAt(Qt::ZoomNativeGesture, QPoint(100, 100), -0.5);
    QTest::keyClick(&gated.view.Window(), Qt::Key_Minus);
    gated.zoom.ZoomOut();
    QCOMPARE(gated.view.Frame(), kestrune::kMap4000x2000);
    QVERIFY(!gated.view.LastShownMap().has_value());
    QVERIFY(!gated.zoom.Note().isVisible());

    ZoomOverMap over(2000);
    over.view.TurnWheelAt(QPoint(100, 100), -1, Qt::NoModifier, true);
    QCOMPARE(over.view.Frame(), kestrune::kMap2000x1000);
    QCOMPARE(over.view.ViewOrigin(), QPoint(0, 40));
    over.view.TurnWheelAt(QPoint(100, 100), -1, Qt::ControlModifier, true);
    QCOMPARE(over.view.Frame(), kestrune::kMap1000x500);
    // A pinch steps once its spread adds up; the pinched place stays under the fingers.
    over.view.GestureAt(Qt::ZoomNativeGesture, QPoint(400, 250), 0.1);
    QCOMPARE(over.view.Frame(), kestrune::kMap1000x500);
    over.view.GestureAt(Qt::ZoomNativeGesture, QPoint(400, 250), 0.15);
    QCOMPARE(over.view.Frame(), kestrune::kMap2000x1000);
    QCOMPARE(over.view.ViewOrigin(), QPoint(401, 251));
  }

  // A pinch steps once its own spreading adds up to a step; what one pinch left short of a step
  // does not count towards the next. Gestures are written "B" (a pinch begins), "E" (it ends) or
  // the scale of a pinch's step.
  void pinchesAddUpWithinOnePinch_data() {
    QTest::addColumn<int>("fromWidth");
    QTest::addColumn<QString>("gestures");
    QTest::addColumn<int>("toWidth");
    QTest::newRow("one pinch adds up to a step") << 1000 << "B 0.1 0.15 E" << 2000;
    QTest::newRow("one pinch short of a step") << 1000 << "B 0.1 0.05 E" << 1000;
    QTest::newRow("two pinches each short of a step") << 1000 << "B 0.15 E B 0.1 E" << 1000;
    QTest::newRow("a pinch begun again with no end seen") << 1000 << "B 0.15 B 0.1 E" << 1000;
    QTest::newRow("two pinches inwards each short of a step")
        << 2000 << "B -0.15 E B -0.1 E" << 2000;
    QTest::newRow("a second pinch that steps by itself") << 1000 << "B 0.15 E B 0.2 E" << 2000;
  }
  void pinchesAddUpWithinOnePinch() {
    QFETCH(int, fromWidth);
    QFETCH(QString, gestures);
    QFETCH(int, toWidth);
    ZoomOverMap over(fromWidth);
    const QPoint at(200, 150);
    for (const QString& gesture : gestures.split(QLatin1Char(' '))) {
      if (gesture == QLatin1String("B")) {
        over.view.GestureAt(Qt::BeginNativeGesture, at);
      } else if (gesture == QLatin1String("E")) {
        over.view.GestureAt(Qt::EndNativeGesture, at);
      } else {
        over.view.GestureAt(Qt::ZoomNativeGesture, at, gesture.toDouble());
      }
    }
    QCOMPARE(over.view.Frame(), FrameOfWidth(toWidth));
  }

  // The entries are disabled at the ends; the note names the map for about a second and tells
  // screen readers; the entries speak the interface language.
  void entriesAndNote() {
    ZoomOverMap over(4000);
    const kestrune::ZoomActions& actions = over.zoom.Actions();
    QCOMPARE(actions.zoomIn->text(), QStringLiteral("Zoom &in"));
    QVERIFY(!actions.zoomIn->isEnabled());
    QVERIFY(actions.zoomOut->isEnabled());
    QTest::keyClick(&over.view.Window(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(over.view.Frame(), kestrune::kMap2000x1000);
    QLabel& note = over.zoom.Note();
    QVERIFY(note.isVisible());
    QCOMPARE(note.text(), QStringLiteral("2000 × 1000"));
    QCOMPARE(note.accessibleName(), note.text());
    QVERIFY(actions.zoomIn->isEnabled());
    over.zoom.ZoomOut();
    QVERIFY(!actions.zoomOut->isEnabled());
    QCOMPARE(note.text(), QStringLiteral("1000 × 500"));
    QVERIFY(QTest::qWaitFor([&note] { return !note.isVisible(); }, 3000));
    over.view.SetLanguage(kestrune::Language::Polish);
    QCOMPARE(actions.zoomIn->text(), QStringLiteral("Pow&iększ"));
    QCOMPARE(actions.zoomOut->text(), QStringLiteral("Po&mniejsz"));
  }
};

KESTRUNE_WINDOW_TEST_MAIN(ZoomTest)
#include "test_zoom.moc"
