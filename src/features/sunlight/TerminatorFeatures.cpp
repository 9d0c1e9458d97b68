/*
 * Filters the features by size and by nearness to the sunrise terminator, then sorts the matches
 * and cuts the list.
 */
#include "sunlight/TerminatorFeatures.h"

#include <algorithm>
#include <cmath>

#include "astronomy/SunlightGeometry.h"

namespace kestrune {

std::vector<const IndexedFeature*> FeaturesOnMorningTerminator(
    std::span<const IndexedFeature> features, const SubsolarPoint& sun) {
  std::vector<const IndexedFeature*> near;
  for (const IndexedFeature& feature : features) {
    // The cheap size test comes first and spares small features the geometry.
    if (feature.diameterKm >= kTerminatorFeatureMinDiameterKm &&
        TerminatorProximityOf(feature.latitudeDeg, feature.longitudeDeg, sun)
            .IsNearMorningTerminator(kTerminatorFeatureMaxDistanceDeg)) {
      near.push_back(&feature);
    }
  }
  std::stable_sort(near.begin(), near.end(), [](const IndexedFeature* a, const IndexedFeature* b) {
    return std::fabs(a->latitudeDeg) < std::fabs(b->latitudeDeg);
  });
  // Cut only after sorting, so the features dropped are those farthest from the equator.
  if (near.size() > kTerminatorFeatureCount) {
    near.resize(kTerminatorFeatureCount);
  }
  return near;
}

}  // namespace kestrune
