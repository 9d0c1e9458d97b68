// "Features on the terminator": the list against its criterion, checked by a scan of the whole
// feature index.

#include <QTest>
#include <algorithm>
#include <cmath>
#include <set>

#include "astronomy/SunlightGeometry.h"
#include "resources/EmbeddedFeatureIndex.h"
#include "sunlight/TerminatorFeatures.h"

using kestrune::IndexedFeature;
using kestrune::SubsolarPoint;

namespace {

bool Qualifies(const IndexedFeature& feature, const SubsolarPoint& sun) {
  return feature.diameterKm >= 20.0 &&
         kestrune::TerminatorProximityOf(feature.latitudeDeg, feature.longitudeDeg, sun)
             .IsNearMorningTerminator(2.0);
}

}  // namespace

class TerminatorFeaturesTest : public QObject {
  Q_OBJECT

 private slots:
  void listMatchesAScan_data() {
    QTest::addColumn<double>("sunLatitude");
    QTest::addColumn<double>("sunLongitude");
    QTest::newRow("first quarter") << 1.2 << 88.0;
    QTest::newRow("full moon, terminator on the far side") << -0.7 << 2.5;
    QTest::newRow("last quarter: sunrise on the far side") << 0.0 << -90.0;
    QTest::newRow("waxing crescent, Sun far south") << -1.54 << 150.0;
    QTest::newRow("terminator on the seam") << 1.54 << -90.0;
  }
  // Every listed feature meets the criterion; the list is full unless fewer features meet it,
  // runs from the equator outwards, and leaves out no feature nearer the equator than its last.
  void listMatchesAScan() {
    QFETCH(double, sunLatitude);
    QFETCH(double, sunLongitude);
    const SubsolarPoint sun(sunLatitude, sunLongitude);
    const auto index = kestrune::EmbeddedFeatureIndex();
    const std::vector<const IndexedFeature*> listed =
        kestrune::FeaturesOnMorningTerminator(index, sun);

    std::vector<const IndexedFeature*> qualifying;
    for (const IndexedFeature& feature : index) {
      if (Qualifies(feature, sun)) {
        qualifying.push_back(&feature);
      }
    }
    QVERIFY2(qualifying.size() > 15, "the Sun of this row puts too few features on the terminator");
    QCOMPARE(listed.size(), std::size_t{15});
    const std::set<const IndexedFeature*> unique(listed.begin(), listed.end());
    QCOMPARE(unique.size(), listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
      QVERIFY(listed[i] >= index.data() && listed[i] < index.data() + index.size());
      QVERIFY2(Qualifies(*listed[i], sun), listed[i]->iauName.data());
      if (i > 0) {
        QVERIFY(std::fabs(listed[i - 1]->latitudeDeg) <= std::fabs(listed[i]->latitudeDeg));
      }
    }
    const double lastLatitude = std::fabs(listed.back()->latitudeDeg);
    for (const IndexedFeature* feature : qualifying) {
      if (!unique.contains(feature)) {
        QVERIFY2(std::fabs(feature->latitudeDeg) >= lastLatitude, feature->iauName.data());
      }
    }
  }

  // Only features of 20 km or more, only the sunrise side, and at most 2 degrees from it: a
  // small index of hand-placed features with the Sun on the equator at longitude 90, whose
  // sunrise terminator is the prime meridian.
  void criterionAtItsEdges() {
    const SubsolarPoint sun(0.0, 90.0);
    const IndexedFeature features[] = {
        {"small", "", "", "", kestrune::FeatureKind::Crater, 10.0, 0.5, 19.9},
        {"evening side", "", "", "", kestrune::FeatureKind::Crater, 10.0, 179.5, 50.0},
        {"too far", "", "", "", kestrune::FeatureKind::Crater, 0.0, 2.1, 50.0},
        {"far from the equator", "", "", "", kestrune::FeatureKind::Crater, -60.0, 1.0, 20.0},
        {"in the dark", "", "", "", kestrune::FeatureKind::Crater, 30.0, -1.9, 30.0},
        {"on the line", "", "", "", kestrune::FeatureKind::Mare, -5.0, 0.0, 300.0},
        {"also 5 degrees out", "", "", "", kestrune::FeatureKind::Crater, 5.0, 1.0, 40.0},
    };
    QStringList names;
    for (const IndexedFeature* feature : kestrune::FeaturesOnMorningTerminator(features, sun)) {
      names.append(QString::fromUtf8(feature->iauName.data(), feature->iauName.size()));
    }
    QCOMPARE(names, (QStringList{"on the line", "also 5 degrees out", "in the dark",
                                 "far from the equator"}));
  }
};

QTEST_GUILESS_MAIN(TerminatorFeaturesTest)
#include "test_terminator_features.moc"
