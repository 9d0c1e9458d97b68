// A point of the Moon's surface in the observer's sky, and the point a direction of the sky meets:
// the sub-observer point at the Moon's centre, the Moon's north pole offset from the centre as an
// independent Moon (libnova's ELP 2000-82B, Meeus's physical ephemeris) puts it, the way there and
// back for places over the near side, directions beside the Moon, and the far side.

#include <QTest>
#include <cmath>
#include <cstdint>

#include "astronomy/IndependentMoon.h"
#include "astronomy/LunarPointInTheSky.h"
#include "astronomy/TimeScales.h"
#include "geometry/MoonRadius.h"

using kestrune::EquatorialPlace;
using kestrune::MoonView;
using kestrune::SelenographicPlace;

namespace {

constexpr double kArcsecondDeg = 1.0 / 3600.0;
constexpr double kRadPerDeg = independent::kRadPerDeg;

kestrune::ObserverPlace PlaceAt(double latitudeDeg, double longitudeDeg) {
  return std::get<kestrune::GeodeticPlace>(
      kestrune::GeodeticPlace::Make(latitudeDeg, longitudeDeg, 100.0));
}

// The separation and position angle (from north through east) of `to` seen from `from`, degrees.
struct Offset {
  double separationDeg;
  double positionAngleDeg;
};
Offset OffsetBetween(const EquatorialPlace& from, const EquatorialPlace& to) {
  const double a0 = from.rightAscensionDeg * kRadPerDeg;
  const double d0 = from.declinationDeg * kRadPerDeg;
  const double a = to.rightAscensionDeg * kRadPerDeg;
  const double d = to.declinationDeg * kRadPerDeg;
  const double x = std::cos(d) * std::sin(a - a0);
  const double y = std::cos(d0) * std::sin(d) - std::sin(d0) * std::cos(d) * std::cos(a - a0);
  const double z = std::sin(d0) * std::sin(d) + std::cos(d0) * std::cos(d) * std::cos(a - a0);
  double angle = std::atan2(x, y) / kRadPerDeg;
  if (angle < 0.0) {
    angle += 360.0;
  }
  return {std::atan2(std::hypot(x, y), z) / kRadPerDeg, angle};
}

double AngleDifferenceDeg(double a, double b) {
  return std::remainder(a - b, 360.0);
}

}  // namespace

class LunarPointInTheSkyTest : public QObject {
  Q_OBJECT

