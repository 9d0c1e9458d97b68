#include "resources/EmbeddedMaps.h"

#include "resources/EmbeddedResources.h"
#include "resources/MapDecoding.h"

namespace kestrune {

QByteArrayView EmbeddedMapFile(const EmbeddedMap& map) {
  return EmbeddedBytes(QString::fromLatin1(map.resourcePath));
}

DecodedPicture DecodeEmbeddedMap(QByteArrayView jpeg, const MapFrame& frame) {
  DecodedPicture decoded = DecodeMap(jpeg);
  if (decoded.image.isNull()) {
    return {QImage(), QStringLiteral("The embedded %1 x %2 map cannot be read: %3.")
                          .arg(frame.MapWidth)
                          .arg(frame.MapHeight)
                          .arg(decoded.error)};
  }
  if (decoded.image.size() != QSize(frame.MapWidth, frame.MapHeight)) {
    return {QImage(), QStringLiteral("The embedded %1 x %2 map is %3 x %4 pixels.")
                          .arg(frame.MapWidth)
                          .arg(frame.MapHeight)
                          .arg(decoded.image.width())
                          .arg(decoded.image.height())};
  }
  return decoded;
}

}  // namespace kestrune
