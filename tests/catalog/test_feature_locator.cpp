// Naming the feature at a place: disks on the lunar sphere across the ±180° meridian and over the
// poles, the smaller of nested disks, the first of equal ones, the edge of a disk, places that are
// none, and the cell grid against a scan of every feature at random places; and the program's one
// locator over the embedded index.

#include <QTest>
#include <cmath>
#include <future>
#include <numbers>
#include <random>
#include <vector>

#include "catalog/FeatureLocator.h"
#include "resources/EmbeddedFeatureIndex.h"

namespace {

using kestrune::FeatureKind;
using kestrune::IndexedFeature;

constexpr double kRadPerDeg = std::numbers::pi / 180.0;

// The diameter of a disk whose angular radius is the given angle.
double DiameterKm(double radiusDeg) {
  return 2.0 * radiusDeg * kRadPerDeg * kestrune::kMoonSphereRadiusKm;
}

const IndexedFeature kFixture[] = {
    {"Seam", "", "", "", FeatureKind::Crater, 10.0, 179.5, DiameterKm(1.2)},
    {"North Cap", "", "", "", FeatureKind::Crater, 89.5, 0.0, DiameterKm(2.0)},
    {"South Cap", "", "", "", FeatureKind::Crater, -90.0, 0.0, DiameterKm(3.0)},
    {"Parent", "", "", "", FeatureKind::Crater, -30.0, 40.0, 120.0},
    {"Parent A", "", "", "", FeatureKind::SatelliteCrater, -30.3, 40.2, 20.0},
    {"Point", "", "", "", FeatureKind::ApolloLandingSite, -30.0, 40.0, 0.0},
    {"Edge", "", "", "", FeatureKind::Crater, 0.0, 0.0, DiameterKm(0.5)},
    {"Twin West", "", "", "", FeatureKind::Crater, 50.0, -100.0, DiameterKm(1.0)},
    {"Twin East", "", "", "", FeatureKind::Crater, 50.0, -99.5, DiameterKm(1.0)},
};

// The place at a distance and bearing from a start, along a great circle.
std::pair<double, double> Destination(double latitudeDeg, double longitudeDeg, double distanceDeg,
                                      double bearingDeg) {
  const double lat = latitudeDeg * kRadPerDeg;
  const double distance = distanceDeg * kRadPerDeg;
  const double bearing = bearingDeg * kRadPerDeg;
  const double endLat = std::asin(std::sin(lat) * std::cos(distance) +
                                  std::cos(lat) * std::sin(distance) * std::cos(bearing));
  const double endLon =
      longitudeDeg * kRadPerDeg + std::atan2(std::sin(bearing) * std::sin(distance) * std::cos(lat),
                                             std::cos(distance) - std::sin(lat) * std::sin(endLat));
  return {endLat / kRadPerDeg, std::remainder(endLon / kRadPerDeg, 360.0)};
}

// The smallest feature whose disk holds the place, the first among equals, by looking at all.
// A disk cannot hold a place further in latitude from its centre than its radius, which skips
// most features cheaply without relying on any grid.
const IndexedFeature* ScanAll(std::span<const IndexedFeature> features, double latitudeDeg,
                              double longitudeDeg) {
  const IndexedFeature* best = nullptr;
  for (const IndexedFeature& feature : features) {
    const double radiusDeg = feature.diameterKm / 2.0 / kestrune::kMoonSphereRadiusKm / kRadPerDeg;
    if (std::abs(feature.latitudeDeg - latitudeDeg) > radiusDeg + 1e-9) {
      continue;
    }
    if (kestrune::DiskContains(feature, latitudeDeg, longitudeDeg) &&
        (best == nullptr || feature.diameterKm < best->diameterKm)) {
      best = &feature;
    }
  }
  return best;
}

QString NameOf(const IndexedFeature* feature) {
  return feature == nullptr ? QString("nothing")
                            : QString::fromUtf8(feature->iauName.data(),
                                                static_cast<qsizetype>(feature->iauName.size()));
}

// Compares the locator with the scan at random places: spread evenly over the sphere, and just
// inside the rim of random disks, where a grid that covers too few cells would miss them.
void CompareWithScan(std::span<const IndexedFeature> features, std::uint32_t seed, int places) {
  const kestrune::FeatureLocator locator(features);
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_int_distribution<std::size_t> pick(0, features.size() - 1);
  for (int i = 0; i < places; ++i) {
    double latitude = 0.0;
    double longitude = 0.0;
    if (i % 2 == 0) {
      latitude = std::asin(2.0 * unit(random) - 1.0) / kRadPerDeg;
      longitude = 360.0 * unit(random) - 180.0;
    } else {
      const IndexedFeature& feature = features[pick(random)];
      const double radiusDeg =
          feature.diameterKm / 2.0 / kestrune::kMoonSphereRadiusKm / kRadPerDeg;
      std::tie(latitude, longitude) =
          Destination(feature.latitudeDeg, feature.longitudeDeg,
                      radiusDeg * (0.95 + 0.0499 * unit(random)), 360.0 * unit(random));
    }
    const IndexedFeature* expected = ScanAll(features, latitude, longitude);
    const IndexedFeature* found = locator.FeatureAt(latitude, longitude);
    if (found != expected) {
      QFAIL(qPrintable(QString("at %1, %2 the locator found %3, the scan %4")
                           .arg(latitude, 0, 'f', 9)
                           .arg(longitude, 0, 'f', 9)
                           .arg(NameOf(found), NameOf(expected))));
    }
  }
}

}  // namespace

