// The label of the picked point's light over a stand-in map view: shown while a point is picked,
// at the panel's top-right corner, following the picked point, the language and the instant,
// worked out once a change, and read by screen readers. The main window's picks reaching it, and
// its label clear of the other labels and of the window's marks, are in test_feature_wiring.

#include <QAccessible>
#include <QDateTime>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "astronomy/TimeScales.h"
#include "instant/ProgramInstant.h"
#include "placelight/PlaceLight.h"
#include "placelight/PlaceLightText.h"
#include "support/StandInMapView.h"
#include "support/WindowTestMain.h"

using kestrune::PickedPoint;
using kestrune::SelenographicPlace;
using kestrune_test::StandInMapView;

Q_DECLARE_METATYPE(PickedPoint)

namespace {

// 2027-01-10T00:00:00Z and half a lunar day later: the light of a place differs between them.
constexpr std::int64_t kFirstInstant = 1799539200;
constexpr std::int64_t kHalfLunarDayLater = kFirstInstant + 15 * 86400;

const PickedPoint kNorthWest{{54.0, -72.0}, QStringLiteral("54°0'0\" N 72°0'0\" W")};
const PickedPoint kCentre{{0.0, 0.0}, QStringLiteral("0°0'0\" N 0°0'0\" E")};

// The light at places over a stand-in view, at the program's instant.
struct LightOverMap {
  StandInMapView view;
  kestrune::ProgramInstant instant{&view};
  kestrune::PlaceLight light{view, instant};

  explicit LightOverMap(QSize panel = QSize(500, 400)) : view(panel) {}
  QLabel& Label() const { return light.PickedPointLabel(); }
};

// What the label should say of a place at an instant: the two parts of the words, one a line.
QString Expected(const SelenographicPlace& place, std::int64_t instant,
                 kestrune::Language language) {
  const kestrune::PlaceLightWords words =
      kestrune::PlaceLightAt(place.latitudeDeg, place.longitudeDeg, instant, language);
  return words.sky + QLatin1Char('\n') + words.coming;
}

QString AccessibleName(QLabel& label) {
  return QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name);
}

}  // namespace

class PlaceLightTest : public QObject {
  Q_OBJECT

 private slots:
  // Hidden at start; a pick shows the light of the picked place, in the interface language, at
  // the instant set, for screen readers too.
  void showsTheLightOfThePickedPoint_data() {
    QTest::addColumn<PickedPoint>("picked");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QString>("accessiblePrefix");
    QTest::newRow("54 N 72 W, English") << kNorthWest << false << "Light at the picked point: ";
    QTest::newRow("0 N 0 E, Polish") << kCentre << true << "Oświetlenie w wybranym punkcie: ";
  }
  void showsTheLightOfThePickedPoint() {
    QFETCH(PickedPoint, picked);
    QFETCH(bool, polish);
    QFETCH(QString, accessiblePrefix);
    const kestrune::Language language =
        polish ? kestrune::Language::Polish : kestrune::Language::English;
    LightOverMap over;
    if (polish) {
      over.view.SetLanguage(language);
    }
    QVERIFY(over.instant.Fix(kFirstInstant));
    QVERIFY(!over.Label().isVisible());

    over.view.SetPicked(picked);
    QVERIFY(over.Label().isVisible());
    const QString text = Expected(picked.place, kFirstInstant, language);
    QCOMPARE(over.Label().text(), text);
    QCOMPARE(AccessibleName(over.Label()),
             accessiblePrefix + QString(text).replace(QLatin1Char('\n'), QStringLiteral(" · ")));

    QVERIFY(over.instant.Fix(kHalfLunarDayLater));
    QVERIFY(Expected(picked.place, kHalfLunarDayLater, language) != text);
    QCOMPARE(over.Label().text(), Expected(picked.place, kHalfLunarDayLater, language));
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
    LightOverMap over;
    if (!followsClock) {
      QVERIFY(over.instant.Fix(kFirstInstant));
    }
    QSignalSpy shown(&over.light, &kestrune::PlaceLight::PickedPointLightShown);
    for (const PickedPoint& picked : {kNorthWest, kCentre}) {
      shown.clear();
      const std::int64_t before = QDateTime::currentSecsSinceEpoch();
      over.view.SetPicked(picked);
      const std::int64_t after = QDateTime::currentSecsSinceEpoch();
      QCOMPARE(shown.count(), 1);
      const auto expected = [&](std::int64_t instant) {
        return Expected(picked.place, instant, kestrune::Language::English);
      };
      const QString text = over.Label().text();
      QVERIFY2(followsClock ? text == expected(before) || text == expected(after)
                            : text == expected(kFirstInstant),
               qPrintable(text));
    }
  }

  // The label speaks the language the view switches to, and another pick moves it to the new
  // place.
  void followsLanguageAndPicks() {
    LightOverMap over;
    QVERIFY(over.instant.Fix(kFirstInstant));
    over.view.SetPicked(kNorthWest);
    over.view.SetLanguage(kestrune::Language::Polish);
    QCOMPARE(over.Label().text(),
             Expected(kNorthWest.place, kFirstInstant, kestrune::Language::Polish));
    over.view.SetLanguage(kestrune::Language::English);
    over.view.SetPicked(kCentre);
    QCOMPARE(over.Label().text(),
             Expected(kCentre.place, kFirstInstant, kestrune::Language::English));
  }

  // With the picked point's coordinates emptied, or its cross gone with another map, the label
  // goes; the program's instant never leaves the supported years, so the light stays, and the same
  // words on one line are the note of the place.
  void hidesWithoutAPointOrALight() {
    LightOverMap over;
    QVERIFY(over.instant.Fix(kFirstInstant));
    over.view.SetPicked(kNorthWest);
    QVERIFY(over.Label().isVisible());
    over.view.SetPicked(std::nullopt);
    QVERIFY(!over.Label().isVisible());
    over.view.SetPicked(kNorthWest);
    QVERIFY(over.Label().isVisible());
    over.view.ShowMap(kestrune::kMap2000x1000);
    QVERIFY(!over.Label().isVisible());

    over.view.SetPicked(kNorthWest);
    QVERIFY(over.Label().isVisible());
    const QString shown = over.Label().text();
    QVERIFY(!over.instant.Fix(kestrune::kEndOfSupportedUnixSeconds));
    QVERIFY(over.Label().isVisible());
    QCOMPARE(over.Label().text(), shown);
    QCOMPARE(over.light.LightAt(kNorthWest.place), QString(shown).replace('\n', " · "));
    QCOMPARE(over.view.PlaceNotesAt(kNorthWest.place),
             QStringList{over.light.LightAt(kNorthWest.place)});
  }

  // The label stands at the panel's top-right corner, inside the panel, in a small panel and a
  // large one, and follows the corner as the panel grows.
  void standsAtTheTopRightCorner_data() {
    QTest::addColumn<QSize>("panel");
    QTest::newRow("start size") << QSize(500, 500);
    QTest::newRow("large") << QSize(970, 840);
  }
  void standsAtTheTopRightCorner() {
    QFETCH(QSize, panel);
    LightOverMap over(QSize(400, 300));
    QVERIFY(over.instant.Fix(kFirstInstant));
    over.view.SetPicked(kNorthWest);
    over.view.ResizePanel(panel);
    const QRect label = over.Label().geometry();
    QCOMPARE(label.right(), panel.width() - 1);
    QCOMPARE(label.top(), 0);
    QVERIFY(over.view.Panel().rect().contains(label));
  }
};

KESTRUNE_WINDOW_TEST_MAIN(PlaceLightTest)
#include "test_place_light.moc"
