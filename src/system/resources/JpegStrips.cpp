/*
 * Finds the restart intervals of a baseline JPEG and builds smaller JPEG files from chosen ones,
 * without decoding a pixel. ReadJpegStripLayout walks the headers and then the entropy-coded data,
 * and the byte offsets it gathers serve the functions after it. FullRows and AreaAround choose an
 * area in whole intervals, AreaPx turns it back into pixels, and JpegStrip copies its data. The
 * offsets hold only for the bytes they were read from, so JpegStrip must get the same file as
 * ReadJpegStripLayout.
 */
#include "resources/JpegStrips.h"

#include <algorithm>
#include <utility>

namespace kestrune {

namespace {

constexpr unsigned char kMarkerPrefix = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kBaselineFrame = 0xC0;
constexpr unsigned char kRestartInterval = 0xDD;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kFirstRestart = 0xD0;
constexpr unsigned char kLastRestart = 0xD7;
constexpr int kRestartCycle = 8;  // RST0 to RST7

// The cast keeps bytes from 0x80 up positive where char is signed; without it 0xFF would not equal
// kMarkerPrefix. The caller checks the range.
unsigned Byte(QByteArrayView data, qsizetype at) {
  return static_cast<unsigned char>(data[at]);
}

// JPEG stores 16-bit numbers high byte first: 0x0F 0xA0 gives 4000.
int Word(QByteArrayView data, qsizetype at) {
  return static_cast<int>(Byte(data, at) << 8 | Byte(data, at + 1));
}

}  // namespace

std::optional<JpegStripLayout> ReadJpegStripLayout(QByteArrayView jpeg) {
  if (jpeg.size() < 4 || Byte(jpeg, 0) != kMarkerPrefix || Byte(jpeg, 1) != kStartOfImage) {
    return std::nullopt;
  }
  JpegStripLayout layout;
  int restartInterval = 0;
  bool unsubsampledBaseline = false;
  qsizetype at = 2;
  // Marker segments up to the start of the scan.
  for (;;) {
    if (at + 4 > jpeg.size() || Byte(jpeg, at) != kMarkerPrefix) {
      return std::nullopt;
    }
    const unsigned marker = Byte(jpeg, at + 1);
    const int length = Word(jpeg, at + 2);
    // The length counts its own two bytes but not the marker, so less than 2 is damage, and the
    // segment ends at at + 2 + length. Once this holds, the segment's body can be read without
    // going past the file.
    if (length < 2 || at + 2 + length > jpeg.size()) {
      return std::nullopt;
    }
    const qsizetype body = at + 4;
    if (marker == kBaselineFrame && length >= 8) {
      layout.frameHeightAt = body + 1;
      layout.frameWidthAt = body + 3;
      layout.heightPx = Word(jpeg, body + 1);
      layout.widthPx = Word(jpeg, body + 3);
      const int components = static_cast<int>(Byte(jpeg, body + 5));
      // 8 bits per sample and a length that fits the component count, 17 for three components; the
      // length check also keeps the loop below inside the segment. The sampling byte 0x11 means 1
      // x 1, which makes a block 8 x 8 pixels.
      unsubsampledBaseline = Byte(jpeg, body) == 8 && length == 8 + 3 * components;
      for (int c = 0; c < components && unsubsampledBaseline; ++c) {
        unsubsampledBaseline = Byte(jpeg, body + 6 + 3 * c + 1) == 0x11;
      }
    } else if (marker == kRestartInterval && length == 4) {
      restartInterval = Word(jpeg, body);
    } else if (marker == kStartOfScan) {
      layout.scanDataAt = at + 2 + length;
      break;
    } else if (marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
               marker != 0xCC) {
      return std::nullopt;  // a frame that is not baseline
    }
    at += 2 + length;
  }
  const int blocksPerRow = (layout.widthPx + kBlockPx - 1) / kBlockPx;
  layout.blockRows = (layout.heightPx + kBlockPx - 1) / kBlockPx;
  // The interval is tested for zero before it divides. A row of 500 blocks with an interval of 50
  // gives 10 intervals; an interval of 60 would run on into the next row, so no rectangle could be
  // cut.
  if (!unsubsampledBaseline || layout.widthPx == 0 || restartInterval <= 0 ||
      blocksPerRow % restartInterval != 0) {
    return std::nullopt;
  }
  layout.intervalBlocks = restartInterval;
  layout.intervalsPerRow = blocksPerRow / restartInterval;
  // The entropy-coded data: a 0xFF byte is followed by 0x00 (a stuffed byte), by a restart
  // marker, or by the end of the image.
  for (qsizetype i = layout.scanDataAt; i + 1 < jpeg.size(); ++i) {
    if (Byte(jpeg, i) != kMarkerPrefix) {
      continue;
    }
    const unsigned next = Byte(jpeg, i + 1);
    if (next >= kFirstRestart && next <= kLastRestart) {
      // The count of markers found so far gives the next number: the first must be RST0 and the
      // ninth RST0 again. A gap means that data was lost.
      const auto expected =
          static_cast<unsigned>(kFirstRestart + layout.restartMarkersAt.size() % kRestartCycle);
      if (next != expected) {
        return std::nullopt;
      }
      layout.restartMarkersAt.push_back(i);
      ++i;
    } else if (next == kEndOfImage) {
      layout.endOfImageAt = i;
      break;
    } else if (next != 0x00) {
      // Another marker here, such as the tables or header of a further scan, means that the data
      // is not one run of intervals.
      return std::nullopt;
    } else {
      ++i;
    }
  }
  const auto intervals =
      static_cast<std::size_t>(layout.blockRows) * static_cast<std::size_t>(layout.intervalsPerRow);
  // Markers stand only between intervals, so 2500 intervals need 2499. With a height of 0 the
  // unsigned subtraction wraps round, and the file is refused as well.
  if (layout.endOfImageAt == 0 || layout.restartMarkersAt.size() != intervals - 1) {
    return std::nullopt;
  }
  return layout;
}

JpegArea FullRows(const JpegStripLayout& layout, int firstRow, int endRow) {
  return {firstRow, endRow, 0, layout.intervalsPerRow};
}

// QRect's bottom and right are the last pixels inside, hence the + 1 for the open ends: a bottom
// of 15 gives endRow 2, a bottom of 16 gives 3. Pixels wholly outside the picture give an empty
// area.
JpegArea AreaAround(const JpegStripLayout& layout, const QRect& px) {
  const QRect held = px.intersected(QRect(0, 0, layout.widthPx, layout.heightPx));
  if (held.isEmpty()) {
    return {};
  }
  const int intervalPx = layout.intervalBlocks * kBlockPx;
  return {held.top() / kBlockPx, held.bottom() / kBlockPx + 1, held.left() / intervalPx,
          held.right() / intervalPx + 1};
}

QRect AreaPx(const JpegStripLayout& layout, const JpegArea& area) {
  const int intervalPx = layout.intervalBlocks * kBlockPx;
  const QRect whole(0, 0, layout.widthPx, layout.heightPx);
  return QRect(QPoint(area.firstInterval * intervalPx, area.firstRow * kBlockPx),
               QPoint(area.endInterval * intervalPx - 1, area.endRow * kBlockPx - 1))
      .intersected(whole);
}

std::vector<int> StripStarts(const JpegStripLayout& layout, int decoders) {
  const int strips = std::clamp(decoders, 1, std::max(1, layout.blockRows));
  std::vector<int> starts;
  for (int strip = 0; strip < strips; ++strip) {
    // Multiplying before dividing spreads the remainder: 10 rows in 4 strips start at 0, 2, 5 and
    // 7.
    starts.push_back(layout.blockRows * strip / strips);
  }
  return starts;
}

// The area must not be empty and must lie within the layout, as its rows and intervals index the
// markers unchecked.
QByteArray JpegStrip(QByteArrayView jpeg, const JpegStripLayout& layout, const JpegArea& area) {
  // Interval i's data runs from the marker before it (or the scan's start) to the marker after it
  // (or the EOI marker).
  const auto& markers = layout.restartMarkersAt;
  const auto dataFrom = [&](std::size_t i) {
    return i == 0 ? layout.scanDataAt : markers[i - 1] + 2;
  };
  const auto dataTo = [&](std::size_t i) {
    return i == markers.size() ? layout.endOfImageAt : markers[i];
  };
  const auto intervalIndex = [&](int row, int interval) {
    return static_cast<std::size_t>(row * layout.intervalsPerRow + interval);
  };
  const QRect px = AreaPx(layout, area);
  QByteArray strip;
  // At most the headers, the data of the area's whole rows with their markers, and the EOI.
  strip.reserve(layout.scanDataAt +
                dataTo(intervalIndex(area.endRow - 1, layout.intervalsPerRow - 1)) -
                dataFrom(intervalIndex(area.firstRow, 0)) + 2);
  strip.append(jpeg.first(layout.scanDataAt));
  // The size is patched into the copied headers, high byte first. The restart interval there stays
  // right, because the area is whole intervals wide.
  for (const auto& [at, value] :
       {std::pair{layout.frameHeightAt, px.height()}, std::pair{layout.frameWidthAt, px.width()}}) {
    strip[at] = static_cast<char>(value >> 8);
    strip[at + 1] = static_cast<char>(value & 0xFF);
  }
  int written = 0;
  for (int row = area.firstRow; row < area.endRow; ++row) {
    for (int interval = area.firstInterval; interval < area.endInterval; ++interval) {
      const std::size_t i = intervalIndex(row, interval);
      // The old markers are left out of the copied data, since their numbers would not start at
      // RST0. The second interval written gets RST0 before it, the tenth RST0 again.
      if (written > 0) {
        strip.append(static_cast<char>(kMarkerPrefix));
        strip.append(static_cast<char>(kFirstRestart + (written - 1) % kRestartCycle));
      }
      strip.append(jpeg.sliced(dataFrom(i), dataTo(i) - dataFrom(i)));
      ++written;
    }
  }
  strip.append(static_cast<char>(kMarkerPrefix));
  strip.append(static_cast<char>(kEndOfImage));
  return strip;
}

}  // namespace kestrune
