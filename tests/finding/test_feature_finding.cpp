// Finding a named feature from the keyboard, and naming the feature under a resting pointer, over
// a stand-in map view. The main window's view, its picks and controls beside the open field, its
// pointer over another window and the notes the program's features add are in
// test_feature_wiring.

#include <QAccessible>
#include <QCursor>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <vector>

#include "catalog/FeatureLocator.h"
#include "finding/FeatureFinder.h"
#include "finding/FeatureFinding.h"
#include "mapview/OverlayControl.h"
#include "overlay/FeatureMarkers.h"
#include "resources/EmbeddedFeatureIndex.h"
#include "support/FeatureSearchField.h"
#include "support/OverlayFixture.h"
#include "support/StandInMapView.h"
#include "support/WindowTestMain.h"

using kestrune::MapFrame;
using namespace kestrune_test;

namespace {

// The main window's first view of the 4000 x 2000 map.
constexpr QPoint kFirstView(1000, 200);
// The centre of Tycho on the 4000 x 2000 map, and a view that shows it at the panel's centre.
constexpr QPoint kTycho(1875, 1481);
constexpr QPoint kViewOnTycho(1625, 1231);

// Finding over a stand-in view whose panel, 500 x 500, is as large as the main window's at its
// start size, showing the 4000 x 2000 map at the window's first view, or another map whole from
// its top-left corner.
struct FindingOverMap {
  StandInMapView view{QSize(500, 500)};
  kestrune::FeatureFinding finding{view};

  explicit FindingOverMap(const MapFrame& map = kestrune::kMap4000x2000) {
    view.ShowMap(map);
    if (map == kestrune::kMap4000x2000) {
      view.MoveView(kFirstView);
    }
  }

  kestrune::FeatureFinder* Find(const QString& text) const {
    return FindWith(view.Window(), finding, text);
  }
  // What the map tells screen readers of the feature marked last.
  QString Description() const {
    return QAccessible::queryAccessibleInterface(&view.Overlay())->text(QAccessible::Description);
  }
};

}  // namespace

class FeatureFindingTest : public QObject {
  Q_OBJECT

