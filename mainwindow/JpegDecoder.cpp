#include "JpegDecoder.h"

#include <turbojpeg.h>

#include <memory>

namespace kestrune {

namespace {

struct DecompressorDeleter {
  void operator()(void* handle) const { tjDestroy(handle); }
};
using Decompressor = std::unique_ptr<void, DecompressorDeleter>;

DecodedPicture Failure(const QString& what, tjhandle decompressor) {
  return {QImage(),
          QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(tjGetErrorStr2(decompressor)))};
}

}  // namespace

DecodedPicture DecodeJpeg(QByteArrayView jpeg) {
  const Decompressor decompressor(tjInitDecompress());
  if (!decompressor) {
    return {QImage(), QStringLiteral("cannot start the JPEG decoder")};
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(jpeg.data());
  const auto size = static_cast<unsigned long>(jpeg.size());
  int width = 0;
  int height = 0;
  int subsampling = 0;
  int colourspace = 0;
  if (tjDecompressHeader3(decompressor.get(), bytes, size, &width, &height, &subsampling,
                          &colourspace) != 0) {
    return Failure(QStringLiteral("not a readable JPEG header"), decompressor.get());
  }
  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull()) {
    return {QImage(), QStringLiteral("no memory for a %1 x %2 picture").arg(width).arg(height)};
  }
  // BGRA is the byte order of a 32-bit RGB QImage on little-endian machines, and TurboJPEG sets
  // its fourth byte to 0xFF, as an opaque QImage requires.
  static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the pixel format below assumes little-endian");
  if (tjDecompress2(decompressor.get(), bytes, size, image.bits(), width,
                    static_cast<int>(image.bytesPerLine()), height, TJPF_BGRA,
                    TJFLAG_STOPONWARNING) != 0) {
    return Failure(QStringLiteral("corrupt JPEG data"), decompressor.get());
  }
  return {std::move(image), QString()};
}

}  // namespace kestrune
