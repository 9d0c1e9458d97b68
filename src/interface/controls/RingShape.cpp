#include "controls/RingShape.h"

#include <QPainter>

namespace kestrune {

namespace {

constexpr int kRingPenWidthPx = 2;

}  // namespace

RingShape::RingShape(QWidget* parent, QColor colour) : QWidget(parent), colour_(colour) {
  resize(kRingSizePx, kRingSizePx);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RingShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(colour_, kRingPenWidthPx));
  painter.setBrush(Qt::NoBrush);
  // The pen is centred on the outline, so the outline runs one pen half-width inside the box.
  const qreal inset = kRingPenWidthPx / 2.0;
  painter.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

}  // namespace kestrune
