// The disk of the "Moon from Earth" window on its own: the names written over it (the features
// large enough at the disk's scale, measured off the drawn picture; never one name over another,
// the larger feature's kept, whichever way the disk is turned), and the picture's size bounded
// whatever size the control is given.

#include <QImage>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <variant>

#include "astronomy/MoonFromEarth.h"
#include "astronomy/ObserverPlace.h"
#include "geometry/EyepieceOrientation.h"
#include "moonfromearth/MoonDiskControl.h"
#include "resources/EmbeddedFeatureIndex.h"
#include "support/IndexedFeatures.h"
#include "support/WindowTestMain.h"

using kestrune::DiskName;
using kestrune::DiskScene;
using kestrune::IndexedFeature;
using kestrune::MoonDiskControl;
using kestrune_test::FeatureNamed;

namespace {

constexpr std::int64_t k2027January3At2000 = 1'799'006'400;  // 2027-01-03T20:00:00Z
constexpr double kRadPerDeg = std::numbers::pi / 180.0;
// The Moon's mean radius (IAU), km.
constexpr double kMoonMeanRadiusKm = 1737.4;
// Craters whose span lies this close (as a fraction) to the threshold of naming may go either way:
// the picture's radius is measured to a pixel.
constexpr double kThresholdSlack = 0.01;
constexpr std::uint32_t kSky = 0xff000000u;

// A plain grey map: the disk is never black, the sky always.
const QImage& GreyMap() {
  static const QImage map = [] {
    QImage grey(400, 200, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    return grey;
  }();
  return map;
}

// The Moon as seen from Warsaw at the instant, celestial north up as the window shows it, then
// turned as much again.
DiskScene SceneFromWarsaw(std::int64_t unixSecondsUtc, double turnDeg = 0.0) {
  const kestrune::ObserverPlace warsaw =
      std::get<kestrune::GeodeticPlace>(kestrune::GeodeticPlace::Make(52.23, 21.01, 110.0));
  const kestrune::MoonView view = kestrune::ObserveMoon(unixSecondsUtc, warsaw);
  const kestrune::SkyAngles angles{view.axisPositionAngleDeg, view.local->parallacticAngleDeg};
  DiskScene scene;
  scene.view = {{view.libration.latitudeDeg, view.libration.longitudeDeg},
                kestrune::TurnOnDrawing({}, angles)};
  scene.sun = view.sun;
  scene.view.turn.northTurnDeg += turnDeg;
  scene.sky = kestrune::SkyDirectionsOnDrawing({}, angles);
  return scene;
}

// A control whose picture is the side given (the sky's margin round it), showing the scene and
// drawn.
void ShowAtSide(MoonDiskControl& control, int sidePx, const DiskScene& scene) {
  control.resize(sidePx + 2 * kestrune::kSkyMarginPx, sidePx + 2 * kestrune::kSkyMarginPx);
  control.Show(scene);
  control.SetDrawings({false, true});
  control.grab();
}

QString Text(std::string_view name) {
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The disk's radius in pixels, measured off the picture: half the run of the Moon's pixels along
// its middle row.
double MeasuredRadiusPx(const QImage& picture) {
  const auto* row =
      reinterpret_cast<const std::uint32_t*>(picture.constScanLine(picture.height() / 2));
  const auto onTheMoon =
      std::count_if(row, row + picture.width(), [](std::uint32_t pixel) { return pixel != kSky; });
  return static_cast<double>(onTheMoon) / 2.0;
}

// The cosine of the angle between a place and the sub-observer point, by spherical trigonometry.
double CosFromCentre(const IndexedFeature& feature, const kestrune::SelenographicPlace& centre) {
  return std::sin(centre.latitudeDeg * kRadPerDeg) * std::sin(feature.latitudeDeg * kRadPerDeg) +
         std::cos(centre.latitudeDeg * kRadPerDeg) * std::cos(feature.latitudeDeg * kRadPerDeg) *
             std::cos((feature.longitudeDeg - centre.longitudeDeg) * kRadPerDeg);
}

bool IsSea(const IndexedFeature& feature) {
  return feature.kind == kestrune::FeatureKind::Mare ||
         feature.kind == kestrune::FeatureKind::Oceanus;
}

const DiskName* NameOf(const std::vector<DiskName>& names, const IndexedFeature& feature) {
  const auto found = std::find_if(names.begin(), names.end(), [&feature](const DiskName& name) {
    return name.feature == &feature;
  });
  return found == names.end() ? nullptr : &*found;
}

// The box a feature's name would take, from the font's measures: the text's advance wide and the
// font's height, its middle a half ascent above the feature's place, as written.
QRectF BoxOf(const MoonDiskControl& control, const IndexedFeature& feature) {
  const QFontMetricsF metrics(control.font());
  const QString text = Text(feature.iauName);
  const QPointF at =
      control.PixelOf(*control.Disk().ToDisk({feature.latitudeDeg, feature.longitudeDeg}));
  const double width = metrics.horizontalAdvance(text);
  return {at.x() - width / 2.0, at.y() - metrics.ascent() / 2.0, width,
          metrics.ascent() + metrics.descent()};
}

}  // namespace

class MoonDiskControlTest : public QObject {
  Q_OBJECT

 private slots:
  void namesNeverOverlap_data() {
    QTest::addColumn<int>("sidePx");
    QTest::addColumn<double>("turnDeg");
    // 604 is the disk of a window of 640 x 720.
    for (const double turn : {0.0, 45.0, 90.0, 135.0, 180.0, 225.0, 270.0, 315.0}) {
      QTest::addRow("604 pixels, turned %g degrees", turn) << 604 << turn;
    }
    QTest::addRow("400 pixels") << 400 << 0.0;
    QTest::addRow("1000 pixels") << 1000 << 0.0;
  }
  // No two names' boxes overlap; each box is its text's, at its feature; a name left out is that
  // of a feature whose box overlaps the box of a larger feature named.
  void namesNeverOverlap() {
    QFETCH(int, sidePx);
    QFETCH(double, turnDeg);
    MoonDiskControl control(GreyMap(), nullptr);
    ShowAtSide(control, sidePx, SceneFromWarsaw(k2027January3At2000, turnDeg));
    const std::vector<DiskName> names = control.Names();
    QVERIFY(names.size() > 5);
    for (std::size_t i = 0; i < names.size(); ++i) {
      const QRectF box = BoxOf(control, *names[i].feature);
      QVERIFY2(std::abs(names[i].box.left() - box.left()) < 0.01 &&
                   std::abs(names[i].box.top() - box.top()) < 0.01 &&
                   std::abs(names[i].box.width() - box.width()) < 0.01 &&
                   std::abs(names[i].box.height() - box.height()) < 0.01,
               qPrintable(names[i].text));
      for (std::size_t j = i + 1; j < names.size(); ++j) {
        QVERIFY2(!names[i].box.intersects(names[j].box),
                 qPrintable(names[i].text + " over " + names[j].text));
      }
    }
    for (const IndexedFeature* candidate : control.NamedFeatures()) {
      if (NameOf(names, *candidate) != nullptr) {
        continue;
      }
      const QRectF box = BoxOf(control, *candidate);
      QVERIFY2(std::any_of(names.begin(), names.end(),
                           [&](const DiskName& kept) {
                             return kept.feature->diameterKm >= candidate->diameterKm &&
                                    kept.box.intersects(box);
                           }),
               qPrintable(Text(candidate->iauName)));
    }
  }

  // Ptolemaeus and Hipparchus, Mare Fecunditatis and Mare Nectaris, crowd each other on a disk of
  // 604 pixels at some librations and turns: there the larger's name is written and the
  // smaller's is not.
  void crowdedPairsKeepTheLarger() {
    const std::pair<std::string_view, std::string_view> crowded[] = {
        {"Ptolemaeus", "Hipparchus"}, {"Mare Fecunditatis", "Mare Nectaris"}};
    int crowdings[std::size(crowded)] = {};
    MoonDiskControl control(GreyMap(), nullptr);
    ShowAtSide(control, 604, DiskScene{});
    for (const double librationLatitude : {-7.0, 0.0, 7.0}) {
      for (const double librationLongitude : {-8.0, 0.0, 8.0}) {
        for (double turn = 0.0; turn < 360.0; turn += 15.0) {
          DiskScene scene;
          scene.view = {{librationLatitude, librationLongitude}, {turn, false}};
          control.Show(scene);
          const std::vector<DiskName> names = control.Names();
          for (std::size_t pair = 0; pair < std::size(crowded); ++pair) {
            const IndexedFeature& larger = FeatureNamed(crowded[pair].first);
            const IndexedFeature& smaller = FeatureNamed(crowded[pair].second);
            QVERIFY(larger.diameterKm > smaller.diameterKm);
            if (!BoxOf(control, larger).intersects(BoxOf(control, smaller))) {
              continue;
            }
            ++crowdings[pair];
            const QString where = QString("libration %1, %2, turned %3")
                                      .arg(librationLatitude)
                                      .arg(librationLongitude)
                                      .arg(turn);
            QVERIFY2(NameOf(names, larger) != nullptr, qPrintable(where));
            QVERIFY2(NameOf(names, smaller) == nullptr, qPrintable(where));
          }
        }
      }
    }
    for (const int crowding : crowdings) {
      QVERIFY(crowding > 0);
    }
  }

  void namedAtTheDiskScale_data() {
    QTest::addColumn<int>("sidePx");
    for (const int side : {400, 604, 1000, 2000}) {
      QTest::addRow("%d pixels", side) << side;
    }
  }
  // The seas and the craters spanning at least 24 pixels at the scale measured off the picture
  // (the radius over the Moon's), within the part of the disk where names can be read (a quarter
  // of the way in from the limb, by cosine): the craters named are exactly those.
  void namedAtTheDiskScale() {
    QFETCH(int, sidePx);
    MoonDiskControl control(GreyMap(), nullptr);
    const DiskScene scene = SceneFromWarsaw(k2027January3At2000);
    ShowAtSide(control, sidePx, scene);
    const double pixelsPerKm = MeasuredRadiusPx(control.Picture()) / kMoonMeanRadiusKm;
    const std::vector<const IndexedFeature*> named = control.NamedFeatures();
    int craters = 0;
    int cratersLeftOut = 0;
    for (const IndexedFeature& feature : kestrune::EmbeddedFeatureIndex()) {
      const bool crater = feature.kind == kestrune::FeatureKind::Crater;
      if ((!crater && !IsSea(feature)) || CosFromCentre(feature, scene.view.subObserver) < 0.25) {
        continue;
      }
      const double spanPx = feature.diameterKm * pixelsPerKm;
      if (crater && std::abs(spanPx / kestrune::kNamedCraterMinSpanPx - 1.0) < kThresholdSlack) {
        continue;
      }
      const bool expected = !crater || spanPx >= kestrune::kNamedCraterMinSpanPx;
      const bool isNamed = std::find(named.begin(), named.end(), &feature) != named.end();
      QVERIFY2(isNamed == expected, qPrintable(QString("%1, %2 km: %3 pixels")
                                                   .arg(Text(feature.iauName))
                                                   .arg(feature.diameterKm)
                                                   .arg(spanPx)));
      craters += crater && expected ? 1 : 0;
      cratersLeftOut += crater && !expected ? 1 : 0;
    }
    // The threshold falls among the craters: some named, more left out.
    QVERIFY(craters > 0);
    QVERIFY(cratersLeftOut > craters);
  }

  // However large the control, the picture is at most kMaxPictureSidePx, in its middle, and the
  // disk answers the pointer at its centre.
  // The grid and the names are drawn once for the picture and kept while only the marks or the
  // overlays change; every change that moves them draws them again: the control then shows what a
  // control made in that state shows.
  void drawingsFollowWhatMovesThem_data() {
    QTest::addColumn<int>("change");
    QTest::newRow("the language") << 0;
    QTest::newRow("the drawings") << 1;
    QTest::newRow("the size") << 2;
    QTest::newRow("the scene") << 3;
    QTest::newRow("a mark") << 4;
  }
  void drawingsFollowWhatMovesThem() {
    QFETCH(int, change);
    const auto stateOf = [change](MoonDiskControl& control, bool changed) {
      control.resize(changed && change == 2 ? QSize(420, 380) : QSize(460, 460));
      control.Show(SceneFromWarsaw(k2027January3At2000, changed && change == 3 ? 25.0 : 0.0));
      control.SetDrawings({true, !(changed && change == 1)});
      control.SetLanguage(changed && change == 0 ? kestrune::Language::Polish
                                                 : kestrune::Language::English);
      kestrune::DiskMarks marks;
      if (changed && change == 4) {
        marks.found = kestrune::SelenographicPlace{-43.3, -11.2};
      }
      control.SetMarks(marks);
    };
    MoonDiskControl changed(GreyMap(), nullptr);
    stateOf(changed, false);
    const QImage before = changed.grab().toImage();
    stateOf(changed, true);
    const QImage after = changed.grab().toImage();
    MoonDiskControl fresh(GreyMap(), nullptr);
    stateOf(fresh, true);
    QCOMPARE(after, fresh.grab().toImage());
    QVERIFY(after != before);
  }

  void pictureBoundedWhateverTheSize() {
    MoonDiskControl control(GreyMap(), nullptr);
    control.resize(6000, 5000);
    control.Show(SceneFromWarsaw(k2027January3At2000));
    QImage part(200, 200, QImage::Format_RGB32);
    control.render(&part, QPoint(), QRegion(2900, 2400, 200, 200));
    QCOMPARE(control.PictureSidePx(), kestrune::kMaxPictureSidePx);
    QCOMPARE(control.Picture().size(),
             QSize(kestrune::kMaxPictureSidePx, kestrune::kMaxPictureSidePx));
    QCOMPARE(control.PictureOrigin(), QPoint((6000 - kestrune::kMaxPictureSidePx) / 2,
                                             (5000 - kestrune::kMaxPictureSidePx) / 2));
    QCOMPARE(control.DrawCount(), 1);
    QVERIFY(control.PlaceAt(QPoint(3000, 2500)).has_value());
    QVERIFY(qGray(part.pixel(100, 100)) > 0);
  }
};

KESTRUNE_WINDOW_TEST_MAIN(MoonDiskControlTest)
#include "test_moon_disk_control.moc"
