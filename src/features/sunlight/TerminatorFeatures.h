#pragma once

#include <span>
#include <vector>

#include "astronomy/SubsolarPoint.h"
#include "catalog/IndexedFeature.h"

namespace kestrune {

// What "Features on the terminator" lists: named features at least this large whose centre lies
// this close to the sunrise terminator, at most this many.
inline constexpr double kTerminatorFeatureMinDiameterKm = 20.0;
inline constexpr double kTerminatorFeatureMaxDistanceDeg = 2.0;
inline constexpr std::size_t kTerminatorFeatureCount = 15;

// The features of `features` of at least kTerminatorFeatureMinDiameterKm whose centre lies within
// kTerminatorFeatureMaxDistanceDeg of the morning (sunrise) terminator for the Sun at `sun`, the
// nearest to the equator first (features equally far from it keep their order in `features`),
// at most kTerminatorFeatureCount of them. The pointers point into `features`.
std::vector<const IndexedFeature*> FeaturesOnMorningTerminator(
    std::span<const IndexedFeature> features, const SubsolarPoint& sun);

}  // namespace kestrune
