#include "resources/JpegDecoder.h"

#include <turbojpeg.h>

#include <memory>
#include <vector>

#include "resources/JpegStrips.h"
#include "resources/SideBySide.h"
#include "resources/ZeroedImage.h"

namespace kestrune {

namespace {

struct DecompressorDeleter {
  void operator()(void* handle) const { tjDestroy(handle); }
};
using Decompressor = std::unique_ptr<void, DecompressorDeleter>;

QString LibraryError(const char* what, tjhandle decompressor) {
  return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                      QString::fromLocal8Bit(tjGetErrorStr2(decompressor)));
}

// Decodes a whole file into `rows`, which must have room for the file's picture; returns why it
// could not.
QString DecodeInto(QByteArrayView jpeg, uchar* rows, qsizetype bytesPerLine) {
  const Decompressor decompressor(tjInitDecompress());
  if (!decompressor) {
    return QStringLiteral("cannot start the JPEG decoder");
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(jpeg.data());
  const auto size = static_cast<unsigned long>(jpeg.size());
  int width = 0;
  int height = 0;
  int subsampling = 0;
  int colourspace = 0;
  if (tjDecompressHeader3(decompressor.get(), bytes, size, &width, &height, &subsampling,
                          &colourspace) != 0) {
    return LibraryError("not a readable JPEG header", decompressor.get());
  }
  // BGRA is the byte order of a 32-bit RGB QImage on little-endian machines, and TurboJPEG sets
  // its fourth byte to 0xFF, as an opaque QImage requires.
  static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the pixel format below assumes little-endian");
  if (tjDecompress2(decompressor.get(), bytes, size, rows, width, static_cast<int>(bytesPerLine),
                    height, TJPF_BGRA, TJFLAG_STOPONWARNING) != 0) {
    return LibraryError("corrupt JPEG data", decompressor.get());
  }
  return {};
}

// The picture's size from the file's header, or an empty size.
QSize PictureSize(QByteArrayView jpeg, QString* error) {
  const Decompressor decompressor(tjInitDecompress());
  int width = 0;
  int height = 0;
  int subsampling = 0;
  int colourspace = 0;
  if (!decompressor ||
      tjDecompressHeader3(decompressor.get(), reinterpret_cast<const unsigned char*>(jpeg.data()),
                          static_cast<unsigned long>(jpeg.size()), &width, &height, &subsampling,
                          &colourspace) != 0) {
    *error = decompressor ? LibraryError("not a readable JPEG header", decompressor.get())
                          : QStringLiteral("cannot start the JPEG decoder");
    return {};
  }
  return {width, height};
}

}  // namespace

DecodedPicture BlankPicture(QSize size) {
  QImage image = NewZeroedImage(size, QImage::Format_RGB32);
  if (image.isNull()) {
    return {QImage(),
            QStringLiteral("no memory for a %1 x %2 picture").arg(size.width()).arg(size.height())};
  }
  return {std::move(image), {}};
}

QString DecodeJpegAreaInto(QByteArrayView jpeg, const JpegStripLayout& layout, const JpegArea& area,
                           uchar* pictureBits, qsizetype bytesPerLine) {
  const QPoint at = AreaPx(layout, area).topLeft();
  constexpr int kBytesPerPixel = 4;
  return DecodeInto(JpegStrip(jpeg, layout, area),
                    pictureBits + at.y() * bytesPerLine + at.x() * kBytesPerPixel, bytesPerLine);
}

DecodedPicture DecodeJpeg(QByteArrayView jpeg, int decoders) {
  QString error;
  const QSize size = PictureSize(jpeg, &error);
  if (size.isEmpty()) {
    return {QImage(), error.isEmpty() ? QStringLiteral("an empty picture") : error};
  }
  DecodedPicture blank = BlankPicture(size);
  if (blank.image.isNull()) {
    return blank;
  }
  QImage image = std::move(blank.image);
  const std::optional<JpegStripLayout> layout =
      decoders > 1 ? ReadJpegStripLayout(jpeg) : std::nullopt;
  if (!layout) {
    error = DecodeInto(jpeg, image.bits(), image.bytesPerLine());
    return error.isEmpty() ? DecodedPicture{std::move(image), {}} : DecodedPicture{{}, error};
  }

  // Decoding is the whole of the work of showing a new map, so the strips run side by side.
  const std::vector<int> starts = StripStarts(*layout, decoders);
  std::vector<QString> errors(starts.size());
  // Taken once here: QImage's non-const accessors must not run on several threads at once.
  uchar* const bits = image.bits();
  const qsizetype bytesPerLine = image.bytesPerLine();
  const auto decodeStrip = [&](int strip) {
    const auto index = static_cast<std::size_t>(strip);
    const int endRow = index + 1 < starts.size() ? starts[index + 1] : layout->blockRows;
    errors[index] = DecodeJpegAreaInto(jpeg, *layout, FullRows(*layout, starts[index], endRow),
                                       bits, bytesPerLine);
  };
  RunSideBySide(static_cast<int>(starts.size()), decodeStrip);
  for (const QString& stripError : errors) {
    if (!stripError.isEmpty()) {
      return {QImage(), stripError};
    }
  }
  return {std::move(image), {}};
}

}  // namespace kestrune
