// The Moon's disk as seen from Earth: the orthographic projection both ways over the visible
// hemisphere, the limb, and the eight orientations of the drawing against an independent
// construction of the sky.

#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "geometry/EyepieceOrientation.h"
#include "geometry/OrthographicDisk.h"

using kestrune::DiskPoint;
using kestrune::DiskView;
using kestrune::DrawingUp;
using kestrune::EyepieceOrientation;
using kestrune::OrthographicDisk;
using kestrune::SelenographicPlace;
using kestrune::SkyAngles;

namespace {

constexpr double kRadPerDeg = std::numbers::pi / 180.0;
// Within 0.5 % of the disk's radius.
constexpr double kOracleTolerance = 0.005;

double Sin(double deg) {
  return std::sin(deg * kRadPerDeg);
}
double Cos(double deg) {
  return std::cos(deg * kRadPerDeg);
}

// Angular distance and bearing (from the Moon's north towards its east, degrees) of a place seen
// from another, by the spherical trigonometry of the navigator.
struct Bearing {
  double distanceDeg;
  double bearingDeg;
};

Bearing BearingFrom(const SelenographicPlace& from, const SelenographicPlace& to) {
  const double dLon = to.longitudeDeg - from.longitudeDeg;
  const double cosDistance = Sin(from.latitudeDeg) * Sin(to.latitudeDeg) +
                             Cos(from.latitudeDeg) * Cos(to.latitudeDeg) * Cos(dLon);
  const double bearingRad = std::atan2(Sin(dLon) * Cos(to.latitudeDeg),
                                       Cos(from.latitudeDeg) * Sin(to.latitudeDeg) -
                                           Sin(from.latitudeDeg) * Cos(to.latitudeDeg) * Cos(dLon));
  return {std::acos(std::clamp(cosDistance, -1.0, 1.0)) / kRadPerDeg, bearingRad / kRadPerDeg};
}

// The place at a distance and bearing from another (the inverse of BearingFrom).
SelenographicPlace PlaceAt(const SelenographicPlace& from, double distanceDeg, double bearingDeg) {
  const double sinLatitude = Sin(from.latitudeDeg) * Cos(distanceDeg) +
                             Cos(from.latitudeDeg) * Sin(distanceDeg) * Cos(bearingDeg);
  const double latitudeDeg = std::asin(sinLatitude) / kRadPerDeg;
  const double dLonRad = std::atan2(Sin(bearingDeg) * Sin(distanceDeg) * Cos(from.latitudeDeg),
                                    Cos(distanceDeg) - Sin(from.latitudeDeg) * sinLatitude);
  return {latitudeDeg, from.longitudeDeg + dLonRad / kRadPerDeg};
}

// A vector of the plane of the sky at the Moon, by its components towards the celestial north
// and east.
struct SkyVector {
  double north;
  double east;
};

SkyVector AtPositionAngle(double positionAngleDeg, double length = 1.0) {
  return {length * Cos(positionAngleDeg), length * Sin(positionAngleDeg)};
}

double Dot(const SkyVector& a, const SkyVector& b) {
  return a.north * b.north + a.east * b.east;
}

// The drawing built in the plane of the sky: its up vector (north, or the zenith at position angle
// q, reversed by the half turn), its left vector a quarter turn further towards the east (the
// east is on the left of a sky seen unmirrored with north up), and its right vector opposite the
// left one, or the left one itself in the mirror.
struct SkyDrawing {
  SkyVector up;
  SkyVector right;
};

SkyDrawing DrawingInTheSky(const EyepieceOrientation& orientation, double parallacticAngleDeg) {
  double upPositionAngleDeg = orientation.up == DrawingUp::kZenith ? parallacticAngleDeg : 0.0;
  if (orientation.turnedHalfCircle) {
    upPositionAngleDeg += 180.0;
  }
  const SkyVector up = AtPositionAngle(upPositionAngleDeg);
  const SkyVector left = AtPositionAngle(upPositionAngleDeg + 90.0);
  return {up, orientation.mirrored ? left : SkyVector{-left.north, -left.east}};
}

DiskPoint OnDrawing(const SkyDrawing& drawing, const SkyVector& v) {
  return {Dot(v, drawing.right), -Dot(v, drawing.up)};
}

// Where a place appears by the oracle: seen from the sub-observer point at angular distance c and
// bearing beta, it lies sin c from the centre of the disk (an orthographic projection keeps
// bearings from its centre); the Moon's north is at position angle P in the sky and its east
// towards the sky's west, so the place is at position angle P - beta.
DiskPoint OracleDiskPoint(const SelenographicPlace& place, const SelenographicPlace& subObserver,
                          double axisAngleDeg, const SkyDrawing& drawing) {
  const Bearing seen = BearingFrom(subObserver, place);
  return OnDrawing(drawing, AtPositionAngle(axisAngleDeg - seen.bearingDeg, Sin(seen.distanceDeg)));
}

double Distance(const DiskPoint& a, const DiskPoint& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// Longitudes compared modulo 360.
double LongitudeDifference(double a, double b) {
  return std::remainder(a - b, 360.0);
}

DiskView View(double latitudeDeg, double longitudeDeg, double northTurnDeg, bool mirrored) {
  return {{latitudeDeg, longitudeDeg}, {northTurnDeg, mirrored}};
}

}  // namespace

Q_DECLARE_METATYPE(DiskView)
Q_DECLARE_METATYPE(EyepieceOrientation)

class OrthographicDiskTest : public QObject {
  Q_OBJECT

