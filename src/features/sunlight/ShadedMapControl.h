#pragma once

#include <QImage>
#include <QWidget>
#include <optional>
#include <vector>

#include "astronomy/ColumnShading.h"
#include "astronomy/SubsolarPoint.h"
#include "geometry/MapFrame.h"

namespace kestrune {

class PictureControl;

// The map as the Sun lights it: lies over the map control, always at its place and size, and
// paints the map's picture with the night side darkened and a twilight band between
// (astronomy/ColumnShading.h), opaque, so that the plain map beneath is not painted at all while
// this control is shown. The overlay above it stays unshaded.
//
// The day, twilight and night runs of every column are found once for each position of the Sun
// and map; a paint only copies the asked part of the map's picture and shades it.
class ShadedMapControl : public QWidget {
  Q_OBJECT

 public:
  // Shades the picture of `map`, which must outlive this control; starts hidden.
  ShadedMapControl(QWidget* panel, PictureControl& map);

  // Shades for the Sun at `sun` over a map of `frame`, the frame of the map control's picture.
  // Repaints when either changed.
  void Shade(const MapFrame& frame, const SubsolarPoint& sun);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  const PictureControl& map_;
  std::optional<TerminatorShading> shading_;
  std::vector<ColumnShade> columns_;
  std::optional<SubsolarPoint> sun_;
  // The part of the picture being painted, copied and shaded; kept from one paint to the next.
  QImage scratch_;
};

}  // namespace kestrune
