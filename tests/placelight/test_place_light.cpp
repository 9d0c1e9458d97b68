// The label of the picked point's light over the map: shown while a point is picked, at the
// panel's top-right corner clear of the Sun's label, following the picked point, the language and
// the instant, and read by screen readers; and the labels over the map clear of the marks.

#include <QAccessible>
#include <QDateTime>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <array>

#include "astronomy/TimeScales.h"
#include "catalog/IndexedFeature.h"
#include "controls/RingShape.h"
#include "finding/FeatureFinding.h"
#include "instant/ProgramInstant.h"
#include "mapview/MapPanel.h"
#include "mapview/MapView.h"
#include "mapview/OverlayControl.h"
#include "overlay/FeatureMarkers.h"
#include "placelight/PlaceLight.h"
#include "placelight/PlaceLightText.h"
#include "resources/EmbeddedFeatureIndex.h"
#include "sunlight/Sunlight.h"
#include "support/MapFeaturesFixture.h"
#include "support/WindowTestMain.h"
#include "zoom/MapZoom.h"

using namespace kestrune_test;

namespace {

// 2027-01-10T00:00:00Z and half a lunar day later: the light of a place differs between them.
constexpr std::int64_t kFirstInstant = 1799539200;
constexpr std::int64_t kHalfLunarDayLater = kFirstInstant + 15 * 86400;

kestrune::PlaceLight& Light(const WindowWithFeatures& window) {
  return window.features.LightAtPlace();
}

QLabel& LightLabel(const WindowWithFeatures& window) {
  return Light(window).PickedPointLabel();
}

// What the label should say of a place at an instant: the two parts of the words, one a line.
QString Expected(double latitudeDeg, double longitudeDeg, std::int64_t instant,
                 kestrune::Language language) {
  const kestrune::PlaceLightWords words =
      kestrune::PlaceLightAt(latitudeDeg, longitudeDeg, instant, language);
  return words.sky + QLatin1Char('\n') + words.coming;
}

QString AccessibleName(QLabel& label) {
  return QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name);
}

// The feature with a disk whose map pixel lies nearest to a pixel of the map.
const kestrune::IndexedFeature& FeatureNear(const kestrune::MapFrame& map, QPoint pixel) {
  const kestrune::IndexedFeature* nearest = nullptr;
  int nearestDistance = 0;
  for (const kestrune::IndexedFeature& feature : kestrune::EmbeddedFeatureIndex()) {
    const QPoint at(map.LongitudeToMapX(feature.longitudeDeg),
                    map.LatitudeToMapY(feature.latitudeDeg));
    const int distance = (at - pixel).manhattanLength();
    if (feature.diameterKm > 0 && (nearest == nullptr || distance < nearestDistance)) {
      nearest = &feature;
      nearestDistance = distance;
    }
  }
  return *nearest;
}

// The smallest rectangle of the panel holding every pixel of a colour on the overlay.
QRect DrawnIn(const TForm1& form, QRgb colour) {
  const kestrune::OverlayBitmap& overlay = form.Controls().Image5->Overlay();
  QRect drawn;
  for (int y = 0; y < overlay.Size().height(); ++y) {
    for (int x = 0; x < overlay.Size().width(); ++x) {
      if (overlay.ColourAt(x, y) == colour) {
        drawn = drawn.united(QRect(x, y, 1, 1));
      }
    }
  }
  return drawn.translated(form.Controls().Image5->pos());
}

}  // namespace

class PlaceLightTest : public QObject {
  Q_OBJECT

