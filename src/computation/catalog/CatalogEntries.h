#pragma once

#include <cstdint>
#include <functional>

namespace kestrune {

// Entries of the feature catalogs. Names are UTF-8; positions are degrees, north and east
// positive.

struct CraterEntry {
  const char* name;
  std::int32_t diameterKm;
  double latitudeDeg;
  double longitudeDeg;
};

// A sea, bay, marsh, lake or valley, named in English and in Polish.
struct RegionEntry {
  const char* englishName;
  const char* polishName;
  std::int32_t sizeKm;
  double latitudeDeg;
  double longitudeDeg;
};

struct ApolloSiteEntry {
  const char* mission;
  const char* date;      // day.month.year
  std::uint8_t shiftPx;  // how far both label lines move to the left
  double latitudeDeg;
  double longitudeDeg;
};

// What a show operation hands each entry of a crater or region list to, in table order.
using FeatureDrawer = std::function<void(std::int32_t sizeKm, const char* name, double latitudeDeg,
                                         double longitudeDeg)>;
// What the landing-site list hands each site to.
using ApolloSiteDrawer =
    std::function<void(const char* mission, const char* date, std::uint8_t shiftPx,
                       double latitudeDeg, double longitudeDeg)>;

}  // namespace kestrune
