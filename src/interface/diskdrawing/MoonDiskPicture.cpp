#include "diskdrawing/MoonDiskPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "astronomy/PixelShade.h"
#include "astronomy/SunlightGeometry.h"
#include "diskdrawing/SeriesArcTangent.h"
#include "geometry/AngleUnits.h"
#include "resources/SideBySide.h"

namespace kestrune {

namespace {

constexpr std::uint32_t kSkyPixel = 0xff000000u;
// Rows drawn together by one thread before it skips the bands of the others, and columns of a
// block of them drawn together (a 16 x 64 block of the disk shows at most some 100 x 100 pixels
// of the 4000 x 2000 map at a 1000-pixel disk, 40 kB).
constexpr int kBandRows = 16;
constexpr int kBlockColumns = 64;
// Marks a pixel in the twilight band, whose multiplier is worked out from its Sun's elevation.
constexpr std::uint32_t kTwilightMark = 0;

// The map as read: its pixels are only ever read, never copied.
struct MapPixels {
  const std::uint32_t* pixels;
  std::int32_t width;
  std::int32_t height;
  std::ptrdiff_t wordsPerLine;
};

// Where the Sun shines from, and the sines of its elevation at which day begins and night ends.
// Without a Sun its direction is zero and every place counts as day.
struct SunShade {
  MoonVector direction{};
  double dayFromSine = -1.0;
  double nightToSine = -2.0;
};

std::array<float, 3> SinglePrecision(const MoonVector& vector) {
  return {static_cast<float>(vector[0]), static_cast<float>(vector[1]),
          static_cast<float>(vector[2])};
}

// What a segment of a row (at most kBlockColumns pixels on the Moon) needs, worked out for its
// pixels.
struct RowPlaces {
  std::vector<std::int32_t> mapColumn;
  std::vector<std::int32_t> mapRow;
  std::vector<float> sunSine;             // sine of the Sun's elevation
  std::vector<std::uint32_t> multiplier;  // ShadeMultiplier, or kTwilightMark
};

class DiskPainter {
 public:
  DiskPainter(const MapPixels& map, const OrthographicDisk& disk,
              const std::optional<SubsolarPoint>& sun, const DiskCanvas& canvas,
              std::uint32_t* picture, std::ptrdiff_t pictureWordsPerLine)
      : map_(map),
        right_(disk.Right()),
        down_(disk.Down()),
        towards_(disk.TowardsObserver()),
        canvas_(canvas),
        centrePx_(canvas.sizePx / 2.0),
        picture_(picture),
        pictureWordsPerLine_(pictureWordsPerLine) {
    if (sun) {
      const double twilightSine = std::sin(kTwilightHalfWidthDeg * kRadPerDeg);
      sun_ = {MoonVectorOf({sun->LatitudeDeg(), sun->LongitudeDeg()}), twilightSine, -twilightSine};
    }
  }

  // Draws the bands part, part + parts, part + 2 parts, ...
  void DrawBands(int part, int parts) const {
    RowPlaces places;
    const auto size = static_cast<std::size_t>(kBlockColumns);
    places.mapColumn.resize(size);
    places.mapRow.resize(size);
    places.sunSine.resize(size);
    places.multiplier.resize(size);
    for (int bandTop = part * kBandRows; bandTop < canvas_.sizePx; bandTop += parts * kBandRows) {
      DrawBand(bandTop, std::min(bandTop + kBandRows, canvas_.sizePx), places);
    }
  }

 private:
  // The pixels of a row whose centres lie on the disk.
  struct RowSpan {
    double y;
    double restSquared;  // 1 - y^2
    int begin;
    int end;
  };

  RowSpan SpanOf(int j) const {
    const double y = (j + 0.5 - centrePx_) / canvas_.radiusPx;
    const double restSquared = 1.0 - y * y;
    if (restSquared < 0.0) {
      return {y, restSquared, 0, 0};
    }
    const double halfWidthPx = std::sqrt(restSquared) * canvas_.radiusPx;
    const int begin =
        std::clamp(static_cast<int>(std::ceil(centrePx_ - halfWidthPx - 0.5)), 0, canvas_.sizePx);
    const int end = std::clamp(static_cast<int>(std::floor(centrePx_ + halfWidthPx - 0.5)) + 1,
                               begin, canvas_.sizePx);
    return {y, restSquared, begin, end};
  }

