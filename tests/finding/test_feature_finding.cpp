// Finding a named feature from the keyboard, and naming the feature under a resting pointer.

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>
#include <cmath>
#include <vector>

#include "astronomy/TimeScales.h"
#include "catalog/FeatureLocator.h"
#include "finding/FeatureFinder.h"
#include "finding/FeatureFinding.h"
#include "instant/ProgramInstant.h"
#include "mapview/MapPanel.h"
#include "mapview/MapView.h"
#include "overlay/FeatureMarkers.h"
#include "placelight/PlaceLight.h"
#include "placelight/PlaceLightText.h"
#include "resources/EmbeddedFeatureIndex.h"
#include "sunlight/Sunlight.h"
#include "support/MapFeaturesFixture.h"
#include "support/OverlayFixture.h"
#include "support/WindowTestMain.h"

using namespace kestrune_test;

namespace {

// Opens the search field with Ctrl+F and types a text.
kestrune::FeatureFinder* FindWith(const WindowWithFeatures& window, const QString& text) {
  QTest::keyClick(window.form.get(), Qt::Key_F, Qt::ControlModifier);
  kestrune::FeatureFinder* finder = window.features.Finding().Finder();
  if (finder != nullptr) {
    // Typed key by key where the test's keyboard has the keys; other text arrives at once, as an
    // input method gives it.
    bool latin1 = true;
    for (const QChar character : text) {
      latin1 = latin1 && character.unicode() < 0x80;
    }
    if (latin1) {
      QTest::keyClicks(finder->Field(), text);
    } else {
      finder->Field()->insert(text);
    }
  }
  return finder;
}

QStringList Listed(const kestrune::FeatureFinder& finder) {
  QStringList rows;
  for (int row = 0; row < finder.List()->count(); ++row) {
    rows.append(finder.List()->item(row)->text());
  }
  return rows;
}

}  // namespace

class FeatureFindingTest : public QObject {
  Q_OBJECT

 private slots:
  // Enter brings the first match to the panel's centre, as far as the map's edges allow, and
  // marks it in orange where the map frame puts it, on every map.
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
    const WindowWithFeatures form;
    ChooseMap(*form, mapWidth);
    kestrune::FeatureFinder* finder = FindWith(form, text);
    QVERIFY(finder != nullptr && finder->isVisible());
    QVERIFY(finder->Field()->hasFocus());
    QCOMPARE(Listed(*finder).value(0), first);
    std::vector<QPointF> marked;
    QObject::connect(&form.features.Finding(), &kestrune::FeatureFinding::FeatureMarked,
                     [&marked](const kestrune::IndexedFeature& feature) {
                       marked.emplace_back(feature.latitudeDeg, feature.longitudeDeg);
                     });
    QTest::keyClick(finder->Field(), Qt::Key_Return);
    QVERIFY(!finder->isVisible());
    QCOMPARE(marked.size(), std::size_t{1});
    QVERIFY(std::abs(marked[0].x() - latitude) < 1e-3 &&
            std::abs(marked[0].y() - longitude) < 1e-3);

    const QPoint pixel(form->Map().LongitudeToMapX(longitude),
                       form->Map().LatitudeToMapY(latitude));
    const QSize panel = form->Controls().Panel1->size();
    const QPoint view(std::clamp(pixel.x() - panel.width() / 2, 0, Maxima(*form).x()),
                      std::clamp(pixel.y() - panel.height() / 2, 0, Maxima(*form).y()));
    QCOMPARE(View(*form), view);
    QCOMPARE(form->Controls().Image5->pos(), -view);
    const auto& overlay = form->Controls().Image5->Overlay();
    for (const QPoint arm :
         {QPoint(0, 0), QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
      const QPoint at = pixel + arm;
      if (overlay.Image().rect().contains(at)) {
        QCOMPARE(overlay.ColourAt(at.x(), at.y()), kestrune::kFoundColour);
      }
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(form->Controls().Image5)
                 ->text(QAccessible::Description),
             description);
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
    const WindowWithFeatures form;
    kestrune::FeatureFinder* finder = FindWith(form, text);
    QCOMPARE(Listed(*finder).value(0), listed);
    QTest::keyClick(finder->Field(), static_cast<Qt::Key>(key));
    QCOMPARE(View(*form), QPoint(1000, 200));
    QVERIFY(OverlayIsEmpty(*form));
    QCOMPARE(finder->isVisible(), key != Qt::Key_Escape);
  }

  // The field takes at most 100 characters; what it holds never crashes a search.
  void longAndOddTexts() {
    const WindowWithFeatures form;
    kestrune::FeatureFinder* finder = FindWith(form, QString(150, QLatin1Char('a')));
    QCOMPARE(finder->Field()->text().size(), 100);
    finder->Field()->setText(QStringLiteral("\u0000\uFFFF\u200B ł"));
    finder->Field()->clear();
    QCOMPARE(finder->List()->count(), 0);
    QTest::keyClick(finder->Field(), Qt::Key_Return);
    QCOMPARE(View(*form), QPoint(1000, 200));
  }

