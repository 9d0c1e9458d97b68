#include "geometry/EllipsoidDistance.h"

#include <cmath>

#include "geometry/AngleText.h"

namespace kestrune {

namespace {

constexpr long double kRadiansPerDegree = 0.0174532925199432957692369076848861271L;

// The conversion factor is applied in extended precision and the result rounded to double.
double DegreesToRadians(double angleDeg) {
  return static_cast<double>(angleDeg * kRadiansPerDegree);
}

long double Squared(double value) {
  const long double wide = value;
  return wide * wide;
}

}  // namespace

double EllipsoidDistance(double equatorialRadius, double flattening, double lon1Deg, double lat1Deg,
                         double lon2Deg, double lat2Deg) {
  // Half sums and differences in degrees, each rounded to double before the conversion.
  const double f = DegreesToRadians((lat1Deg + lat2Deg) / 2);
  const double g = DegreesToRadians((lat1Deg - lat2Deg) / 2);
  const double lambda = DegreesToRadians((lon1Deg - lon2Deg) / 2);

  const long double sin2F = Squared(std::sin(f));
  const long double cos2F = Squared(std::cos(f));
  const long double sin2G = Squared(std::sin(g));
  const long double cos2G = Squared(std::cos(g));
  const long double sin2L = Squared(std::sin(lambda));
  const long double cos2L = Squared(std::cos(lambda));

  const auto s = static_cast<double>(sin2G * cos2L + cos2F * sin2L);
  const auto c = static_cast<double>(cos2G * cos2L + sin2F * sin2L);

  // Exact zero tests keep every division defined: coinciding points give S = 0, so the distance
  // is exactly 0; C is never exactly 0 for angles held as doubles.
  const double omega = c != 0.0 ? std::atan(std::sqrt(s / c)) : 0.0;
  const double r = omega != 0.0 ? std::sqrt(s * c) / omega : 0.0;
  const double d = 2 * omega * equatorialRadius;
  double h1 = 0.0;
  double h2 = 0.0;
  if (2 * c != 0.0 && 2 * s != 0.0) {
    h1 = (3 * r - 1) / (2 * c);
    h2 = (3 * r + 1) / (2 * s);
  }
  return static_cast<double>(
      d * (1 + flattening * h1 * sin2F * cos2G - flattening * h2 * cos2F * sin2G));
}

std::string FormatDistance(double distanceKm) {
  return "-- " + FormatFixed3(distanceKm) + " km --";
}

}  // namespace kestrune