 private slots:
  // Enter brings the first match to the panel's centre, as far as the map's edges allow, and
  // marks it in orange where the map frame puts it, on every map, among the view's marks.
  void findCentresAndMarks_data() {
    QTest::addColumn<int>("mapWidth");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("description");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    const QString kopernik = QStringLiteral("Kopernik (Copernicus), crater, 96 km");
    for (const int width : {1000, 2000, 4000}) {
      QTest::addRow("tycho, %d", width) << width << "tycho"
                                        << "Tycho, crater, 85 km"
                                        << "Tycho, crater, 85 km" << -43.2958 << -11.2153;
      QTest::addRow("kopernik, %d", width)
          << width << "kopernik" << kopernik << kopernik << 9.6209 << -20.0795;
    }
    QTest::newRow("copernicus finds the same crater")
        << 4000 << "COPERNICUS"
        << "Copernicus, crater, 96 km" << kopernik << 9.6209 << -20.0795;
    QTest::newRow("without diacritics") << 4000 << "safarik"
                                        << "Šafařík, crater, 31 km"
                                        << "Šafařík, crater, 31 km" << 10.4390 << 176.7038;
    QTest::newRow("near the north pole, view at the top")
        << 2000 << "peary"
        << "Peary, crater, 79 km"
        << "Peary, crater, 79 km" << 88.6251 << 24.4024;
  }
  void findCentresAndMarks() {
    QFETCH(int, mapWidth);
    QFETCH(QString, text);
    QFETCH(QString, first);
    QFETCH(QString, description);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    const FindingOverMap over(MapFrame{mapWidth, mapWidth / 2});
    const kestrune_test::StandInMapView& view = over.view;
    kestrune::FeatureFinder* finder = over.Find(text);
    QVERIFY(finder != nullptr && finder->isVisible());
    QVERIFY(finder->Field()->hasFocus());
    QCOMPARE(Listed(*finder).value(0), first);
    std::vector<QPointF> marked;
    QObject::connect(&over.finding, &kestrune::FeatureFinding::FeatureMarked,
                     [&marked](const kestrune::IndexedFeature& feature) {
                       marked.emplace_back(feature.latitudeDeg, feature.longitudeDeg);
                     });
    QTest::keyClick(finder->Field(), Qt::Key_Return);
    QVERIFY(!finder->isVisible());
    QCOMPARE(marked.size(), std::size_t{1});
    QVERIFY(std::abs(marked[0].x() - latitude) < 1e-3 &&
            std::abs(marked[0].y() - longitude) < 1e-3);
    const std::vector<kestrune::FoundMark> found = view.Marks().found;
    QCOMPARE(found.size(), std::size_t{1});
    QCOMPARE(QPointF(found[0].place.latitudeDeg, found[0].place.longitudeDeg), marked[0]);

    const QPoint pixel(view.Frame().LongitudeToMapX(longitude),
                       view.Frame().LatitudeToMapY(latitude));
    const QSize panel = view.Panel().size();
    QCOMPARE(view.ViewOrigin(),
             QPoint(std::clamp(pixel.x() - panel.width() / 2, 0, view.LargestOrigin().x()),
                    std::clamp(pixel.y() - panel.height() / 2, 0, view.LargestOrigin().y())));
    const kestrune::OverlayBitmap& overlay = view.Overlay().Overlay();
    for (const QPoint arm :
         {QPoint(0, 0), QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
      const QPoint at = pixel + arm;
      if (overlay.Image().rect().contains(at)) {
        QCOMPARE(overlay.ColourAt(at.x(), at.y()), kestrune::kFoundColour);
      }
    }
    QCOMPARE(over.Description(), description);
  }

  // Escape closes the field and leaves the view alone; a text that matches nothing says so and
  // Enter then moves nothing.
  void escapeAndNoMatchMoveNothing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("listed");
    QTest::newRow("escape") << "tycho" << int(Qt::Key_Escape) << "Tycho, crater, 85 km";
    QTest::newRow("no match") << "qqzzxx" << int(Qt::Key_Return) << "No feature named “qqzzxx”";
    QTest::newRow("symbols only") << "☃𝄞" << int(Qt::Key_Return) << "No feature named “☃𝄞”";
  }
  void escapeAndNoMatchMoveNothing() {
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(QString, listed);
    const FindingOverMap over;
    kestrune::FeatureFinder* finder = over.Find(text);
    QCOMPARE(Listed(*finder).value(0), listed);
    QTest::keyClick(finder->Field(), static_cast<Qt::Key>(key));
    QCOMPARE(over.view.ViewOrigin(), kFirstView);
    QVERIFY(IsBlank(over.view.Overlay().Overlay()));
    QVERIFY(over.view.Marks().found.empty());
    QCOMPARE(finder->isVisible(), key != Qt::Key_Escape);
  }

  // The field takes at most 100 characters; what it holds never crashes a search.
  void longAndOddTexts() {
    const FindingOverMap over;
    kestrune::FeatureFinder* finder = over.Find(QString(150, QLatin1Char('a')));
    QCOMPARE(finder->Field()->text().size(), 100);
    finder->Field()->setText(QStringLiteral("\u0000\uFFFF\u200B ł"));
    finder->Field()->clear();
    QCOMPARE(finder->List()->count(), 0);
    QTest::keyClick(finder->Field(), Qt::Key_Return);
    QCOMPARE(over.view.ViewOrigin(), kFirstView);
  }

