#pragma once

#include <QWidget>

#include "OverlayBitmap.h"

namespace kestrune {

// The see-through layer over the map: shows its overlay bitmap with black left out, and repaints
// just the areas that drawing changed, once the running handler has returned.
class OverlayControl : public QWidget {
 public:
  explicit OverlayControl(QWidget* parent);

  OverlayBitmap& Overlay() { return overlay_; }
  const OverlayBitmap& Overlay() const { return overlay_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  OverlayBitmap overlay_;
};

}  // namespace kestrune
