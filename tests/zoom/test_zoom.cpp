// Zooming between the three maps: the place under the pointer stays there, the drawings over the
// map are drawn again at the new scale, and nothing responds before the dialog is dismissed.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "catalog/IndexedFeature.h"
#include "controls/RingShape.h"
#include "finding/FeatureFinding.h"
#include "resources/EmbeddedFeatureIndex.h"
#include "support/MapFeaturesFixture.h"
#include "support/WindowTestMain.h"
#include "zoom/MapZoom.h"

using namespace kestrune_test;
using kestrune::MapFrame;

namespace {

constexpr int kNotchEighthDeg = 120;

MapFrame FrameOfWidth(int width) {
  return {width, width / 2};
}

// The wheel turned over a point of the panel, with the modifiers held, as the window system
// delivers it: to the control under the pointer, the overlay; or to the panel, as the overlay
// passes it on.
void TurnWheel(TForm1& form, QPoint panelPoint, int notches, Qt::KeyboardModifiers modifiers,
               bool toPanel = false) {
  QWidget* panel = form.Controls().Panel1;
  QWidget* receiver = toPanel ? panel : form.Controls().Image5;
  const QPoint at = receiver->mapFrom(panel, panelPoint);
  QWheelEvent wheel(at, receiver->mapToGlobal(at), QPoint(), QPoint(0, notches * kNotchEighthDeg),
                    Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
  QApplication::sendEvent(receiver, &wheel);
}

// A touchpad's gesture over a point of the panel: the start or the end of a pinch, or a pinch
// spreading the fingers by the scale given.
void Gesture(TForm1& form, Qt::NativeGestureType type, QPoint panelPoint, double scale = 0.0) {
  QWidget* overlay = form.Controls().Image5;
  const QPointF at = overlay->mapFrom(form.Controls().Panel1, panelPoint);
  QNativeGestureEvent gesture(type, QPointingDevice::primaryPointingDevice(), 2, at, at,
                              overlay->mapToGlobal(at), scale, QPointF());
  QApplication::sendEvent(overlay, &gesture);
}

void Pinch(TForm1& form, QPoint panelPoint, double scale) {
  Gesture(form, Qt::ZoomNativeGesture, panelPoint, scale);
}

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

// Presses the window's controls by design name, in order; the grid's check box toggles.
void Press(TForm1& form, const QStringList& names) {
  for (const QString& name : names) {
    if (auto* box = form.findChild<QCheckBox*>(name)) {
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, box->height() / 2));
    } else {
      QTest::mouseClick(form.findChild<QPushButton*>(name), Qt::LeftButton);
    }
  }
}

