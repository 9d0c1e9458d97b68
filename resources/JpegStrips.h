#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>
#include <vector>

namespace kestrune {

// Where a baseline JPEG file can be cut into strips that decode independently: files whose
// restart interval is one row of blocks (MCUs), without chroma subsampling, like the embedded
// maps. At every restart marker the decoder starts afresh, so a strip of block rows, made into a
// file of its own, decodes to exactly the pixels those rows have in the whole picture.
inline constexpr int kBlockRowPx = 8;  // the height of a row of blocks

struct JpegStripLayout {
  int widthPx = 0;
  int heightPx = 0;
  int blockRows = 0;                        // rows of MCUs, 8 pixels high each
  qsizetype frameHeightAt = 0;              // offset of the frame header's 16-bit picture height
  qsizetype scanDataAt = 0;                 // first byte of the entropy-coded data
  qsizetype endOfImageAt = 0;               // the EOI marker that ends the data
  std::vector<qsizetype> restartMarkersAt;  // one between each two block rows
};

// The layout, or nothing when the file cannot be cut into strips (progressive, subsampled,
// another restart interval, damaged markers, ...); such files are decoded whole.
std::optional<JpegStripLayout> ReadJpegStripLayout(QByteArrayView jpeg);

// Block rows at which the strips for a number of decoders begin, the first at 0. Strips begin at
// multiples of 8 block rows, so that each strip's restart markers run from RST0 like a file's.
std::vector<int> StripStarts(const JpegStripLayout& layout, int decoders);

// The block rows [first, end) of the smallest strip that holds the picture rows [fromPx, toPx)
// (clamped to the picture) and begins and ends at multiples of 8 block rows (or the last row),
// so that it and the strips above and below it each begin as every strip must.
struct BlockRows {
  int first = 0;
  int end = 0;
};
BlockRows StripAround(const JpegStripLayout& layout, int fromPx, int toPx);

// A file of its own for the block rows [firstRow, endRow): the headers with the strip's height,
// the rows' entropy-coded data, and an EOI marker.
QByteArray JpegStrip(QByteArrayView jpeg, const JpegStripLayout& layout, int firstRow, int endRow);

}  // namespace kestrune
