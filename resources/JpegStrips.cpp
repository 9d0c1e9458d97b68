#include "resources/JpegStrips.h"

#include <algorithm>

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

unsigned Byte(QByteArrayView data, qsizetype at) {
  return static_cast<unsigned char>(data[at]);
}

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
    if (length < 2 || at + 2 + length > jpeg.size()) {
      return std::nullopt;
    }
    const qsizetype body = at + 4;
    if (marker == kBaselineFrame && length >= 8) {
      layout.frameHeightAt = body + 1;
      layout.heightPx = Word(jpeg, body + 1);
      layout.widthPx = Word(jpeg, body + 3);
      const int components = static_cast<int>(Byte(jpeg, body + 5));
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
  const int blocksPerRow = (layout.widthPx + kBlockRowPx - 1) / kBlockRowPx;
  layout.blockRows = (layout.heightPx + kBlockRowPx - 1) / kBlockRowPx;
  if (!unsubsampledBaseline || layout.widthPx == 0 || restartInterval != blocksPerRow) {
    return std::nullopt;
  }
  // The entropy-coded data: a 0xFF byte is followed by 0x00 (a stuffed byte), by a restart
  // marker, or by the end of the image.
  for (qsizetype i = layout.scanDataAt; i + 1 < jpeg.size(); ++i) {
    if (Byte(jpeg, i) != kMarkerPrefix) {
      continue;
    }
    const unsigned next = Byte(jpeg, i + 1);
    if (next >= kFirstRestart && next <= kLastRestart) {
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
      return std::nullopt;
    } else {
      ++i;
    }
  }
  if (layout.endOfImageAt == 0 ||
      layout.restartMarkersAt.size() != static_cast<std::size_t>(layout.blockRows - 1)) {
    return std::nullopt;
  }
  return layout;
}

std::vector<int> StripStarts(const JpegStripLayout& layout, int decoders) {
  const int cycles = (layout.blockRows + kRestartCycle - 1) / kRestartCycle;
  const int strips = std::clamp(decoders, 1, std::max(1, cycles));
  std::vector<int> starts;
  for (int strip = 0; strip < strips; ++strip) {
    starts.push_back(cycles * strip / strips * kRestartCycle);
  }
  return starts;
}

BlockRows StripAround(const JpegStripLayout& layout, int fromPx, int toPx) {
  const int firstHolding = std::clamp(fromPx, 0, layout.heightPx) / kBlockRowPx;
  const int endHolding = (std::clamp(toPx, 0, layout.heightPx) + kBlockRowPx - 1) / kBlockRowPx;
  const int first = firstHolding - firstHolding % kRestartCycle;
  const int end = (endHolding + kRestartCycle - 1) / kRestartCycle * kRestartCycle;
  return {first, std::clamp(end, first, layout.blockRows)};
}

QByteArray JpegStrip(QByteArrayView jpeg, const JpegStripLayout& layout, int firstRow, int endRow) {
  const qsizetype dataFrom =
      firstRow == 0 ? layout.scanDataAt
                    : layout.restartMarkersAt[static_cast<std::size_t>(firstRow - 1)] + 2;
  const qsizetype dataTo = endRow == layout.blockRows
                               ? layout.endOfImageAt
                               : layout.restartMarkersAt[static_cast<std::size_t>(endRow - 1)];
  const int heightPx = std::min(endRow * kBlockRowPx, layout.heightPx) - firstRow * kBlockRowPx;
  QByteArray strip;
  strip.reserve(layout.scanDataAt + (dataTo - dataFrom) + 2);
  strip.append(jpeg.first(layout.scanDataAt));
  strip[layout.frameHeightAt] = static_cast<char>(heightPx >> 8);
  strip[layout.frameHeightAt + 1] = static_cast<char>(heightPx & 0xFF);
  strip.append(jpeg.sliced(dataFrom, dataTo - dataFrom));
  strip.append(static_cast<char>(kMarkerPrefix));
  strip.append(static_cast<char>(kEndOfImage));
  return strip;
}

}  // namespace kestrune
