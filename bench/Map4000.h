#pragma once

// The 4000 x 2000 map the benchmarks of the Moon's disk draw from, decoded once for the process.

#include <QImage>

#include "resources/EmbeddedMaps.h"

namespace kestrune_bench {

inline const QImage& Map4000() {
  static const QImage map =
      kestrune::DecodeEmbeddedMap(kestrune::EmbeddedMapFile(kestrune::kEmbeddedMap4000x2000),
                                  kestrune::kMap4000x2000)
          .image;
  return map;
}

}  // namespace kestrune_bench
