#pragma once

#include <QImage>
#include <optional>

#include "astronomy/SubsolarPoint.h"
#include "geometry/OrthographicDisk.h"

namespace kestrune {

// A square picture of the Moon's disk: its side, and the disk's radius about its centre.
struct DiskCanvas {
  int sizePx = 0;
  double radiusPx = 0.0;
};

// Sky left round the disk by default, so that the limb shows all round.
inline constexpr int kDiskMarginPx = 2;

// A canvas of that side whose disk leaves marginPx of sky at the edges: radius sizePx / 2 -
// marginPx.
DiskCanvas CanvasWithMargin(int sizePx, int marginPx = kDiskMarginPx);

// Draws the Moon's disk from a map (32-bit RGB, QImage::Format_RGB32, an equirectangular picture
// of the whole Moon as geometry/MapFrame.h describes it: longitude -180 at the left edge, latitude
// +90 at the top, width twice the height), as the projection shows it, into a sizePx x sizePx
// picture of the same format. The picture is made anew unless it already has that size and
// format, so that drawing again into the same one (when the time or the turn changes) costs no
// new memory; the map is only read. A null map, or one of another format, gives only sky.
//
// Pixel (i, j) shows the disk point ((i + 0.5 - sizePx / 2) / radiusPx, (j + 0.5 - sizePx / 2) /
// radiusPx), its centre: inside the unit circle the map pixel that contains the place seen there
// (nearest-neighbour sampling: column floor((lon + 180) width / 360), row floor((90 - lat) height
// / 180), longitude 180 wrapping to column 0 and latitude -90 kept on the last row), black
// (0xff000000) outside it. With a Sun, the pixel is then darkened exactly as the shaded map is
// (astronomy/ColumnShading.h, PixelShade.h): by ShadeFactor(SunElevationDeg(lat, lon)) of its
// place, rounded to 1/256 (in the twilight band the elevation comes from single precision, so
// that a factor may round to the neighbouring step).
//
// Method: the place's unit vector is x Right + y Down + sqrt(1 - x^2 - y^2) TowardsObserver
// (geometry/OrthographicDisk.h), worked out in double precision: a linear step along the row and
// a square root, with no sine or cosine per pixel. Longitude and latitude then come from a series
// arctangent in single precision (diskdrawing/SeriesArcTangent.h), in a loop the compiler
// vectorizes, so a pixel may differ from the exact inverse projection only for a place within
// about 0.002 of a map pixel's width of that pixel's edge (some 1e-7 radian). The Sun's elevation
// is the dot product with its direction; an arcsine is taken only in the twilight band. The rows
// are drawn in bands of 16, shared out in turn between `threads` threads (resources/
// SideBySide.h), and each band in blocks of 64 columns, whose map pixels stay in the cache.
// Cost: a 1000-pixel disk from the 4000 x 2000 map, some 779,000 pixels on the Moon, takes about
// 15 ms of one core (bench/README.md, bench_moon_disk).
void DrawMoonDisk(const QImage& map, const OrthographicDisk& disk,
                  const std::optional<SubsolarPoint>& sun, const DiskCanvas& canvas, int threads,
                  QImage& picture);

}  // namespace kestrune
