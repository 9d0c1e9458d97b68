#pragma once

#include <QPixmap>
#include <QProxyStyle>

namespace kestrune {

// The Fusion style with the check-box and radio-button metrics that the fixed-pixel window design
// was laid out for: a 13-pixel indicator with 4 pixels before the caption, so that captions such
// as "2000 x 1000" fit their 81-pixel buttons.
//
// Group-box frames look as Fusion draws them, from Fusion's own frame picture, but the picture is
// read once with its format named: Fusion reads it anew for each frame without naming it, and the
// first time that loads every image-format plug-in into the first paint.
class DesignStyle : public QProxyStyle {
 public:
  DesignStyle();

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

 private:
  mutable QPixmap groupBoxFrame_;  // read on the first frame drawn
};

}  // namespace kestrune