const kestrune::IndexedFeature& FeatureNamed(std::string_view name) {
  for (const kestrune::IndexedFeature& feature : kestrune::EmbeddedFeatureIndex()) {
    if (feature.iauName == name) {
      return feature;
    }
  }
  qFatal("no feature of that name");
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
    const WindowWithFeatures window;
    ChooseMap(*window, fromWidth);
    SetView(*window, view);
    const MapFrame from = window->Map();
    const QPointF place = CentreDeg(from, panelPoint + View(*window));

    TurnWheel(*window, panelPoint, notches, Qt::ControlModifier);

    const MapFrame to = window->Map();
    QCOMPARE(to, FrameOfWidth(notches > 0 ? fromWidth * 2 : fromWidth / 2));
    const QPoint ideal = PixelHolding(to, place) - panelPoint;
    const QPoint expected(std::clamp(ideal.x(), 0, Maxima(*window).x()),
                          std::clamp(ideal.y(), 0, Maxima(*window).y()));
    const QPoint shown = View(*window);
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
    const kestrune::TForm1Controls& controls = window->Controls();
    QCOMPARE(controls.RadioButton1->isChecked(), to.MapWidth == 1000);
    QCOMPARE(controls.RadioButton2->isChecked(), to.MapWidth == 2000);
    QCOMPARE(controls.RadioButton3->isChecked(), to.MapWidth == 4000);
  }

  // The catalog lists and the grid drawn again on the new map are exactly what pressing the same
  // controls in the same order draws there.
  void keptDrawingsMatchPressingAgain_data() {
    QTest::addColumn<int>("fromWidth");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("pressed");
    QTest::addColumn<bool>("polish");
    QTest::newRow("grid and craters, 1000 to 2000")
        << 1000 << int(Qt::Key_Plus) << QStringList{"CheckBox2", "Button5", "Button1"} << false;
    QTest::newRow("seas, grid, lakes, 2000 to 1000")
        << 2000 << int(Qt::Key_Minus) << QStringList{"Button7", "CheckBox2", "Button10"} << false;
    QTest::newRow("grid, Apollo, valleys, bays, 2000 to 4000")
        << 2000 << int(Qt::Key_Equal) << QStringList{"CheckBox2", "Button6", "Button9", "Button8"}
        << false;
    QTest::newRow("Polish seas and craters, 4000 to 2000")
        << 4000 << int(Qt::Key_Minus) << QStringList{"Button7", "Button3", "Button4"} << true;
  }
  void keptDrawingsMatchPressingAgain() {
    QFETCH(int, fromWidth);
    QFETCH(int, key);
    QFETCH(QStringList, pressed);
    QFETCH(bool, polish);
    const auto language = polish ? kestrune::Language::Polish : kestrune::Language::English;
    const WindowWithFeatures zoomed;
    zoomed->ApplyLanguage(language);
    ChooseMap(*zoomed, fromWidth);
    Press(*zoomed, pressed);
    QTest::keyClick(zoomed.form.get(), static_cast<Qt::Key>(key));
    QVERIFY(zoomed->Map() != FrameOfWidth(fromWidth));

    const WindowWithFeatures pressedAgain;
    pressedAgain->ApplyLanguage(language);
    ChooseMap(*pressedAgain, zoomed->Map().MapWidth);
    Press(*pressedAgain, pressed);
    QVERIFY(zoomed->Controls().Image5->Overlay().Image() ==
            pressedAgain->Controls().Image5->Overlay().Image());
  }

  // The picked point (with its written coordinates), the search's mark and the rings of A and B
  // stand at the new map's pixels of their places: on the larger map exactly where picking and
  // finding there put them, and back on the first map exactly as first drawn.
  void pointsAndMarksFollow() {
    const WindowWithFeatures zoomed;
    ChooseMap(*zoomed, 2000);
    const kestrune::IndexedFeature& tycho = FeatureNamed("Tycho");
    zoomed.features.Finding().CentreAndMark(tycho);
    zoomed->Controls().CheckBox1->setChecked(true);
    const QPoint picked(880, 700);
    const QPoint pointA(900, 690);
    const QPoint pointB(861, 733);
    PickAt(*zoomed, picked);
    DoubleClickAt(*zoomed, pointA);
    DoubleClickAt(*zoomed, pointB);
    const QImage onFirstMap = zoomed->Controls().Image5->Overlay().Image();
    const QString latitudeText = zoomed->Controls().Label2->text();
    const QString distanceText = zoomed->Controls().Label10->text();

    zoomed.features.Zoom().ZoomIn();

    const WindowWithFeatures pickedAgain;
    ChooseMap(*pickedAgain, 4000);
    pickedAgain.features.Finding().CentreAndMark(tycho);
    pickedAgain->Controls().CheckBox1->setChecked(true);
    PickAt(*pickedAgain, picked * 2);
    QVERIFY(zoomed->Controls().Image5->Overlay().Image() ==
            pickedAgain->Controls().Image5->Overlay().Image());
    QCOMPARE(zoomed->Controls().Label2->text(), latitudeText);
    QCOMPARE(zoomed->Controls().Label10->text(), distanceText);
    const kestrune::MeasurementState& measured = zoomed->Measurement();
    QCOMPARE(QPoint(measured.PointAX, measured.PointAY), pointA * 2);
    QCOMPARE(QPoint(measured.PointBX, measured.PointBY), pointB * 2);
    const QPoint half(kestrune::kRingHalfSizePx, kestrune::kRingHalfSizePx);
    QCOMPARE(zoomed->Controls().Shape1->pos(), pointA * 2 - half - View(*zoomed));
    QCOMPARE(zoomed->Controls().Shape2->pos(), pointB * 2 - half - View(*zoomed));

    zoomed.features.Zoom().ZoomOut();
    QVERIFY(zoomed->Controls().Image5->Overlay().Image() == onFirstMap);
    QCOMPARE(zoomed->Controls().Shape1->pos(), pointA - half - View(*zoomed));
  }

  // Whatever empties the overlay leaves nothing to draw again.
  void emptiedOverlayStaysEmpty_data() {
    QTest::addColumn<QStringList>("drawnBy");
    QTest::addColumn<QString>("emptiedBy");
    QTest::newRow("Clear") << QStringList{"Button5", "Button7"} << "Button2";
    QTest::newRow("grid switched off")
        << QStringList{"CheckBox2", "Button5", "Button7"} << "CheckBox2";
    QTest::newRow("resolution button") << QStringList{"Button6", "Button9"} << "RadioButton2";
  }
  void emptiedOverlayStaysEmpty() {
    QFETCH(QStringList, drawnBy);
    QFETCH(QString, emptiedBy);
    const WindowWithFeatures window;
    ChooseMap(*window, 1000);
    Press(*window, drawnBy);
    PickAt(*window, QPoint(200, 200));
    DoubleClickAt(*window, QPoint(210, 220));
    if (emptiedBy.startsWith(QLatin1String("RadioButton"))) {
      ChooseMap(*window, 2000);
    } else {
      Press(*window, {emptiedBy});
    }
    window.features.Zoom().ZoomOut();
    QCOMPARE(window->Map(), kestrune::kMap1000x500);
    QVERIFY(OverlayIsEmpty(*window));
    QCOMPARE(window->Measurement().PointAX, kestrune::kHiddenRingColumnPx);
  }

  // Before the dialog is dismissed neither the wheel nor the keys zoom; plain wheel pans, Ctrl
  // and the wheel or a pinch zoom.
  void zoomWaitsForTheDialog() {
    const WindowWithFeatures gated(QSize(730, 560), false);
    TurnWheel(*gated, QPoint(100, 100), -1, Qt::ControlModifier);
    TurnWheel(*gated, QPoint(100, 100), -1, Qt::ControlModifier, true);
    Pinch(*gated, QPoint(100, 100), -0.5);
    QTest::keyClick(gated.form.get(), Qt::Key_Minus);
    gated.features.Zoom().ZoomOut();
    QCOMPARE(gated->Map(), kestrune::kMap4000x2000);
    QVERIFY(!gated.features.Zoom().Note().isVisible());

    const WindowWithFeatures window;
    ChooseMap(*window, 2000);
    TurnWheel(*window, QPoint(100, 100), -1, Qt::NoModifier, true);
    QCOMPARE(window->Map(), kestrune::kMap2000x1000);
    QCOMPARE(View(*window), QPoint(0, 40));
    TurnWheel(*window, QPoint(100, 100), -1, Qt::ControlModifier, true);
    QCOMPARE(window->Map(), kestrune::kMap1000x500);
    // A pinch steps once its spread adds up; the pinched place stays under the fingers.
    Pinch(*window, QPoint(400, 250), 0.1);
    QCOMPARE(window->Map(), kestrune::kMap1000x500);
    Pinch(*window, QPoint(400, 250), 0.15);
    QCOMPARE(window->Map(), kestrune::kMap2000x1000);
    QCOMPARE(View(*window), QPoint(401, 251));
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
    const WindowWithFeatures window;
    ChooseMap(*window, fromWidth);
    const QPoint at(200, 150);
    for (const QString& gesture : gestures.split(QLatin1Char(' '))) {
      if (gesture == QLatin1String("B")) {
        Gesture(*window, Qt::BeginNativeGesture, at);
      } else if (gesture == QLatin1String("E")) {
        Gesture(*window, Qt::EndNativeGesture, at);
      } else {
        Pinch(*window, at, gesture.toDouble());
      }
    }
    QCOMPARE(window->Map(), FrameOfWidth(toWidth));
  }

  // The entries are disabled at the ends; the note names the map for about a second and tells
  // screen readers.
  void entriesAndNote() {
    const WindowWithFeatures window;
    const kestrune::ZoomActions& actions = window.features.Zoom().Actions();
    QCOMPARE(actions.zoomIn->text(), QStringLiteral("Zoom &in"));
    QVERIFY(!actions.zoomIn->isEnabled());
    QVERIFY(actions.zoomOut->isEnabled());
    QTest::keyClick(window.form.get(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(window->Map(), kestrune::kMap2000x1000);
    QLabel& note = window.features.Zoom().Note();
    QVERIFY(note.isVisible());
    QCOMPARE(note.text(), QStringLiteral("2000 × 1000"));
    QCOMPARE(note.accessibleName(), note.text());
    QVERIFY(actions.zoomIn->isEnabled());
    window.features.Zoom().ZoomOut();
    QVERIFY(!actions.zoomOut->isEnabled());
    QCOMPARE(note.text(), QStringLiteral("1000 × 500"));
    QVERIFY(QTest::qWaitFor([&note] { return !note.isVisible(); }, 3000));
    window->ApplyLanguage(kestrune::Language::Polish);
    QCOMPARE(actions.zoomIn->text(), QStringLiteral("Pow&iększ"));
    QCOMPARE(actions.zoomOut->text(), QStringLiteral("Po&mniejsz"));
  }
};

KESTRUNE_WINDOW_TEST_MAIN(ZoomTest)
#include "test_zoom.moc"
