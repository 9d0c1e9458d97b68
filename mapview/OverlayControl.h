#pragma once

#include <QWidget>

#include "overlay/OverlayBitmap.h"

namespace kestrune {

// The see-through layer over the map: shows its overlay bitmap with black left out, and repaints
// just the areas that drawing changed, once the running handler has returned.
//
// It is also the control that takes clicks and double clicks on the map (see ClickEvents for
// their order).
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

 private:
  OverlayBitmap overlay_;
};

}  // namespace kestrune
