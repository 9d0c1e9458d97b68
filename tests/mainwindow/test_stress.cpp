// A randomized, seeded run of many user events on the main window, with the window's invariants
// checked after every step.
//
//   KESTRUNE_STRESS_SEED=1234 KESTRUNE_STRESS_EVENTS=50000 build/tests/test_stress

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWheelEvent>
#include <random>

#include "controls/PictureControl.h"
#include "controls/RingShape.h"
#include "geometry/EllipsoidDistance.h"
#include "mainwindow/layout/WindowLimits.h"
#include "mapview/MapPanel.h"
#include "support/MainWindowFixture.h"
#include "support/WindowTestMain.h"

using namespace kestrune_test;

namespace {

constexpr quint32 kDefaultSeed = 20261217;
constexpr int kDefaultEvents = 20000;

int FromEnvironment(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok ? value : fallback;
}

class StressRun {
 public:
  StressRun(TForm1& form, quint32 seed) : form_(form), random_(seed) {}

  // Performs one random event and returns what it was.
  QString Step() {
    const int kind = Uniform(0, 99);
    if (kind < 40) {
      return MovePointer();
    }
    if (kind < 52) {
      return ClickMap(false);
    }
    if (kind < 57) {
      return ClickMap(true);
    }
    if (kind < 70) {
      return Scroll();
    }
    if (kind < 74) {
      return Wheel();
    }
    if (kind < 79) {
      return Resize();
    }
    if (kind < 80) {
      return ChooseResolution();
    }
    if (kind < 83) {
      return PressCatalogButton();
    }
    if (kind < 86) {
      QTest::mouseClick(form_.Controls().CheckBox2, Qt::LeftButton);
      return QStringLiteral("grid switched");
    }
    if (kind < 89) {
      QTest::mouseClick(form_.Controls().Button2, Qt::LeftButton);
      return QStringLiteral("Clear");
    }
    if (kind < 94) {
      QTest::mouseClick(
          Uniform(0, 1) ? form_.Controls().RadioButton4 : form_.Controls().RadioButton5,
          Qt::LeftButton);
      return QStringLiteral("angle form");
    }
    QTest::mouseClick(form_.Controls().CheckBox1, Qt::LeftButton);
    return QStringLiteral("write on the map switched");
  }

 private:
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  QString MovePointer() {
    // Mostly over the panel, sometimes anywhere in the window, sometimes far away.
    QPoint client;
    const int where = Uniform(0, 9);
    if (where < 7) {
      client = kestrune::kPanelOrigin + QPoint(Uniform(0, form_.Controls().Panel1->width() - 1),
                                               Uniform(0, form_.Controls().Panel1->height() - 1));
    } else if (where < 9) {
      client = QPoint(Uniform(-50, form_.width() + 50), Uniform(-50, form_.height() + 50));
    } else {
      client = QPoint(Uniform(-100000, 100000), Uniform(-100000, 100000));
    }
    PointAtClient(form_, client);
    return QStringLiteral("pointer to client (%1, %2)").arg(client.x()).arg(client.y());
  }

