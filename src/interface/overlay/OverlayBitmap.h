#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>

#include "overlay/PixelRaster.h"

namespace kestrune {

enum class PenStyle { Solid, Dotted };
enum class BrushStyle { Solid, Clear };

inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);

// The drawing attributes of the overlay's canvas, with their values after a reset.
struct CanvasAttributes {
  QRgb penColour = kBlack;
  int penWidthPx = 1;
  PenStyle penStyle = PenStyle::Solid;
  QRgb brushColour = kWhite;
  BrushStyle brushStyle = BrushStyle::Solid;
  QRgb fontColour = kBlack;
  friend bool operator==(const CanvasAttributes&, const CanvasAttributes&) = default;
};

// The transparent layer drawn over the map: one pixel per map pixel, in which black is
// see-through and every other colour covers the map. Black is held as a fully transparent pixel
// and every other colour as an opaque one, so the layer is composed over the map as it stands.
//
// Drawing goes through a small canvas with a pen, a brush and a font colour that persist from one
// operation to the next until the next Reset. Everything is drawn aliased, so every pixel drawn
// has exactly the colour asked for, and everything is clipped silently at the edges.
class OverlayBitmap {
 public:
  using ChangeListener = std::function<void(const QRect& changedArea)>;

  OverlayBitmap() = default;

  // Gives the layer a new, wholly see-through picture of the size and the default attributes:
  // black solid pen 1 pixel wide, solid white brush, black font colour, the label font. False when
  // the memory for the picture cannot be had: the layer is then empty and takes no drawing.
  bool Reset(QSize size);

  const QImage& Image() const { return image_; }
  // The part of the picture drawn on since the last reset (a bounding rectangle); everywhere
  // else it is wholly see-through. Painting needs to read only this part, so the memory of an
  // untouched overlay is never used.
  const QRect& DrawnArea() const { return drawnArea_; }
  QSize Size() const { return image_.size(); }
  // The colour at a pixel; black where the layer is see-through.
  QRgb ColourAt(int x, int y) const;

  // Called with the area of every change, so that a view can repaint just that area.
  void SetChangeListener(ChangeListener listener) { listener_ = std::move(listener); }

  void SetPenColour(QRgb colour) { attributes_.penColour = colour; }
  void SetPenWidth(int widthPx) { attributes_.penWidthPx = widthPx; }
  void SetPenStyle(PenStyle style) { attributes_.penStyle = style; }
  void SetBrushStyle(BrushStyle style) { attributes_.brushStyle = style; }
  void SetFontColour(QRgb colour) { attributes_.fontColour = colour; }

  const CanvasAttributes& Attributes() const { return attributes_; }
  const QFont& Font() const { return font_; }

  // One line of text in the font colour with the top-left corner of its text cell at (x, y). With
  // a solid brush the cell (the text's advance by the font's line height) is filled first.
  void TextOut(int x, int y, const QString& text);
  // What TextOut covers: the text cell and every pixel of the letters, also where they reach
  // beyond the cell.
  QRect TextExtent(int x, int y, const QString& text) const;
  // Sets one pixel; the pen plays no part.
  void SetPixel(int x, int y, QRgb colour);
  // Sets the pen's current point.
  void MoveTo(int x, int y);
  // A straight line from the current point to (x, y), which becomes the current point. A 1-pixel
  // pen leaves (x, y) itself unset and draws dotted when its style says so, with the gaps in the
  // brush colour when the brush is solid; a wider pen draws solid, end pixel included.
  void LineTo(int x, int y);
  // The ellipse inscribed in the box from (x1, y1) to (x2, y2), right column and bottom row
  // excluded: the outline with the pen, the inside filled with the brush when it is solid.
  void Ellipse(int x1, int y1, int x2, int y2);

 private:
  void Put(PixelPos at, QRgb colour);
  // A pixel of a 1-pixel stroke: pen colour, or a gap of the dotted pattern.
  void PutStrokePixel(PixelPos at, std::int64_t indexAlongStroke);
  // A pixel of a wider stroke: a square of the pen's width around it.
  void PutWidePenPixel(PixelPos at);
  void Changed(const QRect& area);

  QImage image_;
  QRect drawnArea_;
  ChangeListener listener_;
  QFont font_;
  CanvasAttributes attributes_;
  PixelPos penPosition_;
};

}  // namespace kestrune
