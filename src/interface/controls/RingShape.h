#pragma once

#include <QColor>
#include <QWidget>

namespace kestrune {

// A ring's box is 12 pixels square; its point is at the box's centre, this far right of and below
// the box's top-left corner.
inline constexpr int kRingSizePx = 12;
inline constexpr int kRingHalfSizePx = kRingSizePx / 2;

// A 12 x 12 circle drawn with a 2-pixel pen and no fill: the ring of a measured point on the map,
// and its legend in the control column. Clicks pass through it to what lies beneath.
class RingShape : public QWidget {
 public:
  RingShape(QWidget* parent, QColor colour);

  QColor Colour() const { return colour_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
};

}  // namespace kestrune
