// The features over the map as the program wires them to the main window: what the window's own
// handlers do reaches each feature, the features meet as the program connects them, and the map's
// menu lists them in the program's order (each feature's behaviour is tested over a stand-in view).

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <utility>

#include "catalog/IndexedFeature.h"
#include "clipboard/CoordinatesCopy.h"
#include "controls/PictureControl.h"
#include "controls/RingShape.h"
#include "earthview/MoonFromEarthView.h"
#include "finding/FeatureFinder.h"
#include "finding/FeatureFinding.h"
#include "instant/ProgramInstant.h"
#include "mapview/OverlayControl.h"
#include "overlay/FeatureMarkers.h"
#include "placelight/PlaceLight.h"
#include "resources/EmbeddedFeatureIndex.h"
#include "sunlight/ShadedMapControl.h"
#include "sunlight/Sunlight.h"
#include "sunlight/SunlightInstantDialog.h"
#include "sunlight/TerminatorFeatures.h"
#include "support/MapFeaturesFixture.h"
#include "support/ShadeOracle.h"
#include "support/WindowTestMain.h"
#include "support/WorkAtRest.h"
#include "zoom/MapZoom.h"

using namespace kestrune_test;

Q_DECLARE_METATYPE(kestrune::Language)

namespace {

constexpr std::int64_t k1992April12 = 703036800;      // 1992-04-12T00:00:00Z
constexpr std::int64_t k2026December17 = 1797465600;  // 2026-12-17T00:00:00Z
constexpr std::int64_t k2027January10 = 1799539200;   // 2027-01-10T00:00:00Z

kestrune::Sunlight& Sun(const WindowWithFeatures& window) {
  return window.features.SunlightOnMap();
}

// Sunlight on at a fixed instant, as "Sunlight at a date and time…" shows it.
void LightAt(const WindowWithFeatures& window, std::int64_t unixSecondsUtc) {
  QVERIFY(window.features.Instant().Fix(unixSecondsUtc));
  Sun(window).SetOn(true);
}

QList<QTimer*> WindowTimers(const WindowWithFeatures& window) {
  return ActiveTimers({window.form.get()});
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

class FeatureWiringTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close();
    }
  }

  // ---- Sunlight ----

  // The Sun's label has the readout's font, and keeps to the panel's bottom-left corner as the
  // window is resized.
  void sunlightLabelInTheWindow() {
    const WindowWithFeatures form;
    LightAt(form, k1992April12);
    const QLabel& label = Sun(form).Label();
    QCOMPARE(label.font(), form->Controls().Label11->font());
    ResizeOuter(*form, QSize(900, 700));
    QTRY_COMPARE(form->Controls().Panel1->height(), 640);
    QCOMPARE(label.geometry().bottomLeft(), QPoint(0, 639));
  }

  // With sunlight following the clock and the pointer at rest, the instant's minute wake-up is
  // the only timer of the whole window and no pointer tick runs; sunlight off, or at a fixed
  // instant, leaves no timer running.
  void sunlightNowIsTheWindowsOnlyTimer() {
    const WindowWithFeatures form;
    PointAtClient(*form, QPoint(400, 300));
    Sun(form).ShowNow();
    QTRY_COMPARE(WindowTimers(form).size(), 1);
    QTimer* clock = WindowTimers(form).value(0);
    QCOMPARE(clock, &form.features.Instant().Clock());
    QTest::qWait(50);
    const std::uint64_t ticks = form->Pointer().tickCount;
    QTest::qWait(700);
    QCOMPARE(form->Pointer().tickCount, ticks);
    QCOMPARE(WindowTimers(form), QList<QTimer*>{clock});
    Sun(form).SetOn(false);
    QVERIFY(WindowTimers(form).isEmpty());

    Sun(form).ShowNow();
    LightAt(form, k2026December17);
    QTRY_VERIFY(WindowTimers(form).isEmpty());
  }

  void mapMenuListsEveryEntry_data() {
    QTest::addColumn<kestrune::Language>("language");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("English") << kestrune::Language::English
                             << QStringList{"Sunlight now",
                                            "Sunlight at a date and time…",
                                            "Sunlight off",
                                            "Features on the terminator",
                                            "Find a feature…",
                                            "Copy coordinates",
                                            "Zoom in",
                                            "Zoom out",
                                            "Moon from Earth…",
                                            "When to observe ",
                                            "The Moon this month…"}
                             << QStringList{"Ctrl+F", "Ctrl+C", "Ctrl++", "Ctrl+-", "E"};
    QTest::newRow("Polish") << kestrune::Language::Polish
                            << QStringList{"Oświetlenie teraz",
                                           "Oświetlenie w wybranej chwili…",
                                           "Wyłącz oświetlenie",
                                           "Obiekty na terminatorze",
                                           "Znajdź obiekt…",
                                           "Kopiuj współrzędne",
                                           "Powiększ",
                                           "Pomniejsz",
                                           "Księżyc z Ziemi…",
                                           "Kiedy obserwować",
                                           "Księżyc w tym miesiącu…"}
                            << QStringList{"Ctrl+F", "Ctrl+C", "Ctrl++", "Ctrl+-", "E"};
  }
  // The right button over the map opens the menu of every feature's entries, in the program's
  // order and the interface language.
  void mapMenuListsEveryEntry() {
    QFETCH(kestrune::Language, language);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, keys);
    const WindowWithFeatures form;
    form->ApplyLanguage(language);
    RightButtonOverMap(*form, QPoint(300, 200));
    QMenu* menu = OpenMenu();
    QVERIFY(menu != nullptr && menu->isVisible());
    // The planning entry names whatever lies under the pointer, which the window system places:
    // only the words before the name are compared.
    QStringList texts = EntryTexts(*menu);
    const qsizetype nightsEntry = entries.size() - 2;
    QVERIFY(texts.size() == entries.size() && texts[nightsEntry].startsWith(entries[nightsEntry]));
    texts[nightsEntry] = entries[nightsEntry];
    QCOMPARE(texts, entries);
    // Each entry has a letter of its own, so that one key press chooses it.
    const QStringList letters = MnemonicLetters(*menu);
    QCOMPARE(letters.size(), entries.size());
    QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
    // The menu writes each entry's key beside it.
    const auto keyOf = [](const QAction* entry) {
      return entry->shortcut().toString(QKeySequence::NativeText);
    };
    QCOMPARE(keyOf(form.features.Finding().Actions().find), keys.value(0));
    QCOMPARE(keyOf(&form.features.Copying().Action()), keys.value(1));
    QCOMPARE(keyOf(form.features.Zoom().Actions().zoomIn), keys.value(2));
    QCOMPARE(keyOf(form.features.Zoom().Actions().zoomOut), keys.value(3));
    QCOMPARE(keyOf(&form.features.FromEarth().Entry()), keys.value(4));
  }

  // The name of the feature under a resting pointer makes way for the menu and stays away while
  // the menu, or the sunlight's dialog of a date and time, is open, also when the pointer rests
  // there.
  void nothingNamedOverMenuOrDialog_data() {
    QTest::addColumn<bool>("menu");
    QTest::newRow("context menu") << true;
    QTest::newRow("dialog of a date and time") << false;
  }
  void nothingNamedOverMenuOrDialog() {
    QFETCH(bool, menu);
    const WindowWithFeatures form;
    SetView(*form, QPoint(1625, 1231));
    PointAtMapPixel(*form, QPoint(1875, 1481));  // the centre of Tycho; the rest begins
    if (menu) {
      QTRY_VERIFY(QToolTip::isVisible());
      RightButtonOverMap(*form, QPoint(250, 250));
      QVERIFY(OpenMenu() != nullptr);
      QVERIFY(!QToolTip::isVisible());
      PointAtMapPixel(*form, QPoint(1876, 1482));  // a new rest
    } else {
      Sun(form).Actions().atInstant->trigger();
      QVERIFY(Sun(form).InstantDialog()->isVisible());
    }
    QTest::qWait(700);
    QVERIFY(!QToolTip::isVisible());
  }

  // L over the window switches sunlight now on and off, whatever instant it shows, but types an l
  // in the search field.
  void sunlightKeyInTheWindow() {
    const WindowWithFeatures form;
    QTest::keyClick(form.form.get(), Qt::Key_L);
    QVERIFY(Sun(form).IsOn() && form.features.Instant().FollowsClock());
    QVERIFY(Sun(form).ShadedMap().isVisible());
    QTest::keyClick(form.form.get(), Qt::Key_L);
    QVERIFY(!Sun(form).IsOn());
    QVERIFY(!Sun(form).ShadedMap().isVisible());
    LightAt(form, k2026December17);
    QTest::keyClick(form.form.get(), Qt::Key_L);
    QVERIFY(!Sun(form).IsOn());

    QTest::keyClick(form.form.get(), Qt::Key_F, Qt::ControlModifier);
    kestrune::FeatureFinder* finder = form.features.Finding().Finder();
    QVERIFY(finder != nullptr && finder->Field()->hasFocus());
    QTest::keyClicks(finder->Field(), QStringLiteral("lll"));
    QCOMPARE(finder->Field()->text(), QString("lll"));
    QVERIFY(!Sun(form).IsOn());
  }

  // Until the window's map responds (the information dialog is still open) the right button opens
  // no menu and L does nothing.
  void sunlightWaitsForTheWindowsMap() {
    const WindowWithFeatures form(QSize(730, 560), false);
    RightButtonOverMap(*form, QPoint(300, 200));
    QVERIFY(OpenMenu() == nullptr);
    QTest::keyClick(form.form.get(), Qt::Key_L);
    QVERIFY(!Sun(form).IsOn());
    form->EnableControls();
    RightButtonOverMap(*form, QPoint(300, 200));
    QVERIFY(OpenMenu() != nullptr);
  }

  // The window's own drawings on the overlay, the grid of its check box and the picked point's
  // cross, keep their colours on the night side: the shaded map lies under the window's overlay.
  void sunlightLeavesTheWindowsOverlayUnshaded() {
    const WindowWithFeatures form;
    // The morning terminator at longitude -50: the panel's left part (from -90) is night. A second
    // sunlight places that Sun; the program's own stays off.
    const kestrune::SubsolarPoint sun(0.8, 40.0);
    kestrune::Sunlight placed(form->View(), form.features.Instant(),
                              [sun](std::int64_t) { return sun; });
    placed.SetOn(true);
    form->Controls().CheckBox2->setChecked(true);
    PickAt(*form, QPoint(1100, 500));
    const NightSide night =
        ReadNightSide(*form->Controls().Panel1, View(*form), form->Map(),
                      form->Controls().Image1->Picture(), form->Controls().Image5->Overlay(), sun);
    QVERIFY2(night.wrong == 0, qPrintable(night.firstWrong));
    QVERIFY2(night.drawn > 500, qPrintable(QString::number(night.drawn)));
    QVERIFY(night.shaded > 100000);
  }

  // The entries of the other features in the menu do what they say: the search field opens, the
  // window's picked point is copied.
  void findAndCopyEntriesAct() {
    const WindowWithFeatures form;
    form.features.Finding().Actions().find->trigger();
    QVERIFY(form.features.Finding().Finder() != nullptr &&
            form.features.Finding().Finder()->isVisible());
    QTest::keyClick(form.features.Finding().Finder()->Field(), Qt::Key_Escape);
    PickAt(*form, QPoint(1200, 400));
    QGuiApplication::clipboard()->clear();
    form.features.Copying().Action().trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("54°0'0\" N 72°0'0\" W"));
  }

  // A feature chosen from the terminator's list comes to the panel's centre, marked in orange, as
  // the search marks it.
  void terminatorFeatureIsCentredAndMarked() {
    const WindowWithFeatures form;
    LightAt(form, k1992April12);
    RightButtonOverMap(*form, QPoint(300, 200));
    const auto features =
        kestrune::FeaturesOnMorningTerminator(kestrune::EmbeddedFeatureIndex(), Sun(form).Sun());
    QVERIFY(!features.empty());
    const kestrune::IndexedFeature& feature = *features.front();
    Sun(form).Actions().terminator->actions().value(0)->trigger();
    const QPoint pixel(form->Map().LongitudeToMapX(feature.longitudeDeg),
                       form->Map().LatitudeToMapY(feature.latitudeDeg));
    const QSize panel = form->Controls().Panel1->size();
    const QPoint view(std::clamp(pixel.x() - panel.width() / 2, 0, Maxima(*form).x()),
                      std::clamp(pixel.y() - panel.height() / 2, 0, Maxima(*form).y()));
    QCOMPARE(View(*form), view);
    QCOMPARE(form->Controls().Image5->Overlay().ColourAt(pixel.x(), pixel.y()),
             kestrune::kFoundColour);
  }

  // ---- The light at the picked point ----

  // The window's picks reach the light at the picked point, worked out once a pick: map pixels
  // (1200, 400) and (2000, 1000) of the 4000-pixel map are 54 N 72 W and the equator at the prime
  // meridian; the label follows the window's language. Another map takes the picked point's cross
  // away and the label with it, while its coordinates stay shown in degrees; a change of the angle
  // form empties them.
  void placeLightFollowsTheWindowsPicks() {
    const WindowWithFeatures form;
    QVERIFY(form.features.Instant().Fix(k2027January10));
    kestrune::PlaceLight& light = form.features.LightAtPlace();
    const QLabel& label = light.PickedPointLabel();
    QVERIFY(!label.isVisible());
    QVERIFY(!form->View().Marks().picked.has_value());
    QSignalSpy shown(&light, &kestrune::PlaceLight::PickedPointLightShown);
    for (const auto& [pixel, place] :
         {std::pair{QPoint(1200, 400), kestrune::SelenographicPlace{54.0, -72.0}},
          std::pair{QPoint(2000, 1000), kestrune::SelenographicPlace{0.0, 0.0}}}) {
      shown.clear();
      PickAt(*form, pixel);
      QCOMPARE(shown.count(), 1);
      const std::optional<kestrune::SelenographicPlace> picked = form->View().Marks().picked;
      QVERIFY(picked.has_value());
      QCOMPARE(picked->latitudeDeg, place.latitudeDeg);
      QCOMPARE(picked->longitudeDeg, place.longitudeDeg);
      QVERIFY(label.isVisible());
      QCOMPARE(QString(label.text()).replace('\n', " · "), light.LightAt(place));
    }
    const QString english = label.text();
    form->ApplyLanguage(kestrune::Language::Polish);
    QVERIFY(label.text() != english);
    QCOMPARE(QString(label.text()).replace('\n', " · "), light.LightAt({0.0, 0.0}));

    ChooseMap(*form, 1000);
    QVERIFY(!form->View().Marks().picked.has_value());
    QVERIFY(!label.isVisible());
    QVERIFY(form->View().Picked().has_value());
    QCOMPARE(form->View().Picked()->place.latitudeDeg, 0.0);
    QCOMPARE(form->View().Picked()->place.longitudeDeg, 0.0);

    PickAt(*form, QPoint(300, 100));
    QVERIFY(label.isVisible());
    QTest::mouseClick(form->Controls().RadioButton4, Qt::LeftButton);
    QVERIFY(!form->View().Picked().has_value());
    QVERIFY(!form->View().Marks().picked.has_value());
    QVERIFY(!label.isVisible());
  }

  // The light's label stands at the panel's top-right corner, inside the panel, clear of the Sun's
  // label at its bottom-left, in a small window and a large one.
  void placeLightClearOfTheSunsLabel_data() {
    QTest::addColumn<QSize>("outer");
    QTest::newRow("start size") << QSize(730, 560);
    QTest::newRow("large") << QSize(1200, 900);
  }
  void placeLightClearOfTheSunsLabel() {
    QFETCH(QSize, outer);
    const WindowWithFeatures form;
    ResizeOuter(*form, outer);
    QVERIFY(form.features.Instant().Fix(k2027January10));
    Sun(form).SetOn(true);
    PickAt(*form, QPoint(1200, 400));
    const QWidget& panel = *form->Controls().Panel1;
    const QRect label = form.features.LightAtPlace().PickedPointLabel().geometry();
    QCOMPARE(label.right(), panel.width() - 1);
    QCOMPARE(label.top(), 0);
    QVERIFY(panel.rect().contains(label));
    QVERIFY(!label.intersects(Sun(form).Label().geometry()));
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
    QVERIFY(form.features.Instant().Fix(k2027January10));
    Sun(form).SetOn(true);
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
    const std::array<const QLabel*, 3> labels{&form.features.LightAtPlace().PickedPointLabel(),
                                              &Sun(form).Label(), &form.features.Zoom().Note()};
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

  // ---- The copy of coordinates ----

  // The window's picks reach the copy of coordinates: Ctrl+C copies them as the control column
  // shows them, in either angle form; a change of the angle form disables the entry; the map's
  // menu lists it.
  void copyOfCoordinates() {
    const WindowWithFeatures form;
    QAction& copy = form.features.Copying().Action();
    QVERIFY(!copy.isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(form.form.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
    PickAt(*form, QPoint(1200, 400));
    QVERIFY(copy.isEnabled());
    QTest::keyClick(form.form.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("54°0'0\" N 72°0'0\" W"));
    form->Controls().RadioButton4->setChecked(true);  // empties the labels
    QVERIFY(!copy.isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(form.form.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
    PickAt(*form, QPoint(2000, 1000));
    QVERIFY(copy.isEnabled());
    QTest::keyClick(form.form.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("0.000 N 0.000 E"));
    RightButtonOverMap(*form, QPoint(300, 200));
    QMenu* menu = OpenMenu();
    QVERIFY(menu != nullptr && menu->actions().contains(&copy));
    menu->close();
  }
};

KESTRUNE_WINDOW_TEST_MAIN(FeatureWiringTest)
#include "test_feature_wiring.moc"
