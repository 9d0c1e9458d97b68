#pragma once

#include <QImage>
#include <QSize>

namespace kestrune {

// A new picture whose pixels are all zero (black, or transparent where there is an alpha
// channel), in fresh memory from the kernel, which asks for no work until a pixel is written and
// is backed by huge pages where the system offers them. The map and the overlay are 32 MB each
// at 4000 x 2000: this way a new overlay costs nothing until something is drawn on it, and
// decoding a map into its picture takes hundreds of page faults instead of thousands.
// A null picture when the memory cannot be had.
QImage NewZeroedImage(QSize size, QImage::Format format);

}  // namespace kestrune
