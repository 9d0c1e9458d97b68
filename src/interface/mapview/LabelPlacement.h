#pragma once

#include <QRect>
#include <QSize>
#include <span>

namespace kestrune {

// Where a label over the map stands: at a corner of the panel, inset from both of its edges, and
// clear of the marks over the map, so that a label never hides the point it tells of.
//
// The label takes the first corner, from the one it prefers on clockwise around the panel, where
// it covers none of the marks. Labels already placed keep their places: one at the same corner
// pushes the label away from the corner's edge, just past it, and a corner where the label would
// then leave the panel is passed over. Where every corner would cover a mark, the label stands at
// the corner it prefers. Marks and labels are rectangles in the panel's coordinates.
QRect LabelPlace(const QRect& panel, QSize label, Qt::Corner preferred, int insetPx,
                 std::span<const QRect> marks, std::span<const QRect> labelsPlaced);

}  // namespace kestrune
