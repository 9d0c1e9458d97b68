/*
 * Paints the stored field over the disk, scaled and placed anew at each painting by the placement
 * it is given, so one field fits a disk of whatever size.
 */
#include "fieldofview/FieldOverlay.h"

#include <QPainter>
#include <QPolygonF>

namespace kestrune {

namespace {

// The rectangle's outline needs only its corners.
constexpr int kCornerSamples = 4;

}  // namespace

void FieldOverlay::Paint(QPainter& painter, const DiskPlacement& placement) const {
  if (!field_) {
    return;
  }
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kFieldOutlineColour, kFieldOutlineWidthPx));
  painter.setBrush(Qt::NoBrush);
  if (field_->circle) {
    // The half-width is in disk radii: 0.25 on a disk of radius 200 pixels gives 50 pixels.
    const double radiusPx = field_->halfWidth * placement.radiusPx;
    painter.drawEllipse(placement.PixelOf(field_->centre), radiusPx, radiusPx);
    return;
  }
  QPolygonF corners;
  for (const DiskPoint& corner : OutlineOf(*field_, kCornerSamples)) {
    corners.append(placement.PixelOf(corner));
  }
  painter.drawPolygon(corners);
}

}  // namespace kestrune
