#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "catalog/IndexedFeature.h"
#include "catalog/Language.h"
#include "geometry/OrthographicDisk.h"
#include "moonfromearth/DiskAnnotations.h"
#include "moonfromearth/DiskOverlay.h"
#include "moonfromearth/DiskScene.h"

namespace kestrune {

// The smallest feature of the program's index whose disk holds the place, or null (the index is
// searched through a grid built on first use).
const IndexedFeature* SmallestFeatureAt(const SelenographicPlace& place);

// The largest side of the Moon's picture: a larger window shows more sky round it. The 4000 x 2000
// map holds no more detail than a picture of some 1300 pixels shows (at the disk's centre a map
// pixel spans 1/637 of the radius); at 2048 the picture takes 16 MB and some 60 ms of one core to
// draw, whatever size the window is given.
inline constexpr int kMaxPictureSidePx = 2048;

// The Moon's disk on a black sky, as large as the control's smaller side less kSkyMarginPx all
// round (at most kMaxPictureSidePx), centred. The picture of the Moon (diskdrawing/
// MoonDiskPicture.h, from the map given) is drawn by the paint that follows a change of the scene
// or of the size, once however many changes came before it: changes that come faster than the
// disk is drawn cost nothing but the last one's drawing. A paint copies the picture and paints
// the disk's annotations over it in the control's font (moonfromearth/DiskAnnotations.h): the
// letters N, E, S, W at the edge where the sky's directions cut it, a mark at the limb where the
// Moon's north pole points (a dot at the pole itself when it is on the near side), the marks, the
// overlays, and, when asked, the 10 degree grid and the names of the seas and of the craters large
// enough not to crowd it, never one name over another: where two would overlap, the larger
// feature's is kept.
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
  const DiskDrawings& Drawings() const { return drawings_; }
  void SetLanguage(Language language);
  void SetMarks(const DiskMarks& marks);
  const DiskMarks& Marks() const { return marks_; }
  // Paints the overlay over the disk, after those added before it, until it is taken away; it
  // asks for a paint with update() when what it draws changes.
  void AddOverlay(const DiskOverlay& overlay);
  void RemoveOverlay(const DiskOverlay& overlay);
  const std::vector<const DiskOverlay*>& Overlays() const { return overlays_; }
  // Where the disk stands in the control.
  DiskPlacement Placement() const;
  // The map the Moon is drawn from.
  const QImage& Map() const { return map_; }

  // The disk as now shown: its projection, the square picture's side and the disk's radius, and
  // the picture's top-left corner in the control.
  const OrthographicDisk& Disk() const { return disk_; }
  int PictureSidePx() const { return side_; }
  double RadiusPx() const { return radiusPx_; }
  QPoint PictureOrigin() const;
  // The picture as last drawn, and how many times it has been drawn.
  const QImage& Picture() const { return picture_; }
  int DrawCount() const { return drawCount_; }

  // The disk point a control pixel shows (its centre), and the place there; nothing off the Moon.
  DiskPoint DiskPointOf(QPoint pixel) const;
  std::optional<SelenographicPlace> PlaceAt(QPoint pixel) const;
  // The control point where a disk point is drawn.
  QPointF PixelOf(const DiskPoint& point) const;
  // The features large enough to be named on the disk at its size now, on the part of it where
  // names can be read; and the names written, largest feature first, no two boxes overlapping.
  std::vector<const IndexedFeature*> NamedFeatures() const;
  std::vector<DiskName> Names() const;
  // The letters N, E, S and W as written round the disk.
  std::array<SkyLetter, 4> SkyLetters() const;

 signals:
  void PointerPlaceChanged(const std::optional<SelenographicPlace>& place);
  // The pointer moved over a place of the Moon with the left button held down.
  void DraggedOver(const SelenographicPlace& place);
  void PlaceClicked(const SelenographicPlace& place);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // The picture's side and the disk's radius for the control's size; true when they changed.
  bool FitToSize();
  void DrawMoon();
  // The picture with the grid and the names drawn over it, and the sky round it as far as
  // kDrawingsReachPx; nothing when neither is asked for.
  void DrawDrawings();
  // What is painted over the picture, as the control shows it now.
  DiskAnnotations Annotations() const;

  const QImage& map_;
  DiskScene scene_;
  OrthographicDisk disk_;
  DiskDrawings drawings_;
  DiskMarks marks_;
  std::vector<const DiskOverlay*> overlays_;
  Language language_ = Language::English;
  int side_ = 0;
  double radiusPx_ = 0.0;
  QImage picture_;
  // The picture no longer shows the scene at the size: the next paint draws it.
  bool pictureStale_ = true;
  // The picture of the Moon with the grid and the names drawn over it, made anew only when the
  // picture, the size, the drawings, the language or the font changed: a paint after the marks or
  // the overlays moved only copies it.
  QImage drawn_;
  QPoint drawnOrigin_;
  bool drawnStale_ = true;
  int drawCount_ = 0;
};

}  // namespace kestrune
