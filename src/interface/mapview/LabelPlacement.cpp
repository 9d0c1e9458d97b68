/*
 * Tries the panel's corners in turn: AtCorner proposes a rectangle already slid clear of earlier
 * labels, and LabelPlace takes the first that stays inside the panel and touches no mark. Marks
 * never make a label slide; they only rule a corner out. Nothing is kept between calls, so an
 * earlier label is avoided only if its rectangle is passed in labelsPlaced.
 */
#include "mapview/LabelPlacement.h"

#include <algorithm>
#include <array>

namespace kestrune {

namespace {

constexpr std::array kClockwise{Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomRightCorner,
                                Qt::BottomLeftCorner};

bool IsTop(Qt::Corner corner) {
  return corner == Qt::TopLeftCorner || corner == Qt::TopRightCorner;
}

bool IsLeft(Qt::Corner corner) {
  return corner == Qt::TopLeftCorner || corner == Qt::BottomLeftCorner;
}

bool CoversAny(const QRect& rect, std::span<const QRect> others) {
  return std::any_of(others.begin(), others.end(),
                     [&rect](const QRect& other) { return rect.intersects(other); });
}

// The label at a corner, past the labels already there.
QRect AtCorner(const QRect& panel, QSize label, Qt::Corner corner, int insetPx,
               std::span<const QRect> labelsPlaced) {
  const QRect inner = panel.marginsRemoved(QMargins(insetPx, insetPx, insetPx, insetPx));
  QRect rect(QPoint(), label);
  if (IsLeft(corner)) {
    rect.moveLeft(inner.left());
  } else {
    rect.moveRight(inner.right());
  }
  if (IsTop(corner)) {
    rect.moveTop(inner.top());
  } else {
    rect.moveBottom(inner.bottom());
  }
  // Each step moves the label past one of the others, so there are at most as many steps.
  for (std::size_t step = 0; step < labelsPlaced.size(); ++step) {
    const auto other =
        std::find_if(labelsPlaced.begin(), labelsPlaced.end(),
                     [&rect](const QRect& placed) { return rect.intersects(placed); });
    if (other == labelsPlaced.end()) {
      break;
    }
    if (IsTop(corner)) {
      // QRect's bottom() is its last row, so + 1 ends the overlap: past a label with top 10 and
      // height 20, bottom is 29 and the new top 30.
      rect.moveTop(other->bottom() + 1);
    } else {
      rect.moveBottom(other->top() - 1);
    }
  }
  return rect;
}

}  // namespace

QRect LabelPlace(const QRect& panel, QSize label, Qt::Corner preferred, int insetPx,
                 std::span<const QRect> marks, std::span<const QRect> labelsPlaced) {
  const auto first = std::find(kClockwise.begin(), kClockwise.end(), preferred);
  const auto start = static_cast<std::size_t>(first - kClockwise.begin());
  for (std::size_t turn = 0; turn < kClockwise.size(); ++turn) {
    // The index wraps: from BottomRightCorner (start 2) the order is 2, 3, 0, 1.
    const Qt::Corner corner = kClockwise[(start + turn) % kClockwise.size()];
    const QRect rect = AtCorner(panel, label, corner, insetPx, labelsPlaced);
    if (panel.contains(rect) && !CoversAny(rect, marks) && !CoversAny(rect, labelsPlaced)) {
      return rect;
    }
  }
  // This fallback skips the checks above, so the rectangle may cover a mark or reach outside the
  // panel.
  return AtCorner(panel, label, preferred, insetPx, labelsPlaced);
}

}  // namespace kestrune
