#include "overlay/OverlayBitmap.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "resources/EmbeddedResources.h"
#include "resources/ZeroedImage.h"

namespace kestrune {

namespace {

// The dotted pen alternates one pixel drawn and one pixel of gap along the stroke.
constexpr std::int64_t kDotPeriodPx = 2;

constexpr QRgb kOpaque = 0xFF000000u;
constexpr QRgb kSeeThrough = 0u;

// The stored pixel for a colour: black is the see-through (fully transparent) pixel.
QRgb StoredPixel(QRgb colour) {
  const QRgb rgb = colour & RGB_MASK;
  return rgb == 0 ? kSeeThrough : (kOpaque | rgb);
}

QColor PainterColour(QRgb colour) {
  return QColor::fromRgba(StoredPixel(colour));
}

// The smallest rectangle holding both pixels, widened on every side by a margin. (QRect's own
// normalisation of a rectangle given by two corners in the wrong order loses a pixel each way.)
QRect Spanning(PixelPos a, PixelPos b, int marginPx) {
  return QRect(QPoint(std::min(a.x, b.x) - marginPx, std::min(a.y, b.y) - marginPx),
               QPoint(std::max(a.x, b.x) + marginPx, std::max(a.y, b.y) + marginPx));
}

}  // namespace

bool OverlayBitmap::Reset(QSize size) {
  // The old picture goes first, so that two full-size pictures are never held at once.
  image_ = QImage();
  image_ = NewZeroedImage(size, QImage::Format_ARGB32_Premultiplied);
  font_ = LabelFont();
  attributes_ = CanvasAttributes{};
  penPosition_ = PixelPos{};
  drawnArea_ = QRect();
  if (listener_) {
    listener_(image_.rect());
  }
  return !image_.isNull();
}

QRgb OverlayBitmap::ColourAt(int x, int y) const {
  return image_.valid(x, y) ? kOpaque | (image_.pixel(x, y) & RGB_MASK) : kBlack;
}

void OverlayBitmap::Put(PixelPos at, QRgb colour) {
  if (image_.valid(at.x, at.y)) {
    reinterpret_cast<QRgb*>(image_.scanLine(at.y))[at.x] = StoredPixel(colour);
  }
}

void OverlayBitmap::Changed(const QRect& area) {
  const QRect clipped = area.intersected(image_.rect());
  if (clipped.isEmpty()) {
    return;
  }
  drawnArea_ = drawnArea_.united(clipped);
  if (listener_) {
    listener_(clipped);
  }
}

void OverlayBitmap::TextOut(int x, int y, const QString& text) {
  const QFontMetrics metrics(font_);
  const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
  {
    QPainter painter(&image_);
    // Source composition writes the stored pixel itself, so black text is see-through like every
    // other black.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (attributes_.brushStyle == BrushStyle::Solid) {
      painter.fillRect(cell, PainterColour(attributes_.brushColour));
    }
    painter.setFont(font_);
    painter.setPen(PainterColour(attributes_.fontColour));
    painter.drawText(x, y + metrics.ascent(), text);
  }
  Changed(TextExtent(x, y, text));
}

QRect OverlayBitmap::TextExtent(int x, int y, const QString& text) const {
  const QFontMetrics metrics(font_);
  const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
  return cell.united(metrics.boundingRect(text).translated(x, y + metrics.ascent()));
}

void OverlayBitmap::SetPixel(int x, int y, QRgb colour) {
  Put({x, y}, colour);
  Changed(QRect(x, y, 1, 1));
}

void OverlayBitmap::MoveTo(int x, int y) {
  penPosition_ = {x, y};
}

void OverlayBitmap::PutStrokePixel(PixelPos at, std::int64_t indexAlongStroke) {
  const bool gap = attributes_.penStyle == PenStyle::Dotted && indexAlongStroke % kDotPeriodPx != 0;
  if (!gap) {
    Put(at, attributes_.penColour);
  } else if (attributes_.brushStyle == BrushStyle::Solid) {
    Put(at, attributes_.brushColour);
  }
}

void OverlayBitmap::PutWidePenPixel(PixelPos at) {
  const int before = (attributes_.penWidthPx - 1) / 2;
  for (int dy = -before; dy < attributes_.penWidthPx - before; ++dy) {
    for (int dx = -before; dx < attributes_.penWidthPx - before; ++dx) {
      Put({at.x + dx, at.y + dy}, attributes_.penColour);
    }
  }
}

void OverlayBitmap::LineTo(int x, int y) {
  const PixelPos from = penPosition_;
  const PixelPos to{x, y};
  penPosition_ = to;
  if (attributes_.penWidthPx > 1) {
    ForEachLinePixel(from, to, [&](PixelPos at) { PutWidePenPixel(at); });
    Changed(Spanning(from, to, attributes_.penWidthPx));
    return;
  }
  std::int64_t index = 0;
  ForEachLinePixel(from, to, [&](PixelPos at) {
    if (!(at == to)) {
      PutStrokePixel(at, index++);
    }
  });
  Changed(Spanning(from, to, 0));
}

void OverlayBitmap::Ellipse(int x1, int y1, int x2, int y2) {
  const EllipsePixels pixels = RasterizeEllipse(x1, y1, x2, y2);
  if (attributes_.brushStyle == BrushStyle::Solid) {
    for (const PixelPos at : pixels.interior) {
      Put(at, attributes_.brushColour);
    }
  }
  std::int64_t index = 0;
  for (const PixelPos at : pixels.outline) {
    if (attributes_.penWidthPx > 1) {
      PutWidePenPixel(at);
    } else {
      PutStrokePixel(at, index++);
    }
  }
  Changed(Spanning({x1, y1}, {x2, y2}, attributes_.penWidthPx));
}

}  // namespace kestrune
