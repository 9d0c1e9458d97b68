#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace kestrune {

// A decoded picture, or why there is none.
struct DecodedPicture {
  QImage image;   // 32-bit RGB (QImage::Format_RGB32); null on failure
  QString error;  // empty on success
};

// Decodes a JPEG file held in memory with libjpeg-turbo. Corrupt data is an error, including the
// damage that the library would otherwise patch over with a warning.
DecodedPicture DecodeJpeg(QByteArrayView jpeg);

}  // namespace kestrune
