#pragma once

#include <cstdint>

namespace kestrune {

// The pixel grid of the map that is currently shown: an equirectangular projection of the whole
// Moon, north up, longitude -180 at the left edge and +180 at the right edge, latitude +90 at the
// top edge and -90 at the bottom edge. A pixel position names the north-west corner of its pixel.
//
// The size is always one of the three embedded maps below, so that MapWidth = 2 * MapHeight and a
// pixel spans the same angle in both directions. The conversions accept any pixel or angle; values
// outside the map simply convert to values beyond the map's edges.
struct MapFrame {
  std::int32_t MapWidth = 4000;   // pixels
  std::int32_t MapHeight = 2000;  // pixels

  // Longitude in degrees (east positive) of the west edge of column x.
  double MapXToLongitude(std::int32_t x) const;
  // Latitude in degrees (north positive) of the north edge of row y.
  double MapYToLatitude(std::int32_t y) const;
  // Nearest column to the longitude in degrees; an exact half goes to the even column.
  std::int32_t LongitudeToMapX(double longitudeDeg) const;
  // Nearest row to the latitude in degrees; an exact half goes to the even row.
  std::int32_t LatitudeToMapY(double latitudeDeg) const;

  friend bool operator==(const MapFrame&, const MapFrame&) = default;
};

inline constexpr MapFrame kMap1000x500{1000, 500};
inline constexpr MapFrame kMap2000x1000{2000, 1000};
inline constexpr MapFrame kMap4000x2000{4000, 2000};

}  // namespace kestrune