class FeatureLocatorTest : public QObject {
  Q_OBJECT

 private slots:
  void featureAt_data() {
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QString>("feature");
    // The seam disk reaches 1.2° (along the great circle) from 179.5°E at 10°N, across ±180°.
    QTest::newRow("seam, own side") << 10.0 << 179.9 << "Seam";
    QTest::newRow("seam, across at -179.5") << 10.0 << -179.5 << "Seam";
    QTest::newRow("seam, across, written as 180.5") << 10.0 << 180.5 << "Seam";
    QTest::newRow("seam, exactly on 180") << 10.0 << 180.0 << "Seam";
    QTest::newRow("seam, beyond the rim") << 10.0 << -178.2 << "nothing";
    // The north cap is centred 0.5° from the pole with a 2° radius: it spans all longitudes
    // near the pole, and reaches 88.5°N on the far meridian.
    QTest::newRow("north pole") << 90.0 << 123.0 << "North Cap";
    QTest::newRow("north, far meridian") << 88.6 << 180.0 << "North Cap";
    QTest::newRow("north, far meridian beyond") << 88.4 << -180.0 << "nothing";
    QTest::newRow("north, side meridian") << 88.2 << 90.0 << "North Cap";
    QTest::newRow("north, side meridian beyond") << 87.9 << -90.0 << "nothing";
    QTest::newRow("south pole") << -90.0 << 0.0 << "South Cap";
    QTest::newRow("south, any longitude") << -87.1 << -137.0 << "South Cap";
    QTest::newRow("south, beyond") << -86.9 << 45.0 << "nothing";
    // The satellite crater lies inside its parent: the smaller wins where both hold the place.
    QTest::newRow("satellite inside parent") << -30.3 << 40.2 << "Parent A";
    QTest::newRow("parent outside satellite") << -29.5 << 40.0 << "Parent";
    QTest::newRow("point feature has no disk") << -30.0 << 40.0 << "Parent";
    // Two disks of one size overlap: the one listed first names the places of both.
    QTest::newRow("equal disks, the first listed") << 50.0 << -99.75 << "Twin West";
    QTest::newRow("equal disks, the later alone") << 50.0 << -98.2 << "Twin East";
    QTest::newRow("open plain") << 45.0 << -60.0 << "nothing";
    // The edge disk has a radius of 0.5° at the equator, along the meridian.
    QTest::newRow("just inside the rim") << 0.5 * (1 - 1e-9) << 0.0 << "Edge";
    QTest::newRow("just outside the rim") << 0.5 * (1 + 1e-9) << 0.0 << "nothing";
    QTest::newRow("latitude beyond 90") << 90.5 << 0.0 << "nothing";
    QTest::newRow("latitude not a number") << std::nan("") << 0.0 << "nothing";
    QTest::newRow("longitude not a number") << 10.0 << std::nan("") << "nothing";
    QTest::newRow("infinite longitude") << 10.0 << HUGE_VAL << "nothing";
    QTest::newRow("longitude many turns away") << 10.0 << 179.9 + 3600.0 << "Seam";
  }
  void featureAt() {
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QString, feature);
    const kestrune::FeatureLocator locator(kFixture);
    QCOMPARE(NameOf(locator.FeatureAt(latitude, longitude)), feature);
    QCOMPARE(NameOf(ScanAll(kFixture, latitude, longitude)), feature);
  }

  void embeddedPlaces_data() {
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QString>("feature");
    QTest::newRow("Tycho") << -43.3 << -11.36 << "Tycho";
    QTest::newRow("Copernicus") << 9.62 << -20.08 << "Copernicus";
    QTest::newRow("Apollo 11") << 0.6741 << 23.4732 << "Statio Tranquillitatis";
    QTest::newRow("Sinus Medii") << 0.0 << 0.0 << "Sinus Medii";
  }
  void embeddedPlaces() {
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QString, feature);
    const kestrune::FeatureLocator locator(kestrune::EmbeddedFeatureIndex());
    QCOMPARE(NameOf(locator.FeatureAt(latitude, longitude)), feature);
    // The program's one locator answers as one built anew, with the same entry of the index.
    QCOMPARE(kestrune::EmbeddedFeatureLocator().FeatureAt(latitude, longitude),
             locator.FeatureAt(latitude, longitude));
  }

  // The program has one locator over the embedded index, built once: every call, from any thread,
  // gives the same object.
  void oneEmbeddedLocator() {
    std::future<const kestrune::FeatureLocator*> fromAnotherThread =
        std::async(std::launch::async, [] { return &kestrune::EmbeddedFeatureLocator(); });
    const kestrune::FeatureLocator* first = &kestrune::EmbeddedFeatureLocator();
    QCOMPARE(&kestrune::EmbeddedFeatureLocator(), first);
    QCOMPARE(fromAnotherThread.get(), first);
  }

  void fixtureAgainstScan() { CompareWithScan(kFixture, 20261217, 20'000); }

  void embeddedAgainstScan() { CompareWithScan(kestrune::EmbeddedFeatureIndex(), 1738, 20'000); }
};

QTEST_GUILESS_MAIN(FeatureLocatorTest)
#include "test_feature_locator.moc"