  // Rows [bandTop, bandEnd), block by block of kBlockColumns columns: a block of the disk shows
  // a small patch of the map, so its pixels are read from the cache whatever the turn, where a
  // whole row of a turned disk crosses hundreds of the map's rows.
  void DrawBand(int bandTop, int bandEnd, RowPlaces& places) const {
    std::array<RowSpan, kBandRows> spans;
    int bandBegin = canvas_.sizePx;
    int bandFinish = 0;
    for (int j = bandTop; j < bandEnd; ++j) {
      const RowSpan span = SpanOf(j);
      spans[static_cast<std::size_t>(j - bandTop)] = span;
      std::uint32_t* line = picture_ + j * pictureWordsPerLine_;
      std::fill(line, line + span.begin, kSkyPixel);
      std::fill(line + span.end, line + canvas_.sizePx, kSkyPixel);
      if (span.begin < span.end) {
        bandBegin = std::min(bandBegin, span.begin);
        bandFinish = std::max(bandFinish, span.end);
      }
    }
    for (int blockBegin = bandBegin; blockBegin < bandFinish; blockBegin += kBlockColumns) {
      const int blockEnd = std::min(blockBegin + kBlockColumns, bandFinish);
      for (int j = bandTop; j < bandEnd; ++j) {
        const RowSpan& span = spans[static_cast<std::size_t>(j - bandTop)];
        const int begin = std::max(span.begin, blockBegin);
        const int end = std::min(span.end, blockEnd);
        if (begin < end) {
          DrawSegment(j, span, begin, end, places);
        }
      }
    }
  }

  // Pixels [begin, end) of row j.
  void DrawSegment(int j, const RowSpan& span, int begin, int end, RowPlaces& places) const {
    FindPlaces(span.y, span.restSquared, begin, end, places);
    const auto count = static_cast<std::size_t>(end - begin);
    for (std::size_t k = 0; k < count; ++k) {
      if (places.multiplier[k] == kTwilightMark) {
        places.multiplier[k] = TwilightMultiplier(places.sunSine[k]);
      }
    }
    const std::uint32_t* const map = map_.pixels;
    const std::ptrdiff_t wordsPerLine = map_.wordsPerLine;
    std::uint32_t* const segment = picture_ + j * pictureWordsPerLine_ + begin;
    for (std::size_t k = 0; k < count; ++k) {
      const std::uint32_t pixel = map[places.mapRow[k] * wordsPerLine + places.mapColumn[k]];
      segment[k] = ScaledPixel(pixel, places.multiplier[k]);
    }
  }