 private slots:
  void views_data() {
    QTest::addColumn<DiskView>("view");
    QTest::newRow("centred, north up") << View(0.0, 0.0, 0.0, false);
    QTest::newRow("librated, turned 90") << View(6.7, -7.9, 90.0, false);
    QTest::newRow("librated, turned 180, mirrored") << View(-6.2, 5.1, 180.0, true);
    QTest::newRow("librated, arbitrary turn, mirrored") << View(-3.4, 7.7, -23.6, true);
    QTest::newRow("far side centred, over a pole") << View(80.0, 150.0, 311.0, false);
  }

  // Every place of the visible hemisphere comes back from its disk point, and every disk point
  // from its place.
  void roundTrip_data() { views_data(); }
  void roundTrip() {
    QFETCH(DiskView, view);
    const OrthographicDisk disk(view);
    int placesSeen = 0;
    for (double latitude = -89.5; latitude < 90.0; latitude += 3.0) {
      for (double longitude = -180.0; longitude < 180.0; longitude += 3.7) {
        const SelenographicPlace place{latitude, longitude};
        const bool visible = BearingFrom(view.subObserver, place).distanceDeg <= 90.0;
        const std::optional<DiskPoint> point = disk.ToDisk(place);
        QCOMPARE(point.has_value(), visible);
        if (!point) {
          continue;
        }
        ++placesSeen;
        QVERIFY(std::hypot(point->x, point->y) <= 1.0 + 1e-15);
        const std::optional<SelenographicPlace> back = disk.ToPlace(*point);
        QVERIFY(back.has_value());
        QVERIFY2(std::abs(back->latitudeDeg - latitude) < 1e-9,
                 qPrintable(QString::number(latitude)));
        QVERIFY(std::abs(LongitudeDifference(back->longitudeDeg, longitude)) < 1e-9);
      }
    }
    QVERIFY(placesSeen > 1500);
    for (double y = -0.995; y < 1.0; y += 0.05) {
      for (double x = -0.995; x < 1.0; x += 0.05) {
        const std::optional<SelenographicPlace> place = disk.ToPlace({x, y});
        QCOMPARE(place.has_value(), x * x + y * y <= 1.0);
        if (place) {
          const std::optional<DiskPoint> back = disk.ToDisk(*place);
          QVERIFY(back.has_value());
          QVERIFY(Distance(*back, {x, y}) < 1e-12);
        }
      }
    }
  }

  // Places 90 degrees from the sub-observer point lie on the unit circle; a little further they
  // are hidden, and the drawing outside the unit circle is off the Moon.
  void limb_data() { views_data(); }
  void limb() {
    QFETCH(DiskView, view);
    const OrthographicDisk disk(view);
    for (double bearing = 0.0; bearing < 360.0; bearing += 7.5) {
      const std::optional<DiskPoint> onLimb = disk.ToDisk(PlaceAt(view.subObserver, 90.0, bearing));
      QVERIFY(onLimb.has_value());
      QVERIFY(std::abs(std::hypot(onLimb->x, onLimb->y) - 1.0) < 1e-12);
      QVERIFY(!disk.ToDisk(PlaceAt(view.subObserver, 90.01, bearing)));
      const double angleRad = bearing * kRadPerDeg;
      QVERIFY(disk.ToPlace({std::cos(angleRad), std::sin(angleRad)}));
      QVERIFY(!disk.ToPlace({1.0001 * std::cos(angleRad), 1.0001 * std::sin(angleRad)}));
    }
  }

  // Seen from Earth with north up and the libration zero, Mare Crisium (17.0 N, 59.1 E) is right
  // of the centre and above it, at (cos 17 sin 59.1, -sin 17); the letter E is on the left.
  void eastIsOnTheRightOfTheDrawing() {
    const SkyAngles angles{0.0, 0.0};
    const EyepieceOrientation orientation;
    const OrthographicDisk disk({{0.0, 0.0}, kestrune::TurnOnDrawing(orientation, angles)});
    const std::optional<DiskPoint> crisium = disk.ToDisk({17.0, 59.1});
    QVERIFY(crisium.has_value());
    QVERIFY(Distance(*crisium, {0.8207, -0.2924}) < 1e-3);
    const kestrune::SkyDirections sky = kestrune::SkyDirectionsOnDrawing(orientation, angles);
    QVERIFY(Distance(sky.east, {-1.0, 0.0}) < 1e-12);
    QVERIFY(Distance(sky.north, {0.0, -1.0}) < 1e-12);
  }

