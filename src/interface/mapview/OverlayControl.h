#pragma once

#include <QWidget>

#include "geometry/MapFrame.h"
#include "overlay/OverlayBitmap.h"
#include "overlay/OverlayJournal.h"

namespace kestrune {

// The see-through layer over the map: shows its overlay bitmap with black left out, and repaints
// just the areas that drawing changed, once the running handler has returned.
//
// Drawings that are to stay over the map when another map is shown go through DrawKept, which
// keeps them in the overlay's journal; whoever empties the overlay clears the journal too.
//
// It is also the control that takes clicks and double clicks on the map (see ClickEvents for
// their order).
class OverlayControl : public QWidget {
  Q_OBJECT

 public:
  explicit OverlayControl(QWidget* parent);

  OverlayBitmap& Overlay() { return overlay_; }
  const OverlayBitmap& Overlay() const { return overlay_; }
  OverlayJournal& Journal() { return journal_; }
  const OverlayJournal& Journal() const { return journal_; }
  // Draws on the overlay in the frame's pixels and keeps the drawing in the journal.
  void DrawKept(const MapFrame& frame, OverlayJournal::Drawing drawing);

 signals:
  void Click();
  void DoubleClick();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  OverlayBitmap overlay_;
  OverlayJournal journal_;
};

}  // namespace kestrune
