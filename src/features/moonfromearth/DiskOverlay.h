#pragma once

#include <QPointF>

#include "geometry/OrthographicDisk.h"

class QPainter;

namespace kestrune {

// Where the Moon's disk stands on a painter: its projection, its centre and its radius in the
// painter's pixels. The window's control and a chart each paint the disk at their own place and
// size.
struct DiskPlacement {
  const OrthographicDisk* disk;
  QPointF centrePx;
  double radiusPx;

  // The painter's point where a disk point is drawn.
  QPointF PixelOf(const DiskPoint& point) const {
    return {centrePx.x() + point.x * radiusPx, centrePx.y() + point.y * radiusPx};
  }
};

// Something a feature draws over the Moon's disk, above the marks and under the letters of the
// sky's directions, wherever the disk is painted.
class DiskOverlay {
 public:
  virtual ~DiskOverlay() = default;
  virtual void Paint(QPainter& painter, const DiskPlacement& placement) const = 0;
};

}  // namespace kestrune