  // In Polish the field speaks Polish, and Polish names come first: "morze" lists seas.
  void polishInterface() {
    const WindowWithFeatures form;
    form->ApplyLanguage(kestrune::Language::Polish);
    kestrune::FeatureFinder* finder = FindWith(form, QStringLiteral("morze"));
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

  // Nothing opens while the information dialog keeps the map from responding; / opens the field
  // only with the pointer over the map.
  void whenTheFieldOpens() {
    const WindowWithFeatures gated(QSize(730, 560), false);
    QTest::keyClick(gated.form.get(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(gated.features.Finding().Finder(), nullptr);

    const WindowWithFeatures form;
    PointAtClient(*form, QPoint(100, 300));  // the control column
    QTest::keyClick(form.form.get(), Qt::Key_Slash);
    QVERIFY(form.features.Finding().Finder() == nullptr ||
            !form.features.Finding().Finder()->isVisible());
    PointAtClient(*form, QPoint(400, 300));  // the map
    QTest::keyClick(form.form.get(), Qt::Key_Slash);
    QVERIFY(form.features.Finding().Finder() != nullptr &&
            form.features.Finding().Finder()->isVisible());
  }

  // A pointer at rest over a crater names it, and under the name each note of the map's view that
  // tells something of the place: the light there at the program's instant; a note that tells
  // nothing adds no line. Where no disk holds the place, nothing is named.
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
    const WindowWithFeatures form;
    if (polish) {
      form->ApplyLanguage(kestrune::Language::Polish);
    }
    if (silentNote) {
      form->View().AddPlaceNote([](const kestrune::SelenographicPlace&) { return QString(); });
    }
    constexpr qint64 k2027January10 = 1799539200;  // 00:00 UTC
    QVERIFY(form.features.Instant().Fix(k2027January10));
    SetView(*form, QPoint(1625, 1231));
    const QPoint tycho(1875, 1481);
    PointAtMapPixel(*form, tycho);
    const QString light =
        kestrune::PlaceLightAt(form->Map().MapYToLatitude(tycho.y()),
                               form->Map().MapXToLongitude(tycho.x()), k2027January10,
                               polish ? kestrune::Language::Polish : kestrune::Language::English)
            .OneLine();
    QVERIFY(!light.isEmpty());
    QTRY_COMPARE(QToolTip::text(), name + QLatin1Char('\n') + light);
    // Where no feature's disk holds the place, the name goes and none comes back.
    const kestrune::FeatureLocator locator(kestrune::EmbeddedFeatureIndex());
    QPoint bare(1625, 1231);
    while (locator.FeatureAt(form->Map().MapYToLatitude(bare.y()),
                             form->Map().MapXToLongitude(bare.x())) != nullptr) {
      bare += QPoint(1, 1);
    }
    QVERIFY2(bare.x() < 1625 + 500, "no place without a feature in the panel");
    PointAtMapPixel(*form, bare);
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
    const WindowWithFeatures form;
    if (polish) {
      form->ApplyLanguage(kestrune::Language::Polish);
    }
    kestrune::FeatureFinder* finder = FindWith(form, text);
    QCOMPARE(Listed(*finder).value(0), listed);
    QTest::keyClick(finder->Field(), Qt::Key_Return);
    kestrune::OverlayBitmap expected = BlankOverlay(form->Map());
    kestrune::DrawFoundFeatureLabel(expected, form->Map(), 0, label, latitude, longitude);
    QCOMPARE(form->Controls().Image5->Overlay().Image(), expected.Image());
    QCOMPARE(QAccessible::queryAccessibleInterface(form->Controls().Image5)
                 ->text(QAccessible::Description),
             description);
  }

  // Down and Up move through the list and stop at its ends; Enter chooses the row that is current.
  void arrowKeysMoveThroughTheList() {
    const WindowWithFeatures form;
    kestrune::FeatureFinder* finder = FindWith(form, QStringLiteral("mare"));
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
    const QString description = QAccessible::queryAccessibleInterface(form->Controls().Image5)
                                    ->text(QAccessible::Description);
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
    const WindowWithFeatures form;
    kestrune::FeatureFinder* finder = FindWith(form, text);
    const int shown = finder->List()->count();
    QCOMPARE(shown, rows);
    QCOMPARE(finder->List()->isVisible(), shown > 0);
    if (shown > 0) {
      const QRect lastRow = finder->List()->visualItemRect(finder->List()->item(shown - 1));
      QVERIFY(finder->List()->viewport()->rect().contains(lastRow));
      QCOMPARE(finder->List()->viewport()->height(), shown * lastRow.height());
    }
  }

  // A pointer resting over the map while the information dialog keeps the map from responding
  // names nothing.
  void noNameWhileTheMapWaits() {
    const WindowWithFeatures form(QSize(730, 560), false);
    SetView(*form, QPoint(1625, 1231));
    PointAtMapPixel(*form, QPoint(1875, 1481));  // the centre of Tycho
    QTest::qWait(800);
    QVERIFY(!QToolTip::isVisible());
    form->EnableControls();
    PointAtMapPixel(*form, QPoint(1876, 1481));
    // The first line names the feature; the light there follows on the second.
    QTRY_COMPARE(QToolTip::text().section(QLatin1Char('\n'), 0, 0),
                 QString("Tycho, crater, 85 km"));
  }

  // Over another of the program's windows, standing in front of the map where Tycho lies below,
  // the resting pointer is that window's: the map names nothing there, whether the pointer came
  // straight onto the window or from a feature of the map just beside it, and names again once
  // the pointer rests over the map.
  void noNameOverAnotherWindowInFront_data() {
    QTest::addColumn<bool>("fromTheMap");
    QTest::newRow("straight onto the window") << false;
    QTest::newRow("from Tycho beside the window") << true;
  }
  void noNameOverAnotherWindowInFront() {
    QFETCH(bool, fromTheMap);
    // Made first, so that the offscreen window system finds it in front where the two overlap.
    QWidget other;
    other.winId();
    const WindowWithFeatures form;
    SetView(*form, QPoint(1625, 1231));
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    PointAtClient(*form, QPoint(60, 400));  // over the control column
    // Tycho's centre, map pixel (1875, 1481), lies under the window, 2 pixels from its edge.
    const QPoint tycho = QPoint(1875, 1481) - View(*form) + kestrune::kPanelOrigin;
    other.setGeometry(QRect(form->mapToGlobal(tycho - QPoint(2, 30)), QSize(200, 150)));
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    const QPoint besideOnTycho = tycho - QPoint(7, 0);
    if (fromTheMap) {
      PointAtClient(*form, besideOnTycho);
      QVERIFY(form.features.Finding().RestTimer().isActive());
    }
    // The window system tells the window in front: the other one.
    MovePointerToClient(*form, tycho);
    form->Timer1Timer();
    MovePointerToClient(*form, tycho + QPoint(1, 1));
    form->Timer1Timer();
    QTest::qWait(800);
    QVERIFY(!QToolTip::isVisible());
    QVERIFY(!form.features.Finding().RestTimer().isActive());

    PointAtClient(*form, besideOnTycho);
    QTRY_COMPARE(QToolTip::text().section(QLatin1Char('\n'), 0, 0),
                 QString("Tycho, crater, 85 km"));
  }

  // A press of a mouse button outside the open field closes it, as a pop-up closes, and the keys
  // go back to the window: a click on the map picks the point and Ctrl+C copies it, L switches
  // sunlight; a click on a control of the column leaves no list on the screen.
  void pressOutsideClosesTheField_data() {
    QTest::addColumn<bool>("onTheMap");
    QTest::newRow("the map") << true;
    QTest::newRow("a resolution button") << false;
  }
  void pressOutsideClosesTheField() {
    QFETCH(bool, onTheMap);
    const WindowWithFeatures form;
    PointAtMapPixel(*form, QPoint(1200, 400));
    kestrune::FeatureFinder* finder = FindWith(form, QStringLiteral("kop"));
    QVERIFY(finder->isVisible() && finder->List()->isVisible());
    if (onTheMap) {
      QTest::mouseClick(
          form->Controls().Image5, Qt::LeftButton, {},
          form->Controls().Image5->mapFrom(form->Controls().Panel1, QPoint(200, 200)));
    } else {
      QTest::mouseClick(form->Controls().RadioButton2, Qt::LeftButton);
      QCOMPARE(form->Map().MapWidth, 2000);
    }
    QVERIFY(!finder->isVisible());
    QVERIFY(!finder->Field()->hasFocus());
    QVERIFY(finder->Field()->text().isEmpty());
    if (onTheMap) {
      QGuiApplication::clipboard()->setText(QStringLiteral("before"));
      QTest::keyClick(form.form.get(), Qt::Key_C, Qt::ControlModifier);
      QCOMPARE(QGuiApplication::clipboard()->text(), QString("54°0'0\" N 72°0'0\" W"));
    }
    QTest::keyClick(form.form.get(), Qt::Key_L);
    QVERIFY(form.features.SunlightOnMap().IsOn() && form.features.Instant().FollowsClock());
    QVERIFY(finder->Field()->text().isEmpty());
  }

  // A press inside the open box (its field, its list) keeps it open.
  void pressInsideKeepsTheField() {
    const WindowWithFeatures form;
    kestrune::FeatureFinder* finder = FindWith(form, QStringLiteral("tycho"));
    QTest::mouseClick(finder->Field(), Qt::LeftButton);
    QVERIFY(finder->isVisible());
    QCOMPARE(finder->Field()->text(), QString("tycho"));
  }
};

KESTRUNE_WINDOW_TEST_MAIN(FeatureFindingTest)
#include "test_feature_finding.moc"
