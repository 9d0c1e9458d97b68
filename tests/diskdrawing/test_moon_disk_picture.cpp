// The Moon's disk drawn from the map: each pixel shows the map pixel at the place the inverse
// projection gives, in several orientations and sizes, on any number of threads; sky outside the
// disk and no hole inside it up to the limb; the night side darkened exactly as the map's
// sunlight darkens it. Also the series arctangent the drawing uses.

#include <QImage>
#include <QTest>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <random>

#include "astronomy/ColumnShading.h"
#include "astronomy/PixelShade.h"
#include "astronomy/SunlightGeometry.h"
#include "diskdrawing/MoonDiskPicture.h"
#include "diskdrawing/SeriesArcTangent.h"
#include "geometry/MapFrame.h"
#include "geometry/OrthographicDisk.h"

using kestrune::DiskCanvas;
using kestrune::DiskPoint;
using kestrune::DiskView;
using kestrune::OrthographicDisk;
using kestrune::SelenographicPlace;
using kestrune::SubsolarPoint;

Q_DECLARE_METATYPE(DiskView)
Q_DECLARE_METATYPE(DiskCanvas)

namespace {

constexpr std::uint32_t kSky = 0xff000000u;
constexpr int kMapWidth = 720;
constexpr int kMapHeight = 360;
// A place within this many map pixels of the edge of the pixel drawn still counts as in it: the
// drawing's single-precision arctangent.
constexpr double kEdgeSlackPx = 2e-3;
// Disk points this close to the limb may be drawn either way.
constexpr double kLimbSlack = 1e-9;

// A map whose every pixel names its own column and row (never black, never the sky).
QImage CoordinateMap() {
  QImage map(kMapWidth, kMapHeight, QImage::Format_RGB32);
  for (int row = 0; row < kMapHeight; ++row) {
    auto* line = reinterpret_cast<std::uint32_t*>(map.scanLine(row));
    for (int column = 0; column < kMapWidth; ++column) {
      line[column] = 0xff000000u | static_cast<std::uint32_t>((row + 1) << 12 | column);
    }
  }
  return map;
}

int ColumnOf(std::uint32_t pixel) {
  return static_cast<int>(pixel & 0xfffu);
}
int RowOf(std::uint32_t pixel) {
  return static_cast<int>((pixel >> 12) & 0xfffu) - 1;
}

// A map of random colours, seeded.
QImage ColourMap() {
  QImage map(kMapWidth, kMapHeight, QImage::Format_RGB32);
  std::mt19937 random(20261217);
  for (int row = 0; row < kMapHeight; ++row) {
    auto* line = reinterpret_cast<std::uint32_t*>(map.scanLine(row));
    for (int column = 0; column < kMapWidth; ++column) {
      line[column] = 0xff000000u | (random() & 0xffffffu);
    }
  }
  return map;
}

std::uint32_t PixelAt(const QImage& picture, int i, int j) {
  return reinterpret_cast<const std::uint32_t*>(picture.constScanLine(j))[i];
}

DiskPoint PixelCentre(const DiskCanvas& canvas, int i, int j) {
  const double centre = canvas.sizePx / 2.0;
  return {(i + 0.5 - centre) / canvas.radiusPx, (j + 0.5 - centre) / canvas.radiusPx};
}

// The map's fractional column and row of a place, and whether they fall in a pixel (allowing
// the slack, and the seam of longitude 180).
bool PlaceIsInMapPixel(const SelenographicPlace& place, int column, int row) {
  const double u = (place.longitudeDeg + 180.0) * kMapWidth / 360.0;
  const double v = (90.0 - place.latitudeDeg) * kMapHeight / 180.0;
  const double du = std::remainder(u - (column + 0.5), kMapWidth);
  const bool inColumn = std::abs(du) <= 0.5 + kEdgeSlackPx;
  const bool inRow = (v >= row - kEdgeSlackPx && v <= row + 1 + kEdgeSlackPx) ||
                     (row == kMapHeight - 1 && v >= kMapHeight - kEdgeSlackPx);
  return inColumn && inRow;
}

DiskView View(double latitudeDeg, double longitudeDeg, double northTurnDeg, bool mirrored) {
  return {{latitudeDeg, longitudeDeg}, {northTurnDeg, mirrored}};
}

}  // namespace

class MoonDiskPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void sampling_data() {
    QTest::addColumn<DiskView>("view");
    QTest::addColumn<DiskCanvas>("canvas");
    QTest::addColumn<int>("threads");
    QTest::newRow("centred, north up, 200 px, margin 2")
        << View(0.0, 0.0, 0.0, false) << kestrune::CanvasWithMargin(200) << 1;
    QTest::newRow("librated, turned 90, odd size")
        << View(6.5, -7.2, 90.0, false) << kestrune::CanvasWithMargin(151, 5) << 2;
    QTest::newRow("librated, turned 180, mirrored")
        << View(-5.9, 4.4, 180.0, true) << DiskCanvas{160, 70.0} << 3;
    QTest::newRow("arbitrary turn, mirrored, seam and pole in view")
        << View(70.0, 175.0, -33.3, true) << DiskCanvas{180, 89.5} << 2;
    QTest::newRow("larger than the map, more threads than bands")
        << View(1.5, 2.5, 12.0, false) << kestrune::CanvasWithMargin(420) << 64;
  }

  // Every pixel whose centre is on the disk shows the map pixel that holds the place the inverse
  // projection gives there (so there is no hole up to the limb); every other pixel is sky.
  void sampling() {
    QFETCH(DiskView, view);
    QFETCH(DiskCanvas, canvas);
    QFETCH(int, threads);
    const OrthographicDisk disk(view);
    QImage picture;
    kestrune::DrawMoonDisk(CoordinateMap(), disk, std::nullopt, canvas, threads, picture);
    QCOMPARE(picture.size(), QSize(canvas.sizePx, canvas.sizePx));
    QCOMPARE(picture.format(), QImage::Format_RGB32);
    int onTheMoon = 0;
    for (int j = 0; j < canvas.sizePx; ++j) {
      for (int i = 0; i < canvas.sizePx; ++i) {
        const DiskPoint point = PixelCentre(canvas, i, j);
        const double rSquared = point.x * point.x + point.y * point.y;
        const std::uint32_t drawn = PixelAt(picture, i, j);
        if (rSquared > 1.0 + kLimbSlack) {
          QVERIFY2(drawn == kSky, qPrintable(QStringLiteral("sky at %1, %2").arg(i).arg(j)));
          continue;
        }
        if (rSquared > 1.0 - kLimbSlack) {
          continue;
        }
        ++onTheMoon;
        QVERIFY2(drawn != kSky, qPrintable(QStringLiteral("hole at %1, %2").arg(i).arg(j)));
        const std::optional<SelenographicPlace> place = disk.ToPlace(point);
        QVERIFY(place.has_value());
        QVERIFY2(PlaceIsInMapPixel(*place, ColumnOf(drawn), RowOf(drawn)),
                 qPrintable(QStringLiteral("pixel %1, %2 at (%3, %4) shows map pixel %5, %6")
                                .arg(i)
                                .arg(j)
                                .arg(place->latitudeDeg)
                                .arg(place->longitudeDeg)
                                .arg(ColumnOf(drawn))
                                .arg(RowOf(drawn))));
      }
    }
    // About pi r^2 pixels.
    const double area = std::numbers::pi * canvas.radiusPx * canvas.radiusPx;
    QVERIFY(std::abs(onTheMoon - area) < 4.0 * canvas.radiusPx);
  }

  // Every pixel is darkened by the factor of the map's shading at its place: unchanged on the day
  // side, the night factor on the night side, the ramp across the twilight band (to the 1/256
  // step, or the next one where the place's rounding falls between). Deep in the night the pixel
  // is the very pixel the map's own shading gives.
  void nightSideShading_data() {
    QTest::addColumn<DiskView>("view");
    QTest::addColumn<double>("sunLatitude");
    QTest::addColumn<double>("sunLongitude");
    QTest::newRow("first quarter") << View(0.0, 0.0, 0.0, false) << 1.2 << 88.0;
    QTest::newRow("crescent, librated, turned, mirrored")
        << View(-4.0, 6.0, 57.0, true) << -1.5 << -140.0;
    QTest::newRow("far side, across the seam") << View(3.0, 175.0, 200.0, false) << 0.3 << 100.0;
  }
  void nightSideShading() {
    QFETCH(DiskView, view);
    QFETCH(double, sunLatitude);
    QFETCH(double, sunLongitude);
    const SubsolarPoint sun(sunLatitude, sunLongitude);
    const OrthographicDisk disk(view);
    const DiskCanvas canvas = kestrune::CanvasWithMargin(240);
    const QImage colours = ColourMap();
    QImage places;
    QImage shaded;
    kestrune::DrawMoonDisk(CoordinateMap(), disk, std::nullopt, canvas, 2, places);
    kestrune::DrawMoonDisk(colours, disk, sun, canvas, 2, shaded);

    QImage shadedMap = colours;
    const kestrune::MapFrame frame{kMapWidth, kMapHeight};
    const kestrune::TerminatorShading mapShading(frame, sun);
    mapShading.ShadePanel(mapShading.AllColumns(),
                          kestrune::PanelPixels(reinterpret_cast<std::uint32_t*>(shadedMap.bits()),
                                                kMapWidth, kMapHeight, kMapWidth, 0, 0));

    const std::uint32_t night = kestrune::ShadeMultiplier(kestrune::kNightShadeFactor);
    int dayPixels = 0;
    int twilightPixels = 0;
    int nightPixels = 0;
    for (int j = 0; j < canvas.sizePx; ++j) {
      for (int i = 0; i < canvas.sizePx; ++i) {
        const DiskPoint point = PixelCentre(canvas, i, j);
        if (point.x * point.x + point.y * point.y > 1.0 - kLimbSlack) {
          continue;
        }
        const std::uint32_t at = PixelAt(places, i, j);
        const std::uint32_t base = PixelAt(colours, ColumnOf(at), RowOf(at));
        const std::uint32_t drawn = PixelAt(shaded, i, j);
        const SelenographicPlace place = *disk.ToPlace(point);
        const double elevationDeg =
            kestrune::SunElevationDeg(place.latitudeDeg, place.longitudeDeg, sun);
        const std::uint32_t multiplier =
            kestrune::ShadeMultiplier(kestrune::ShadeFactor(elevationDeg));
        if (elevationDeg >= kestrune::kTwilightHalfWidthDeg + 1e-4) {
          ++dayPixels;
          QCOMPARE(drawn, base);
        } else if (elevationDeg <= -kestrune::kTwilightHalfWidthDeg - 1e-4) {
          ++nightPixels;
          QCOMPARE(multiplier, night);
          QCOMPARE(drawn, kestrune::ScaledPixel(base, night));
          if (elevationDeg < -2.0) {
            QCOMPARE(drawn, PixelAt(shadedMap, ColumnOf(at), RowOf(at)));
          }
        } else {
          ++twilightPixels;
          QVERIFY2(drawn == kestrune::ScaledPixel(base, multiplier) ||
                       drawn == kestrune::ScaledPixel(base, multiplier - 1) ||
                       drawn == kestrune::ScaledPixel(base, multiplier + 1),
                   qPrintable(QStringLiteral("twilight at %1, %2").arg(i).arg(j)));
        }
      }
    }
    QVERIFY(dayPixels > 1000);
    QVERIFY(nightPixels > 1000);
    QVERIFY(twilightPixels > 20);
  }

  // A map that cannot be read gives a picture of sky alone; drawing again into the picture
  // resizes it.
  void unreadableMapGivesSky() {
    const OrthographicDisk disk(View(0.0, 0.0, 0.0, false));
    QImage picture(10, 10, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    kestrune::DrawMoonDisk(QImage(), disk, std::nullopt, kestrune::CanvasWithMargin(50), 2,
                           picture);
    QCOMPARE(picture.size(), QSize(50, 50));
    QCOMPARE(picture.format(), QImage::Format_RGB32);
    QImage sky(50, 50, QImage::Format_RGB32);
    sky.fill(kSky);
    QCOMPARE(picture, sky);
    kestrune::DrawMoonDisk(CoordinateMap().convertToFormat(QImage::Format_ARGB32), disk,
                           std::nullopt, kestrune::CanvasWithMargin(50), 2, picture);
    QCOMPARE(picture, sky);
  }

  // The series arctangent agrees with std::atan2 in every octant, on the axes and at the octant
  // edges, within single precision.
  void seriesArcTangent() {
    const kestrune::SeriesArcTangent arcTangent;
    QCOMPARE(arcTangent.Of(0.0f, 0.0f), 0.0f);
    double worst = 0.0;
    for (int step = 0; step < 3600; ++step) {
      const double angle = step * std::numbers::pi / 1800.0;
      for (const double length : {1e-30, 0.37, 1.0, 1e6}) {
        const auto y = static_cast<float>(length * std::sin(angle));
        const auto x = static_cast<float>(length * std::cos(angle));
        worst = std::max(
            worst, std::abs(std::remainder(arcTangent.Of(y, x) - std::atan2(double{y}, double{x}),
                                           2.0 * std::numbers::pi)));
      }
    }
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-1.0f, 1.0f);
    for (int sample = 0; sample < 200000; ++sample) {
      const float y = coordinate(random);
      const float x = coordinate(random);
      worst = std::max(worst, std::abs(arcTangent.Of(y, x) - std::atan2(double{y}, double{x})));
    }
    QVERIFY2(worst < 1e-6, qPrintable(QString::number(worst)));
  }
};

QTEST_APPLESS_MAIN(MoonDiskPictureTest)
#include "test_moon_disk_picture.moc"
