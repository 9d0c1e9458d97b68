/*
 * Draws runs of places as lines on a widget laid over the map's picture. Show stores the runs
 * together with the map's frame, and paintEvent turns the places into pixels at each painting, so
 * a changed frame needs another Show. An event filter on the picture keeps the layer at the same
 * place and size.
 */
#include "fieldofview/FieldOutlineLayer.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "controls/PictureControl.h"
#include "fieldofview/FieldOverlay.h"

namespace kestrune {

namespace {

constexpr double kHalfTurnDeg = 180.0;
constexpr double kFullTurnDeg = 360.0;
constexpr double kQuarterTurnDeg = 90.0;

}  // namespace

FieldOutlineLayer::FieldOutlineLayer(QWidget* panel, PictureControl& map)
    : QWidget(panel), map_(map) {
  setObjectName(QStringLiteral("FieldOutline"));
  // Clicks and the pointer's motion belong to the overlay above.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // A widget's geometry is relative to its parent, so copying it lines the two up when the picture
  // stands in the same panel.
  setGeometry(map_.geometry());
  map.installEventFilter(this);
  hide();
}

QPointF FieldOutlineLayer::MapPointOf(const SelenographicPlace& place, const MapFrame& frame) {
  // Both angles map linearly, from longitude -180 at the left and latitude 90 at the top. On a map
  // of 3600 by 1800, longitude 90 and latitude 45 give (2700, 450).
  return {(place.longitudeDeg + kHalfTurnDeg) / kFullTurnDeg * frame.MapWidth,
          (kQuarterTurnDeg - place.latitudeDeg) / kHalfTurnDeg * frame.MapHeight};
}

void FieldOutlineLayer::Show(const std::vector<std::vector<SelenographicPlace>>& runs,
                             const MapFrame& frame) {
  runs_ = runs;
  frame_ = frame;
  setVisible(!runs_.empty());
  update();
}

void FieldOutlineLayer::Clear() {
  runs_.clear();
  hide();
}

bool FieldOutlineLayer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &map_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
    setGeometry(map_.geometry());
  }
  // The event is only watched; false lets the picture handle it as well.
  return false;
}

void FieldOutlineLayer::paintEvent(QPaintEvent*) {
  QPainterPath path;
  for (const std::vector<SelenographicPlace>& run : runs_) {
    for (std::size_t i = 0; i < run.size(); ++i) {
      const QPointF point = MapPointOf(run[i], frame_);
      // From longitude 179.5 to -179.5 the difference is 359, over half a turn, so a new piece
      // begins; a line would run across the whole map.
      const bool crossesSeam =
          i > 0 && std::abs(run[i].longitudeDeg - run[i - 1].longitudeDeg) > kHalfTurnDeg;
      if (i == 0 || crossesSeam) {
        path.moveTo(point);
      } else {
        path.lineTo(point);
      }
    }
  }
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kFieldOutlineColour, kFieldOutlineWidthPx));
  painter.drawPath(path);
}

}  // namespace kestrune
