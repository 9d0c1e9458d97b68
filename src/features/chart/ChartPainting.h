#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <vector>

#include "chart/ChartContent.h"
#include "chart/ChartHeader.h"

class QPagedPaintDevice;
class QPainter;

namespace kestrune {

// A chart's unit of length: a pixel of the window, 1/96 inch on paper. The chart's texts and the
// disk's annotations are sized in it, so that a page shows them as the window does.
inline constexpr double kChartUnitsPerInch = 96.0;
// The resolution of the Moon's picture on paper, whatever the device's.
inline constexpr double kChartPictureDpi = 300.0;
// A picture chart's side in units, whatever its side in pixels: a larger picture is a finer one.
inline constexpr double kChartPictureSheetUnits = 800.0;

// Where a chart is painted: the painter's rectangle for it in the device's pixels, the device's
// pixels per unit, and the pixels of the Moon's picture per device pixel (1 in a picture chart,
// where the Moon's pixels are the chart's own).
struct ChartSurface {
  QRectF areaPx;
  double pxPerUnit = 1.0;
  double picturePxPerPx = 1.0;
};

// A page of a PDF writer or a printer: its layout's rectangle within the margins, at its
// resolution; the Moon's picture at kChartPictureDpi.
ChartSurface PageSurface(const QPagedPaintDevice& device);
// A square picture of that side, a margin of 12 units all round.
ChartSurface PictureSurface(int sidePx);

// Where the parts of a chart stand: each header line's box in units (its text word-wrapped to the
// area's width), the black square of sky round the disk and the Moon's picture in device pixels
// (the picture's corner on a whole pixel), the picture's own side in its pixels, and the disk's
// centre and radius in units.
struct ChartLayout {
  std::vector<ChartHeaderLine> header;
  std::vector<QRectF> headerBoxesUnits;
  QRectF skyPx;
  QRect picturePx;
  int pictureSidePx = 0;
  QPointF diskCentreUnits;
  double diskRadiusUnits = 0.0;
};

// The header at the top of the area, the disk under it as large as the rest of the area allows,
// in the middle of its width, with the window's margin of sky (moonfromearth/DiskAnnotations.h,
// kSkyMarginPx units) round its picture. Needs a running QGuiApplication (the program's font).
ChartLayout LayOutChart(const ChartContent& content, const ChartSurface& surface);

// Paints the chart on the painter as LayOutChart lays it out: the header's lines as text in black,
// the sky's square, the Moon's picture drawn from the map (diskdrawing/MoonDiskPicture.h) at the
// picture's side, and the disk's annotations over it as the window paints them, in units. The
// painter is left as it was given.
void PaintChart(QPainter& painter, const ChartContent& content, const QImage& map,
                const ChartSurface& surface);

// The chart on one page of a PDF writer or a printer, the painting begun and ended here; false
// when the device cannot be painted on.
bool PaintChartOnPage(QPagedPaintDevice& device, const ChartContent& content, const QImage& map);

}  // namespace kestrune
