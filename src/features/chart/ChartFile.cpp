#include "chart/ChartFile.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>

#include "chart/ChartHeader.h"
#include "chart/ChartPainting.h"

namespace kestrune {

namespace {

constexpr double kPageMarginMm = 12.0;
constexpr double kMetresPerInch = 0.0254;
// zlib's fastest level but one as Qt's PNG writer maps its quality: a file some 8 % larger than at
// the default level, written four times faster (bench/README.md, bench_chart).
constexpr int kPngQuality = 80;

// The chart as the bytes of a one-page PDF; nothing when the page cannot be painted.
std::optional<QByteArray> PdfBytes(const ChartContent& content, const ChartPage& page,
                                   const QImage& map) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(static_cast<int>(kChartPictureDpi));
  writer.setPageLayout(
      QPageLayout(QPageSize(page.size), page.orientation,
                  QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                  QPageLayout::Millimeter));
  writer.setCreator(QStringLiteral("Kestrune"));
  writer.setTitle(ChartHeaderLines(content).front().text);
  // The document is complete once the page's painting ends.
  if (!PaintChartOnPage(writer, content, map)) {
    return std::nullopt;
  }
  return bytes;
}

// The chart as the bytes of a PNG, with its resolution set so that a unit prints as 1/96 inch;
// nothing when the picture cannot be encoded.
std::optional<QByteArray> PngBytes(const ChartContent& content, const ChartPicture& picture,
                                   const QImage& map) {
  QImage image(picture.sidePx, picture.sidePx, QImage::Format_RGB32);
  image.fill(Qt::white);
  const ChartSurface surface = PictureSurface(picture.sidePx);
  const int dotsPerMetre =
      static_cast<int>(std::lround(surface.pxPerUnit * kChartUnitsPerInch / kMetresPerInch));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  {
    QPainter painter(&image);
    PaintChart(painter, content, map, surface);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  writer.setQuality(kPngQuality);
  if (!writer.write(image)) {
    return std::nullopt;
  }
  return bytes;
}

// Writes every byte, going on after a short write: the file system takes what fits before it
// refuses, and only the next write tells why (a full disk, a file too large), as the device's
// error.
bool WriteAll(QIODevice& device, const QByteArray& bytes) {
  qint64 done = 0;
  while (done < bytes.size()) {
    const qint64 written = device.write(bytes.constData() + done, bytes.size() - done);
    if (written <= 0) {
      return false;
    }
    done += written;
  }
  return true;
}

}  // namespace

std::optional<ChartKind> ChartKindOfFile(const QString& path) {
  if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
    return ChartKind::kPdf;
  }
  if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
    return ChartKind::kPng;
  }
  return std::nullopt;
}

std::optional<ChartFileFailure> WriteChartFile(const QString& path, const ChartContent& content,
                                               const QImage& map) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return ChartFileFailure{path, ChartFileStep::kCreate, file.errorString()};
  }
  // Made whole in memory first: a writer's short write would otherwise go unnoticed.
  const auto* page = std::get_if<ChartPage>(&content.sheet);
  const std::optional<QByteArray> bytes =
      page != nullptr ? PdfBytes(content, *page, map)
                      : PngBytes(content, std::get<ChartPicture>(content.sheet), map);
  if (!bytes) {
    file.cancelWriting();
    return ChartFileFailure{path, ChartFileStep::kPaint, {}};
  }
  if (!WriteAll(file, *bytes) || !file.flush()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return ChartFileFailure{path, ChartFileStep::kWrite, reason};
  }
  if (!file.commit()) {
    return ChartFileFailure{path, ChartFileStep::kWrite, file.errorString()};
  }
  return std::nullopt;
}

}  // namespace kestrune