  // The map pixel, the Sun's elevation and the shade of pixels [begin, end) of the row at y, into
  // places from their start:
  // arithmetic only, on local copies, with no branch, so that the compiler vectorizes it
  // (CMakeLists.txt). The place's vector is found in double precision, so that the square root
  // near the limb keeps its digits, and the rest in single precision, four lanes at a time: an
  // error of a few 1e-7 radian, a few 1e-4 of a pixel of the 4000 x 2000 map.
  void FindPlaces(double y, double restSquared, int begin, int end, RowPlaces& places) const {
    const SeriesArcTangent arcTangent = arcTangent_;
    const std::array<float, 3> right = SinglePrecision(right_);
    const std::array<float, 3> towards = SinglePrecision(towards_);
    const std::array<float, 3> rowPoint =
        SinglePrecision({y * down_[0], y * down_[1], y * down_[2]});
    const SunShade sun = sun_;
    const std::uint32_t dayMultiplier = ShadeMultiplier(kDayShadeFactor);
    const std::uint32_t nightMultiplier = ShadeMultiplier(kNightShadeFactor);
    const double centrePx = centrePx_;
    const double radiiPerPx = 1.0 / canvas_.radiusPx;
    const std::int32_t mapWidth = map_.width;
    const std::int32_t lastMapRow = map_.height - 1;
    const auto columnsPerRad = static_cast<float>(map_.width / (2.0 * std::numbers::pi));
    const auto rowsPerRad = static_cast<float>(map_.height / std::numbers::pi);
    const auto halfWidth = static_cast<float>(map_.width / 2.0);
    const auto halfHeight = static_cast<float>(map_.height / 2.0);
    const std::array<float, 3> sunDirection = SinglePrecision(sun.direction);
    const auto dayFromSine = static_cast<float>(sun.dayFromSine);
    const auto nightToSine = static_cast<float>(sun.nightToSine);
    std::int32_t* const mapColumn = places.mapColumn.data();
    std::int32_t* const mapRow = places.mapRow.data();
    float* const sunSine = places.sunSine.data();
    std::uint32_t* const multiplier = places.multiplier.data();
    for (int i = begin; i < end; ++i) {
      const double x = (i + 0.5 - centrePx) * radiiPerPx;
      const float depth = std::sqrt(static_cast<float>(std::max(restSquared - x * x, 0.0)));
      const auto singleX = static_cast<float>(x);
      const float px = singleX * right[0] + rowPoint[0] + depth * towards[0];
      const float py = singleX * right[1] + rowPoint[1] + depth * towards[1];
      const float pz = singleX * right[2] + rowPoint[2] + depth * towards[2];
      const float longitudeRad = arcTangent.Of(py, px);
      const float latitudeRad = arcTangent.Of(pz, std::sqrt(px * px + py * py));
      // Both are at least 0 (up to a rounding that truncation takes to 0).
      const auto column = static_cast<std::int32_t>(longitudeRad * columnsPerRad + halfWidth);
      const auto row = static_cast<std::int32_t>(halfHeight - latitudeRad * rowsPerRad);
      mapColumn[i - begin] = column >= mapWidth ? column - mapWidth : column;
      mapRow[i - begin] = std::min(row, lastMapRow);
      const float sine = px * sunDirection[0] + py * sunDirection[1] + pz * sunDirection[2];
      sunSine[i - begin] = sine;
      multiplier[i - begin] = sine >= dayFromSine   ? dayMultiplier
                              : sine <= nightToSine ? nightMultiplier
                                                    : kTwilightMark;
    }
  }

  static std::uint32_t TwilightMultiplier(double sunSine) {
    return ShadeMultiplier(ShadeFactor(std::asin(sunSine) / kRadPerDeg));
  }

  const SeriesArcTangent arcTangent_;
  MapPixels map_;
  MoonVector right_;
  MoonVector down_;
  MoonVector towards_;
  DiskCanvas canvas_;
  double centrePx_;
  SunShade sun_;
  std::uint32_t* picture_;
  std::ptrdiff_t pictureWordsPerLine_;
};

}  // namespace

DiskCanvas CanvasWithMargin(int sizePx, int marginPx) {
  return {sizePx, sizePx / 2.0 - marginPx};
}

void DrawMoonDisk(const QImage& map, const OrthographicDisk& disk,
                  const std::optional<SubsolarPoint>& sun, const DiskCanvas& canvas, int threads,
                  QImage& picture) {
  const QSize size(canvas.sizePx, canvas.sizePx);
  if (picture.size() != size || picture.format() != QImage::Format_RGB32) {
    picture = QImage(size, QImage::Format_RGB32);
  }
  if (picture.isNull()) {
    return;
  }
  if (map.isNull() || map.format() != QImage::Format_RGB32 || canvas.radiusPx <= 0.0) {
    picture.fill(kSkyPixel);
    return;
  }
  const MapPixels mapPixels{reinterpret_cast<const std::uint32_t*>(map.constBits()), map.width(),
                            map.height(), map.bytesPerLine() / 4};
  // Taken once here: QImage's non-const accessors must not run on several threads at once.
  auto* const bits = reinterpret_cast<std::uint32_t*>(picture.bits());
  const DiskPainter painter(mapPixels, disk, sun, canvas, bits, picture.bytesPerLine() / 4);
  const int bands = (canvas.sizePx + kBandRows - 1) / kBandRows;
  const int parts = std::clamp(threads, 1, std::max(bands, 1));
  RunSideBySide(parts, [&painter, parts](int part) { painter.DrawBands(part, parts); });
}

}  // namespace kestrune
