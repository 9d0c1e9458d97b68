// The "Moon from Earth" window in a main window wired as the program wires it: opened only once
// the map responds; a crater drawn where the orthographic projection puts it in all eight
// orientations and named by the tooltip there; the picture drawn again only when the instant,
// the place, the orientation or the size changes; the keys stepping the program's instant that
// the map's sunlight shows too; the label, the readout, the click that centres the main map, and
// the choices remembered.

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QToolTip>
#include <cmath>
#include <numbers>
#include <string_view>
#include <variant>

#include "astronomy/ObserverPlace.h"
#include "catalog/FeatureText.h"
#include "earthview/MoonFromEarthView.h"
#include "earthview/MoonFromEarthWindow.h"
#include "finding/FeatureFinding.h"
#include "geometry/AngleText.h"
#include "geometry/MapFrame.h"
#include "instant/ProgramInstant.h"
#include "observer/ObserverSettings.h"
#include "overlay/FeatureMarkers.h"
#include "planning/FeatureNightsWindow.h"
#include "planning/ObservingPlanning.h"
#include "resources/EmbeddedFeatureIndex.h"
#include "sunlight/Sunlight.h"
#include "support/MapFeaturesFixture.h"
#include "support/WindowTestMain.h"

using kestrune::EyepieceOrientation;
using kestrune::IndexedFeature;
using kestrune::Language;
using kestrune::MoonFromEarthWindow;
using kestrune_test::WindowWithFeatures;

namespace {

constexpr std::int64_t k2027January3At2000 = 1'799'006'400;  // 2027-01-03T20:00:00Z
constexpr double kDegPerRad = 180.0 / std::numbers::pi;

const IndexedFeature& FeatureNamed(std::string_view name) {
  for (const IndexedFeature& feature : kestrune::EmbeddedFeatureIndex()) {
    if (feature.iauName == name) {
      return feature;
    }
  }
  qFatal("no feature %s", name.data());
}

kestrune::ObserverPlace Warsaw() {
  return std::get<kestrune::GeodeticPlace>(kestrune::GeodeticPlace::Make(52.23, 21.01, 110.0));
}

MoonFromEarthWindow& OpenWindow(const WindowWithFeatures& form) {
  QTest::keyClick(form.form.get(), Qt::Key_E);
  MoonFromEarthWindow* window = form.features.FromEarth().Window();
  if (window == nullptr) {
    qFatal("the window did not open");
  }
  if (!QTest::qWaitForWindowExposed(window)) {
    qFatal("the window is not shown");
  }
  return *window;
}

// Where a place must be drawn, worked out from the sky's geometry rather than the projection's
// basis: the place's offset from the disk's centre as the sky shows it (north of the Moon's
// equator up, its east +90 on the right), mirrored if asked, then turned counter-clockwise so
// that the pole stands at the drawing angle of the axis's position angle P: s (P - u) + 180 h,
// with u the parallactic angle when the zenith is up.
QPointF ExpectedPixel(const MoonFromEarthWindow& window, double latitudeDeg, double longitudeDeg) {
  const kestrune::MoonView& view = window.View();
  const double b = view.libration.latitudeDeg / kDegPerRad;
  const double l = view.libration.longitudeDeg / kDegPerRad;
  const double lat = latitudeDeg / kDegPerRad;
  const double lon = longitudeDeg / kDegPerRad;
  // The standard orthographic projection about (b, l).
  const double east = std::cos(lat) * std::sin(lon - l);
  const double north =
      std::cos(b) * std::sin(lat) - std::sin(b) * std::cos(lat) * std::cos(lon - l);
  const EyepieceOrientation orientation = window.Orientation();
  const double s = orientation.mirrored ? -1.0 : 1.0;
  const double u = orientation.up == kestrune::DrawingUp::kZenith && view.local
                       ? view.local->parallacticAngleDeg
                       : 0.0;
  const double t =
      (s * (view.axisPositionAngleDeg - u) + (orientation.turnedHalfCircle ? 180.0 : 0.0)) /
      kDegPerRad;
  const double x0 = s * east;
  const double y0 = -north;
  const double x = x0 * std::cos(t) + y0 * std::sin(t);
  const double y = -x0 * std::sin(t) + y0 * std::cos(t);
  const kestrune::MoonDiskControl& disk = window.Disk();
  const QPoint origin = disk.PictureOrigin();
  return {origin.x() + disk.PictureSidePx() / 2.0 + x * disk.RadiusPx(),
          origin.y() + disk.PictureSidePx() / 2.0 + y * disk.RadiusPx()};
}

QPoint PixelUnder(QPointF point) {
  return QPoint(static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y())));
}

