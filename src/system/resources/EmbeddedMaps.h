#pragma once

#include <QByteArrayView>

#include "geometry/MapFrame.h"
#include "resources/MapDecoding.h"

namespace kestrune {

// One of the three maps that travel inside the program: the map frame it stands for, and where
// its JPEG file is embedded (uncompressed, so that it is read in place).
struct EmbeddedMap {
  MapFrame frame;
  const char* resourcePath;
};

inline constexpr EmbeddedMap kEmbeddedMap1000x500{kMap1000x500, ":/maps/moon-1000x500.jpg"};
inline constexpr EmbeddedMap kEmbeddedMap2000x1000{kMap2000x1000, ":/maps/moon-2000x1000.jpg"};
inline constexpr EmbeddedMap kEmbeddedMap4000x2000{kMap4000x2000, ":/maps/moon-4000x2000.jpg"};

// The embedded file of a map; empty when it is missing.
QByteArrayView EmbeddedMapFile(const EmbeddedMap& map);

// Decodes a map's file into a picture of the map's size, using the start-up decoding when it
// holds these bytes (and then perhaps in part, see PartlyDecodedMap). On failure the picture is
// null and the error (or the rest's) says, for a person, which map cannot be shown and why:
// missing, damaged, of another size, or no memory for its pixels.
PartlyDecodedMap DecodeEmbeddedMapInPart(QByteArrayView jpeg, const MapFrame& frame);

// The same, whole.
DecodedPicture DecodeEmbeddedMap(QByteArrayView jpeg, const MapFrame& frame);

}  // namespace kestrune
