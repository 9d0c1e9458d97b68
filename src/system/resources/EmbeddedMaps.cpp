/*
 * Fetches the embedded map files and decodes them, checking each picture against its map frame and
 * wording failures for a person. DecodeEmbeddedMap runs the partial decoding and has DecodedWhole
 * finish it, so both ways share the same checks.
 */
#include "resources/EmbeddedMaps.h"

#include <utility>

#include "resources/EmbeddedResources.h"

namespace kestrune {

namespace {

QString CannotBeRead(const MapFrame& frame, const QString& why) {
  return QStringLiteral("The embedded %1 x %2 map cannot be read: %3.")
      .arg(frame.MapWidth)
      .arg(frame.MapHeight)
      .arg(why);
}

}  // namespace

QByteArrayView EmbeddedMapFile(const EmbeddedMap& map) {
  return EmbeddedBytes(QString::fromLatin1(map.resourcePath));
}

PartlyDecodedMap DecodeEmbeddedMapInPart(QByteArrayView jpeg, const MapFrame& frame) {
  PartlyDecodedMap map = DecodeMapInPart(jpeg);
  const QImage& image = map.decoded.image;
  if (image.isNull()) {
    return {{QImage(), CannotBeRead(frame, map.decoded.error)}, {}, {}};
  }
  // A 2000 x 1000 file given with the 4000 x 2000 frame ends here; the empty rest leaves no
  // decoding to continue.
  if (image.size() != QSize(frame.MapWidth, frame.MapHeight)) {
    return {{QImage(), QStringLiteral("The embedded %1 x %2 map is %3 x %4 pixels.")
                           .arg(frame.MapWidth)
                           .arg(frame.MapHeight)
                           .arg(image.width())
                           .arg(image.height())},
            {},
            {}};
  }
  // Wraps the remaining work so that a late failure names the map too, while an empty text still
  // means success. The frame is captured by value because the work may run after the caller's
  // reference has ended.
  if (map.rest) {
    map.rest = [rest = std::move(map.rest), frame] {
      const QString why = rest();
      return why.isEmpty() ? why : CannotBeRead(frame, why);
    };
  }
  return map;
}

DecodedPicture DecodeEmbeddedMap(QByteArrayView jpeg, const MapFrame& frame) {
  return DecodedWhole(DecodeEmbeddedMapInPart(jpeg, frame));
}

}  // namespace kestrune