 private slots:
  // Hidden at start; a pick shows the light of the picked place (map pixels (1200, 400) and
  // (2000, 1000) of the 4000-pixel map are 54 N 72 W and the equator at the prime meridian), in
  // the interface language, at the instant set, for screen readers too.
  void showsTheLightOfThePickedPoint_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QString>("accessiblePrefix");
    QTest::newRow("54 N 72 W, English")
        << QPoint(1200, 400) << 54.0 << -72.0 << false << "Light at the picked point: ";
    QTest::newRow("0 N 0 E, Polish")
        << QPoint(2000, 1000) << 0.0 << 0.0 << true << "Oświetlenie w wybranym punkcie: ";
  }
  void showsTheLightOfThePickedPoint() {
    QFETCH(QPoint, pixel);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(bool, polish);
    QFETCH(QString, accessiblePrefix);
    const kestrune::Language language =
        polish ? kestrune::Language::Polish : kestrune::Language::English;
    const WindowWithFeatures form;
    if (polish) {
      form->ApplyLanguage(language);
    }
    QVERIFY(form.features.Instant().Fix(kFirstInstant));
    QVERIFY(!LightLabel(form).isVisible());
    QVERIFY(!form->View().Marks().picked.has_value());

    PickAt(*form, pixel);
    const std::optional<kestrune::SelenographicPlace> place = form->View().Marks().picked;
    QVERIFY(place.has_value());
    QCOMPARE(place->latitudeDeg, latitude);
    QCOMPARE(place->longitudeDeg, longitude);
    QVERIFY(LightLabel(form).isVisible());
    const QString text = Expected(latitude, longitude, kFirstInstant, language);
    QCOMPARE(LightLabel(form).text(), text);
    QCOMPARE(AccessibleName(LightLabel(form)),
             accessiblePrefix + QString(text).replace(QLatin1Char('\n'), QStringLiteral(" · ")));

    QVERIFY(form.features.Instant().Fix(kHalfLunarDayLater));
    QVERIFY(Expected(latitude, longitude, kHalfLunarDayLater, language) != text);
    QCOMPARE(LightLabel(form).text(), Expected(latitude, longitude, kHalfLunarDayLater, language));
  }

  // A pick works the light out once, at the instant as it stands: following the clock, now; fixed,
  // the fixed one.
  void workedOutOncePerPick_data() {
    QTest::addColumn<bool>("followsClock");
    QTest::newRow("following the clock") << true;
    QTest::newRow("fixed") << false;
  }
  void workedOutOncePerPick() {
    QFETCH(bool, followsClock);
    const WindowWithFeatures form;
    if (!followsClock) {
      QVERIFY(form.features.Instant().Fix(kFirstInstant));
    }
    QSignalSpy shown(&Light(form), &kestrune::PlaceLight::PickedPointLightShown);
    for (const QPoint pixel : {QPoint(1200, 400), QPoint(2000, 1000)}) {
      shown.clear();
      const std::int64_t before = QDateTime::currentSecsSinceEpoch();
      PickAt(*form, pixel);
      const std::int64_t after = QDateTime::currentSecsSinceEpoch();
      QCOMPARE(shown.count(), 1);
      const kestrune::SelenographicPlace place = form->View().Marks().picked.value();
      const auto expected = [&](std::int64_t instant) {
        return Expected(place.latitudeDeg, place.longitudeDeg, instant,
                        kestrune::Language::English);
      };
      const QString text = LightLabel(form).text();
      QVERIFY2(followsClock ? text == expected(before) || text == expected(after)
                            : text == expected(kFirstInstant),
               qPrintable(text));
    }
  }

  // The label speaks the language the window switches to, and another pick moves it to the new
  // place; the place stays in degrees when another map is shown.
  void followsLanguageAndPicks() {
    const WindowWithFeatures form;
    QVERIFY(form.features.Instant().Fix(kFirstInstant));
    PickAt(*form, QPoint(1200, 400));
    form->ApplyLanguage(kestrune::Language::Polish);
    QCOMPARE(LightLabel(form).text(),
             Expected(54.0, -72.0, kFirstInstant, kestrune::Language::Polish));
    form->ApplyLanguage(kestrune::Language::English);
    PickAt(*form, QPoint(2000, 1000));
    QCOMPARE(LightLabel(form).text(),
             Expected(0.0, 0.0, kFirstInstant, kestrune::Language::English));
    ChooseMap(*form, 1000);
    QCOMPARE(form->View().Marks().picked->latitudeDeg, 0.0);
    QCOMPARE(form->View().Marks().picked->longitudeDeg, 0.0);
  }

  // A change of the angle form empties the picked point's coordinates, and the label goes with
  // them; the program's instant never leaves the supported years, so the light stays.
  void hidesWithoutAPointOrALight() {
    const WindowWithFeatures form;
    QVERIFY(form.features.Instant().Fix(kFirstInstant));
    PickAt(*form, QPoint(1200, 400));
    QVERIFY(LightLabel(form).isVisible());
    QTest::mouseClick(form->Controls().RadioButton4, Qt::LeftButton);
    QVERIFY(!form->View().Picked().has_value());
    QVERIFY(!form->View().Marks().picked.has_value());
    QVERIFY(!LightLabel(form).isVisible());

    PickAt(*form, QPoint(1200, 400));
    QVERIFY(LightLabel(form).isVisible());
    const QString shown = LightLabel(form).text();
    QVERIFY(!form.features.Instant().Fix(kestrune::kEndOfSupportedUnixSeconds));
    QVERIFY(LightLabel(form).isVisible());
    QCOMPARE(LightLabel(form).text(), shown);
    QCOMPARE(Light(form).LightAt({54.0, -72.0}), QString(shown).replace('\n', " · "));
  }

  // The label stands at the panel's top-right corner, inside the panel, clear of the Sun's label at
  // its bottom-left, in a small window and a large one.
  void staysClearOfTheSunsLabel_data() {
    QTest::addColumn<QSize>("outer");
    QTest::newRow("start size") << QSize(730, 560);
    QTest::newRow("large") << QSize(1200, 900);
  }
  void staysClearOfTheSunsLabel() {
    QFETCH(QSize, outer);
    const WindowWithFeatures form;
    ResizeOuter(*form, outer);
    QVERIFY(form.features.Instant().Fix(kFirstInstant));
    form.features.SunlightOnMap().SetOn(true);
    PickAt(*form, QPoint(1200, 400));
    const QWidget& panel = *form->Controls().Panel1;
    const QRect label = LightLabel(form).geometry();
    QCOMPARE(label.right(), panel.width() - 1);
    QCOMPARE(label.top(), 0);
    QVERIFY(panel.rect().contains(label));
    QVERIFY(!label.intersects(form.features.SunlightOnMap().Label().geometry()));
  }

  // No label over the map hides a mark near a corner of the 1000 x 500 map shown whole: the
  // picked point's yellow cross and the coordinates written beside it, the ring of A or B, or the
  // orange mark of a feature found with its name; nor does a label hide another. The light's label,
  // the Sun's and the zoom's note are all shown.
  void labelsKeepClearOfTheMarks_data() {
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QPoint>("pixel");
    QTest::newRow("picked point near the top-right corner") << "picked" << QPoint(894, 24);
    QTest::newRow("picked point at the top-left corner") << "picked" << QPoint(14, 14);
    QTest::newRow("picked point near the bottom-left corner") << "picked" << QPoint(20, 488);
    QTest::newRow("picked point near the bottom-right corner") << "picked" << QPoint(980, 490);
    // The cross stands clear of the light's label at the top-right; the coordinates written
    // beside it reach into it.
    QTest::newRow("written coordinates near the top-right corner") << "picked" << QPoint(680, 40);
    QTest::newRow("A near the top-right corner") << "A" << QPoint(990, 8);
    QTest::newRow("B near the bottom-left corner") << "B" << QPoint(12, 495);
    QTest::newRow("a feature found near the top-left corner") << "found" << QPoint(30, 30);
    QTest::newRow("a feature found near the bottom-right corner") << "found" << QPoint(900, 480);
  }
  void labelsKeepClearOfTheMarks() {
    QFETCH(QString, mark);
    QFETCH(QPoint, pixel);
    const WindowWithFeatures form;
    QVERIFY(form.features.Instant().Fix(kFirstInstant));
    form.features.SunlightOnMap().SetOn(true);
    ChooseMap(*form, 2000);
    ResizeOuter(*form, QSize(1400, 800));
    form.features.Zoom().ZoomOut();
    form.features.Zoom().NoteTimer().stop();
    const QWidget& panel = *form->Controls().Panel1;
    QCOMPARE(panel.size(), QSize(1000, 500));
    QCOMPARE(View(*form), QPoint(0, 0));
    const QPoint centre(500, 250);
    if (mark == "picked") {
      PickAt(*form, pixel);
    } else {
      PickAt(*form, centre);
    }
    if (mark == "A") {
      DoubleClickAt(*form, pixel);
    } else if (mark == "B") {
      DoubleClickAt(*form, centre);
      DoubleClickAt(*form, pixel);
    } else if (mark == "found") {
      form.features.Finding().CentreAndMark(FeatureNear(form->Map(), pixel));
    }
    const QRect drawn = mark == "picked" ? DrawnIn(*form, kestrune::kPickYellow)
                        : mark == "A"    ? form->Controls().Shape1->geometry()
                        : mark == "B"    ? form->Controls().Shape2->geometry()
                                         : DrawnIn(*form, kestrune::kFoundColour);
    QVERIFY(!drawn.isEmpty());
    const std::array<const QLabel*, 3> labels{
        &LightLabel(form), &form.features.SunlightOnMap().Label(), &form.features.Zoom().Note()};
    for (const QLabel* label : labels) {
      QVERIFY2(label->isVisible(), qPrintable(label->objectName()));
      const QRect at = label->geometry();
      QVERIFY2(panel.rect().contains(at), qPrintable(label->objectName()));
      QVERIFY2(!at.intersects(drawn),
               qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 hides the mark at %6,%7 %8x%9")
                              .arg(label->objectName())
                              .arg(at.x())
                              .arg(at.y())
                              .arg(at.width())
                              .arg(at.height())
                              .arg(drawn.x())
                              .arg(drawn.y())
                              .arg(drawn.width())
                              .arg(drawn.height())));
      for (const QLabel* other : labels) {
        QVERIFY(other == label || !at.intersects(other->geometry()));
      }
    }
  }
};

KESTRUNE_WINDOW_TEST_MAIN(PlaceLightTest)
#include "test_place_light.moc"
