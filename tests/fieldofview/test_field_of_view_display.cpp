// The field of the instrument in use over the Moon-from-Earth disk: its size against an
// independent Moon (libnova's distance → semidiameter) and the optics' formulas, and its centre
// where an independent projection puts the marked feature, for instruments × instants × the eight
// orientations; drawn in the disk's picture; described under the disk; following a held pointer;
// back at the disk's centre when the marks are cleared; and outlined on the map where it covers
// the Moon.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <cmath>

#include "astronomy/IndependentMoon.h"
#include "astronomy/TimeScales.h"
#include "fieldofview/FieldOfViewDisplay.h"
#include "fieldofview/FieldOutlineLayer.h"
#include "instant/ProgramInstant.h"
#include "instruments/Instruments.h"
#include "moonfromearth/MoonFromEarthView.h"
#include "moonfromearth/MoonFromEarthWindow.h"
#include "observer/ObserverPlaceChoice.h"
#include "observer/ObserverSettings.h"
#include "support/FromEarthWindow.h"
#include "support/IndexedFeatures.h"
#include "support/ProjectedPixel.h"
#include "support/StandInMapView.h"
#include "support/WindowTestMain.h"

using kestrune::InstrumentSet;
using kestrune::MoonFromEarthWindow;
using kestrune_test::ExpectedPixel;
using kestrune_test::FeatureNamed;
using kestrune_test::SkyDirectionOnDrawing;
using kestrune_test::StandInMapView;

namespace {

constexpr double kRadPerDeg = std::numbers::pi / 180.0;
const independent::Place kWarsawPlace{52.23, 21.01, 110.0, false};

kestrune::ObserverPlace Warsaw() {
  return std::get<kestrune::GeodeticPlace>(kestrune::GeodeticPlace::Make(52.23, 21.01, 110.0));
}

// The field over a stand-in view, as the program wires it.
struct FieldOverMap {
  StandInMapView view;
  kestrune::ProgramInstant instant{&view};
  kestrune::ObserverSettings observer{&view};
  kestrune::ObserverPlaceChoice placeChoice{observer, &view};
  kestrune::MoonFromEarthView fromEarth{view, instant, observer, placeChoice};
  kestrune::Instruments instruments{&view};
  kestrune::FieldOfViewDisplay display{view, instruments};

  FieldOverMap() {
    QObject::connect(&fromEarth, &kestrune::MoonFromEarthView::WindowOpened, &display,
                     &kestrune::FieldOfViewDisplay::ShowIn);
    observer.UseForThisRun(Warsaw());
  }
  MoonFromEarthWindow& Open() const {
    return kestrune_test::OpenFromEarth(view.Window(), fromEarth);
  }
};

void SetChoice(QAction* action, bool checked) {
  if (action->isChecked() != checked) {
    action->trigger();
  }
}

// The instruments with one telescope and what is at its focus.
InstrumentSet WithInUse(double telescopeMm, double factor, kestrune::Receiver receiver,
                        double eyepieceMm, double apparentFieldDeg, double angleDeg) {
  InstrumentSet set = kestrune::DefaultInstrumentSet();
  set.telescopes = {{"T", telescopeMm, 160.0}};
  set.telescopeInUse = 0;
  set.eyepieces = {{"E", eyepieceMm, apparentFieldDeg}};
  set.eyepieceInUse = 0;
  set.cameras = {{"C", 23.5, 15.6}};
  set.cameraInUse = 0;
  set.receiver = receiver;
  set.factor = factor;
  set.cameraAngleDeg = angleDeg;
  return set;
}

// The pointer moved over a point of the disk with the buttons held, as the window system tells it.
void MoveWithButtons(QWidget& widget, QPoint point, Qt::MouseButtons buttons) {
  QMouseEvent event(QEvent::MouseMove, QPointF(point), widget.mapToGlobal(QPointF(point)),
                    Qt::NoButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

QPoint PixelUnder(QPointF point) {
  return QPoint(static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y())));
}

// The kilometres that the line under the disk gives, "… · 2 900 km across at …".
double KilometresOnLine(const QString& line) {
  const QRegularExpression kilometres(QString::fromUtf8("· ([0-9\u00a0]+) km"));
  return kilometres.match(line).captured(1).remove(QChar(0x00a0)).toDouble();
}

}  // namespace

Q_DECLARE_METATYPE(InstrumentSet)

class FieldOfViewDisplayTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QSettings().clear(); }

  void fieldSizeAndPlace_data() {
    QTest::addColumn<InstrumentSet>("instruments");
    QTest::addColumn<qint64>("instant");
    QTest::addColumn<QString>("feature");
    // The camera's half sides on the sky, degrees (0 for an eyepiece), from the formula.
    QTest::addColumn<double>("halfWidthDeg");
    QTest::addColumn<double>("halfHeightDeg");
    QTest::addColumn<double>("trueFieldDeg");
    using kestrune::Receiver;
    const struct {
      const char* name;
      InstrumentSet set;
      double trueFieldDeg;  // 0 for a camera
    } instruments[] = {
        {"1200/10 mm 52°", WithInUse(1200.0, 1.0, Receiver::kEyepiece, 10.0, 52.0, 0.0),
         52.0 / 120.0},
        {"600/25 mm 68° with 2x", WithInUse(600.0, 2.0, Receiver::kEyepiece, 25.0, 68.0, 0.0),
         68.0 / 48.0},
        {"2000/5 mm 100°", WithInUse(2000.0, 1.0, Receiver::kEyepiece, 5.0, 100.0, 0.0),
         100.0 / 400.0},
        {"camera 23.5x15.6 at 2400 mm, 35°",
         WithInUse(1200.0, 2.0, Receiver::kCamera, 10.0, 52.0, 35.0), 0.0},
    };
    const struct {
      const char* name;
      qint64 unixSeconds;
      const char* feature;
    } instants[] = {
        {"2027-01-03 20:00 (perigee side)", 1'799'006'400, "Copernicus"},
        {"2027-03-15 20:00", 1'805'140'800, "Plato"},
        {"2026-09-20 02:00", 1'789'869'600, "Tycho"},
    };
    for (const auto& instrument : instruments) {
      for (const auto& instant : instants) {
        const bool camera = instrument.trueFieldDeg == 0.0;
        const double halfWidthDeg = camera ? std::atan(23.5 / 2.0 / 2400.0) / kRadPerDeg : 0.0;
        const double halfHeightDeg = camera ? std::atan(15.6 / 2.0 / 2400.0) / kRadPerDeg : 0.0;
        QTest::addRow("%s, %s", instrument.name, instant.name)
            << instrument.set << instant.unixSeconds << QString(instant.feature) << halfWidthDeg
            << halfHeightDeg << instrument.trueFieldDeg;
      }
    }
  }
  void fieldSizeAndPlace() {
    QFETCH(InstrumentSet, instruments);
    QFETCH(qint64, instant);
    QFETCH(QString, feature);
    QFETCH(double, halfWidthDeg);
    QFETCH(double, halfHeightDeg);
    QFETCH(double, trueFieldDeg);
    FieldOverMap over;
    QVERIFY(!over.instruments.Replace(instruments));
    QVERIFY(over.instant.Fix(instant));
    MoonFromEarthWindow& window = over.Open();
    const kestrune::IndexedFeature& marked = FeatureNamed(feature.toStdString());
    over.display.CentreOn(marked);
    const independent::MoonSeenFromPlace moon = independent::SeenFrom(
        kWarsawPlace, kestrune::JulianDayUtc(instant), kestrune::JulianDayTt(instant));
    const double semidiameterDeg = std::asin(1737.4 / moon.distanceKm) / kRadPerDeg;
    const kestrune::MoonDiskControl& disk = window.Disk();
    const kestrune::FromEarthActions& actions = window.Actions();
    for (int combination = 0; combination < 8; ++combination) {
      SetChoice(combination & 1 ? actions.zenithUp : actions.celestialNorthUp, true);
      SetChoice(actions.turned, combination & 2);
      SetChoice(actions.mirrored, combination & 4);
      const auto& field = over.display.Field();
      QVERIFY(field);
      const QPointF centre = disk.PixelOf(field->centre);
      const QPointF expected = ExpectedPixel(window, marked.latitudeDeg, marked.longitudeDeg);
      QVERIFY2(
          std::hypot(centre.x() - expected.x(), centre.y() - expected.y()) <= 1.0,
          qPrintable(QString("orientation %1: centre off by %2 px")
                         .arg(combination)
                         .arg(std::hypot(centre.x() - expected.x(), centre.y() - expected.y()))));
      const double expectedWidthPx = (trueFieldDeg > 0.0 ? trueFieldDeg / 2.0 : halfWidthDeg) /
                                     semidiameterDeg * disk.RadiusPx();
      const double expectedHeightPx = (trueFieldDeg > 0.0 ? trueFieldDeg / 2.0 : halfHeightDeg) /
                                      semidiameterDeg * disk.RadiusPx();
      QVERIFY2(std::abs(field->halfWidth * disk.RadiusPx() / expectedWidthPx - 1.0) < 0.01,
               qPrintable(QString::number(field->halfWidth * disk.RadiusPx() / expectedWidthPx)));
      QVERIFY(std::abs(field->halfHeight * disk.RadiusPx() / expectedHeightPx - 1.0) < 0.01);
      QCOMPARE(field->circle, trueFieldDeg > 0.0);
      if (!field->circle) {
        // The frame's up stands where the sky's position angle of the camera points.
        const QPointF up = SkyDirectionOnDrawing(window, instruments.cameraAngleDeg);
        const double angleRad = field->upAngleDeg * kRadPerDeg;
        QVERIFY(std::hypot(-std::sin(angleRad) - up.x(), -std::cos(angleRad) - up.y()) < 1e-6);
      }
    }
  }

  // The circle is in the disk's picture where the field says, in the field's colour.
  void drawnOverTheDisk() {
    FieldOverMap over;
    QVERIFY(!over.instruments.Replace(
        WithInUse(2000.0, 1.0, kestrune::Receiver::kEyepiece, 5.0, 100.0, 0.0)));
    QVERIFY(over.instant.Fix(1'799'006'400));
    MoonFromEarthWindow& window = over.Open();
    over.display.CentreOn(FeatureNamed("Copernicus"));
    kestrune::MoonDiskControl& disk = window.Disk();
    const QImage shown = disk.grab().toImage();
    const QPointF centre = disk.PixelOf(over.display.Field()->centre);
    const double radiusPx = over.display.Field()->halfWidth * disk.RadiusPx();
    const double scale = shown.devicePixelRatio();
    for (const double angle : {0.0, 90.0, 200.0, 300.0}) {
      const QPointF onCircle =
          centre + radiusPx * QPointF(std::cos(angle * kRadPerDeg), std::sin(angle * kRadPerDeg));
      const QColor colour = shown.pixelColor(PixelUnder(onCircle * scale));
      QVERIFY2(colour.blue() - colour.red() > 100,
               qPrintable(QString("at %1°: %2").arg(angle).arg(colour.name())));
    }
    // Halfway to the centre the Moon shows, not the field's colour.
    const QColor inside = shown.pixelColor(PixelUnder((centre + QPointF(radiusPx / 2, 0)) * scale));
    QVERIFY(inside.blue() - inside.red() < 40);
  }

  // The line under the disk: the optics and the kilometres the field spans at the feature, against
  // the independent Moon's distance less the feature's depth towards the observer; in the
  // interface's language.
  void lineUnderTheDisk() {
    FieldOverMap over;
    QVERIFY(!over.instruments.Replace(
        WithInUse(1200.0, 1.0, kestrune::Receiver::kEyepiece, 10.0, 52.0, 0.0)));
    const qint64 instant = 1'799'006'400;
    QVERIFY(over.instant.Fix(instant));
    MoonFromEarthWindow& window = over.Open();
    over.display.CentreOn(FeatureNamed("Copernicus"));
    const QString line = over.display.Line()->text();
    QVERIFY2(line.startsWith(QString::fromUtf8("×120 · field 26.0′ · exit pupil 1.3 mm · ")),
             qPrintable(line));
    QVERIFY2(line.endsWith(QStringLiteral(" km across at Copernicus")), qPrintable(line));
    const independent::MoonSeenFromPlace moon = independent::SeenFrom(
        kWarsawPlace, kestrune::JulianDayUtc(instant), kestrune::JulianDayTt(instant));
    const kestrune::IndexedFeature& copernicus = FeatureNamed("Copernicus");
    // The cosine of Copernicus's angle from the disk's centre, from the libration.
    const double b = moon.libration.latitudeDeg * kRadPerDeg;
    const double l = moon.libration.longitudeDeg * kRadPerDeg;
    const double lat = copernicus.latitudeDeg * kRadPerDeg;
    const double lon = copernicus.longitudeDeg * kRadPerDeg;
    const double cosine =
        std::sin(b) * std::sin(lat) + std::cos(b) * std::cos(lat) * std::cos(lon - l);
    const double expectedKm =
        2.0 * (moon.distanceKm - 1737.4 * cosine) * std::tan(13.0 / 60.0 * kRadPerDeg);
    QVERIFY2(std::abs(KilometresOnLine(line) / expectedKm - 1.0) < 0.02,
             qPrintable(QString("%1 against %2").arg(line).arg(expectedKm)));
    over.view.SetLanguage(kestrune::Language::Polish);
    QVERIFY2(over.display.Line()->text().startsWith(QString::fromUtf8("×120 · pole 26.0′")),
             qPrintable(over.display.Line()->text()));
    QVERIFY(
        over.display.Line()->text().endsWith(QString::fromUtf8(" km w poprzek przy Copernicus")));
    Q_UNUSED(window);
  }

  // Held down, the left button drags the field; let go, it stays; a clear of the marks takes the
  // marked feature's field back to the disk's centre; without a window nothing is shown.
  void followsTheHeldPointer() {
    FieldOverMap over;
    QVERIFY(over.instant.Fix(1'799'006'400));
    MoonFromEarthWindow& window = over.Open();
    kestrune::MoonDiskControl& disk = window.Disk();
    const QPointF centreOfDisk = disk.PixelOf({0.0, 0.0});
    QVERIFY(std::hypot(disk.PixelOf(over.display.Field()->centre).x() - centreOfDisk.x(),
                       disk.PixelOf(over.display.Field()->centre).y() - centreOfDisk.y()) < 1e-6);
    QVERIFY(over.display.Line()->text().endsWith(QStringLiteral("at the disk's centre")));
    over.display.CentreOn(FeatureNamed("Tycho"));
    const QPoint elsewhere = PixelUnder(disk.PixelOf({0.3, -0.2}));
    MoveWithButtons(disk, elsewhere, Qt::NoButton);
    QVERIFY(over.display.Line()->text().endsWith(QStringLiteral("at Tycho")));
    MoveWithButtons(disk, elsewhere, Qt::LeftButton);
    const QPointF dragged = disk.PixelOf(over.display.Field()->centre);
    QVERIFY(std::hypot(dragged.x() - (elsewhere.x() + 0.5), dragged.y() - (elsewhere.y() + 0.5)) <
            1e-6);
    QVERIFY(!over.display.Line()->text().endsWith(QStringLiteral("at Tycho")));
    // The clear takes away the marks, not the place where the field was let go.
    over.view.ShowMap(kestrune::kMap1000x500);
    QVERIFY(std::hypot(disk.PixelOf(over.display.Field()->centre).x() - dragged.x(),
                       disk.PixelOf(over.display.Field()->centre).y() - dragged.y()) < 1e-6);
    over.display.CentreOn(FeatureNamed("Tycho"));
    over.view.ShowMap(kestrune::kMap1000x500);
    QVERIFY(over.display.Line()->text().endsWith(QStringLiteral("at the disk's centre")));
    window.close();
    QTRY_VERIFY(over.fromEarth.Window() == nullptr);
    QVERIFY(!over.display.Field());
    QVERIFY(!over.display.Outline().isVisible());
  }

  // On the map the outline runs through the places the field's edge covers; the part of the field
  // beyond the limb is left out, so a field across it is not closed.
  void outlinedOnTheMap_data() {
    QTest::addColumn<QString>("feature");
    QTest::addColumn<bool>("closed");
    QTest::newRow("Copernicus, within the disk") << "Copernicus" << true;
    QTest::newRow("Mare Humboldtianum, across the limb") << "Mare Humboldtianum" << false;
  }
  void outlinedOnTheMap() {
    QFETCH(QString, feature);
    QFETCH(bool, closed);
    FieldOverMap over;
    QVERIFY(!over.instruments.Replace(
        WithInUse(2000.0, 1.0, kestrune::Receiver::kEyepiece, 5.0, 100.0, 0.0)));
    QVERIFY(over.instant.Fix(1'799'006'400));
    MoonFromEarthWindow& window = over.Open();
    over.display.CentreOn(FeatureNamed(feature.toStdString()));
    const kestrune::FieldOnDisk& field = *over.display.Field();
    const auto& runs = over.display.Outline().Runs();
    QCOMPARE(runs.size(), std::size_t{1});
    QVERIFY(over.display.Outline().isVisibleTo(&over.view.Panel()));
    const auto& run = runs.front();
    const bool ends = run.front().latitudeDeg == run.back().latitudeDeg &&
                      run.front().longitudeDeg == run.back().longitudeDeg;
    QCOMPARE(ends, closed);
    for (const kestrune::SelenographicPlace& place : run) {
      // Each place is where the disk shows the field's edge.
      const QPointF at = ExpectedPixel(window, place.latitudeDeg, place.longitudeDeg);
      const QPointF centre = window.Disk().PixelOf(field.centre);
      QVERIFY(std::abs(std::hypot(at.x() - centre.x(), at.y() - centre.y()) -
                       field.halfWidth * window.Disk().RadiusPx()) < 0.01);
    }
  }
};

KESTRUNE_WINDOW_TEST_MAIN(FieldOfViewDisplayTest)
#include "test_field_of_view_display.moc"
