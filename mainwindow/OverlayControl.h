#pragma once

#include <QWidget>

#include "OverlayBitmap.h"

namespace kestrune {

// The see-through layer over the map: shows its overlay bitmap with black left out, and repaints
// just the areas that drawing changed, once the running handler has returned.
//
// It is also the control that takes clicks on the map, in this order for a double click: one
// Click when the first press is released, DoubleClick at the second press, and nothing when the
// second press is released. A Click needs a left press and its release on the control.
class OverlayControl : public QWidget {
  Q_OBJECT

 public:
  explicit OverlayControl(QWidget* parent);

  OverlayBitmap& Overlay() { return overlay_; }
  const OverlayBitmap& Overlay() const { return overlay_; }

 signals:
  void Click();
  void DoubleClick();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  OverlayBitmap overlay_;
  bool leftPressed_ = false;  // a left press whose release is a click
};

}  // namespace kestrune
