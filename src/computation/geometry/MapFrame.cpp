#include "geometry/MapFrame.h"

#include <cmath>

namespace kestrune {

// Every step below is carried out in the x87 extended format (long double, 64-bit significand)
// and rounded to double or to an integer only once at the end. The order matters as much as the
// precision: multiplying by the map size before dividing keeps the catalog positions and the
// degree-minute-second texts on the pixels the map frame defines. For example, at 1000 pixels
// LongitudeToMapX(-158.22) is 61: the product lies a little above 60.5 in extended precision but
// rounds to exactly 60.5 (and so to 60) in double precision.

namespace {

constexpr long double kFullCircleDeg = 360.0L;
constexpr long double kHalfCircleDeg = 180.0L;
constexpr long double kQuarterCircleDeg = 90.0L;

// Rounds to the nearest integer with halves to even (the default rounding mode of the FPU).
std::int32_t RoundHalfToEven(long double value) {
  return static_cast<std::int32_t>(std::nearbyint(value));
}

}  // namespace

double MapFrame::MapXToLongitude(std::int32_t x) const {
  // x * 360 is an exact integer for every pixel the program meets; 64 bits keep it exact for any x.
  const long double product = static_cast<long double>(static_cast<std::int64_t>(x) * 360);
  return static_cast<double>(product / MapWidth - kHalfCircleDeg);
}

double MapFrame::MapYToLatitude(std::int32_t y) const {
  const long double product = static_cast<long double>(static_cast<std::int64_t>(y) * 180);
  return static_cast<double>(-(product / MapHeight - kQuarterCircleDeg));
}

std::int32_t MapFrame::LongitudeToMapX(double longitudeDeg) const {
  const long double shifted = static_cast<long double>(longitudeDeg) + kHalfCircleDeg;
  return RoundHalfToEven(shifted * MapWidth / kFullCircleDeg);
}

std::int32_t MapFrame::LatitudeToMapY(double latitudeDeg) const {
  const long double fromTop = -(static_cast<long double>(latitudeDeg) - kQuarterCircleDeg);
  return RoundHalfToEven(fromTop * MapHeight / kHalfCircleDeg);
}

}  // namespace kestrune
