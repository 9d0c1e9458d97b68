#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>
#include <utility>

#include "geometry/MapFrame.h"

namespace kestrune {

class OverlayBitmap;

// The picked point's latitude and longitude as written beside it on the map.
using WrittenCoordinates = std::optional<std::pair<QString, QString>>;

// The picked point on the overlay: a yellow cross at the map pixel and, when given, its latitude
// and longitude written right of the point and above it, the longitude under the latitude (near
// the map's right edge and top edge on the other side of the point).
void DrawPickedPoint(OverlayBitmap& overlay, const MapFrame& frame, QPoint point,
                     const WrittenCoordinates& latitudeAndLongitude);
// What DrawPickedPoint covers, in map pixels.
QRect PickedPointExtent(const OverlayBitmap& overlay, const MapFrame& frame, QPoint point,
                        const WrittenCoordinates& latitudeAndLongitude);

}  // namespace kestrune