  QString ClickMap(bool twice) {
    const QPoint at =
        -form_.Controls().Image5->pos() + QPoint(Uniform(0, form_.Controls().Panel1->width() - 1),
                                                 Uniform(0, form_.Controls().Panel1->height() - 1));
    QTest::mouseClick(form_.Controls().Image5, Qt::LeftButton, {}, at);
    if (twice) {
      QMouseEvent second(QEvent::MouseButtonDblClick, at, form_.Controls().Image5->mapToGlobal(at),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(form_.Controls().Image5, &second);
      QTest::mouseRelease(form_.Controls().Image5, Qt::LeftButton, {}, at);
    }
    return QStringLiteral("%1 at map (%2, %3)")
        .arg(twice ? QStringLiteral("double click") : QStringLiteral("click"))
        .arg(at.x())
        .arg(at.y());
  }

  QString Scroll() {
    QScrollBar* bar = Uniform(0, 1) ? form_.Controls().ScrollBar1 : form_.Controls().ScrollBar2;
    if (Uniform(0, 1)) {
      const int value = Uniform(-100, bar->maximum() + 100);
      bar->setValue(value);
      return QStringLiteral("scroll to %1").arg(value);
    }
    const QAbstractSlider::SliderAction actions[] = {
        QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
        QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
        QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
    bar->triggerAction(actions[Uniform(0, 5)]);
    return QStringLiteral("scroll step");
  }

  QString Wheel() {
    const QPoint delta(Uniform(-360, 360), Uniform(-360, 360));
    const QPointF at(10, 10);
    QWheelEvent wheel(at, form_.Controls().Panel1->mapToGlobal(at), QPoint(), delta, Qt::NoButton,
                      Uniform(0, 1) ? Qt::ShiftModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(form_.Controls().Panel1, &wheel);
    return QStringLiteral("wheel (%1, %2)").arg(delta.x()).arg(delta.y());
  }

  QString Resize() {
    const QSize outer(Uniform(0, 5000), Uniform(0, 2600));
    ResizeOuter(form_, outer);
    return QStringLiteral("resize to %1 x %2").arg(outer.width()).arg(outer.height());
  }

  QString ChooseResolution() {
    QRadioButton* buttons[] = {form_.Controls().RadioButton1, form_.Controls().RadioButton2,
                               form_.Controls().RadioButton3};
    QRadioButton* button = buttons[Uniform(0, 2)];
    QTest::mouseClick(button, Qt::LeftButton);
    return button->text();
  }

  QString PressCatalogButton() {
    QPushButton* buttons[] = {
        form_.Controls().Button1, form_.Controls().Button3, form_.Controls().Button4,
        form_.Controls().Button5, form_.Controls().Button6, form_.Controls().Button7,
        form_.Controls().Button8, form_.Controls().Button9, form_.Controls().Button10};
    QPushButton* button = buttons[Uniform(0, 8)];
    QTest::mouseClick(button, Qt::LeftButton);
    return button->text();
  }

  TForm1& form_;
  std::mt19937 random_;
};

// The invariants of the window; empty when they all hold, else what is wrong.
QString BrokenInvariant(const TForm1& form) {
  const QSize map(form.Map().MapWidth, form.Map().MapHeight);
  if (form.Controls().Image5->Overlay().Size() != map ||
      form.Controls().Image1->Picture().size() != map || form.Controls().Image1->size() != map ||
      form.Controls().Image5->size() != map) {
    return QStringLiteral("the map, its picture and the overlay differ in size");
  }
  for (const QScrollBar* bar : {form.Controls().ScrollBar1, form.Controls().ScrollBar2}) {
    if (bar->maximum() < 0 || bar->value() < 0 || bar->value() > bar->maximum()) {
      return QStringLiteral("a scroll bar at %1 of 0 to %2").arg(bar->value()).arg(bar->maximum());
    }
  }
  if (form.Controls().Image1->pos() != -View(form) ||
      form.Controls().Image5->pos() != -View(form)) {
    return QStringLiteral("the map or the overlay does not follow the view");
  }
  const auto ringOnItsPixel = [&](const kestrune::RingShape* ring, int x, int y) {
    if (x == kestrune::kHiddenRingColumnPx) {  // hidden by a clear: off the panel whatever the view
      return ring->x() + ring->width() <= 0;
    }
    return ring->pos() ==
           QPoint(x - kestrune::kRingHalfSizePx, y - kestrune::kRingHalfSizePx) - View(form);
  };
  if (!ringOnItsPixel(form.Controls().Shape1, form.Measurement().PointAX,
                      form.Measurement().PointAY) ||
      !ringOnItsPixel(form.Controls().Shape2, form.Measurement().PointBX,
                      form.Measurement().PointBY)) {
    return QStringLiteral("a ring is off its pixel");
  }
  if (form.Measurement().NextPoint != 1 && form.Measurement().NextPoint != 2) {
    return QStringLiteral("NextPoint is %1").arg(form.Measurement().NextPoint);
  }
  const QString distance = QString::fromStdString(kestrune::FormatDistance(
      kestrune::EllipsoidDistance(kestrune::kMoonEquatorialRadiusKm, kestrune::kMoonFlattening,
                                  form.Measurement().PointALon, form.Measurement().PointALat,
                                  form.Measurement().PointBLon, form.Measurement().PointBLat)));
  if (form.Controls().Label10->text() != QLatin1String("0.000 km") &&
      form.Controls().Label10->text() != distance) {
    return QStringLiteral("the distance reads %1, the stored points are %2 apart")
        .arg(form.Controls().Label10->text(), distance);
  }
  const QSize outer = OuterSize(form);
  if (kestrune::LimitWindowSize(outer, form.Map()) != outer ||
      form.Controls().Panel1->size() !=
          kestrune::LayoutForWindowSize(outer, form.Map()).panelSize) {
    return QStringLiteral("the window (%1 x %2) or its panel breaks the limits")
        .arg(outer.width())
        .arg(outer.height());
  }
  return {};
}

}  // namespace

class StressTest : public QObject {
  Q_OBJECT

 private slots:
  void manyRandomEvents() {
    const auto seed = static_cast<quint32>(FromEnvironment("KESTRUNE_STRESS_SEED", kDefaultSeed));
    const int events = FromEnvironment("KESTRUNE_STRESS_EVENTS", kDefaultEvents);
    const auto form = ShownWindow(QSize(1200, 800));
    StressRun run(*form, seed);
    for (int step = 1; step <= events; ++step) {
      const QString event = run.Step();
      if (step % 64 == 0) {
        QApplication::processEvents();  // let repaints and resizes happen now and then
      }
      const QString broken = BrokenInvariant(*form);
      if (!broken.isEmpty()) {
        QFAIL(qPrintable(
            QStringLiteral("seed %1, step %2 (%3): %4").arg(seed).arg(step).arg(event, broken)));
      }
    }
    qInfo("survived %d random events (seed %u)", events, seed);
  }
};

KESTRUNE_WINDOW_TEST_MAIN(StressTest)
#include "test_stress.moc"
