#pragma once

// Helpers for tests that draw on an overlay of their own.

#include <QImage>
#include <QSize>

#include "geometry/MapFrame.h"
#include "overlay/OverlayBitmap.h"

namespace kestrune_test {

// A colour for drawings under test.
inline constexpr QRgb kYellow = qRgb(255, 255, 0);

// A wholly see-through overlay with the default attributes.
inline kestrune::OverlayBitmap BlankOverlay(QSize size) {
  kestrune::OverlayBitmap overlay;
  overlay.Reset(size);
  return overlay;
}

// Whether nothing at all is drawn on the overlay.
inline bool IsBlank(const kestrune::OverlayBitmap& overlay) {
  const QImage& image = overlay.Image();
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (row[x] != 0) {
        return false;
      }
    }
  }
  return true;
}

// A blank overlay of a map's size.
inline kestrune::OverlayBitmap BlankOverlay(const kestrune::MapFrame& frame) {
  return BlankOverlay(QSize(frame.MapWidth, frame.MapHeight));
}

}  // namespace kestrune_test
