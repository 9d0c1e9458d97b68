// Day, twilight and night on the map: the Sun's elevation and the shade factor, the per-column
// shading against the per-pixel formula on all three maps, shading a panel of a 32-bit picture,
// and the distance from the morning terminator.

#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "astronomy/ColumnShading.h"
#include "astronomy/SunlightGeometry.h"
#include "geometry/MapFrame.h"

using kestrune::MapFrame;

Q_DECLARE_METATYPE(MapFrame)

namespace {

// The per-column data and the per-pixel formula compute the same factor in different order
// (precomputed sines of the rows): they differ by rounding only, some 2e-15 on all three maps.
// So a pixel put on the wrong run shows, even one within a thousandth of the factor.
constexpr double kFactorTolerance = 1e-12;

double PerPixelFactor(const MapFrame& frame, std::int32_t x, std::int32_t y,
                      const kestrune::SubsolarPoint& sun) {
  return kestrune::ShadeFactor(
      kestrune::SunElevationDeg(frame.MapYToLatitude(y), frame.MapXToLongitude(x), sun));
}

// Every seventh column, both edges, and the columns on either side of the two terminator
// meridians and of the subsolar meridian, where the runs change fastest.
std::set<std::int32_t> SampledColumns(const MapFrame& frame, const kestrune::SubsolarPoint& sun) {
  std::set<std::int32_t> columns{0, frame.MapWidth - 1};
  for (std::int32_t x = 0; x < frame.MapWidth; x += 7) {
    columns.insert(x);
  }
  for (const double offsetDeg : {-90.0, 0.0, 90.0}) {
    const double longitude = std::remainder(sun.LongitudeDeg() + offsetDeg, 360.0);
    const std::int32_t centre = frame.LongitudeToMapX(longitude);
    for (std::int32_t x = centre - 15; x <= centre + 15; ++x) {
      columns.insert(((x % frame.MapWidth) + frame.MapWidth) % frame.MapWidth);
    }
  }
  return columns;
}

void AddFramesAndSuns() {
  QTest::addColumn<MapFrame>("frame");
  QTest::addColumn<double>("sunLatitude");
  QTest::addColumn<double>("sunLongitude");
  struct Sun {
    const char* name;
    double latitude;
    double longitude;
  };
  const Sun suns[] = {
      {"Sun far north", 1.55, 37.3},
      {"Sun far south, near the seam", -1.54, 179.93},
      // The terminator becomes the meridians -90 and 90; on every map they fall on a column edge.
      {"Sun on the equator, at 0", 0.0, 0.0},
      {"Sun on the equator, terminator on column edges", 0.0, 45.0},
      // Both poles in twilight.
      {"Sun 0.3 north", 0.3, -100.0},
      {"Sun exactly at the twilight half-width", -0.5, 123.45},
      {"Sun at the ramp's end latitude, grazing", 0.7, -0.01},
  };
  const MapFrame frames[] = {kestrune::kMap1000x500, kestrune::kMap2000x1000,
                             kestrune::kMap4000x2000};
  for (const MapFrame& frame : frames) {
    for (const Sun& sun : suns) {
      QTest::addRow("%dx%d, %s", frame.MapWidth, frame.MapHeight, sun.name)
          << frame << sun.latitude << sun.longitude;
    }
  }
}

}  // namespace

class TerminatorShadingTest : public QObject {
  Q_OBJECT

