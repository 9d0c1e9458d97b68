#include "catalog/ApolloSites.h"

namespace kestrune {

namespace {

// Positions as published for the landing sites, used as they stand. Apollo 12's labels move 75
// pixels to the left, clear of Apollo 14's.
constexpr ApolloSiteEntry kApolloSites[] = {
    // mission, date, shift, latitude, longitude
    {"Apollo 12", "19.11.1969", 75, -3.012389, -23.421569},
    {"Apollo 11", "20.07.1969", 0, 0.674166667, 23.473055556},
    {"Apollo 14", "05.02.1971", 0, -3.646666667, -17.471388889},
    {"Apollo 15", "30.07.1971", 0, 26.132222222, 3.633888889},
    {"Apollo 16", "21.04.1972", 0, -8.973055556, 15.500277778},
    {"Apollo 17", "11.12.1972", 0, 20.1908, 30.77168},
};

}  // namespace

std::span<const ApolloSiteEntry> ApolloSites() {
  return kApolloSites;
}

void ShowApolloSites(const ApolloSiteDrawer& draw) {
  for (const ApolloSiteEntry& site : kApolloSites) {
    draw(site.mission, site.date, site.shiftPx, site.latitudeDeg, site.longitudeDeg);
  }
}

}  // namespace kestrune
