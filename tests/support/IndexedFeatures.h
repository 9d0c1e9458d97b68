#pragma once

// Features of the embedded index that a test names or finds near a map pixel.

#include <QPoint>
#include <QtGlobal>
#include <string_view>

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

}  // namespace kestrune_test