QString TooltipAt(QWidget& widget, QPoint point) {
  QToolTip::hideText();
  QHelpEvent help(QEvent::ToolTip, point, widget.mapToGlobal(point));
  QApplication::sendEvent(&widget, &help);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The pointer's motion to a point of the widget, as the window system sends it.
void MoveTo(QWidget& widget, QPoint point) {
  QMouseEvent move(QEvent::MouseMove, QPointF(point), widget.mapToGlobal(QPointF(point)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &move);
}

void SetChoice(QAction* action, bool checked) {
  if (action->isChecked() != checked) {
    action->trigger();
  }
}

}  // namespace

class MoonFromEarthViewTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qputenv("TZ", "UTC"); }
  void init() { QSettings().clear(); }
  void cleanup() { QToolTip::hideText(); }

  // Nothing is built until the map responds and E is pressed; then the window opens with its
  // title, and closing it frees it.
  void opensOnlyOnceTheMapResponds() {
    const WindowWithFeatures form(QSize(730, 560), false);
    QTest::keyClick(form.form.get(), Qt::Key_E);
    QVERIFY(form.features.FromEarth().Window() == nullptr);
    form->EnableControls();
    MoonFromEarthWindow& window = OpenWindow(form);
    QCOMPARE(window.windowTitle(), QString("Moon from Earth — Kestrune"));
    const QPointer<MoonFromEarthWindow> open(&window);
    window.close();
    QTRY_VERIFY(open.isNull());
    QVERIFY(form.features.FromEarth().Window() == nullptr);
  }

  void craterWhereTheProjectionPutsIt_data() {
    QTest::addColumn<bool>("zenithUp");
    QTest::addColumn<bool>("turned");
    QTest::addColumn<bool>("mirrored");
    for (int choice = 0; choice < 8; ++choice) {
      const bool zenith = choice & 1;
      const bool turned = choice & 2;
      const bool mirrored = choice & 4;
      QTest::addRow("%s%s%s", zenith ? "zenith up" : "north up", turned ? ", turned" : "",
                    mirrored ? ", mirrored" : "")
          << zenith << turned << mirrored;
    }
  }
  // Copernicus and Tycho are drawn within 0.5 % of the radius of where the sky's geometry puts
  // them, and the tooltip there names them, seen from Warsaw.
  void craterWhereTheProjectionPutsIt() {
    QFETCH(bool, zenithUp);
    QFETCH(bool, turned);
    QFETCH(bool, mirrored);
    const WindowWithFeatures form;
    form.features.Observer().SetPlace(Warsaw());
    form.features.Instant().Fix(k2027January3At2000);
    MoonFromEarthWindow& window = OpenWindow(form);
    SetChoice(zenithUp ? window.Actions().zenithUp : window.Actions().celestialNorthUp, true);
    SetChoice(window.Actions().turned, turned);
    SetChoice(window.Actions().mirrored, mirrored);
    QCOMPARE(window.Orientation().turnedHalfCircle, turned);
    kestrune::MoonDiskControl& disk = window.Disk();
    for (const char* name : {"Copernicus", "Tycho"}) {
      const IndexedFeature& crater = FeatureNamed(name);
      const QPointF expected = ExpectedPixel(window, crater.latitudeDeg, crater.longitudeDeg);
      const QPoint pixel = PixelUnder(expected);
      const std::optional<kestrune::SelenographicPlace> place = disk.PlaceAt(pixel);
      QVERIFY(place.has_value());
      const std::optional<kestrune::DiskPoint> drawn =
          disk.Disk().ToDisk({crater.latitudeDeg, crater.longitudeDeg});
      QVERIFY(drawn.has_value());
      const QPointF drawnPixel = disk.PixelOf(*drawn);
      const double offByRadius =
          std::hypot(drawnPixel.x() - expected.x(), drawnPixel.y() - expected.y()) /
          disk.RadiusPx();
      QVERIFY2(offByRadius < 0.005, qPrintable(QString::number(offByRadius)));
      QCOMPARE(TooltipAt(disk, pixel),
               QString::fromStdString(kestrune::FeatureDescription(crater, Language::English)));
    }
  }

  // The Moon's picture is drawn again for a new instant, place, orientation or size, and not
  // for a repaint, a pointer's motion or the grid.
  void drawnAgainOnlyOnChange() {
    const WindowWithFeatures form;
    form.features.Instant().Fix(k2027January3At2000);
    MoonFromEarthWindow& window = OpenWindow(form);
    kestrune::MoonDiskControl& disk = window.Disk();
    int draws = disk.DrawCount();
    window.update();
    MoveTo(disk, QPoint(disk.width() / 2, disk.height() / 2));
    window.Actions().grid->trigger();
    QTest::qWait(100);
    QCOMPARE(disk.DrawCount(), draws);

    QTest::keyClick(&window, Qt::Key_Right);
    QCOMPARE(form.features.Instant().UnixSecondsUtc(), k2027January3At2000 + 3600);
    QCOMPARE(disk.DrawCount(), ++draws);
    QTest::keyClick(&window, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(form.features.Instant().UnixSecondsUtc(), k2027January3At2000 + 3600 - 86400);
    QCOMPARE(disk.DrawCount(), ++draws);
    QTest::keyClick(&window, Qt::Key_T);
    QVERIFY(window.Actions().turned->isChecked());
    QCOMPARE(disk.DrawCount(), ++draws);
    form.features.Observer().SetPlace(Warsaw());
    QCOMPARE(disk.DrawCount(), ++draws);
    window.resize(window.width() + 40, window.height() + 40);
    QTRY_COMPARE(disk.DrawCount(), draws + 1);
  }

  // The view's steps move the map's sunlight, and the sunlight's choices move the view; while
  // both follow the clock one wake-up a minute serves them.
  void sunlightShowsTheSameInstant() {
    const WindowWithFeatures form;
    kestrune::Sunlight& sunlight = form.features.SunlightOnMap();
    form.features.LightMapAt(k2027January3At2000);
    MoonFromEarthWindow& window = OpenWindow(form);
    QVERIFY2(window.Caption().text().startsWith("2027-01-03 20:00 UTC"),
             qPrintable(window.Caption().text()));
    QTest::keyClick(&window, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(sunlight.State().unixSecondsUtc, k2027January3At2000 + 86400);
    QVERIFY(window.Caption().text().startsWith("2027-01-04 20:00 UTC"));

    sunlight.Actions().now->trigger();
    QVERIFY(form.features.Instant().FollowsClock());
    QCOMPARE(sunlight.State().mode, kestrune::SunlightState::Mode::Now);
    QVERIFY(form.features.Instant().Clock().isActive());
    QVERIFY(!sunlight.Clock().isActive());

    QTest::keyClick(&window, Qt::Key_Left);
    QCOMPARE(sunlight.State().mode, kestrune::SunlightState::Mode::AtInstant);
    QCOMPARE(sunlight.State().unixSecondsUtc, form.features.Instant().UnixSecondsUtc());
    QVERIFY(!form.features.Instant().Clock().isActive());
  }

  // The label: the Earth's centre has no altitude; a place on the surface has one; Polish when
  // the interface is; screen readers read the same text.
  void label() {
    const WindowWithFeatures form;
    form.features.Instant().Fix(k2027January3At2000);
    MoonFromEarthWindow& window = OpenWindow(form);
    QLabel& caption = window.Caption();
    // Full stops and a true minus whatever the locale, the figures of the view shown.
    const QRegularExpression captionForm(QStringLiteral(
        "^2027-01-03 20:00 UTC · libration longitude ([+−]\\d+\\.\\d\\d)°, latitude "
        "([+−]\\d+\\.\\d\\d)° · axis (\\d+\\.\\d\\d)° · illuminated (\\d+) % · colongitude "
        "(\\d+\\.\\d\\d)°$"));
    const QRegularExpressionMatch match = captionForm.match(caption.text());
    QVERIFY2(match.hasMatch(), qPrintable(caption.text()));
    const auto figure = [&match](int field) {
      return match.captured(field).replace(QStringLiteral("−"), QStringLiteral("-")).toDouble();
    };
    const kestrune::MoonView& view = window.View();
    QVERIFY(std::abs(figure(1) - view.libration.longitudeDeg) <= 0.005);
    QVERIFY(std::abs(figure(2) - view.libration.latitudeDeg) <= 0.005);
    QVERIFY(std::abs(figure(3) - view.axisPositionAngleDeg) <= 0.005);
    QVERIFY(std::abs(figure(4) - 100.0 * view.illuminatedFraction) <= 0.5);
    QVERIFY(std::abs(figure(5) - view.sun.ColongitudeDeg()) <= 0.005);
    form.features.Observer().SetPlace(Warsaw());
    QVERIFY(caption.text().contains("altitude −"));
    QVERIFY(caption.text().contains("(below the horizon)"));
    QCOMPARE(caption.accessibleName(), caption.text());
    form->ApplyLanguage(Language::Polish);
    QCOMPARE(window.windowTitle(), QString("Księżyc z Ziemi — Kestrune"));
    QVERIFY(caption.text().contains("libracja"));
    QVERIFY(caption.text().contains("(pod horyzontem)"));
  }

  // The pointer's place under the disk, or "Off the Moon"; a click on a crater centres the main
  // map on it and marks it as the search does.
  void readoutAndClick() {
    const WindowWithFeatures form;
    form.features.Instant().Fix(k2027January3At2000);
    MoonFromEarthWindow& window = OpenWindow(form);
    kestrune::MoonDiskControl& disk = window.Disk();
    MoveTo(disk, QPoint(disk.width() / 2, disk.height() / 2));
    QVERIFY(window.Readout().text() != QString("Off the Moon"));
    MoveTo(disk, QPoint(1, 1));
    QCOMPARE(window.Readout().text(), QString("Off the Moon"));
    const IndexedFeature& copernicus = FeatureNamed("Copernicus");
    const QPoint pixel =
        PixelUnder(ExpectedPixel(window, copernicus.latitudeDeg, copernicus.longitudeDeg));
    MoveTo(disk, pixel);
    const std::optional<kestrune::SelenographicPlace> place = disk.PlaceAt(pixel);
    QVERIFY(place.has_value());
    QTRY_COMPARE(
        window.Readout().text(),
        QString::fromStdString(
            kestrune::FormatDecimalAngle(place->latitudeDeg, kestrune::AngleKind::Latitude) + "  " +
            kestrune::FormatDecimalAngle(place->longitudeDeg, kestrune::AngleKind::Longitude)));
    QTest::mouseClick(&disk, Qt::LeftButton, Qt::NoModifier, pixel);
    const QPoint mapPixel(form->Map().LongitudeToMapX(copernicus.longitudeDeg),
                          form->Map().LatitudeToMapY(copernicus.latitudeDeg));
    QCOMPARE(form->Controls().Image5->Overlay().ColourAt(mapPixel.x(), mapPixel.y()),
             kestrune::kFoundColour);
    const QSize panel = form->Controls().Panel1->size();
    QCOMPARE(
        kestrune_test::View(*form),
        QPoint(std::clamp(mapPixel.x() - panel.width() / 2, 0, kestrune_test::Maxima(*form).x()),
               std::clamp(mapPixel.y() - panel.height() / 2, 0, kestrune_test::Maxima(*form).y())));
  }

  // The picked point, A and B and the search's mark show on the disk at their places, drawn in
  // their colours, and go when the overlay is cleared.
  void marksOfTheMap() {
    const WindowWithFeatures form;
    form.features.Instant().Fix(k2027January3At2000);
    MoonFromEarthWindow& window = OpenWindow(form);
    kestrune::MoonDiskControl& disk = window.Disk();
    const kestrune::MapFrame& map = form->Map();
    // Map pixels in the start view, near the disk's centre.
    const QPoint picked(2100, 950);
    const QPoint pointA(2000, 1000);
    kestrune_test::PickAt(*form, picked);
    kestrune_test::DoubleClickAt(*form, pointA);
    const IndexedFeature& tycho = FeatureNamed("Tycho");
    form.features.Finding().CentreAndMark(tycho);
    const kestrune::DiskMarks& marks = disk.Marks();
    QVERIFY(marks.picked && marks.pointA && !marks.pointB && marks.found);
    QCOMPARE(marks.picked->latitudeDeg, map.MapYToLatitude(picked.y()));
    QCOMPARE(marks.picked->longitudeDeg, map.MapXToLongitude(picked.x()));
    QCOMPARE(marks.pointA->latitudeDeg, map.MapYToLatitude(pointA.y()));
    QCOMPARE(marks.pointA->longitudeDeg, map.MapXToLongitude(pointA.x()));
    QCOMPARE(marks.found->latitudeDeg, tycho.latitudeDeg);

    // The picked point's cross: yellow beside its centre, where the Moon is grey.
    const QImage shown = disk.grab().toImage();
    const QPointF cross =
        ExpectedPixel(window, marks.picked->latitudeDeg, marks.picked->longitudeDeg);
    const QColor arm = shown.pixelColor(PixelUnder(cross + QPointF(4.0, 0.0)));
    QVERIFY2(arm.red() > 200 && arm.green() > 200 && arm.blue() < 100, qPrintable(arm.name()));

    form->Controls().Button2->click();
    QVERIFY(!disk.Marks().picked && !disk.Marks().pointA && !disk.Marks().found);
  }

  // "When to observe the marked feature…" waits for a mark, then opens the planning window for
  // the feature marked last.
  void whenToObserveTheMarkedFeature() {
    const WindowWithFeatures form;
    MoonFromEarthWindow& window = OpenWindow(form);
    QAction* entry = window.Actions().featureNights;
    QVERIFY(!entry->isEnabled());
    form.features.Finding().CentreAndMark(FeatureNamed("Plato"));
    QVERIFY(entry->isEnabled());
    entry->trigger();
    const kestrune::FeatureNightsWindow* nights = form.features.Planning().NightsWindow();
    QVERIFY(nights != nullptr && nights->isVisible());
    QVERIFY(nights->windowTitle().contains(QStringLiteral("Plato")));
    form->Controls().Button2->click();
    QVERIFY(!entry->isEnabled());
  }

  // The orientation and the drawings are there again when the window opens again; a damaged
  // value is taken as the default.
  void choicesRemembered() {
    {
      const WindowWithFeatures form;
      MoonFromEarthWindow& window = OpenWindow(form);
      QTest::keyClick(&window, Qt::Key_Z);
      QTest::keyClick(&window, Qt::Key_M);
      QTest::keyClick(&window, Qt::Key_G);
      window.close();
    }
    QSettings().setValue("fromEarth/turned", "garbage");
    const WindowWithFeatures form;
    MoonFromEarthWindow& window = OpenWindow(form);
    QVERIFY(window.Actions().zenithUp->isChecked());
    QVERIFY(window.Actions().mirrored->isChecked());
    QVERIFY(window.Actions().grid->isChecked());
    QVERIFY(!window.Actions().turned->isChecked());
    QVERIFY(!window.Actions().names->isChecked());
  }
};

KESTRUNE_WINDOW_TEST_MAIN(MoonFromEarthViewTest)
#include "test_moon_from_earth_view.moc"
