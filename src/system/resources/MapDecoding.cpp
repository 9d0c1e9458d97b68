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
  JpegArea decoded;  // the first part
  // Shares the pixels with the map handed out, and keeps them while the rest is written.
  QImage picture;
  // Taken before the picture was shared: a shared picture's bits() would copy the pixels.
  uchar* bits = nullptr;
  qsizetype bytesPerLine = 0;
};

struct FirstPart {
  DecodedPicture decoded;
  QRect decodedArea;
  std::optional<RestOfFirstMap> rest;  // none when the whole map is decoded, or none could be
};

FirstPart DecodeFirstPart(QByteArrayView jpeg, const QRect& firstArea) {
  const std::optional<JpegStripLayout> layout = ReadJpegStripLayout(jpeg);
  if (!layout) {
    DecodedPicture whole = DecodeJpeg(jpeg);
    const QRect wholeArea = whole.image.rect();
    return {std::move(whole), wholeArea, std::nullopt};
  }
  DecodedPicture decoded = BlankPicture(QSize(layout->widthPx, layout->heightPx));
  if (decoded.image.isNull()) {
    return {std::move(decoded), {}, std::nullopt};
  }
  RestOfFirstMap rest{jpeg,
                      *layout,
                      AreaAround(*layout, firstArea),
                      {},
                      decoded.image.bits(),
                      decoded.image.bytesPerLine()};
  if (rest.decoded.IsEmpty()) {
    rest.decoded = FullRows(*layout, 0, layout->blockRows);
  }
  const QString error =
      DecodeJpegAreaInto(jpeg, *layout, rest.decoded, rest.bits, rest.bytesPerLine);
  if (!error.isEmpty()) {
    return {{QImage(), error}, {}, std::nullopt};
  }
  const QRect decodedArea = AreaPx(*layout, rest.decoded);
  if (decodedArea == decoded.image.rect()) {
    return {std::move(decoded), decodedArea, std::nullopt};
  }
  rest.picture = decoded.image;
  return {std::move(decoded), decodedArea, std::move(rest)};
}

// The rows above and below the first part, and the parts of its rows to its left and right; why
// they could not be decoded, or nothing.
QString DecodeRest(const RestOfFirstMap& rest) {
  const JpegArea& first = rest.decoded;
  const int allRows = rest.layout.blockRows;
  const int allIntervals = rest.layout.intervalsPerRow;
  for (const JpegArea& area :
       {JpegArea{0, first.firstRow, 0, allIntervals},
        JpegArea{first.firstRow, first.endRow, 0, first.firstInterval},
        JpegArea{first.firstRow, first.endRow, first.endInterval, allIntervals},
        JpegArea{first.endRow, allRows, 0, allIntervals}}) {
    if (!area.IsEmpty()) {
      const QString error =
          DecodeJpegAreaInto(rest.jpeg, rest.layout, area, rest.bits, rest.bytesPerLine);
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

void StartDecodingFirstMap(QByteArrayView jpeg, const QRect& firstArea) {
  FirstMap& map = TheFirstMap();
  map.bytes = jpeg.data();
  map.firstPart = std::async(std::launch::async,
                             [jpeg, firstArea] { return DecodeFirstPart(jpeg, firstArea); });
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
    return {std::move(first.decoded), first.decodedArea,
            map.rest ? std::function<QString()>(FinishFirstMap) : nullptr};
  }
  DecodedPicture whole = DecodeJpeg(jpeg, ThreadsForThisMachine());
  const QRect wholeArea = whole.image.rect();
  return {std::move(whole), wholeArea, {}};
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