  // In Polish the field speaks Polish, and Polish names come first: "morze" lists seas.
  void polishInterface() {
    FindingOverMap over;
    over.view.SetLanguage(kestrune::Language::Polish);
    kestrune::FeatureFinder* finder = over.Find(QStringLiteral("morze"));
    QCOMPARE(finder->Field()->placeholderText(), QString("Znajdź obiekt"));
    QCOMPARE(finder->Field()->accessibleName(), QString("Znajdź obiekt"));
    QCOMPARE(finder->List()->accessibleName(), QString("Pasujące obiekty"));
    const QStringList rows = Listed(*finder);
    QCOMPARE(rows.size(), 12);
    for (const QString& row : rows) {
      QVERIFY2(row.startsWith(QStringLiteral("Morze ")) && row.contains(QStringLiteral(", morze")),
               qPrintable(row));
    }
  }

  // Nothing opens while the map does not respond; / opens the field only with the pointer over
  // the map's panel.
  void whenTheFieldOpens() {
    FindingOverMap gated;
    gated.view.SetResponds(false);
    QTest::keyClick(&gated.view.Window(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(gated.finding.Finder(), nullptr);

    const FindingOverMap over;
    QWidget& panel = over.view.Panel();
    QCursor::setPos(panel.mapToGlobal(QPoint(-40, 300)));  // beside the panel
    QTest::keyClick(&over.view.Window(), Qt::Key_Slash);
    QVERIFY(over.finding.Finder() == nullptr || !over.finding.Finder()->isVisible());
    QCursor::setPos(panel.mapToGlobal(QPoint(170, 300)));  // over the map
    QTest::keyClick(&over.view.Window(), Qt::Key_Slash);
    QVERIFY(over.finding.Finder() != nullptr && over.finding.Finder()->isVisible());
  }

  // A pointer at rest over a crater names it, and under the name each note of the map's view that
  // tells something of the place, in the order they were added; a note that tells nothing adds no
  // line. Where no disk holds the place, nothing is named.
  void restingPointerNamesTheFeature_data() {
    QTest::addColumn<bool>("polish");
    QTest::addColumn<bool>("silentNote");
    QTest::addColumn<QString>("name");
    QTest::newRow("English") << false << false << "Tycho, crater, 85 km";
    QTest::newRow("Polish") << true << false << "Tycho, krater, 85 km";
    QTest::newRow("a note that tells nothing") << false << true << "Tycho, crater, 85 km";
  }
  void restingPointerNamesTheFeature() {
    QFETCH(bool, polish);
    QFETCH(bool, silentNote);
    QFETCH(QString, name);
    FindingOverMap over;
    StandInMapView& view = over.view;
    if (polish) {
      view.SetLanguage(kestrune::Language::Polish);
    }
    const auto where = [](const kestrune::SelenographicPlace& place) {
      return QStringLiteral("at %1, %2").arg(place.latitudeDeg).arg(place.longitudeDeg);
    };
    view.AddPlaceNote(where);
    if (silentNote) {
      view.AddPlaceNote([](const kestrune::SelenographicPlace&) { return QString(); });
    }
    view.AddPlaceNote([](const kestrune::SelenographicPlace&) { return QStringLiteral("second"); });
    view.MoveView(kViewOnTycho);
    view.PointAt(kTycho);
    const kestrune::SelenographicPlace tycho{view.Frame().MapYToLatitude(kTycho.y()),
                                             view.Frame().MapXToLongitude(kTycho.x())};
    QTRY_COMPARE(QToolTip::text(),
                 name + QLatin1Char('\n') + where(tycho) + QStringLiteral("\nsecond"));
    // Where no feature's disk holds the place, the name goes and none comes back.
    const kestrune::FeatureLocator locator(kestrune::EmbeddedFeatureIndex());
    QPoint bare = kViewOnTycho;
    while (locator.FeatureAt(view.Frame().MapYToLatitude(bare.y()),
                             view.Frame().MapXToLongitude(bare.x())) != nullptr) {
      bare += QPoint(1, 1);
    }
    QVERIFY2(bare.x() < kViewOnTycho.x() + 500, "no place without a feature in the panel");
    view.PointAt(bare);
    QTRY_VERIFY(!QToolTip::isVisible());
    QTest::qWait(700);
    QVERIFY(!QToolTip::isVisible());
  }

  // The chosen feature is marked in orange with the label the catalogs draw, "name (size km)",
  // its size rounded to whole kilometres and left out where it rounds to nothing or the feature
  // has no extent; the map's description for screen readers names it in the interface language.
  void foundFeatureLabelAndDescription_data() {
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("listed");       // the row, under the name the search matched
    QTest::addColumn<QString>("description");  // the map's description, under the feature's name
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    const auto row = [](const char* name, bool polish, const char* text, const QString& listed,
                        const QString& description, const char* label, double latitude,
                        double longitude) {
      QTest::newRow(name) << polish << QString(text) << listed << description << QString(label)
                          << latitude << longitude;
    };
    row("crater", false, "tycho", "Tycho, crater, 85 km", "Tycho, crater, 85 km", "Tycho (85km)",
        -43.2958, -11.2153);
    row("crater, Polish", true, "tycho", "Tycho, krater, 85 km", "Tycho, krater, 85 km",
        "Tycho (85km)", -43.2958, -11.2153);
    row("under a kilometre, rounds up", false, "airy m", "Airy M, satellite crater, 0.9 km",
        "Airy M, satellite crater, 0.9 km", "Airy M (1km)", -19.1488, 7.5632);
    row("a tenth of a kilometre, no size in the label", false, "albert", "Albert, crater, 0.1 km",
        "Albert, crater, 0.1 km", "Albert", 38.3167, -35.0123);
    row("Apollo landing site, a point of 9 m", false, "apollo 11",
        "Apollo 11, Apollo landing site, 9 m",
        "Apollo 11 (Statio Tranquillitatis), Apollo landing site, 9 m", "Apollo 11", 0.674166667,
        23.473055556);
    row("Apollo landing site, Polish", true, "apollo 11",
        "Apollo 11, miejsce lądowania Apollo, 9 m",
        "Apollo 11 (Statio Tranquillitatis), miejsce lądowania Apollo, 9 m", "Apollo 11",
        0.674166667, 23.473055556);
  }
  void foundFeatureLabelAndDescription() {
    QFETCH(bool, polish);
    QFETCH(QString, text);
    QFETCH(QString, listed);
    QFETCH(QString, description);
    QFETCH(QString, label);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    FindingOverMap over;
    if (polish) {
      over.view.SetLanguage(kestrune::Language::Polish);
    }
    kestrune::FeatureFinder* finder = over.Find(text);
    QCOMPARE(Listed(*finder).value(0), listed);
    QTest::keyClick(finder->Field(), Qt::Key_Return);
    kestrune::OverlayBitmap expected = BlankOverlay(over.view.Frame());
    kestrune::DrawFoundFeatureLabel(expected, over.view.Frame(), 0, label, latitude, longitude);
    QCOMPARE(over.view.Overlay().Overlay().Image(), expected.Image());
    QCOMPARE(over.Description(), description);
  }

  // Down and Up move through the list and stop at its ends; Enter chooses the row that is current.
  void arrowKeysMoveThroughTheList() {
    const FindingOverMap over;
    kestrune::FeatureFinder* finder = over.Find(QStringLiteral("mare"));
    const int rows = finder->List()->count();
    QCOMPARE(rows, kestrune::FeatureFinder::kMaxMatches);
    QCOMPARE(finder->List()->currentRow(), 0);
    QTest::keyClick(finder->Field(), Qt::Key_Up);
    QCOMPARE(finder->List()->currentRow(), 0);
    QTest::keyClick(finder->Field(), Qt::Key_Down);
    QTest::keyClick(finder->Field(), Qt::Key_Down);
    QCOMPARE(finder->List()->currentRow(), 2);
    QTest::keyClick(finder->Field(), Qt::Key_Up);
    QCOMPARE(finder->List()->currentRow(), 1);
    for (int step = 0; step < rows + 3; ++step) {
      QTest::keyClick(finder->Field(), Qt::Key_Down);
    }
    QCOMPARE(finder->List()->currentRow(), rows - 1);
    const QString last = Listed(*finder).value(rows - 1);
    QTest::keyClick(finder->Field(), Qt::Key_Return);
    QVERIFY(!finder->isVisible());
    // The description names the feature of the last row, under the name the row was listed by.
    const QString description = over.Description();
    QVERIFY2(description.contains(last.section(QLatin1Char(','), 0, 0)),
             qPrintable(description + QStringLiteral(" / ") + last));
  }

  // The list shows exactly its rows: one row for a single match, none for an empty field.
  void listFitsItsRows_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    QTest::newRow("single match") << "shackleton" << 1;
    QTest::newRow("empty field") << "" << 0;
    QTest::newRow("twelve of many") << "mare" << 12;
  }
  void listFitsItsRows() {
    QFETCH(QString, text);
    QFETCH(int, rows);
    const FindingOverMap over;
    kestrune::FeatureFinder* finder = over.Find(text);
    const int shown = finder->List()->count();
    QCOMPARE(shown, rows);
    QCOMPARE(finder->List()->isVisible(), shown > 0);
    if (shown > 0) {
      const QRect lastRow = finder->List()->visualItemRect(finder->List()->item(shown - 1));
      QVERIFY(finder->List()->viewport()->rect().contains(lastRow));
      QCOMPARE(finder->List()->viewport()->height(), shown * lastRow.height());
    }
  }

  // A pointer resting over the map while the map does not respond names nothing.
  void noNameWhileTheMapWaits() {
    FindingOverMap over;
    over.view.SetResponds(false);
    over.view.MoveView(kViewOnTycho);
    over.view.PointAt(kTycho);
    QTest::qWait(800);
    QVERIFY(!QToolTip::isVisible());
    over.view.SetResponds(true);
    over.view.PointAt(kTycho + QPoint(1, 0));
    QTRY_COMPARE(QToolTip::text(), QString("Tycho, crater, 85 km"));
  }

  // The pointer leaving the map's window (over another of the program's windows, or away from
  // them all) stops the rest under way and takes the name away; it names again once the pointer
  // rests over the map.
  void pointerLeavingNamesNothing() {
    FindingOverMap over;
    over.view.MoveView(kViewOnTycho);
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    over.view.PointAt(kTycho);
    QVERIFY(over.finding.RestTimer().isActive());
    over.view.LeaveWithPointer();
    QVERIFY(!over.finding.RestTimer().isActive());
    QTest::qWait(800);
    QVERIFY(!QToolTip::isVisible());

    over.view.PointAt(kTycho);
    QTRY_COMPARE(QToolTip::text(), QString("Tycho, crater, 85 km"));
    over.view.LeaveWithPointer();
    QTRY_VERIFY(!QToolTip::isVisible());
  }

  // A press of a mouse button outside the open field, on the map, closes it as a pop-up closes,
  // emptied (where the focus goes is the window's: test_feature_wiring).
  void pressOutsideClosesTheField() {
    const FindingOverMap over;
    kestrune::FeatureFinder* finder = over.Find(QStringLiteral("kop"));
    QVERIFY(finder->isVisible() && finder->List()->isVisible());
    QTest::mouseClick(&over.view.Overlay(), Qt::LeftButton, {},
                      over.view.Overlay().mapFrom(&over.view.Panel(), QPoint(200, 200)));
    QVERIFY(!finder->isVisible());
    QVERIFY(finder->Field()->text().isEmpty());
  }

  // A press inside the open box (its field, its list) keeps it open.
  void pressInsideKeepsTheField() {
    const FindingOverMap over;
    kestrune::FeatureFinder* finder = over.Find(QStringLiteral("tycho"));
    QTest::mouseClick(finder->Field(), Qt::LeftButton);
    QVERIFY(finder->isVisible());
    QCOMPARE(finder->Field()->text(), QString("tycho"));
  }
};

KESTRUNE_WINDOW_TEST_MAIN(FeatureFindingTest)
#include "test_feature_finding.moc"
