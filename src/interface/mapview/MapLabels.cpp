/*
 * Recomputes where the kept labels stand whenever something they depend on changes. Signals from
 * the view and filtered events of the map's picture and of the labels all end in the same pass. It
 * gathers the panel rectangles of the marks, then finds a place for each label that is not hidden,
 * in turn, handing on the rectangles already taken.
 */
#include "mapview/MapLabels.h"

#include <QEvent>
#include <QWidget>

#include "controls/PictureControl.h"
#include "controls/RingShape.h"
#include "mapview/LabelPlacement.h"
#include "mapview/MapView.h"

namespace kestrune {

namespace {

const QRect kRingAroundCentre(-kRingHalfSizePx, -kRingHalfSizePx, kRingSizePx, kRingSizePx);

}  // namespace

MapLabels::MapLabels(MapView& view) : QObject(&view), view_(view) {
  connect(&view, &MapView::MarksChanged, this, &MapLabels::Place);
  connect(&view, &MapView::MapChanged, this, &MapLabels::Place);
  connect(&view, &MapView::PanelResized, this, &MapLabels::Place);
  // The map's picture moves in the panel as the view pans, and the marks with it.
  view.MapPicture().installEventFilter(this);
}

void MapLabels::Add(QWidget& label, Qt::Corner corner, int insetPx) {
  labels_.push_back({&label, corner, insetPx});
  label.installEventFilter(this);
  Place();
}

std::vector<QRect> MapLabels::MarkExtents() const {
  const MapFrame& frame = view_.Frame();
  // An extent is relative to its mark's map pixel, so shifting it by that pixel's panel point
  // gives panel coordinates: (-1, -1, 3, 3) at panel point (200, 150) becomes (199, 149, 3, 3).
  const auto extent = [&](const SelenographicPlace& place, const QRect& aroundPixel) {
    return aroundPixel.translated(view_.PanelPointOf(
        {frame.LongitudeToMapX(place.longitudeDeg), frame.LatitudeToMapY(place.latitudeDeg)}));
  };
  const MapMarks marks = view_.Marks();
  std::vector<QRect> extents;
  if (marks.picked) {
    extents.push_back(extent(*marks.picked, marks.pickedAroundPixel));
  }
  for (const std::optional<SelenographicPlace>& point : {marks.pointA, marks.pointB}) {
    if (point) {
      extents.push_back(extent(*point, kRingAroundCentre));
    }
  }
  for (const FoundMark& found : marks.found) {
    extents.push_back(extent(found.place, found.aroundPixel));
  }
  return extents;
}

void MapLabels::Place() {
  const std::vector<QRect> marks = MarkExtents();
  const QRect panel = view_.Panel().rect();
  std::vector<QRect> placed;
  for (const KeptLabel& kept : labels_) {
    // A label destroyed elsewhere leaves a null pointer here. isHidden() stays false for a label
    // whose panel is merely not on screen yet, so that one is still placed.
    if (kept.label.isNull() || kept.label->isHidden()) {
      continue;
    }
    const QRect rect =
        LabelPlace(panel, kept.label->size(), kept.corner, kept.insetPx, marks, placed);
    kept.label->move(rect.topLeft());
    placed.push_back(rect);
  }
}

bool MapLabels::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool picture = watched == &view_.MapPicture();
  // A label's own Move is left out, because Place() moves labels and would otherwise set itself
  // off again.
  if ((picture && type == QEvent::Move) ||
      (!picture && (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Resize))) {
    Place();
  }
  return false;
}

}  // namespace kestrune