  // The eight orientations, with the Moon turned 0, 90, 180 degrees or an arbitrary angle,
  // mirrored or not, against the drawing built in the sky by the oracle: features where they
  // belong, and the sky's directions where the letters go.
  void orientations_data() {
    QTest::addColumn<EyepieceOrientation>("orientation");
    QTest::addColumn<double>("axisAngle");
    QTest::addColumn<double>("parallacticAngle");
    QTest::addColumn<double>("librationLatitude");
    QTest::addColumn<double>("librationLongitude");
    constexpr DrawingUp kNorth = DrawingUp::kCelestialNorth;
    constexpr DrawingUp kZenith = DrawingUp::kZenith;
    QTest::newRow("north up, turn 0")
        << EyepieceOrientation{kNorth, false, false} << 0.0 << 35.0 << 0.0 << 0.0;
    QTest::newRow("north up, mirrored, turn 0")
        << EyepieceOrientation{kNorth, false, true} << 0.0 << 35.0 << 4.2 << -5.5;
    QTest::newRow("north up, half turn, turn 180")
        << EyepieceOrientation{kNorth, true, false} << 0.0 << -12.0 << -1.0 << 2.0;
    QTest::newRow("north up, half turn, mirrored, arbitrary")
        << EyepieceOrientation{kNorth, true, true} << -22.4 << 50.0 << -6.1 << 7.3;
    QTest::newRow("zenith up, turn 90")
        << EyepieceOrientation{kZenith, false, false} << 0.0 << -90.0 << 2.5 << 6.0;
    QTest::newRow("zenith up, mirrored, turn 90")
        << EyepieceOrientation{kZenith, false, true} << 0.0 << 90.0 << -4.0 << -3.0;
    QTest::newRow("zenith up, half turn, arbitrary")
        << EyepieceOrientation{kZenith, true, false} << 19.2 << -48.5 << 5.2 << -6.8;
    QTest::newRow("zenith up, half turn, mirrored, arbitrary")
        << EyepieceOrientation{kZenith, true, true} << -3.1 << 33.3 << -1.5 << 7.9;
  }
  void orientations() {
    QFETCH(EyepieceOrientation, orientation);
    QFETCH(double, axisAngle);
    QFETCH(double, parallacticAngle);
    QFETCH(double, librationLatitude);
    QFETCH(double, librationLongitude);
    const SkyAngles angles{axisAngle, parallacticAngle};
    const SelenographicPlace subObserver{librationLatitude, librationLongitude};
    const OrthographicDisk disk({subObserver, kestrune::TurnOnDrawing(orientation, angles)});
    QCOMPARE(disk.View().turn.mirrored, orientation.mirrored);
    const SkyDrawing drawing = DrawingInTheSky(orientation, parallacticAngle);

    const std::array<SelenographicPlace, 7> features{{
        {17.0, 59.1},    // Mare Crisium
        {-43.3, -11.2},  // Tycho
        {9.6, -20.1},    // Copernicus
        {51.6, -9.4},    // Plato
        {-5.2, -68.6},   // Grimaldi
        {-82.0, 10.0},   // near the south pole
        {0.0, 0.0},      // the mean centre of the disk
    }};
    for (const SelenographicPlace& feature : features) {
      const std::optional<DiskPoint> point = disk.ToDisk(feature);
      QVERIFY(point.has_value());
      const DiskPoint expected = OracleDiskPoint(feature, subObserver, axisAngle, drawing);
      QVERIFY2(Distance(*point, expected) < kOracleTolerance,
               qPrintable(QStringLiteral("(%1, %2) drawn at (%3, %4), expected (%5, %6)")
                              .arg(feature.latitudeDeg)
                              .arg(feature.longitudeDeg)
                              .arg(point->x)
                              .arg(point->y)
                              .arg(expected.x)
                              .arg(expected.y)));
    }

    const kestrune::SkyDirections sky = kestrune::SkyDirectionsOnDrawing(orientation, angles);
    QVERIFY(Distance(sky.north, OnDrawing(drawing, AtPositionAngle(0.0))) < kOracleTolerance);
    QVERIFY(Distance(sky.east, OnDrawing(drawing, AtPositionAngle(90.0))) < kOracleTolerance);
    QVERIFY(Distance(sky.south, OnDrawing(drawing, AtPositionAngle(180.0))) < kOracleTolerance);
    QVERIFY(Distance(sky.west, OnDrawing(drawing, AtPositionAngle(270.0))) < kOracleTolerance);
  }
};

QTEST_APPLESS_MAIN(OrthographicDiskTest)
#include "test_orthographic_disk.moc"
