#include "resources/MapDecoding.h"

#include <algorithm>
#include <future>
#include <optional>
#include <utility>

#include "resources/JpegStrips.h"
#include "resources/SideBySide.h"

namespace kestrune {

namespace {

// What the first part of the first map's decoding leaves to the second.
struct RestOfFirstMap {
  QByteArrayView jpeg;
  JpegStripLayout layout;
  BlockRows decoded;  // the block rows of the first part
  // Shares the pixels with the map handed out, and keeps them while the other rows are written.
  QImage picture;
  // Taken before the picture was shared: a shared picture's bits() would copy the pixels.
  uchar* bits = nullptr;
  qsizetype bytesPerLine = 0;
};

struct FirstPart {
  DecodedPicture decoded;
  PictureRows decodedRows;
  std::optional<RestOfFirstMap> rest;  // none when the whole map is decoded, or none could be
};

FirstPart DecodeFirstPart(QByteArrayView jpeg, PictureRows firstRows) {
  const std::optional<JpegStripLayout> layout = ReadJpegStripLayout(jpeg);
  if (!layout) {
    DecodedPicture whole = DecodeJpeg(jpeg);
    const int heightPx = whole.image.height();
    return {std::move(whole), {0, heightPx}, std::nullopt};
  }
  DecodedPicture decoded = BlankPicture(QSize(layout->widthPx, layout->heightPx));
  if (decoded.image.isNull()) {
    return {std::move(decoded), {}, std::nullopt};
  }
  RestOfFirstMap rest{jpeg,
                      *layout,
                      StripAround(*layout, firstRows.fromPx, firstRows.toPx),
                      {},
                      decoded.image.bits(),
                      decoded.image.bytesPerLine()};
  const QString error = DecodeJpegRowsInto(jpeg, *layout, rest.decoded.first, rest.decoded.end,
                                           rest.bits, rest.bytesPerLine);
  if (!error.isEmpty()) {
    return {{QImage(), error}, {}, std::nullopt};
  }
  const PictureRows decodedRows{rest.decoded.first * kBlockRowPx,
                                std::min(rest.decoded.end * kBlockRowPx, layout->heightPx)};
  if (rest.decoded.first == 0 && rest.decoded.end == layout->blockRows) {
    return {std::move(decoded), decodedRows, std::nullopt};
  }
  rest.picture = decoded.image;
  return {std::move(decoded), decodedRows, std::move(rest)};
}

// The rows above and below the first part; why they could not be decoded, or nothing.
QString DecodeRest(const RestOfFirstMap& rest) {
  for (const BlockRows strip :
       {BlockRows{0, rest.decoded.first}, BlockRows{rest.decoded.end, rest.layout.blockRows}}) {
    if (strip.end > strip.first) {
      const QString error = DecodeJpegRowsInto(rest.jpeg, rest.layout, strip.first, strip.end,
                                               rest.bits, rest.bytesPerLine);
      if (!error.isEmpty()) {
        return error;
      }
    }
  }
  return {};
}

// Declared in the order that lets the rest's decoding end before the pixels it writes go.
struct FirstMap {
  const char* bytes = nullptr;
  std::future<FirstPart> firstPart;
  std::optional<RestOfFirstMap> rest;  // once the map is handed out
  std::shared_future<QString> restDecoded;
};

FirstMap& TheFirstMap() {
  static FirstMap map;
  return map;
}

QString FinishFirstMap() {
  StartDecodingRestOfFirstMap();
  FirstMap& map = TheFirstMap();
  return map.restDecoded.valid() ? map.restDecoded.get() : QString();
}

}  // namespace

void StartDecodingFirstMap(QByteArrayView jpeg, PictureRows firstRows) {
  FirstMap& map = TheFirstMap();
  map.bytes = jpeg.data();
  map.firstPart = std::async(std::launch::async,
                             [jpeg, firstRows] { return DecodeFirstPart(jpeg, firstRows); });
}

void StartDecodingRestOfFirstMap() {
  FirstMap& map = TheFirstMap();
  if (map.rest && !map.restDecoded.valid()) {
    map.restDecoded =
        std::async(std::launch::async, [&rest = *map.rest] { return DecodeRest(rest); }).share();
  }
}

PartlyDecodedMap DecodeMapInPart(QByteArrayView jpeg) {
  FirstMap& map = TheFirstMap();
  if (map.firstPart.valid() && map.bytes == jpeg.data()) {
    FirstPart first = map.firstPart.get();
    map.restDecoded = {};  // an earlier first map's rest: its decoding ends before it goes
    map.rest = std::move(first.rest);
    return {std::move(first.decoded), first.decodedRows,
            map.rest ? std::function<QString()>(FinishFirstMap) : nullptr};
  }
  DecodedPicture whole = DecodeJpeg(jpeg, ThreadsForThisMachine());
  const int heightPx = whole.image.height();
  return {std::move(whole), {0, heightPx}, {}};
}

DecodedPicture DecodedWhole(PartlyDecodedMap map) {
  if (map.rest) {
    if (const QString error = map.rest(); !error.isEmpty()) {
      return {QImage(), error};
    }
  }
  return std::move(map.decoded);
}

}  // namespace kestrune
