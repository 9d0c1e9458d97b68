#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "chart/ChartContent.h"

namespace kestrune {

// What a chart is saved as.
enum class ChartKind { kPdf, kPng };

// What a file's name says it is by its ending, .pdf or .png in any case; nothing for another.
std::optional<ChartKind> ChartKindOfFile(const QString& path);

// Where writing a chart's file failed: the file could not be made (in its folder, a temporary
// file beside it), its bytes could not all be written and put in the file's place, or the chart
// could not be made at all (a page that cannot be painted, a picture that cannot be encoded).
enum class ChartFileStep { kCreate, kWrite, kPaint };

// Why a chart's file was not written: the path asked for, the step, and the system's reason in
// its own words (none for kPaint).
struct ChartFileFailure {
  QString path;
  ChartFileStep step = ChartFileStep::kCreate;
  QString reason;
};

// Writes the chart (chart/ChartPainting.h) as a file at the path, replacing any file there whole
// or not at all (QSaveFile: a temporary file beside it, renamed over it once complete, the chart
// made in memory first so that a short write is told as the failure it is): on a page
// as a one-page PDF at kChartPictureDpi with the page's size and orientation and 12 mm margins, its
// texts as text; as a picture, a PNG of its side in pixels on white. The map is the Moon's
// (diskdrawing/MoonDiskPicture.h). A failure at any step leaves the file that was there as it was
// and no temporary file. Needs a running QGuiApplication. Cost (bench/README.md, bench_chart):
// well under a second for an A4 page, some hundreds of milliseconds for a picture of 2000 pixels.
std::optional<ChartFileFailure> WriteChartFile(const QString& path, const ChartContent& content,
                                               const QImage& map);

}  // namespace kestrune
