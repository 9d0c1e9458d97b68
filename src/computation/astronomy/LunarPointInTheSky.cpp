#include "astronomy/LunarPointInTheSky.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "geometry/AngleUnits.h"
#include "geometry/EyepieceOrientation.h"
#include "geometry/MoonRadius.h"

namespace kestrune {

namespace {

using Vector = std::array<double, 3>;

double Dot(const Vector& a, const Vector& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The directions at the Moon's centre in the equatorial frame of date: towards the Moon from the
// observer, and the sky's east and north there.
struct SkyFrame {
  Vector towardsMoon;
  Vector east;
  Vector north;
};

SkyFrame SkyFrameAt(const EquatorialPlace& moon) {
  const double a = moon.rightAscensionDeg * kRadPerDeg;
  const double d = moon.declinationDeg * kRadPerDeg;
  return {{std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d)},
          {-std::sin(a), std::cos(a), 0.0},
          {-std::sin(d) * std::cos(a), -std::sin(d) * std::sin(a), std::cos(d)}};
}

// The disk as the sky shows it: celestial north up, east to the left, the Moon's pole at its
// position angle.
OrthographicDisk SkyDisk(const MoonView& view) {
  return OrthographicDisk(
      {{view.libration.latitudeDeg, view.libration.longitudeDeg},
       TurnOnDrawing(EyepieceOrientation{}, SkyAngles{view.axisPositionAngleDeg, 0.0})});
}

Vector Direction(double rightAscensionDeg, double declinationDeg) {
  const double a = rightAscensionDeg * kRadPerDeg;
  const double d = declinationDeg * kRadPerDeg;
  return {std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d)};
}

double AngleBetweenDeg(const Vector& a, const Vector& b) {
  const Vector cross{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                     a[0] * b[1] - a[1] * b[0]};
  return std::atan2(std::sqrt(Dot(cross, cross)), Dot(a, b)) / kRadPerDeg;
}

}  // namespace

std::optional<EquatorialPlace> LunarPointInTheSky(const MoonView& view,
                                                  const SelenographicPlace& point) {
  const std::optional<DiskPoint> onDisk = SkyDisk(view).ToDisk(point);
  if (!onDisk) {
    return std::nullopt;
  }
  const SkyFrame sky = SkyFrameAt(view.moon);
  // On the drawing x runs to the sky's west and y to its south.
  const double east = -onDisk->x;
  const double north = -onDisk->y;
  const double towardsObserver = std::sqrt(std::max(0.0, 1.0 - east * east - north * north));
  // From the observer's finite distance the limb stands a little nearer than 90 degrees from the
  // sub-observer point: a point beyond it is hidden behind the limb.
  if (towardsObserver < kMoonMeanRadiusKm / view.moon.distanceKm) {
    return std::nullopt;
  }
  Vector at{};
  for (int i = 0; i < 3; ++i) {
    at[i] = view.moon.distanceKm * sky.towardsMoon[i] +
            kMoonMeanRadiusKm *
                (east * sky.east[i] + north * sky.north[i] - towardsObserver * sky.towardsMoon[i]);
  }
  const double distanceKm = std::sqrt(Dot(at, at));
  double rightAscensionDeg = std::atan2(at[1], at[0]) / kRadPerDeg;
  if (rightAscensionDeg < 0.0) {
    rightAscensionDeg += 360.0;
  }
  return EquatorialPlace{rightAscensionDeg, std::asin(at[2] / distanceKm) / kRadPerDeg, distanceKm};
}

PointOnTheMoon LunarPointAt(const MoonView& view, double rightAscensionDeg, double declinationDeg) {
  const SkyFrame sky = SkyFrameAt(view.moon);
  const Vector sight = Direction(rightAscensionDeg, declinationDeg);
  const double fromCentreDeg = AngleBetweenDeg(sight, sky.towardsMoon);
  // The line of sight t * sight meets the sphere |t * sight - d * u| = R where
  // t^2 - 2 t d (sight . u) + d^2 - R^2 = 0.
  const double d = view.moon.distanceKm;
  const double along = d * Dot(sight, sky.towardsMoon);
  const double discriminant = along * along - d * d + kMoonMeanRadiusKm * kMoonMeanRadiusKm;
  if (discriminant < 0.0 || along <= 0.0) {
    return {std::nullopt, fromCentreDeg};
  }
  const double t = along - std::sqrt(discriminant);
  Vector fromCentre{};
  for (int i = 0; i < 3; ++i) {
    fromCentre[i] = (t * sight[i] - d * sky.towardsMoon[i]) / kMoonMeanRadiusKm;
  }
  // Back to the drawing: x to the sky's west, y to its south.
  const DiskPoint onDisk{-Dot(fromCentre, sky.east), -Dot(fromCentre, sky.north)};
  return {SkyDisk(view).ToPlace(onDisk), fromCentreDeg};
}

}  // namespace kestrune
