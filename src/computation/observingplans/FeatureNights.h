#pragma once

#include <cstdint>

#include "astronomy/ObserverPlace.h"
#include "observingplans/ObservingWindows.h"

namespace kestrune {

// The nights within [from, from + days days) on which a feature at the given selenographic place
// is well lit for its relief and the Moon is up in a dark sky at the observer's place: the
// windows of FindObservingWindows with the Moon's and the Sun's apparent altitudes at the
// observer, each window's Moon columns filled in at its middle (the Moon's altitude, its
// illuminated fraction, and the feature's angular distance from the sub-observer point).
//
// Method: the observer's altitudes are those of ObserveMoon (astronomy/MoonFromEarth.h), apparent
// with the standard refraction, bounded by kObserverAltitudeMaxRateDegPerHour; one observation
// gives both, and the search asks for both at each probed instant. The distance from the
// sub-observer point is the great-circle angle on the Moon's sphere between the feature and the
// total libration of that observation.
//
// Accuracy: each window's ends within 30 seconds after those of the same altitudes scanned
// minute by minute (tests/observingplans/test_feature_nights.cpp keeps that scan); the altitudes
// themselves within 0.003 degree before refraction, which near the horizon varies with the
// weather.
//
// Cost: some 500 to 1,600 observations (15 microseconds each) and as many Suns over the feature
// (10 microseconds): 8 to 28 ms for 90 days on one core (bench/bench_planner.cpp), the most for
// a feature near a pole. The caller runs it off the interface thread.
ObservingPlan PlanFeatureNights(double featureLatitudeDeg, double featureLongitudeDeg,
                                const GeodeticPlace& observer,
                                const ObservingThresholds& thresholds, std::int64_t fromUnixSeconds,
                                int days);

}  // namespace kestrune
