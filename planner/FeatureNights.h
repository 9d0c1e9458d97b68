#pragma once

#include <cstdint>

#include "astronomy/ObserverPlace.h"
#include "planner/ObservingWindows.h"

namespace kestrune {

// The nights within [from, from + days days) on which a feature at the given selenographic place
// is well lit for its relief and the Moon is up in a dark sky at the observer's place: the
// windows of FindObservingWindows with the Moon's and the Sun's apparent altitudes at the
// observer, each window's Moon columns filled in at its middle (the Moon's altitude, its
// illuminated fraction, and the feature's angular distance from the sub-observer point).
ObservingPlan PlanFeatureNights(double featureLatitudeDeg, double featureLongitudeDeg,
                                const GeodeticPlace& observer,
                                const ObservingThresholds& thresholds, std::int64_t fromUnixSeconds,
                                int days);

}  // namespace kestrune
