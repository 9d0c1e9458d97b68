/*
 * Plans a feature's windows by handing three altitude curves to FindObservingWindows, then fills
 * in the Moon's columns of the windows it returns. The Moon and Sun curves share one ObserverSky,
 * so asking both for the same instant in a row costs one observation.
 */
#include "observingplans/FeatureNights.h"

#include <memory>
#include <optional>

#include "astronomy/MoonFromEarth.h"
#include "geometry/SphereAngle.h"

namespace kestrune {

namespace {

// The search asks for the Moon's and the Sun's altitude at the same instant one after the other;
// one observation of the Moon gives both, so the last one is kept.
class ObserverSky {
 public:
  explicit ObserverSky(const GeodeticPlace& observer) : observer_(observer) {}

  // The reference shows the latest observation only: a call with another instant overwrites it, so
  // callers read their number at once.
  const LocalSky& At(std::int64_t instant) {
    // The instant alone cannot tell whether anything is stored, since instant_ starts at 0, which
    // is itself a valid time.
    if (!sky_ || instant != instant_) {
      sky_ = ObserveMoon(instant, observer_).local;
      instant_ = instant;
    }
    return *sky_;
  }

 private:
  ObserverPlace observer_;
  std::int64_t instant_ = 0;
  std::optional<LocalSky> sky_;
};

}  // namespace

ObservingPlan PlanFeatureNights(double featureLatitudeDeg, double featureLongitudeDeg,
                                const GeodeticPlace& observer,
                                const ObservingThresholds& thresholds, std::int64_t fromUnixSeconds,
                                int days) {
  // Both lambdas own the sky through this pointer, so copies of the curves still share one stored
  // observation.
  const auto sky = std::make_shared<ObserverSky>(observer);
  const ObservingAltitudes altitudes{
      SunOverFeatureCurve(featureLatitudeDeg, featureLongitudeDeg),
      AltitudeCurve{[sky](std::int64_t instant) { return sky->At(instant).moon.altitudeDeg; },
                    kObserverAltitudeMaxRateDegPerHour},
      AltitudeCurve{[sky](std::int64_t instant) { return sky->At(instant).sun.altitudeDeg; },
                    kObserverAltitudeMaxRateDegPerHour},
  };
  ObservingPlan plan = FindObservingWindows(altitudes, thresholds, fromUnixSeconds, days);
  for (ObservingWindow& window : plan.windows) {
    // Half the length is added to the start, rounded down: a window from 1000 to 1601 has its
    // middle at 1300.
    const std::int64_t middle =
        window.startUnixSeconds + (window.endUnixSeconds - window.startUnixSeconds) / 2;
    const MoonView view = ObserveMoon(middle, observer);
    window.moonAltitudeDeg = view.local->moon.altitudeDeg;
    window.illuminatedFraction = view.illuminatedFraction;
    window.distanceFromSubObserverPointDeg =
        AngleOnSphereDeg(featureLatitudeDeg, featureLongitudeDeg, view.libration.latitudeDeg,
                         view.libration.longitudeDeg);
  }
  return plan;
}

}  // namespace kestrune