 private slots:
  void sunElevation_data() {
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("elevation");
    // Sun at latitude 1.5, longitude 20.
    QTest::newRow("subsolar point") << 1.5 << 20.0 << 90.0;
    QTest::newRow("antisolar point") << -1.5 << -160.0 << -90.0;
    QTest::newRow("on the terminator, east") << 0.0 << 110.0 << 0.0;
    QTest::newRow("north pole") << 90.0 << 77.0 << 1.5;
    QTest::newRow("south pole") << -90.0 << -3.0 << -1.5;
    QTest::newRow("same meridian, 40 degrees north") << 41.5 << 20.0 << 50.0;
  }
  void sunElevation() {
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(double, elevation);
    const kestrune::SubsolarPoint sun(1.5, 20.0);
    // asin loses digits next to +-1: 1e-5 degree is what double precision leaves at the zenith.
    QVERIFY2(std::abs(kestrune::SunElevationDeg(latitude, longitude, sun) - elevation) < 1e-5,
             QByteArray::number(kestrune::SunElevationDeg(latitude, longitude, sun)).constData());
  }

  void shadeFactor_data() {
    QTest::addColumn<double>("elevation");
    QTest::addColumn<double>("factor");
    QTest::newRow("high Sun") << 30.0 << 1.0;
    QTest::newRow("top of the ramp") << 0.5 << 1.0;
    QTest::newRow("on the terminator") << 0.0 << 0.725;
    QTest::newRow("a quarter of the way down") << 0.25 << 0.8625;
    QTest::newRow("bottom of the ramp") << -0.5 << 0.45;
    QTest::newRow("deep night") << -60.0 << 0.45;
  }
  void shadeFactor() {
    QFETCH(double, elevation);
    QFETCH(double, factor);
    QVERIFY(std::abs(kestrune::ShadeFactor(elevation) - factor) < 1e-12);
  }

  // The factor that the per-column data gives equals the per-pixel formula at every row of every
  // sampled column; the runs tile the column in order.
  void columnsMatchPerPixelFormula_data() { AddFramesAndSuns(); }
  void columnsMatchPerPixelFormula() {
    QFETCH(MapFrame, frame);
    QFETCH(double, sunLatitude);
    QFETCH(double, sunLongitude);
    const kestrune::SubsolarPoint sun(sunLatitude, sunLongitude);
    const kestrune::TerminatorShading shading(frame, sun);
    int twilightColumns = 0;
    for (const std::int32_t x : SampledColumns(frame, sun)) {
      const kestrune::ColumnShade column = shading.Column(x);
      std::int32_t expectedBegin = 0;
      for (int r = 0; r < kestrune::ColumnShade::kRunCount; ++r) {
        const kestrune::ShadeRun run = column.Run(r);
        QCOMPARE(run.beginRow, expectedBegin);
        QVERIFY(run.endRow >= run.beginRow);
        expectedBegin = run.endRow;
      }
      QCOMPARE(expectedBegin, frame.MapHeight);
      QVERIFY(column.Run(0).endRow == 0 || column.Run(4).beginRow == frame.MapHeight);
      // The twilight runs are tight: their first and last rows are twilight at the pixel, so
      // that no more rows than needed get the per-row evaluation.
      for (const int r : {1, 3}) {
        const kestrune::ShadeRun run = column.Run(r);
        for (const std::int32_t y : {run.beginRow, run.endRow - 1}) {
          if (run.endRow > run.beginRow) {
            const double elevation =
                kestrune::SunElevationDeg(frame.MapYToLatitude(y), frame.MapXToLongitude(x), sun);
            QVERIFY2(std::abs(elevation) < kestrune::kTwilightHalfWidthDeg + 1e-9,
                     QByteArray("column " + QByteArray::number(x) + " row " + QByteArray::number(y))
                         .constData());
          }
        }
      }
      twilightColumns += column.Run(1).endRow == frame.MapHeight ? 1 : 0;
      for (std::int32_t y = 0; y < frame.MapHeight; ++y) {
        const double expected = PerPixelFactor(frame, x, y, sun);
        const double actual = shading.FactorAt(column, y);
        if (std::abs(actual - expected) > kFactorTolerance) {
          const QByteArray where = "column " + QByteArray::number(x) + " row " +
                                   QByteArray::number(y) + ": " + QByteArray::number(actual) +
                                   " against " + QByteArray::number(expected);
          QFAIL(where.constData());
        }
      }
    }
    // Only with the Sun within 0.5 degree of the equator can a whole column be twilight.
    QCOMPARE(twilightColumns > 0, std::abs(sunLatitude) < 0.5);
  }

