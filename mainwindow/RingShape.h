#pragma once

#include <QColor>
#include <QWidget>

namespace kestrune {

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
