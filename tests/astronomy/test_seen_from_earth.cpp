// Which places of the Moon the Earth ever sees: the angle from the mean centre of the disc
// against the spherical law of cosines, places on either side of the bound, and the program's own
// librations, seen from the Earth's surface, within the bound over a full turn of the Moon's node.

#include <QTest>
#include <cmath>
#include <cstdint>
#include <variant>

#include "astronomy/MoonFromEarth.h"
#include "astronomy/SeenFromEarth.h"
#include "geometry/AngleUnits.h"

namespace {

constexpr std::int64_t kHourSeconds = 3600;
// 2001-01-01T00:00:00Z, and 18.6 years: a full turn of the node of the Moon's orbit, over which
// the librations in latitude and longitude take all their combinations.
constexpr std::int64_t kScanBegin = 978'307'200;
constexpr std::int64_t kNodeTurnSeconds = 586'987'200;
constexpr std::int64_t kScanStepSeconds = 3 * kHourSeconds;

}  // namespace

class SeenFromEarthTest : public QObject {
  Q_OBJECT

 private slots:
  void places_data() {
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<bool>("seen");
    QTest::newRow("the mean centre of the disc") << 0.0 << 0.0 << true;
    QTest::newRow("the north pole") << 90.0 << 0.0 << true;
    QTest::newRow("Mare Orientale, beyond the western limb") << -19.87 << -94.67 << true;
    QTest::newRow("Mare Marginis, on the eastern limb") << 12.7 << 86.5 << true;
    QTest::newRow("just within the bound, east") << 0.0 << 101.4 << true;
    QTest::newRow("just beyond the bound, east") << 0.0 << 101.6 << false;
    QTest::newRow("just within the bound, south and west") << -60.0 << -113.3 << true;
    QTest::newRow("just beyond the bound, south and west") << -60.0 << -113.8 << false;
    QTest::newRow("Korolev, 157 degrees away") << -4.1913 << -157.4082 << false;
    QTest::newRow("the middle of the far side") << 0.0 << 180.0 << false;
  }
  void places() {
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(bool, seen);
    // The spherical law of cosines from the point 0 N 0 E.
    const double expectedDeg = std::acos(std::cos(latitude * kestrune::kRadPerDeg) *
                                         std::cos(longitude * kestrune::kRadPerDeg)) /
                               kestrune::kRadPerDeg;
    QVERIFY(std::abs(kestrune::AngleFromMeanDiscCentreDeg(latitude, longitude) - expectedDeg) <
            1e-9);
    QCOMPARE(kestrune::EverSeenFromEarth(latitude, longitude), seen);
  }

  // The centre of the disc seen from places on the Earth every three hours for 18.6 years never
  // strays farther from the mean centre than the bound allows, and comes within a degree of it.
  void librationsWithinTheBound_data() {
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::newRow("the equator") << 0.0 << 0.0;
    QTest::newRow("60 degrees south") << -60.0 << 120.0;
  }
  void librationsWithinTheBound() {
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    const kestrune::GeodeticPlace place =
        std::get<kestrune::GeodeticPlace>(kestrune::GeodeticPlace::Make(latitude, longitude, 0.0));
    double farthestDeg = 0.0;
    for (std::int64_t instant = kScanBegin; instant < kScanBegin + kNodeTurnSeconds;
         instant += kScanStepSeconds) {
      const kestrune::SubObserverPoint centre = kestrune::ObserveMoon(instant, place).libration;
      farthestDeg = std::max(farthestDeg, kestrune::AngleFromMeanDiscCentreDeg(
                                              centre.latitudeDeg, centre.longitudeDeg));
    }
    qInfo("the centre of the disc strays at most %.2f degrees", farthestDeg);
    QVERIFY(farthestDeg + 90.0 <= kestrune::kFarthestEverSeenFromEarthDeg);
    QVERIFY(farthestDeg + 90.0 > kestrune::kFarthestEverSeenFromEarthDeg - 1.0);
  }
};

QTEST_APPLESS_MAIN(SeenFromEarthTest)
#include "test_seen_from_earth.moc"
