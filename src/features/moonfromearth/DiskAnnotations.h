#pragma once

#include <QChar>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "catalog/IndexedFeature.h"
#include "catalog/Language.h"
#include "moonfromearth/DiskOverlay.h"
#include "moonfromearth/DiskScene.h"

class QPainter;

namespace kestrune {

// Sky left round the disk for the letters of the sky's directions, in the painter's pixels.
inline constexpr int kSkyMarginPx = 18;
// A crater is named when its diameter spans at least this much of the disk, in the painter's
// pixels: some 85 km on a disk of 1000 pixels, a few dozen names.
inline constexpr double kNamedCraterMinSpanPx = 24.0;

// A name written over the disk: the feature, its text, and the box it takes, centred on the
// feature's place (the text's advance wide, the font's ascent and descent high).
struct DiskName {
  const IndexedFeature* feature;
  QString text;
  QRectF box;
};

// A letter of the sky's directions at the disk's edge, and the centre it is written about.
struct SkyLetter {
  QChar letter;
  QPointF centre;
};

// The name written over a feature on the disk, as lunar charts write it: the IAU's (Latin for the
// seas), or the Polish catalog's name in Polish where it has one.
std::string_view DiskFeatureName(const IndexedFeature& feature, Language language);

// What is painted over the Moon's picture, wherever the disk is painted (the window's control, a
// chart on a page or in a picture): where the disk stands on the painter, the scene, the drawings
// asked for, the marks of the map, the language of the names, the font they and the sky's letters
// are written in (sized in the painter's pixels), and the features' overlays. The painter's
// pixels are the window's: a chart scales its painter so that the annotations stand at the page's
// scale.
struct DiskAnnotations {
  DiskPlacement placement;
  DiskScene scene;
  DiskDrawings drawings;
  DiskMarks marks;
  Language language = Language::English;
  QFont font;
  std::span<const DiskOverlay* const> overlays;
};

// The features large enough to be named on the disk at its size, on the part of it where names
// can be read: the seas, and the craters kNamedCraterMinSpanPx across or more.
std::vector<const IndexedFeature*> NamedFeatures(const DiskAnnotations& annotations);
// The names written, largest feature first, no two boxes overlapping: where two would overlap,
// the larger feature's is kept.
std::vector<DiskName> NamesWritten(const DiskAnnotations& annotations);
// The letters N, E, S and W as written round the disk, half the sky's margin beyond the limb.
std::array<SkyLetter, 4> SkyLettersOf(const DiskAnnotations& annotations);

// Paints, in this order: the 10 degree grid and the names when the drawings ask for them
// (PaintDiskDrawings, which change only with the scene, the size, the drawings, the language and
// the font), then the marks, each overlay (the painter saved and restored round it), the letters
// of the sky's directions and the mark at the limb where the Moon's north pole points (a dot at
// the pole itself when it is on the near side) (PaintDiskMarks). The painter is left as it was
// given.
void PaintDiskAnnotations(QPainter& painter, const DiskAnnotations& annotations);
void PaintDiskDrawings(QPainter& painter, const DiskAnnotations& annotations);
void PaintDiskMarks(QPainter& painter, const DiskAnnotations& annotations);

}  // namespace kestrune
