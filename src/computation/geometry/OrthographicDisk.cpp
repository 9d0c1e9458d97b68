/*
 * Projects places on the Moon's sphere to the drawing and back. The constructor fixes three
 * perpendicular unit vectors: the drawing's right and down, and the direction to the observer. The
 * forward way takes dot products with the first two; the inverse adds up all three, the depth
 * following from the unit length.
 */
#include "geometry/OrthographicDisk.h"

#include <algorithm>
#include <cmath>

#include "geometry/AngleUnits.h"

namespace kestrune {

namespace {

// Points this close to the limb, in the squared radius or in the cosine of the distance from the
// sub-observer point, count as on it: the rounding of a sine and a cosine.
constexpr double kLimbRounding = 1e-12;

double Dot(const MoonVector& a, const MoonVector& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// a * u + b * v
MoonVector Combination(double a, const MoonVector& u, double b, const MoonVector& v) {
  return {a * u[0] + b * v[0], a * u[1] + b * v[1], a * u[2] + b * v[2]};
}

}  // namespace

MoonVector MoonVectorOf(const SelenographicPlace& place) {
  const double latitudeRad = place.latitudeDeg * kRadPerDeg;
  const double longitudeRad = place.longitudeDeg * kRadPerDeg;
  const double cosLatitude = std::cos(latitudeRad);
  return {cosLatitude * std::cos(longitudeRad), cosLatitude * std::sin(longitudeRad),
          std::sin(latitudeRad)};
}

SelenographicPlace PlaceOf(const MoonVector& vector) {
  // atan2 depends only on the ratio of its arguments, so the vector's length cancels out: (0, 0,
  // 2) gives latitude 90.
  return {std::atan2(vector[2], std::hypot(vector[0], vector[1])) / kRadPerDeg,
          std::atan2(vector[1], vector[0]) / kRadPerDeg};
}

OrthographicDisk::OrthographicDisk(const DiskView& view)
    : view_(view), towardsObserver_(MoonVectorOf(view.subObserver)) {
  const double longitudeRad = view.subObserver.longitudeDeg * kRadPerDeg;
  const double latitudeRad = view.subObserver.latitudeDeg * kRadPerDeg;
  const MoonVector east{-std::sin(longitudeRad), std::cos(longitudeRad), 0.0};
  const MoonVector north{-std::sin(latitudeRad) * std::cos(longitudeRad),
                         -std::sin(latitudeRad) * std::sin(longitudeRad), std::cos(latitudeRad)};
  const double turnRad = view.turn.northTurnDeg * kRadPerDeg;
  const double side = view.turn.mirrored ? -1.0 : 1.0;
  // The mirror's sign touches only the east terms, so the north pole keeps its angle. Without turn
  // or mirror, right is east and down is -north; a turn of 90 makes down -east and right -north,
  // which puts the pole at the left.
  right_ = Combination(side * std::cos(turnRad), east, -std::sin(turnRad), north);
  down_ = Combination(-side * std::sin(turnRad), east, -std::cos(turnRad), north);
}

std::optional<DiskPoint> OrthographicDisk::ToDisk(const SelenographicPlace& place) const {
  const MoonVector p = MoonVectorOf(place);
  // A far-side place has the same x and y as one on the near side, so only the component towards
  // the observer tells them apart.
  if (Dot(p, towardsObserver_) < -kLimbRounding) {
    return std::nullopt;
  }
  return DiskPoint{Dot(p, right_), Dot(p, down_)};
}

std::optional<MoonVector> OrthographicDisk::ToMoonVector(const DiskPoint& point) const {
  const double rSquared = point.x * point.x + point.y * point.y;
  if (rSquared > 1.0 + kLimbRounding) {
    return std::nullopt;
  }
  // Within the limb's tolerance 1 - rSquared can be slightly negative, and its root would be NaN
  // without the clamp. The point (0.6, 0) has depth 0.8.
  const double depth = std::sqrt(std::max(1.0 - rSquared, 0.0));
  const MoonVector inPlane = Combination(point.x, right_, point.y, down_);
  return Combination(1.0, inPlane, depth, towardsObserver_);
}

std::optional<SelenographicPlace> OrthographicDisk::ToPlace(const DiskPoint& point) const {
  const std::optional<MoonVector> p = ToMoonVector(point);
  if (!p) {
    return std::nullopt;
  }
  return PlaceOf(*p);
}

}  // namespace kestrune
