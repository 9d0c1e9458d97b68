#pragma once

// Where the Moon-from-Earth window must draw a place and a direction of the sky, worked out
// independently of the disk's projection.

#include <QPointF>
#include <cmath>
#include <numbers>

#include "moonfromearth/MoonFromEarthWindow.h"

namespace kestrune_test {

inline constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// Where a place must be drawn, worked out from the sky's geometry rather than the projection's
// basis: the place's offset from the disk's centre as the sky shows it (north of the Moon's
// equator up, its east +90 on the right), mirrored if asked, then turned counter-clockwise so
// that the pole stands at the drawing angle of the axis's position angle P: s (P - u) + 180 h,
// with u the parallactic angle when the zenith is up.
inline QPointF ExpectedPixel(const kestrune::MoonFromEarthWindow& window, double latitudeDeg,
                             double longitudeDeg) {
  const kestrune::MoonView& view = window.View();
  const double b = view.libration.latitudeDeg / kDegreesPerRadian;
  const double l = view.libration.longitudeDeg / kDegreesPerRadian;
  const double lat = latitudeDeg / kDegreesPerRadian;
  const double lon = longitudeDeg / kDegreesPerRadian;
  // The standard orthographic projection about (b, l).
  const double east = std::cos(lat) * std::sin(lon - l);
  const double north =
      std::cos(b) * std::sin(lat) - std::sin(b) * std::cos(lat) * std::cos(lon - l);
  const kestrune::EyepieceOrientation orientation = window.Orientation();
  const double s = orientation.mirrored ? -1.0 : 1.0;
  const double u = orientation.up == kestrune::DrawingUp::kZenith && view.local
                       ? view.local->parallacticAngleDeg
                       : 0.0;
  const double t =
      (s * (view.axisPositionAngleDeg - u) + (orientation.turnedHalfCircle ? 180.0 : 0.0)) /
      kDegreesPerRadian;
  const double x0 = s * east;
  const double y0 = -north;
  const double x = x0 * std::cos(t) + y0 * std::sin(t);
  const double y = -x0 * std::sin(t) + y0 * std::cos(t);
  const kestrune::MoonDiskControl& disk = window.Disk();
  const QPoint origin = disk.PictureOrigin();
  return {origin.x() + disk.PictureSidePx() / 2.0 + x * disk.RadiusPx(),
          origin.y() + disk.PictureSidePx() / 2.0 + y * disk.RadiusPx()};
}

inline QPointF Unit(QPointF vector) {
  return vector / std::hypot(vector.x(), vector.y());
}

// Where a position angle of the sky lies on the drawing, as a unit vector from the disk's centre,
// found from where the Moon's own north and east are drawn: the Moon's north pole stands at
// position angle P in the sky, and the Moon's east (longitude l + 90 on its equator, on the limb,
// square to the pole's direction) at P - 90; position angle a is cos(a - P) times the first
// direction plus sin(P - a) times the second, in whatever way the drawing turns or mirrors the
// sky.
inline QPointF SkyDirectionOnDrawing(const kestrune::MoonFromEarthWindow& window,
                                     double positionAngleDeg) {
  const kestrune::MoonView& view = window.View();
  const QPointF centre =
      ExpectedPixel(window, view.libration.latitudeDeg, view.libration.longitudeDeg);
  const QPointF moonNorth = Unit(ExpectedPixel(window, 90.0, 0.0) - centre);
  const QPointF moonEast =
      Unit(ExpectedPixel(window, 0.0, view.libration.longitudeDeg + 90.0) - centre);
  const double fromAxis = (positionAngleDeg - view.axisPositionAngleDeg) / kDegreesPerRadian;
  return std::cos(fromAxis) * moonNorth - std::sin(fromAxis) * moonEast;
}

}  // namespace kestrune_test
