#include "astronomy/ColumnShading.h"

#include <algorithm>
#include <cmath>

#include "astronomy/PixelShade.h"
#include "astronomy/SunlightGeometry.h"
#include "geometry/AngleUnits.h"

namespace kestrune {

namespace {

constexpr double kHalfCircleDeg = 180.0;
constexpr double kQuarterCircleDeg = 90.0;
// Rows shaded together: the taller the band, the more columns are night throughout it, the
// shorter, the fewer columns its top and bottom cross a boundary of.
constexpr std::int32_t kBandRows = 64;

}  // namespace

Light ColumnShade::LightAt(std::int32_t row) const {
  int index = 0;
  while (index < kRunCount - 1 && row >= boundaries_[index]) {
    ++index;
  }
  return Run(index).light;
}

TerminatorShading::TerminatorShading(const MapFrame& frame, const SubsolarPoint& sun)
    : frame_(frame),
      sinSunLatitude_(std::sin(sun.LatitudeDeg() * kRadPerDeg)),
      cosSunLatitude_(std::cos(sun.LatitudeDeg() * kRadPerDeg)),
      sunLongitudeDeg_(sun.LongitudeDeg()) {
  rowSinLatitude_.reserve(static_cast<std::size_t>(frame.MapHeight));
  rowCosLatitude_.reserve(static_cast<std::size_t>(frame.MapHeight));
  for (std::int32_t y = 0; y < frame.MapHeight; ++y) {
    const double latitudeRad = frame.MapYToLatitude(y) * kRadPerDeg;
    rowSinLatitude_.push_back(std::sin(latitudeRad));
    rowCosLatitude_.push_back(std::cos(latitudeRad));
  }
}

ColumnShade TerminatorShading::Column(std::int32_t x) const {
  const std::int32_t rows = frame_.MapHeight;
  const double hourAngleRad = (frame_.MapXToLongitude(x) - sunLongitudeDeg_) * kRadPerDeg;
  const double s = sinSunLatitude_;
  const double c = cosSunLatitude_ * std::cos(hourAngleRad);
  // sin(elevation) = s sin(lat) + c cos(lat) = amplitude cos(lat - extremumLatitude).
  const double amplitude = std::hypot(s, c);
  const double twilightSine = std::sin(kTwilightHalfWidthDeg * kRadPerDeg);
  if (amplitude <= twilightSine) {
    return ColumnShade(rows, {0, rows, rows, rows}, Light::kDay, s, c);
  }
  // The day side of the column has its highest Sun inside the column, the night side its
  // lowest; in both the rows within innerHalfWidth of that latitude share its light.
  const bool highestInside = c >= 0.0;
  const double extremumLatitudeDeg =
      (highestInside ? std::atan2(s, c) : std::atan2(-s, -c)) / kRadPerDeg;
  const double innerHalfWidthDeg = std::acos(twilightSine / amplitude) / kRadPerDeg;
  const double outerHalfWidthDeg = kHalfCircleDeg - innerHalfWidthDeg;

  // Row position (fractional) of a latitude; rows run from +90 at y = 0 down to -90 at y = rows.
  const auto rowOf = [rows](double latitudeDeg) {
    return (kQuarterCircleDeg - latitudeDeg) * rows / kHalfCircleDeg;
  };
  const auto clampRow = [rows](double row) {
    return static_cast<std::int32_t>(std::clamp(row, 0.0, static_cast<double>(rows)));
  };
  // Rows whose latitude is >= a bound are those up to floor(rowOf(bound)); rows whose latitude
  // is <= a bound start at ceil(rowOf(bound)).
  const std::int32_t topOuterEnd =
      clampRow(std::floor(rowOf(extremumLatitudeDeg + outerHalfWidthDeg)) + 1.0);
  const std::int32_t innerBegin =
      std::max(topOuterEnd, clampRow(std::ceil(rowOf(extremumLatitudeDeg + innerHalfWidthDeg))));
  const std::int32_t innerEnd = std::max(
      innerBegin, clampRow(std::floor(rowOf(extremumLatitudeDeg - innerHalfWidthDeg)) + 1.0));
  const std::int32_t bottomOuterBegin =
      std::max(innerEnd, clampRow(std::ceil(rowOf(extremumLatitudeDeg - outerHalfWidthDeg))));
  return ColumnShade(rows, {topOuterEnd, innerBegin, innerEnd, bottomOuterBegin},
                     highestInside ? Light::kDay : Light::kNight, s, c);
}

std::vector<ColumnShade> TerminatorShading::AllColumns() const {
  std::vector<ColumnShade> columns;
  columns.reserve(static_cast<std::size_t>(frame_.MapWidth));
  for (std::int32_t x = 0; x < frame_.MapWidth; ++x) {
    columns.push_back(Column(x));
  }
  return columns;
}

double TerminatorShading::TwilightFactor(const ColumnShade& column, std::int32_t row) const {
  const auto index = static_cast<std::size_t>(row);
  const double sinElevation = column.sinSunLatitude_ * rowSinLatitude_[index] +
                              column.cosSunLatitudeCosHourAngle_ * rowCosLatitude_[index];
  return ShadeFactor(std::asin(std::clamp(sinElevation, -1.0, 1.0)) / kRadPerDeg);
}

double TerminatorShading::FactorAt(const ColumnShade& column, std::int32_t row) const {
  switch (column.LightAt(row)) {
    case Light::kDay:
      return kDayShadeFactor;
    case Light::kNight:
      return kNightShadeFactor;
    case Light::kTwilight:
      break;
  }
  return TwilightFactor(column, row);
}

void TerminatorShading::ShadeColumnRows(const ColumnShade& column, const PanelPixels& panel,
                                        std::int32_t i, std::int32_t beginRow,
                                        std::int32_t endRow) const {
  const std::uint32_t nightMultiplier = ShadeMultiplier(kNightShadeFactor);
  for (int r = 0; r < ColumnShade::kRunCount; ++r) {
    const ShadeRun run = column.Run(r);
    const std::int32_t begin = std::max(run.beginRow, beginRow);
    const std::int32_t end = std::min(run.endRow, endRow);
    if (run.light == Light::kDay || begin >= end) {
      continue;
    }
    std::uint32_t* pixel =
        panel.Pixels() + (begin - panel.FirstMapY()) * std::ptrdiff_t{panel.WordsPerLine()} + i;
    for (std::int32_t y = begin; y < end; ++y, pixel += panel.WordsPerLine()) {
      const std::uint32_t multiplier =
          run.light == Light::kNight ? nightMultiplier : ShadeMultiplier(TwilightFactor(column, y));
      *pixel = ScaledPixel(*pixel, multiplier);
    }
  }
}

void TerminatorShading::ShadePanel(std::span<const ColumnShade> columns,
                                   const PanelPixels& panel) const {
  const std::int32_t endRow = panel.FirstMapY() + panel.Height();
  const std::uint32_t nightMultiplier = ShadeMultiplier(kNightShadeFactor);
  const auto columnAt = [&columns, &panel](std::int32_t i) -> const ColumnShade& {
    return columns[static_cast<std::size_t>(panel.FirstMapX() + i)];
  };
  // Band by band of rows. Walking down a column touches a cache line and a page of memory per
  // row, so the columns that are night from the band's top to its bottom, most of the night side,
  // are shaded line by line instead, as blocks of neighbouring columns; the rest go column by
  // column.
  for (std::int32_t bandTop = panel.FirstMapY(); bandTop < endRow; bandTop += kBandRows) {
    const std::int32_t bandEnd = std::min(bandTop + kBandRows, endRow);
    std::int32_t i = 0;
    while (i < panel.Width()) {
      const std::optional<Light> light = columnAt(i).LightThroughout(bandTop, bandEnd);
      if (light != Light::kNight) {
        if (light != Light::kDay) {
          ShadeColumnRows(columnAt(i), panel, i, bandTop, bandEnd);
        }
        ++i;
        continue;
      }
      std::int32_t blockEnd = i + 1;
      while (blockEnd < panel.Width() &&
             columnAt(blockEnd).LightThroughout(bandTop, bandEnd) == Light::kNight) {
        ++blockEnd;
      }
      for (std::int32_t y = bandTop; y < bandEnd; ++y) {
        std::uint32_t* line =
            panel.Pixels() + (y - panel.FirstMapY()) * std::ptrdiff_t{panel.WordsPerLine()};
        for (std::int32_t k = i; k < blockEnd; ++k) {
          line[k] = ScaledPixel(line[k], nightMultiplier);
        }
      }
      i = blockEnd;
    }
  }
}

}  // namespace kestrune
