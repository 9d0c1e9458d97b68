#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

#include "resources/JpegStrips.h"

namespace kestrune {

// A decoded picture, or why there is none.
struct DecodedPicture {
  QImage image;   // 32-bit RGB (QImage::Format_RGB32); null on failure
  QString error;  // empty on success
};

// Decodes a JPEG file held in memory with libjpeg-turbo. Corrupt data is an error, including the
// damage that the library would otherwise patch over with a warning.
//
// With more than one decoder, a file that can be cut into areas of whole restart intervals (as
// the embedded maps can) is cut into strips of whole rows that are decoded side by side, one thread
// each, into their rows of the picture; the pixels are exactly those of decoding it whole. Other
// files are decoded whole.
DecodedPicture DecodeJpeg(QByteArrayView jpeg, int decoders = 1);

// A black 32-bit RGB picture of `size` to decode into, or why there is none.
DecodedPicture BlankPicture(QSize size);

// Decodes an area of a file that can be cut (`layout` is its layout) into the same place of
// `picture`, a 32-bit RGB picture of the file's size. Gives why it could not, or nothing. Only
// the area's pixels are written, so other threads may decode other areas into it at the same time.
QString DecodeJpegAreaInto(QByteArrayView jpeg, const JpegStripLayout& layout, const JpegArea& area,
                           uchar* pictureBits, qsizetype bytesPerLine);

}  // namespace kestrune
