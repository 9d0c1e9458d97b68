#pragma once

// Features of the embedded index that a test names or finds near a map pixel.

#include <QPoint>
#include <QtGlobal>
#include <string_view>

#include "catalog/FeatureLocator.h"
#include "catalog/IndexedFeature.h"
#include "geometry/MapFrame.h"
#include "resources/EmbeddedFeatureIndex.h"

namespace kestrune_test {

// The feature of that name; the test ends when there is none.
inline const kestrune::IndexedFeature& FeatureNamed(std::string_view name) {
  for (const kestrune::IndexedFeature& feature : kestrune::EmbeddedFeatureIndex()) {
    if (feature.iauName == name) {
      return feature;
    }
  }
  qFatal("no feature %s", name.data());
}

// The feature with a disk whose map pixel lies nearest to a pixel of the map.
inline const kestrune::IndexedFeature& FeatureNear(const kestrune::MapFrame& map, QPoint pixel) {
  const kestrune::IndexedFeature* nearest = nullptr;
  int nearestDistance = 0;
  for (const kestrune::IndexedFeature& feature : kestrune::EmbeddedFeatureIndex()) {
    const QPoint at(map.LongitudeToMapX(feature.longitudeDeg),
                    map.LatitudeToMapY(feature.latitudeDeg));
    const int distance = (at - pixel).manhattanLength();
    if (feature.diameterKm > 0 && (nearest == nullptr || distance < nearestDistance)) {
      nearest = &feature;
      nearestDistance = distance;
    }
  }
  return *nearest;
}

// A map pixel on no feature's disk, looked for on the near side (within 60 degrees of the
// centre in latitude and longitude, every third pixel); (-1, -1) when there is none.
inline QPoint PixelOnNoFeature(const kestrune::MapFrame& map) {
  const kestrune::FeatureLocator& locator = kestrune::EmbeddedFeatureLocator();
  for (int x = map.LongitudeToMapX(-60.0); x < map.LongitudeToMapX(60.0); x += 3) {
    for (int y = map.LatitudeToMapY(60.0); y < map.LatitudeToMapY(-60.0); y += 3) {
      if (locator.FeatureAt(map.MapYToLatitude(y), map.MapXToLongitude(x)) == nullptr) {
        return {x, y};
      }
    }
  }
  return {-1, -1};
}

}  // namespace kestrune_test
