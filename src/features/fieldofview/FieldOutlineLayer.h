#pragma once

#include <QWidget>
#include <vector>

#include "geometry/MapFrame.h"
#include "geometry/OrthographicDisk.h"

namespace kestrune {

class PictureControl;

// The patch of the surface that the field of the instrument in use covers, outlined on the main
// map: a see-through layer over the map's picture, always at its place and size, that draws the
// outline's runs of places (optics/FieldOfView.h, OutlineOnMoon) as lines between map pixels,
// broken where a run crosses longitude 180.
class FieldOutlineLayer : public QWidget {
  Q_OBJECT

 public:
  // Follows the picture of `map`, which must outlive this layer; starts hidden.
  FieldOutlineLayer(QWidget* panel, PictureControl& map);

  void Show(const std::vector<std::vector<SelenographicPlace>>& runs, const MapFrame& frame);
  // Nothing outlined: hidden.
  void Clear();
  const std::vector<std::vector<SelenographicPlace>>& Runs() const { return runs_; }
  // Where a place is drawn on the layer, in map pixels (the pixel grid of geometry/MapFrame.h).
  static QPointF MapPointOf(const SelenographicPlace& place, const MapFrame& frame);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  const PictureControl& map_;
  std::vector<std::vector<SelenographicPlace>> runs_;
  MapFrame frame_;
};

}  // namespace kestrune
