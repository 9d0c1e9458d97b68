#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "astronomy/SubsolarPoint.h"
#include "geometry/MapFrame.h"

namespace kestrune {

enum class Light : std::uint8_t { kDay, kTwilight, kNight };

// Rows [beginRow, endRow) of a column that share one kind of light.
struct ShadeRun {
  const std::int32_t beginRow;
  const std::int32_t endRow;
  const Light light;
};

// Where day, twilight and night lie in one column of the map, found once for the whole column.
//
// Along a meridian the sine of the Sun's elevation is A cos(lat - latE): it has one extremum, at
// latE, inside the column (the highest Sun on the day side, the lowest on the night side). Rows
// near the extremum share its light (the inner light), rows far from it have the opposite one
// (the outer light), and twilight lies between, so the column is five consecutive runs, any of
// them possibly empty:
//
//   [0, b0) outer, [b0, b1) twilight, [b1, b2) inner, [b2, b3) twilight, [b3, rows) outer.
//
// At most one outer run is not empty (the poles see the Sun at +latSun and -latSun); with the
// Sun within 0.5 degree of the equator both poles are in twilight, and a column within that
// distance of the terminator meridian is twilight from top to bottom.
class ColumnShade {
 public:
  static constexpr int kRunCount = 5;

  // Light near the extremum of the Sun's elevation: kDay or kNight.
  Light InnerLight() const { return innerLight_; }
  Light OuterLight() const { return innerLight_ == Light::kDay ? Light::kNight : Light::kDay; }
  // Defined here so that the shading loop, which asks for every run of every column of each band
  // of rows, gets it inlined.
  ShadeRun Run(int index) const {
    const std::int32_t begin = index == 0 ? 0 : boundaries_[index - 1];
    const std::int32_t end = index == kRunCount - 1 ? rowCount_ : boundaries_[index];
    const Light light = index == 2                 ? InnerLight()
                        : index == 1 || index == 3 ? Light::kTwilight
                                                   : OuterLight();
    return {begin, end, light};
  }
  Light LightAt(std::int32_t row) const;
  // The light of rows [beginRow, endRow) when one run holds them all, else nothing. Inline for
  // the shading loop, which asks it of every column of each band of rows.
  std::optional<Light> LightThroughout(std::int32_t beginRow, std::int32_t endRow) const {
    int index = 0;
    while (index < kRunCount - 1 && beginRow >= boundaries_[index]) {
      ++index;
    }
    const std::int32_t runEnd = index == kRunCount - 1 ? rowCount_ : boundaries_[index];
    return endRow <= runEnd ? std::optional<Light>(Run(index).light) : std::nullopt;
  }

 private:
  friend class TerminatorShading;
  ColumnShade(std::int32_t rowCount, std::array<std::int32_t, 4> boundaries, Light innerLight,
              double sinSunLatitude, double cosSunLatitudeCosHourAngle)
      : rowCount_(rowCount),
        boundaries_(boundaries),
        innerLight_(innerLight),
        sinSunLatitude_(sinSunLatitude),
        cosSunLatitudeCosHourAngle_(cosSunLatitudeCosHourAngle) {}

  std::int32_t rowCount_;
  std::array<std::int32_t, 4> boundaries_;
  Light innerLight_;
  // sin(elevation) = sinSunLatitude_ sin(lat) + cosSunLatitudeCosHourAngle_ cos(lat).
  double sinSunLatitude_;
  double cosSunLatitudeCosHourAngle_;
};

// A part of the map drawn one map pixel to one picture pixel into a 32-bit RGB picture (0xAARRGGBB
// words, as QImage::Format_RGB32): picture pixel (i, j) shows map column firstMapX + i, row
// firstMapY + j. The whole part lies on the map.
class PanelPixels {
 public:
  PanelPixels(std::uint32_t* pixels, std::int32_t width, std::int32_t height,
              std::int32_t wordsPerLine, std::int32_t firstMapX, std::int32_t firstMapY)
      : pixels_(pixels),
        width_(width),
        height_(height),
        wordsPerLine_(wordsPerLine),
        firstMapX_(firstMapX),
        firstMapY_(firstMapY) {}

  std::uint32_t* Pixels() const { return pixels_; }
  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  std::int32_t WordsPerLine() const { return wordsPerLine_; }
  std::int32_t FirstMapX() const { return firstMapX_; }
  std::int32_t FirstMapY() const { return firstMapY_; }

 private:
  std::uint32_t* pixels_;
  std::int32_t width_;
  std::int32_t height_;
  std::int32_t wordsPerLine_;
  std::int32_t firstMapX_;
  std::int32_t firstMapY_;
};

// Day, twilight and night on one of the maps for one position of the Sun. Column and pixel
// positions convert to degrees exactly as MapFrame::MapXToLongitude and MapYToLatitude do, and
// FactorAt agrees with ShadeFactor(SunElevationDeg(...)) (astronomy/SunlightGeometry.h) at every
// pixel.
class TerminatorShading {
 public:
  TerminatorShading(const MapFrame& frame, const SubsolarPoint& sun);

  const MapFrame& Frame() const { return frame_; }
  ColumnShade Column(std::int32_t x) const;
  // Columns 0 to MapWidth - 1.
  std::vector<ColumnShade> AllColumns() const;
  // Shade factor of a row of a column: constant on its day and night runs, from the Sun's
  // elevation at the row on its twilight runs.
  double FactorAt(const ColumnShade& column, std::int32_t row) const;
  // Multiplies every pixel of the panel by its shade factor (rounded to 1/256), leaving the day
  // side untouched. columns are AllColumns().
  void ShadePanel(std::span<const ColumnShade> columns, const PanelPixels& panel) const;

 private:
  double TwilightFactor(const ColumnShade& column, std::int32_t row) const;
  // Shades rows [beginRow, endRow) of panel column i, which shows the column given.
  void ShadeColumnRows(const ColumnShade& column, const PanelPixels& panel, std::int32_t i,
                       std::int32_t beginRow, std::int32_t endRow) const;

  MapFrame frame_;
  double sinSunLatitude_;
  double cosSunLatitude_;
  double sunLongitudeDeg_;
  // Sine and cosine of the latitude of rows 0 to MapHeight - 1.
  std::vector<double> rowSinLatitude_;
  std::vector<double> rowCosLatitude_;
};

}  // namespace kestrune
