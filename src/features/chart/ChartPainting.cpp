/*
 * Lays out and paints a chart on any painter, page or picture alike. A ChartSurface gives the area
 * in device pixels and the pixels to a unit; LayOutChart stacks the header in units from the top
 * and fits the largest square of sky below it. PaintChart then draws the header, the sky, the
 * Moon's picture and the annotations in that order, each over the last. Texts and annotations are
 * painted in scaled units, the sky and the picture in device pixels, so the painter's scale is set
 * and restored around each.
 */
#include "chart/ChartPainting.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "diskdrawing/MoonDiskPicture.h"
#include "moonfromearth/DiskAnnotations.h"
#include "resources/EmbeddedResources.h"
#include "resources/SideBySide.h"

namespace kestrune {

namespace {

constexpr double kPictureMarginUnits = 12.0;
constexpr int kTitlePixelSize = 15;
constexpr double kLineGapUnits = 3.0;
constexpr double kHeaderGapUnits = 10.0;
constexpr int kHeaderTextFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

// The pixel size counts units, since the painter is scaled when the text is drawn. Layout and
// painting must take the same font, or the lines would wrap differently from their boxes.
QFont HeaderFont(bool title) {
  QFont font = InterfaceFont();
  // Without ligatures, so that a search of the PDF for "field" finds it ("fi" is otherwise one
  // glyph that a reader of the file may not take apart).
  font.setStyleStrategy(QFont::PreferNoShaping);
  if (title) {
    font.setPixelSize(kTitlePixelSize);
    font.setBold(true);
  }
  return font;
}

}  // namespace

// The area starts at 0, 0 because a painter on a page has its origin at the margins' corner. The
// last value keeps the Moon's picture at kChartPictureDpi whatever the device's own: on a device
// twice as fine it is 0.5, a picture pixel for two of the device's.
ChartSurface PageSurface(const QPagedPaintDevice& device) {
  const int dpi = device.logicalDpiX();
  const QRect paintRect = device.pageLayout().paintRectPixels(dpi);
  return {QRectF(QPointF(0.0, 0.0), QSizeF(paintRect.size())), dpi / kChartUnitsPerInch,
          kChartPictureDpi / dpi};
}

// The sheet has the same number of units at any side, so a larger picture shows the same layout in
// finer detail.
ChartSurface PictureSurface(int sidePx) {
  const double pxPerUnit = sidePx / kChartPictureSheetUnits;
  const double marginPx = kPictureMarginUnits * pxPerUnit;
  return {QRectF(marginPx, marginPx, sidePx - 2.0 * marginPx, sidePx - 2.0 * marginPx), pxPerUnit,
          1.0};
}

ChartLayout LayOutChart(const ChartContent& content, const ChartSurface& surface) {
  ChartLayout layout;
  layout.header = ChartHeaderLines(content);
  const QRectF areaUnits(surface.areaPx.topLeft() / surface.pxPerUnit,
                         surface.areaPx.size() / surface.pxPerUnit);
  double top = areaUnits.top();
  for (const ChartHeaderLine& line : layout.header) {
    // Measured with the wrapping flags used for drawing, so a long line takes as many rows here as
    // on the sheet.
    const QRectF box =
        QFontMetricsF(HeaderFont(line.title))
            .boundingRect(QRectF(areaUnits.left(), top, areaUnits.width(), areaUnits.height()),
                          kHeaderTextFlags, line.text);
    // The box keeps the area's full width, not the text's, so that drawing wraps at the same
    // words.
    layout.headerBoxesUnits.push_back(
        QRectF(areaUnits.left(), top, areaUnits.width(), box.height()));
    top += box.height() + kLineGapUnits;
  }
  // The loop left a line's gap of 3 after the last line; adding 10 - 3 makes the gap before the
  // sky 10.
  top += kHeaderGapUnits - kLineGapUnits;

  // A header taller than the area leaves a height of 0, not a negative one.
  const QRectF diskArea(surface.areaPx.left(), top * surface.pxPerUnit, surface.areaPx.width(),
                        std::max(0.0, surface.areaPx.bottom() - top * surface.pxPerUnit));
  const double skySidePx = std::floor(std::min(diskArea.width(), diskArea.height()));
  const int pictureSideDevicePx =
      std::max(0, static_cast<int>(std::floor(skySidePx - 2.0 * kSkyMarginPx * surface.pxPerUnit)));
  // Half of all that the picture leaves of the sky's side, so what rounding down took from the
  // picture goes back to the margins.
  const double skyMarginPx = (skySidePx - pictureSideDevicePx) / 2.0;
  const QPoint pictureCorner(
      static_cast<int>(std::floor(diskArea.center().x() - pictureSideDevicePx / 2.0)),
      static_cast<int>(std::floor(diskArea.top() + skyMarginPx)));
  layout.picturePx = QRect(pictureCorner, QSize(pictureSideDevicePx, pictureSideDevicePx));
  layout.skyPx =
      QRectF(layout.picturePx).adjusted(-skyMarginPx, -skyMarginPx, skyMarginPx, skyMarginPx);
  // At least 1, as the radius below divides by it. With 3000 device pixels at 0.5 the picture has
  // 1500; a radius of 700 in it covers 1400 on the device, which at 12.5 pixels to a unit is 112
  // units.
  layout.pictureSidePx =
      std::max(1, static_cast<int>(std::lround(pictureSideDevicePx * surface.picturePxPerPx)));
  const QPointF centrePx(pictureCorner.x() + pictureSideDevicePx / 2.0,
                         pictureCorner.y() + pictureSideDevicePx / 2.0);
  layout.diskCentreUnits = centrePx / surface.pxPerUnit;
  // The picture is drawn over its rectangle: its pixels scaled by the device's per picture's.
  layout.diskRadiusUnits = CanvasWithMargin(layout.pictureSidePx).radiusPx * pictureSideDevicePx /
                           layout.pictureSidePx / surface.pxPerUnit;
  return layout;
}

void PaintChart(QPainter& painter, const ChartContent& content, const QImage& map,
                const ChartSurface& surface) {
  const ChartLayout layout = LayOutChart(content, surface);
  painter.save();
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(surface.pxPerUnit, surface.pxPerUnit);
  painter.setPen(Qt::black);
  for (std::size_t i = 0; i < layout.header.size(); ++i) {
    painter.setFont(HeaderFont(layout.header[i].title));
    painter.drawText(layout.headerBoxesUnits[i], kHeaderTextFlags, layout.header[i].text);
  }
  painter.restore();

  painter.fillRect(layout.skyPx, Qt::black);
  const DiskScene scene = DiskSceneOf(content.view, content.orientation);
  const OrthographicDisk disk(scene.view);
  QImage picture;
  DrawMoonDisk(map, disk, scene.sun, CanvasWithMargin(layout.pictureSidePx),
               ThreadsForThisMachine(), picture);
  // Equal sizes are drawn pixel for pixel at a whole position, without resampling; otherwise the
  // picture is stretched over its rectangle.
  if (picture.size() == layout.picturePx.size()) {
    painter.drawImage(layout.picturePx.topLeft(), picture);
  } else {
    painter.drawImage(QRectF(layout.picturePx), picture);
  }

  painter.save();
  // What is drawn over the disk stays on its sky, as the window's control keeps it within itself:
  // a field wider than the Moon does not run over the header.
  painter.setClipRect(layout.skyPx);
  painter.scale(surface.pxPerUnit, surface.pxPerUnit);
  // The annotations get the same disk and scene as the picture, with the centre and radius in
  // units, so that marks fall on the features drawn beneath.
  PaintDiskAnnotations(painter, {{&disk, layout.diskCentreUnits, layout.diskRadiusUnits},
                                 scene,
                                 content.drawings,
                                 content.marks,
                                 content.language,
                                 InterfaceFont(),
                                 content.overlays});
  painter.restore();
}

bool PaintChartOnPage(QPagedPaintDevice& device, const ChartContent& content, const QImage& map) {
  QPainter painter;
  if (!painter.begin(&device)) {
    return false;
  }
  PaintChart(painter, content, map, PageSurface(device));
  // Ending the painting completes the page, so its result counts as well as that of the start.
  return painter.end();
}

}  // namespace kestrune