 private slots:
  void views_data() {
    QTest::addColumn<qint64>("instant");
    QTest::addColumn<double>("latitudeDeg");
    QTest::addColumn<double>("longitudeDeg");
    QTest::newRow("Warsaw, 2027-01-03 20:00") << qint64{1'799'006'400} << 52.23 << 21.01;
    QTest::newRow("Cape Town, 2027-03-15 20:00") << qint64{1'805'140'800} << -33.92 << 18.42;
    QTest::newRow("Mauna Kea, 2026-09-20 02:00") << qint64{1'789'869'600} << 19.82 << -155.47;
    QTest::newRow("Tromsø, 2031-06-01 12:00") << qint64{1'937'822'400} << 69.65 << 18.96;
  }

  // The sub-observer point lies on the line of sight to the centre, nearer by the radius; the
  // Moon's pole lies at the axis's position angle (the south one opposite), cos b of the radius
  // across the line of sight and |sin b| of it towards the observer, as an independent Moon has
  // them.
  void pointsAgainstAnIndependentMoon_data() { views_data(); }
  void pointsAgainstAnIndependentMoon() {
    QFETCH(qint64, instant);
    QFETCH(double, latitudeDeg);
    QFETCH(double, longitudeDeg);
    const MoonView view = kestrune::ObserveMoon(instant, PlaceAt(latitudeDeg, longitudeDeg));
    const std::optional<EquatorialPlace> centre = kestrune::LunarPointInTheSky(
        view, {view.libration.latitudeDeg, view.libration.longitudeDeg});
    QVERIFY(centre);
    QVERIFY(OffsetBetween(view.moon, *centre).separationDeg < 1e-9);
    QVERIFY(std::abs(centre->distanceKm - (view.moon.distanceKm - kestrune::kMoonMeanRadiusKm)) <
            1e-6);

    const independent::MoonSeenFromPlace reference =
        independent::SeenFrom({latitudeDeg, longitudeDeg, 100.0, false},
                              kestrune::JulianDayUtc(instant), kestrune::JulianDayTt(instant));
    // The pole tipped towards the observer: the north one when the libration in latitude is
    // positive, else the south one, at the opposite position angle.
    const bool north = reference.libration.latitudeDeg >= 0.0;
    const double b = std::abs(reference.libration.latitudeDeg) * kRadPerDeg;
    const double expectedSeparationDeg =
        std::atan2(kestrune::kMoonMeanRadiusKm * std::cos(b),
                   reference.distanceKm - kestrune::kMoonMeanRadiusKm * std::sin(b)) /
        kRadPerDeg;
    const double expectedAngleDeg = reference.axisPositionAngleDeg + (north ? 0.0 : 180.0);
    const std::optional<EquatorialPlace> pole =
        kestrune::LunarPointInTheSky(view, {north ? 90.0 : -90.0, 0.0});
    QVERIFY(pole);
    const Offset offset = OffsetBetween(view.moon, *pole);
    QVERIFY2(std::abs(offset.separationDeg - expectedSeparationDeg) < 0.5 * kArcsecondDeg,
             qPrintable(QString("separation off by %1\"")
                            .arg((offset.separationDeg - expectedSeparationDeg) * 3600.0)));
    QVERIFY2(std::abs(AngleDifferenceDeg(offset.positionAngleDeg, expectedAngleDeg)) < 0.02,
             qPrintable(QString("position angle %1 against %2")
                            .arg(offset.positionAngleDeg)
                            .arg(expectedAngleDeg)));
  }

  // There and back for places the observer sees: the same place; the angle from the centre within
  // the Moon's apparent radius. A place just beyond the limb as it stands from the observer's
  // distance has no place in the sky.
  void thereAndBack_data() { views_data(); }
  void thereAndBack() {
    QFETCH(qint64, instant);
    QFETCH(double, latitudeDeg);
    QFETCH(double, longitudeDeg);
    const MoonView view = kestrune::ObserveMoon(instant, PlaceAt(latitudeDeg, longitudeDeg));
    const double radiusDeg =
        std::asin(kestrune::kMoonMeanRadiusKm / view.moon.distanceKm) / kRadPerDeg;
    int points = 0;
    for (double lat = -80.0; lat <= 80.0; lat += 20.0) {
      for (double lon = -80.0; lon <= 80.0; lon += 20.0) {
        const std::optional<EquatorialPlace> sky = kestrune::LunarPointInTheSky(view, {lat, lon});
        if (!sky) {
          continue;
        }
        ++points;
        const kestrune::PointOnTheMoon back =
            kestrune::LunarPointAt(view, sky->rightAscensionDeg, sky->declinationDeg);
        QVERIFY(back.point);
        QVERIFY2(std::abs(back.point->latitudeDeg - lat) < 1e-6 &&
                     std::abs(AngleDifferenceDeg(back.point->longitudeDeg, lon)) < 1e-6,
                 qPrintable(QString("%1, %2 came back as %3, %4")
                                .arg(lat)
                                .arg(lon)
                                .arg(back.point->latitudeDeg)
                                .arg(back.point->longitudeDeg)));
        QVERIFY(back.fromCentreDeg <= radiusDeg);
      }
    }
    QVERIFY(points > 60);
  }

  // A direction beside the Moon meets nothing and gives its angle from the centre; a point of the
  // far side has no place in the sky.
  void besideAndBehind() {
    const MoonView view = kestrune::ObserveMoon(1'799'006'400, PlaceAt(52.23, 21.01));
    const kestrune::PointOnTheMoon beside =
        kestrune::LunarPointAt(view, view.moon.rightAscensionDeg, view.moon.declinationDeg + 1.0);
    QVERIFY(!beside.point);
    QVERIFY(std::abs(beside.fromCentreDeg - 1.0) < 1e-9);
    const kestrune::PointOnTheMoon opposite = kestrune::LunarPointAt(
        view, view.moon.rightAscensionDeg + 180.0, -view.moon.declinationDeg);
    QVERIFY(!opposite.point);
    QVERIFY(std::abs(opposite.fromCentreDeg - 180.0) < 1e-9);
    QVERIFY(!kestrune::LunarPointInTheSky(
        view, {-view.libration.latitudeDeg, view.libration.longitudeDeg + 180.0}));
    // South of the sub-observer point along its meridian (the libration in latitude is +7 degrees
    // here): 89.9 degrees away is within the disk's great circle but behind the limb seen from 60
    // Earth radii; 89.5 degrees away is in sight.
    QVERIFY(view.libration.latitudeDeg > 1.0);
    QVERIFY(!kestrune::LunarPointInTheSky(
        view, {view.libration.latitudeDeg - 89.9, view.libration.longitudeDeg}));
    QVERIFY(kestrune::LunarPointInTheSky(
        view, {view.libration.latitudeDeg - 89.5, view.libration.longitudeDeg}));
  }
};

QTEST_APPLESS_MAIN(LunarPointInTheSkyTest)
#include "test_lunar_point_in_the_sky.moc"