  // With the Sun on the equator the terminator is two meridians: away from them a column is
  // day or night from pole to pole but for the rows near each pole where the Sun stays within
  // 0.5 degree of the horizon, latitudes beyond acos(sin(0.5) / |cos(lon - lonSun)|).
  void equatorialSunLeavesOnlyPolarTwilight() {
    const MapFrame frame = kestrune::kMap2000x1000;
    const kestrune::TerminatorShading shading(frame, kestrune::SubsolarPoint(0.0, 0.0));
    for (const double longitude : {-150.0, -60.0, 0.0, 45.0, 120.0}) {
      const kestrune::ColumnShade column = shading.Column(frame.LongitudeToMapX(longitude));
      const kestrune::Light expected =
          std::abs(longitude) < 90.0 ? kestrune::Light::kDay : kestrune::Light::kNight;
      QCOMPARE(column.InnerLight(), expected);
      QCOMPARE(column.Run(0).endRow, 0);
      QCOMPARE(column.Run(4).beginRow, frame.MapHeight);
      const double twilightLatitude =
          std::acos(std::sin(0.5 * M_PI / 180.0) / std::abs(std::cos(longitude * M_PI / 180.0))) *
          180.0 / M_PI;
      const std::int32_t polarRows = frame.LatitudeToMapY(twilightLatitude);
      QVERIFY(polarRows > 0);
      QVERIFY(std::abs(column.Run(1).endRow - polarRows) <= 1);
      QVERIFY(std::abs(column.Run(3).beginRow - (frame.MapHeight - polarRows)) <= 1);
    }
  }

