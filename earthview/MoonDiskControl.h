#pragma once

#include <QImage>
#include <QWidget>
#include <optional>
#include <vector>

#include "astronomy/SubsolarPoint.h"
#include "catalog/IndexedFeature.h"
#include "catalog/Language.h"
#include "geometry/EyepieceOrientation.h"
#include "geometry/OrthographicDisk.h"

namespace kestrune {

// What the disk shows: the projection (the libration and the turn), the Sun, and where the sky's
// directions cut the disk's edge.
struct DiskScene {
  DiskView view;
  SubsolarPoint sun{0.0, 0.0};
  SkyDirections sky;
};

// What is drawn over the disk besides the Moon.
struct DiskDrawings {
  bool grid = false;
  bool names = false;
};

// The smallest feature of the program's index whose disk holds the place, or null (the index is
// searched through a grid built on first use).
const IndexedFeature* SmallestFeatureAt(const SelenographicPlace& place);

// What the user marked on the map, shown on the disk too: the picked point (a yellow cross), points
// A and B (red and blue rings) and the search's mark (an orange ring).
struct DiskMarks {
  std::optional<SelenographicPlace> picked;
  std::optional<SelenographicPlace> pointA;
  std::optional<SelenographicPlace> pointB;
  std::optional<SelenographicPlace> found;
};

// Sky left round the disk for the letters of the sky's directions.
inline constexpr int kSkyMarginPx = 18;

// The Moon's disk on a black sky, as large as the control's smaller side less kSkyMarginPx all
// round, centred. The picture of the Moon (fromearth/MoonDiskPicture.h, from the map given) is
// drawn again only when the scene or the size changes; a paint copies it and draws the letters
// N, E, S, W at the edge where the sky's directions cut it, a mark at the limb where the Moon's
// north pole points (a dot at the pole itself when it is on the near side), and, when asked, the
// 10 degree grid and the names of the seas and of the craters large enough not to crowd it.
//
// The pointer's place is told as it moves; a resting pointer gets a tooltip naming the smallest
// feature whose disk holds the place; a click of the left button on the Moon tells its place.
class MoonDiskControl : public QWidget {
  Q_OBJECT

 public:
  // The map must outlive the control.
  MoonDiskControl(const QImage& map, QWidget* parent);

  void Show(const DiskScene& scene);
  void SetDrawings(const DiskDrawings& drawings);
  void SetLanguage(Language language);
  void SetMarks(const DiskMarks& marks);
  const DiskMarks& Marks() const { return marks_; }

  // The disk as now drawn: its projection, the square picture's side and the disk's radius, and
  // the picture's top-left corner in the control.
  const OrthographicDisk& Disk() const { return disk_; }
  int PictureSidePx() const { return side_; }
  double RadiusPx() const { return radiusPx_; }
  QPoint PictureOrigin() const;
  const QImage& Picture() const { return picture_; }
  // How many times the Moon's picture has been drawn.
  int DrawCount() const { return drawCount_; }

  // The disk point a control pixel shows (its centre), and the place there; nothing off the Moon.
  DiskPoint DiskPointOf(QPoint pixel) const;
  std::optional<SelenographicPlace> PlaceAt(QPoint pixel) const;
  // The control point where a disk point is drawn.
  QPointF PixelOf(const DiskPoint& point) const;
  // The features named on the disk, at their size now.
  std::vector<const IndexedFeature*> NamedFeatures() const;

 signals:
  void PointerPlaceChanged(const std::optional<SelenographicPlace>& place);
  void PlaceClicked(const SelenographicPlace& place);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void DrawMoon();
  void PaintGrid(QPainter& painter) const;
  void PaintNames(QPainter& painter) const;
  void PaintSky(QPainter& painter) const;
  void PaintMarks(QPainter& painter) const;

  const QImage& map_;
  DiskScene scene_;
  OrthographicDisk disk_;
  DiskDrawings drawings_;
  DiskMarks marks_;
  Language language_ = Language::English;
  int side_ = 0;
  double radiusPx_ = 0.0;
  QImage picture_;
  int drawCount_ = 0;
};

}  // namespace kestrune
