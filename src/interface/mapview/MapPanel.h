#pragma once

#include <QPoint>
#include <QWidget>

class QWheelEvent;

namespace kestrune {

// Turns wheel and touchpad turns into whole map pixels to pan by. A wheel notch pans 40 map
// pixels; finer wheels and touchpads pan in proportion, and what is left over below one pixel
// is kept for the next turn so that slow scrolling still moves.
class WheelPanner {
 public:
  static constexpr int kMapPixelsPerNotch = 40;

  // The pan in map pixels (positive: towards the right or bottom of the map) for a wheel event's
  // angle delta (eighths of a degree, 120 a notch) or pixel delta (touchpads; preferred when
  // given). With `horizontalOnly` (Shift held) a vertical turn pans sideways.
  QPoint Pan(QPoint angleDelta, QPoint pixelDelta, bool horizontalOnly);

 private:
  QPoint remainder_;  // in the unit of the last angle deltas times 40
};

// The map viewport: a gray panel with a crosshair pointer that clips the map, the overlay, the
// rings and the readout to its area. Turning the wheel over it asks for a pan.
class MapPanel : public QWidget {
  Q_OBJECT
 public:
  explicit MapPanel(QWidget* parent);

 signals:
  void PanRequested(QPoint mapPixels);

 protected:
  void wheelEvent(QWheelEvent* event) override;

 private:
  WheelPanner panner_;
};

}  // namespace kestrune
