#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QRect>
#include <optional>
#include <vector>

namespace kestrune {

// Where a baseline JPEG file can be cut into rectangles that decode independently: files without
// chroma subsampling (so that a block, or MCU, is 8 x 8 pixels), whose restart interval is a whole
// number of blocks that divides a row of blocks, like the embedded maps. At every restart marker
// the decoder starts afresh, so a rectangle of whole intervals, made into a file of its own with
// its restart markers numbered anew, decodes to exactly the pixels it has in the whole picture.
inline constexpr int kBlockPx = 8;  // the width and height of a block

struct JpegStripLayout {
  int widthPx = 0;
  int heightPx = 0;
  int blockRows = 0;                        // rows of blocks
  int intervalBlocks = 0;                   // blocks in one restart interval
  int intervalsPerRow = 0;                  // restart intervals in one row of blocks
  qsizetype frameHeightAt = 0;              // offset of the frame header's 16-bit height
  qsizetype frameWidthAt = 0;               // and 16-bit width
  qsizetype scanDataAt = 0;                 // first byte of the entropy-coded data
  qsizetype endOfImageAt = 0;               // the EOI marker that ends the data
  std::vector<qsizetype> restartMarkersAt;  // one between each two intervals
};

// The layout, or nothing when the file cannot be cut (progressive, subsampled, without restart
// markers or with an interval that does not divide a row, damaged markers, ...); such files are
// decoded whole.
std::optional<JpegStripLayout> ReadJpegStripLayout(QByteArrayView jpeg);

// A rectangle of the picture in whole restart intervals: the block rows [firstRow, endRow) and,
// in each, the intervals [firstInterval, endInterval).
struct JpegArea {
  int firstRow = 0;
  int endRow = 0;
  int firstInterval = 0;
  int endInterval = 0;

  bool IsEmpty() const { return endRow <= firstRow || endInterval <= firstInterval; }
};

// The whole width of the block rows [firstRow, endRow).
JpegArea FullRows(const JpegStripLayout& layout, int firstRow, int endRow);

// The smallest area that holds the picture's pixels `px` (clamped to the picture).
JpegArea AreaAround(const JpegStripLayout& layout, const QRect& px);

// The picture's pixels an area covers (the last row and column of blocks may be cut short).
QRect AreaPx(const JpegStripLayout& layout, const JpegArea& area);

// Block rows at which the strips for a number of decoders begin, the first at 0: the rows shared
// out evenly, every strip at least one row.
std::vector<int> StripStarts(const JpegStripLayout& layout, int decoders);

// A file of its own for an area: the headers with the area's width and height, the area's
// entropy-coded data with restart markers numbered from RST0, and an EOI marker.
QByteArray JpegStrip(QByteArrayView jpeg, const JpegStripLayout& layout, const JpegArea& area);

}  // namespace kestrune
