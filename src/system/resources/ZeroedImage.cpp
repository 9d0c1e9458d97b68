/*
 * Maps anonymous memory, which the kernel hands out zeroed, and wraps it in a QImage that owns it
 * through a cleanup function.
 */
#include "resources/ZeroedImage.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace kestrune {

namespace {

constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

struct Mapping {
  void* base;
  std::size_t length;
};

// QImage calls this when the last copy sharing the pixels goes. It needs the mapping's own start
// and length, as the pixels usually begin further in.
void Unmap(void* info) {
  auto* mapping = static_cast<Mapping*>(info);
  munmap(mapping->base, mapping->length);
  delete mapping;
}

}  // namespace

QImage NewZeroedImage(QSize size, QImage::Format format) {
  const int bytesPerPixel = QImage::toPixelFormat(format).bitsPerPixel() / 8;
  if (size.isEmpty() || bytesPerPixel == 0) {
    return {};
  }
  const auto bytesPerLine = static_cast<qsizetype>(size.width()) * bytesPerPixel;
  const auto bytes =
      static_cast<std::size_t>(bytesPerLine) * static_cast<std::size_t>(size.height());
  // One huge page more than needed, so that the pixels can start on a huge-page boundary.
  const std::size_t length = bytes + kHugePageBytes;
  void* base = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (base == MAP_FAILED) {
    return {};
  }
  const auto address = reinterpret_cast<std::uintptr_t>(base);
  // Rounds up to the next 2 MiB boundary: 0x301000 becomes 0x400000. The shift is less than one
  // huge page, so the spare one covers it.
  auto* pixels = reinterpret_cast<uchar*>((address + kHugePageBytes - 1) & ~(kHugePageBytes - 1));
  madvise(pixels, bytes, MADV_HUGEPAGE);
  return QImage(pixels, size.width(), size.height(), bytesPerLine, format, Unmap,
                new Mapping{base, length});
}

}  // namespace kestrune