  // Shading a 1690 x 1020 part of the 4000 x 2000 map in a picture with padded lines: every
  // channel is the original times the per-pixel factor (to within the 1/256 steps), day pixels
  // and the padding stay as they were.
  void shadesPanelPixels() {
    const MapFrame frame = kestrune::kMap4000x2000;
    const kestrune::SubsolarPoint sun(-1.2, -20.0);
    const kestrune::TerminatorShading shading(frame, sun);
    const std::vector<kestrune::ColumnShade> columns = shading.AllColumns();
    QCOMPARE(static_cast<std::int32_t>(columns.size()), frame.MapWidth);

    constexpr std::int32_t kWidth = 1690;
    constexpr std::int32_t kHeight = 1020;
    constexpr std::int32_t kWordsPerLine = kWidth + 6;
    constexpr std::int32_t kFirstMapX = 2100;  // longitude 9; the morning terminator at -110
    constexpr std::int32_t kFirstMapY = 980;   // latitude 1.8, down to -90
    const auto original = [](std::int32_t i, std::int32_t j) {
      return 0xff000000u | (static_cast<std::uint32_t>((i * 7) & 0xff) << 16) |
             (static_cast<std::uint32_t>((j * 3) & 0xff) << 8) |
             static_cast<std::uint32_t>((i + j) & 0xff);
    };
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWordsPerLine) * kHeight);
    for (std::int32_t j = 0; j < kHeight; ++j) {
      for (std::int32_t i = 0; i < kWordsPerLine; ++i) {
        pixels[static_cast<std::size_t>(j) * kWordsPerLine + i] = original(i, j);
      }
    }
    shading.ShadePanel(columns, kestrune::PanelPixels(pixels.data(), kWidth, kHeight, kWordsPerLine,
                                                      kFirstMapX, kFirstMapY));

    int night = 0;
    int twilight = 0;
    for (std::int32_t j = 0; j < kHeight; ++j) {
      for (std::int32_t i = 0; i < kWordsPerLine; ++i) {
        const std::uint32_t before = original(i, j);
        const std::uint32_t after = pixels[static_cast<std::size_t>(j) * kWordsPerLine + i];
        const double factor =
            i < kWidth ? PerPixelFactor(frame, kFirstMapX + i, kFirstMapY + j, sun) : 1.0;
        if (factor == 1.0) {
          QCOMPARE(after, before);
          continue;
        }
        night += factor == kestrune::kNightShadeFactor ? 1 : 0;
        twilight += factor != kestrune::kNightShadeFactor ? 1 : 0;
        QCOMPARE(after >> 24, before >> 24);
        for (const int shift : {0, 8, 16}) {
          const double expected = ((before >> shift) & 0xff) * factor;
          const double actual = (after >> shift) & 0xff;
          if (std::abs(actual - expected) > 1.5) {
            QFAIL(QByteArray("pixel " + QByteArray::number(i) + "," + QByteArray::number(j))
                      .constData());
          }
        }
      }
    }
    // The part holds day, twilight and night.
    QVERIFY(night > 100000);
    QVERIFY(twilight > 1000);
  }

  void terminatorProximity_data() {
    QTest::addColumn<double>("sunLatitude");
    QTest::addColumn<double>("sunLongitude");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<bool>("morning");
    QTest::addColumn<bool>("within2Degrees");
    QTest::newRow("on the morning terminator") << 0.0 << 0.0 << 0.0 << -90.0 << true << true;
    QTest::newRow("on the evening terminator") << 0.0 << 0.0 << 0.0 << 90.0 << false << false;
    QTest::newRow("1 degree into the morning night") << 0.0 << 0.0 << 30.0 << -91.0 << true << true;
    QTest::newRow("3 degrees into the morning night")
        << 0.0 << 0.0 << 0.0 << -93.0 << true << false;
    QTest::newRow("1.9 degrees into the morning day") << 0.0 << 0.0 << 0.0 << -88.1 << true << true;
    QTest::newRow("subsolar point") << 0.0 << 0.0 << 0.0 << 0.0 << false << false;
    QTest::newRow("morning terminator across the seam")
        << 1.5 << 170.0 << 0.0 << 80.0 << true << true;
    QTest::newRow("evening terminator across the seam")
        << 1.5 << 170.0 << 0.0 << -100.0 << false << false;
    QTest::newRow("near the pole, morning side") << 1.5 << 170.0 << 88.5 << 60.0 << true << true;
  }
  void terminatorProximity() {
    QFETCH(double, sunLatitude);
    QFETCH(double, sunLongitude);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(bool, morning);
    QFETCH(bool, within2Degrees);
    const kestrune::SubsolarPoint sun(sunLatitude, sunLongitude);
    const kestrune::TerminatorProximity proximity =
        kestrune::TerminatorProximityOf(latitude, longitude, sun);
    // Distance from the great circle: |90 - angular distance from the subsolar point|, here from
    // the dot product of the unit vectors.
    const auto unit = [](double latDeg, double lonDeg) {
      const double lat = latDeg * M_PI / 180.0;
      const double lon = lonDeg * M_PI / 180.0;
      return std::array<double, 3>{std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon),
                                   std::sin(lat)};
    };
    const auto p = unit(latitude, longitude);
    const auto s = unit(sunLatitude, sunLongitude);
    const double fromSubsolarDeg =
        std::acos(std::clamp(p[0] * s[0] + p[1] * s[1] + p[2] * s[2], -1.0, 1.0)) * 180.0 / M_PI;
    QVERIFY(std::abs(proximity.DistanceDeg() - std::abs(90.0 - fromSubsolarDeg)) < 1e-6);
    QCOMPARE(proximity.OnMorningSide(), morning);
    QCOMPARE(proximity.IsNearMorningTerminator(2.0), within2Degrees);
  }
};

QTEST_APPLESS_MAIN(TerminatorShadingTest)
#include "test_terminator_shading.moc"
