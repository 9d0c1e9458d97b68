#pragma once

// The Sun in a place's local sky on the Moon, from the subsolar point, worked out with unit
// vectors of a sphere: the place's up, east and north, and the Sun's direction. An oracle of the
// tests, independent of the program's spherical trigonometry.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace independent {

struct LocalSky {
  double altitudeDeg;  // above the place's horizon
  double azimuthDeg;   // from north through east, 0 to 360
};

inline std::array<double, 3> UnitVector(double latitudeDeg, double longitudeDeg) {
  constexpr double kRadPerDeg = std::numbers::pi / 180.0;
  const double latitude = latitudeDeg * kRadPerDeg;
  const double longitude = longitudeDeg * kRadPerDeg;
  return {std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude),
          std::sin(latitude)};
}

inline double Dot(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// At a pole "north" is the limit along the place's meridian: away from the meridian at the north
// pole, along it at the south pole.
inline LocalSky SunInLocalSky(double latitudeDeg, double longitudeDeg, double sunLatitudeDeg,
                              double sunLongitudeDeg) {
  constexpr double kRadPerDeg = std::numbers::pi / 180.0;
  const std::array<double, 3> sun = UnitVector(sunLatitudeDeg, sunLongitudeDeg);
  const std::array<double, 3> up = UnitVector(latitudeDeg, longitudeDeg);
  const double latitude = latitudeDeg * kRadPerDeg;
  const double longitude = longitudeDeg * kRadPerDeg;
  const std::array<double, 3> east{-std::sin(longitude), std::cos(longitude), 0.0};
  const std::array<double, 3> north{-std::sin(latitude) * std::cos(longitude),
                                    -std::sin(latitude) * std::sin(longitude), std::cos(latitude)};
  const double zenithAngleDeg = std::acos(std::clamp(Dot(up, sun), -1.0, 1.0)) / kRadPerDeg;
  const double azimuthDeg = std::atan2(Dot(sun, east), Dot(sun, north)) / kRadPerDeg;
  return {90.0 - zenithAngleDeg, azimuthDeg < 0.0 ? azimuthDeg + 360.0 : azimuthDeg};
}

}  // namespace independent
