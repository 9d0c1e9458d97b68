// The features over the map as the program wires them to the main window: what the window's own
// handlers do reaches each feature, the features meet as the program connects them, and the map's
// menu lists them in the program's order (each feature's behaviour is tested over a stand-in view).

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <utility>
#include <variant>

#include "catalog/IndexedFeature.h"
#include "chart/ChartEntries.h"
#include "clipboard/CoordinatesCopy.h"
#include "controls/PictureControl.h"
#include "controls/RingShape.h"
#include "fieldofview/FieldOfViewDisplay.h"
#include "fieldofview/FieldOutlineLayer.h"
#include "finding/FeatureFinder.h"
#include "finding/FeatureFinding.h"
#include "instant/ProgramInstant.h"
#include "instrumentchoice/InstrumentEntries.h"
#include "instruments/Instruments.h"
#include "mapview/OverlayControl.h"
#include "moonfromearth/MoonDiskControl.h"
#include "moonfromearth/MoonFromEarthView.h"
#include "moonfromearth/MoonFromEarthWindow.h"
#include "nightvisionswitch/NightVisionSwitch.h"
#include "observer/ObserverPlaceChoice.h"
#include "observer/ObserverPlaceDialog.h"
#include "observer/ObserverSettings.h"
#include "overlay/FeatureMarkers.h"
#include "placelight/PlaceLight.h"
#include "placelight/PlaceLightText.h"
#include "resources/EmbeddedFeatureIndex.h"
#include "sunlight/ShadedMapControl.h"
#include "sunlight/Sunlight.h"
#include "sunlight/SunlightInstantDialog.h"
#include "sunlight/TerminatorFeatures.h"
#include "support/FeatureSearchField.h"
#include "support/FromEarthWindow.h"
#include "support/IndexedFeatures.h"
#include "support/MapFeaturesFixture.h"
#include "support/ObserverPlaceEntry.h"
#include "support/ShadeOracle.h"
#include "support/TableRows.h"
#include "support/WheelAndPinch.h"
#include "support/WindowTestMain.h"
#include "support/WorkAtRest.h"
#include "whentoobserve/BackgroundRun.h"
#include "whentoobserve/FeatureNightsWindow.h"
#include "whentoobserve/MoonMonthWindow.h"
#include "whentoobserve/ObservingPlanning.h"
#include "zoom/MapZoom.h"
#include "zoom/ZoomSteps.h"

using namespace kestrune_test;

Q_DECLARE_METATYPE(kestrune::Language)

namespace {

constexpr std::int64_t k1992April12 = 703036800;          // 1992-04-12T00:00:00Z
constexpr std::int64_t k2026December17 = 1797465600;      // 2026-12-17T00:00:00Z
constexpr std::int64_t k2027January3At2000 = 1799006400;  // 2027-01-03T20:00:00Z
constexpr std::int64_t k2027January10 = 1799539200;       // 2027-01-10T00:00:00Z
// Long enough for the program's own planning on a slow, loaded machine.
constexpr int kPlanWaitMs = 60'000;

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

// Presses the window's controls by design name, in order; the grid's check box toggles.
void Press(TForm1& form, const QStringList& names) {
  for (const QString& name : names) {
    if (auto* box = form.findChild<QCheckBox*>(name)) {
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, box->height() / 2));
    } else {
      QTest::mouseClick(form.findChild<QPushButton*>(name), Qt::LeftButton);
    }
  }
}

}  // namespace

class FeatureWiringTest : public QObject {
  Q_OBJECT

 private slots:
  // Each test starts from the settings of a first run: no observer's place remembered.
  void init() { QSettings().clear(); }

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
                             << QStringList{"Sunlight now",     "Sunlight at a date and time…",
                                            "Sunlight off",     "Features on the terminator",
                                            "Find a feature…",  "Copy coordinates",
                                            "Zoom in",          "Zoom out",
                                            "Moon from Earth…", "Instruments…",
                                            "When to observe ", "The Moon this month…",
                                            "Night vision",     "Night vision brightness"}
                             << QStringList{"Ctrl+F", "Ctrl+C", "Ctrl++", "Ctrl+-", "E", "I", "R"};
    QTest::newRow("Polish") << kestrune::Language::Polish
                            << QStringList{"Oświetlenie teraz",  "Oświetlenie w wybranej chwili…",
                                           "Wyłącz oświetlenie", "Obiekty na terminatorze",
                                           "Znajdź obiekt…",     "Kopiuj współrzędne",
                                           "Powiększ",           "Pomniejsz",
                                           "Księżyc z Ziemi…",   "Przyrządy…",
                                           "Kiedy obserwować",   "Księżyc w tym miesiącu…",
                                           "Widzenie nocne",     "Jasność widzenia nocnego"}
                            << QStringList{"Ctrl+F", "Ctrl+C", "Ctrl++", "Ctrl+-", "E", "I", "R"};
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
    constexpr qsizetype nightsEntry = 10;  // "When to observe …"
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
    QCOMPARE(keyOf(&form.features.InstrumentChoice().Dialog()), keys.value(5));
    QCOMPARE(keyOf(form.features.NightVisionEntries().Actions().toggle), keys.value(6));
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

  // Until the window's map responds (the information dialog is still open) nothing over it
  // responds: the right button opens no menu, L leaves sunlight off, neither Ctrl and the wheel
  // (over the overlay or the panel) nor a pinch nor the keys zoom, nor a step asked for directly,
  // Ctrl+F opens no search field, E no Moon from Earth, and a pointer resting over Tycho names
  // nothing; once it responds the menu opens, the resting pointer names the feature and E opens
  // the Moon from Earth.
  void featuresWaitForTheWindowsMap() {
    const WindowWithFeatures form(QSize(730, 560), false);
    QWidget& panel = *form->Controls().Panel1;
    QWidget& overlay = *form->Controls().Image5;
    const QPoint at(100, 100);
    RightButtonOverMap(*form, QPoint(300, 200));
    QVERIFY(OpenMenu() == nullptr);
    QTest::keyClick(form.form.get(), Qt::Key_L);
    QVERIFY(!Sun(form).IsOn());
    TurnWheelOver(overlay, overlay.mapFrom(&panel, at), -1, Qt::ControlModifier);
    TurnWheelOver(panel, at, -1, Qt::ControlModifier);
    GestureOver(overlay, Qt::ZoomNativeGesture, overlay.mapFrom(&panel, at), -0.5);
    QTest::keyClick(form.form.get(), Qt::Key_Minus);
    form.features.Zoom().ZoomOut();
    QCOMPARE(form->Map(), kestrune::kMap4000x2000);
    QVERIFY(!form.features.Zoom().Note().isVisible());
    QTest::keyClick(form.form.get(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(form.features.Finding().Finder(), nullptr);
    QTest::keyClick(form.form.get(), Qt::Key_E);
    QCOMPARE(form.features.FromEarth().Window(), nullptr);
    SetView(*form, QPoint(1625, 1231));
    PointAtMapPixel(*form, QPoint(1875, 1481));  // the centre of Tycho
    QTest::qWait(800);
    QVERIFY(!QToolTip::isVisible());
    form->EnableControls();
    OpenFromEarth(*form, form.features.FromEarth()).close();
    QTRY_COMPARE(form.features.FromEarth().Window(), nullptr);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.form.get()));
    RightButtonOverMap(*form, QPoint(300, 200));
    QVERIFY(OpenMenu() != nullptr);
    OpenMenu()->close();
    PointAtMapPixel(*form, QPoint(1876, 1481));
    QTRY_COMPARE(QToolTip::text().section(QLatin1Char('\n'), 0, 0),
                 QString("Tycho, crater, 85 km"));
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

  // ---- Zooming ----

  // Ctrl and the wheel over the window's map show the next map with its resolution button checked
  // and the pixel under the pointer where the zoom asked, as far as the map's edges allow.
  void zoomShowsTheMapInTheWindow_data() {
    QTest::addColumn<int>("fromWidth");
    QTest::addColumn<int>("notches");
    QTest::addColumn<QPoint>("view");
    QTest::addColumn<QPoint>("panelPoint");
    QTest::newRow("1000 to 2000") << 1000 << 1 << QPoint(300, 100) << QPoint(250, 200);
    QTest::newRow("2000 to 4000") << 2000 << 1 << QPoint(900, 400) << QPoint(123, 321);
    QTest::newRow("4000 to 2000") << 4000 << -1 << QPoint(2500, 900) << QPoint(200, 150);
    QTest::newRow("2000 to 1000, held back by the edge")
        << 2000 << -1 << QPoint(600, 300) << QPoint(301, 77);
  }
  void zoomShowsTheMapInTheWindow() {
    QFETCH(int, fromWidth);
    QFETCH(int, notches);
    QFETCH(QPoint, view);
    QFETCH(QPoint, panelPoint);
    const WindowWithFeatures window;
    ChooseMap(*window, fromWidth);
    SetView(*window, view);
    const kestrune::MapFrame from = window->Map();
    const QPoint pixel = View(*window) + panelPoint;
    QWidget& overlay = *window->Controls().Image5;
    TurnWheelOver(overlay, overlay.mapFrom(window->Controls().Panel1, panelPoint), notches,
                  Qt::ControlModifier);
    const kestrune::MapFrame to = window->Map();
    QCOMPARE(to.MapWidth, notches > 0 ? fromWidth * 2 : fromWidth / 2);
    const QPoint ideal = kestrune::PixelOnOtherMap(pixel, from, to) - panelPoint;
    QCOMPARE(View(*window), QPoint(std::clamp(ideal.x(), 0, Maxima(*window).x()),
                                   std::clamp(ideal.y(), 0, Maxima(*window).y())));
    const kestrune::TForm1Controls& controls = window->Controls();
    QCOMPARE(controls.RadioButton1->isChecked(), to.MapWidth == 1000);
    QCOMPARE(controls.RadioButton2->isChecked(), to.MapWidth == 2000);
    QCOMPARE(controls.RadioButton3->isChecked(), to.MapWidth == 4000);
  }

  // Without Ctrl the wheel passes the zoom by and pans the window's map.
  void plainWheelPansTheWindowsMap() {
    const WindowWithFeatures window;
    ChooseMap(*window, 2000);
    TurnWheelOver(*window->Controls().Panel1, QPoint(100, 100), -1, Qt::NoModifier);
    QCOMPARE(window->Map(), kestrune::kMap2000x1000);
    QCOMPARE(View(*window), QPoint(0, 40));
  }

  // The catalog lists and the grid that the window draws again on the map its zoom keys show are
  // exactly what pressing the same controls in the same order draws there.
  void keptDrawingsMatchPressingAgain_data() {
    QTest::addColumn<int>("fromWidth");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("pressed");
    QTest::addColumn<bool>("polish");
    QTest::newRow("grid and craters, 1000 to 2000")
        << 1000 << int(Qt::Key_Plus) << QStringList{"CheckBox2", "Button5", "Button1"} << false;
    QTest::newRow("seas, grid, lakes, 2000 to 1000")
        << 2000 << int(Qt::Key_Minus) << QStringList{"Button7", "CheckBox2", "Button10"} << false;
    QTest::newRow("grid, Apollo, valleys, bays, 2000 to 4000")
        << 2000 << int(Qt::Key_Equal) << QStringList{"CheckBox2", "Button6", "Button9", "Button8"}
        << false;
    QTest::newRow("Polish seas and craters, 4000 to 2000")
        << 4000 << int(Qt::Key_Minus) << QStringList{"Button7", "Button3", "Button4"} << true;
  }
  void keptDrawingsMatchPressingAgain() {
    QFETCH(int, fromWidth);
    QFETCH(int, key);
    QFETCH(QStringList, pressed);
    QFETCH(bool, polish);
    const auto language = polish ? kestrune::Language::Polish : kestrune::Language::English;
    const WindowWithFeatures zoomed;
    zoomed->ApplyLanguage(language);
    ChooseMap(*zoomed, fromWidth);
    Press(*zoomed, pressed);
    QTest::keyClick(zoomed.form.get(), static_cast<Qt::Key>(key));
    QVERIFY(zoomed->Map().MapWidth != fromWidth);

    const WindowWithFeatures pressedAgain;
    pressedAgain->ApplyLanguage(language);
    ChooseMap(*pressedAgain, zoomed->Map().MapWidth);
    Press(*pressedAgain, pressed);
    QVERIFY(zoomed->Controls().Image5->Overlay().Image() ==
            pressedAgain->Controls().Image5->Overlay().Image());
  }

  // The picked point (with its written coordinates), the search's mark and the rings of A and B
  // stand at the new map's pixels of their places: on the larger map exactly where picking and
  // finding there put them, and back on the first map exactly as first drawn.
  void pointsAndMarksFollowTheZoom() {
    const WindowWithFeatures zoomed;
    ChooseMap(*zoomed, 2000);
    const kestrune::IndexedFeature& tycho = FeatureNamed("Tycho");
    zoomed.features.Finding().CentreAndMark(tycho);
    zoomed->Controls().CheckBox1->setChecked(true);
    const QPoint picked(880, 700);
    const QPoint pointA(900, 690);
    const QPoint pointB(861, 733);
    PickAt(*zoomed, picked);
    DoubleClickAt(*zoomed, pointA);
    DoubleClickAt(*zoomed, pointB);
    const QImage onFirstMap = zoomed->Controls().Image5->Overlay().Image();
    const QString latitudeText = zoomed->Controls().Label2->text();
    const QString distanceText = zoomed->Controls().Label10->text();

    zoomed.features.Zoom().ZoomIn();

    const WindowWithFeatures pickedAgain;
    ChooseMap(*pickedAgain, 4000);
    pickedAgain.features.Finding().CentreAndMark(tycho);
    pickedAgain->Controls().CheckBox1->setChecked(true);
    PickAt(*pickedAgain, picked * 2);
    QVERIFY(zoomed->Controls().Image5->Overlay().Image() ==
            pickedAgain->Controls().Image5->Overlay().Image());
    QCOMPARE(zoomed->Controls().Label2->text(), latitudeText);
    QCOMPARE(zoomed->Controls().Label10->text(), distanceText);
    const kestrune::MeasurementState& measured = zoomed->Measurement();
    QCOMPARE(QPoint(measured.PointAX, measured.PointAY), pointA * 2);
    QCOMPARE(QPoint(measured.PointBX, measured.PointBY), pointB * 2);
    const QPoint half(kestrune::kRingHalfSizePx, kestrune::kRingHalfSizePx);
    QCOMPARE(zoomed->Controls().Shape1->pos(), pointA * 2 - half - View(*zoomed));
    QCOMPARE(zoomed->Controls().Shape2->pos(), pointB * 2 - half - View(*zoomed));

    zoomed.features.Zoom().ZoomOut();
    QVERIFY(zoomed->Controls().Image5->Overlay().Image() == onFirstMap);
    QCOMPARE(zoomed->Controls().Shape1->pos(), pointA - half - View(*zoomed));
  }

  // Whatever empties the window's overlay leaves nothing for the zoom to draw again.
  void emptiedOverlayStaysEmptyAfterTheZoom_data() {
    QTest::addColumn<QStringList>("drawnBy");
    QTest::addColumn<QString>("emptiedBy");
    QTest::newRow("Clear") << QStringList{"Button5", "Button7"} << "Button2";
    QTest::newRow("grid switched off")
        << QStringList{"CheckBox2", "Button5", "Button7"} << "CheckBox2";
    QTest::newRow("resolution button") << QStringList{"Button6", "Button9"} << "RadioButton2";
  }
  void emptiedOverlayStaysEmptyAfterTheZoom() {
    QFETCH(QStringList, drawnBy);
    QFETCH(QString, emptiedBy);
    const WindowWithFeatures window;
    ChooseMap(*window, 1000);
    Press(*window, drawnBy);
    PickAt(*window, QPoint(200, 200));
    DoubleClickAt(*window, QPoint(210, 220));
    if (emptiedBy.startsWith(QLatin1String("RadioButton"))) {
      ChooseMap(*window, 2000);
    } else {
      Press(*window, {emptiedBy});
    }
    window.features.Zoom().ZoomOut();
    QCOMPARE(window->Map(), kestrune::kMap1000x500);
    QVERIFY(OverlayIsEmpty(*window));
    QCOMPARE(window->Measurement().PointAX, kestrune::kHiddenRingColumnPx);
  }

  // ---- Finding ----

  // A feature found from the window's keys comes to the centre of the window's view, as far as the
  // map's edges allow, with the overlay moved along, marked in orange among the window's marks.
  void findCentresInTheWindow_data() {
    QTest::addColumn<int>("mapWidth");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::newRow("tycho, 4000") << 4000 << "tycho" << -43.2958 << -11.2153;
    QTest::newRow("near the north pole, view at the top") << 2000 << "peary" << 88.6251 << 24.4024;
  }
  void findCentresInTheWindow() {
    QFETCH(int, mapWidth);
    QFETCH(QString, text);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    const WindowWithFeatures form;
    ChooseMap(*form, mapWidth);
    kestrune::FeatureFinder* finder = FindWith(*form, form.features.Finding(), text);
    QVERIFY(finder != nullptr && finder->isVisible());
    QTest::keyClick(finder->Field(), Qt::Key_Return);
    const QPoint pixel(form->Map().LongitudeToMapX(longitude),
                       form->Map().LatitudeToMapY(latitude));
    const QSize panel = form->Controls().Panel1->size();
    const QPoint view(std::clamp(pixel.x() - panel.width() / 2, 0, Maxima(*form).x()),
                      std::clamp(pixel.y() - panel.height() / 2, 0, Maxima(*form).y()));
    QCOMPARE(View(*form), view);
    QCOMPARE(form->Controls().Image5->pos(), -view);
    QCOMPARE(form->Controls().Image5->Overlay().ColourAt(pixel.x(), pixel.y()),
             kestrune::kFoundColour);
    QCOMPARE(form->View().Marks().found.size(), std::size_t{1});
  }

  // / opens the search field with the pointer over the window's map, not over its control column.
  void slashFindsOverTheWindowsMapOnly() {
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

  // A pointer at rest over a crater of the window's map names it, and under the name the light
  // there at the program's instant, the note the light at places adds.
  void restingPointerNamesWithTheLight_data() {
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QString>("name");
    QTest::newRow("English") << false << "Tycho, crater, 85 km";
    QTest::newRow("Polish") << true << "Tycho, krater, 85 km";
  }
  void restingPointerNamesWithTheLight() {
    QFETCH(bool, polish);
    QFETCH(QString, name);
    const WindowWithFeatures form;
    if (polish) {
      form->ApplyLanguage(kestrune::Language::Polish);
    }
    QVERIFY(form.features.Instant().Fix(k2027January10));
    SetView(*form, QPoint(1625, 1231));
    PointAtClient(*form, QPoint(60, 400));  // over the control column, so that Tycho is a new rest
    const QPoint tycho(1875, 1481);
    PointAtMapPixel(*form, tycho);
    const QString light =
        kestrune::PlaceLightAt(form->Map().MapYToLatitude(tycho.y()),
                               form->Map().MapXToLongitude(tycho.x()), k2027January10,
                               polish ? kestrune::Language::Polish : kestrune::Language::English)
            .OneLine();
    QVERIFY(!light.isEmpty());
    QTRY_COMPARE(QToolTip::text(), name + QLatin1Char('\n') + light);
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

  // A press of a mouse button outside the open search field closes it, as a pop-up closes, and
  // the keys go back to the window: a click on the map picks the point and Ctrl+C copies it, L
  // switches sunlight; a click on a control of the column leaves no list on the screen.
  void pressOutsideTheSearchField_data() {
    QTest::addColumn<bool>("onTheMap");
    QTest::newRow("the map") << true;
    QTest::newRow("a resolution button") << false;
  }
  void pressOutsideTheSearchField() {
    QFETCH(bool, onTheMap);
    const WindowWithFeatures form;
    PointAtMapPixel(*form, QPoint(1200, 400));
    kestrune::FeatureFinder* finder =
        FindWith(*form, form.features.Finding(), QStringLiteral("kop"));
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
    QVERIFY(Sun(form).IsOn() && form.features.Instant().FollowsClock());
    QVERIFY(finder->Field()->text().isEmpty());
  }

  // ---- Planning ----

  // The menu's planning entry names the window's picked point by the coordinates the window shows
  // for it, and the feature found last through the search, as the program connects them.
  void planningNamesTheWindowsPickAndFind() {
    const WindowWithFeatures form;
    const kestrune::ObservingPlanning& planning = form.features.Planning();
    const QPoint nothing = PixelOnNoFeature(form->Map());
    QVERIFY(nothing.x() >= 0);
    const auto openMenuAt = [&form, &planning](QPoint mapPixel) {
      form->View().CentreOn(mapPixel);
      PointAtMapPixel(*form, mapPixel);
      RightButtonOverMap(*form, form->View().PanelPointOf(mapPixel));
      if (QMenu* menu = OpenMenu()) {
        menu->close();
      }
      return planning.Actions().featureNights->text();
    };
    QCOMPARE(openMenuAt(nothing), QString("&When to observe a feature…"));
    form->View().CentreOn(nothing);
    PickAt(*form, nothing);
    QCOMPARE(openMenuAt(nothing),
             "&When to observe " + form->View().Picked().value().coordinates + "…");
    form.features.Finding().CentreAndMark(FeatureNamed("Tycho"));
    QCOMPARE(openMenuAt(nothing), QString("&When to observe Tycho…"));
  }

  // The program's planning plans with its own computation at the observer's place, and a night
  // chosen fixes the program's instant at the middle of the night's window.
  void planningNightFixesTheProgramsInstant() {
    const WindowWithFeatures form;
    form.features.Observer().UseForThisRun(kestrune::ObserverPlace(
        std::get<kestrune::GeodeticPlace>(kestrune::GeodeticPlace::Make(50.06, 19.94, 220.0))));
    kestrune::ProgramInstant& instant = form.features.Instant();
    QVERIFY(instant.FollowsClock());
    kestrune::ObservingPlanning& planning = form.features.Planning();
    planning.OpenFeatureNights(FeatureNamed("Plato"));
    kestrune::FeatureNightsWindow* nights = planning.NightsWindow();
    QVERIFY(nights != nullptr);
    QSignalSpy finished(&nights->Run(), &kestrune::BackgroundRun::Finished);
    QVERIFY(finished.count() == 1 || finished.wait(kPlanWaitMs));
    QTableWidget& table = nights->Table();
    QVERIFY(table.rowCount() > 1);
    const kestrune::ObservingWindow& night = nights->CurrentPlan().windows.at(1);
    ClickRow(table, 1);
    QVERIFY(!instant.FollowsClock());
    QCOMPARE(instant.UnixSecondsUtc(),
             night.startUnixSeconds + (night.endUnixSeconds - night.startUnixSeconds) / 2);
    nights->close();
  }

  // In the program, a planning window without a place opens the observer's dialog over it; the
  // place chosen there reaches the planning, which then plans.
  void placeDialogFromAPlanningWindow() {
    const WindowWithFeatures window;
    kestrune::ObservingPlanning& planning = window.features.Planning();
    QVERIFY(window.features.Observer().Place().IsEarthCentre());
    planning.Actions().moonMonth->trigger();
    kestrune::MoonMonthWindow* month = planning.MonthWindow();
    QVERIFY(month != nullptr && month->PlaceButton().isVisible());
    QTest::mouseClick(&month->PlaceButton(), Qt::LeftButton);
    auto* dialog =
        QApplication::activeModalWidget() != nullptr
            ? qobject_cast<kestrune::ObserverPlaceDialog*>(QApplication::activeModalWidget())
            : nullptr;
    QVERIFY(dialog != nullptr && dialog->isVisible());
    QVERIFY(dialog->EarthCentre()->isChecked());
    EnterSurfacePlace(*dialog, QStringLiteral("50.06"), QStringLiteral("19.94"),
                      QStringLiteral("220"));
    QVERIFY(!dialog->isVisible());
    const std::optional<kestrune::GeodeticPlace> place =
        window.features.Observer().Place().Surface();
    QVERIFY(place && std::abs(place->LatitudeDeg() - 50.06) < 1e-9);
    QTRY_VERIFY(!month->PlaceButton().isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(month->Table().rowCount(), 30, kPlanWaitMs);
    month->close();
  }

  // ---- The Moon from Earth ----

  // A step of the Moon from Earth while the instant follows the clock is one change of the
  // program's instant: the sunlight on the map shows the new instant, and its checked entry moves
  // from "now" to "at a date and time" as the instant leaves the clock (the disk drawn once for it
  // is in test_moon_from_earth_view).
  void fromEarthStepMovesTheSunlight() {
    const WindowWithFeatures form;
    kestrune::ProgramInstant& instant = form.features.Instant();
    kestrune::Sunlight& sunlight = form.features.SunlightOnMap();
    sunlight.ShowNow();
    QVERIFY(sunlight.Actions().now->isChecked());
    kestrune::MoonFromEarthWindow& window = OpenFromEarth(*form, form.features.FromEarth());
    QSignalSpy changes(&instant, &kestrune::ProgramInstant::Changed);
    QTest::keyClick(&window, Qt::Key_Right);
    QCOMPARE(changes.count(), 1);
    QVERIFY(!instant.FollowsClock());
    QCOMPARE(sunlight.ShownUnixSecondsUtc(), instant.UnixSecondsUtc());
    QVERIFY(sunlight.Actions().atInstant->isChecked());
  }

  // Every window that needs the observer's place asks the program's one dialog: "Observer's
  // place…" here opens it over this window, a planning window without a place opens the same
  // dialog over itself, and the place chosen reaches both.
  void oneDialogOfTheObserversPlace() {
    const WindowWithFeatures form;
    kestrune::MoonFromEarthWindow& window = OpenFromEarth(*form, form.features.FromEarth());
    window.Actions().observer->trigger();
    kestrune::ObserverPlaceDialog* dialog = form.features.PlaceChoice().Dialog();
    QVERIFY(dialog != nullptr && dialog->isVisible());
    QCOMPARE(dialog->parentWidget(), &window);
    dialog->reject();

    form.features.Planning().OpenMoonMonth();
    kestrune::MoonMonthWindow* month = form.features.Planning().MonthWindow();
    QVERIFY(month != nullptr && month->PlaceButton().isVisible());
    QTest::mouseClick(&month->PlaceButton(), Qt::LeftButton);
    QCOMPARE(form.features.PlaceChoice().Dialog(), dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->parentWidget(), month);
    EnterSurfacePlace(*dialog, QStringLiteral("52.23"), QStringLiteral("21.01"),
                      QStringLiteral("110"));
    QVERIFY(!dialog->isVisible());
    QVERIFY(!month->PlaceButton().isVisible());
    QVERIFY(window.Caption().text().contains(QStringLiteral("altitude")));
    month->close();
  }

  // The window's picked point, A and B and the search's mark show on the Moon from Earth's disk at
  // their places, drawn in their colours, and go when the window's Clear empties the overlay.
  void windowsMarksOnTheMoonFromEarth() {
    const WindowWithFeatures form;
    form.features.Instant().Fix(k2027January3At2000);
    kestrune::MoonFromEarthWindow& window = OpenFromEarth(*form, form.features.FromEarth());
    kestrune::MoonDiskControl& disk = window.Disk();
    const kestrune::MapFrame& map = form->Map();
    // Map pixels in the start view, near the disk's centre.
    const QPoint picked(2100, 950);
    const QPoint pointA(2000, 1000);
    PickAt(*form, picked);
    DoubleClickAt(*form, pointA);
    const kestrune::IndexedFeature& tycho = FeatureNamed("Tycho");
    form.features.Finding().CentreAndMark(tycho);
    const kestrune::DiskMarks& marks = disk.Marks();
    QVERIFY(marks.picked && marks.pointA && !marks.pointB && marks.found);
    QCOMPARE(marks.picked->latitudeDeg, map.MapYToLatitude(picked.y()));
    QCOMPARE(marks.picked->longitudeDeg, map.MapXToLongitude(picked.x()));
    QCOMPARE(marks.pointA->latitudeDeg, map.MapYToLatitude(pointA.y()));
    QCOMPARE(marks.pointA->longitudeDeg, map.MapXToLongitude(pointA.x()));
    QCOMPARE(marks.found->latitudeDeg, tycho.latitudeDeg);

    form->Controls().Button2->click();
    QVERIFY(!disk.Marks().picked && !disk.Marks().pointA && !disk.Marks().found);
  }

  // The Moon from Earth's "When to observe the marked feature…" waits for a mark of the search,
  // then opens the program's planning window for the feature marked last; the window's Clear
  // takes the mark away.
  void whenToObserveTheMarkedFeature() {
    const WindowWithFeatures form;
    kestrune::MoonFromEarthWindow& window = OpenFromEarth(*form, form.features.FromEarth());
    QAction* entry = window.Actions().featureNights;
    QVERIFY(!entry->isEnabled());
    form.features.Finding().CentreAndMark(FeatureNamed("Plato"));
    QVERIFY(entry->isEnabled());
    entry->trigger();
    const kestrune::FeatureNightsWindow* nights = form.features.Planning().NightsWindow();
    QVERIFY(nights != nullptr && nights->isVisible());
    QVERIFY(nights->windowTitle().contains(QStringLiteral("Plato")));
    form->Controls().Button2->click();
    QVERIFY(!entry->isEnabled());
  }

  // The feature the search marks, or the terminator's list, is where the field of the instrument
  // in use stands in the Moon from Earth window, which lists the instruments' entries; the
  // window's "Clear" takes the field back to the disk's centre, and the main map outlines it.
  void fieldOnTheMarkedFeature() {
    const WindowWithFeatures form;
    kestrune::MoonFromEarthWindow& window = OpenFromEarth(*form, form.features.FromEarth());
    const kestrune::FieldOfViewDisplay& field = form.features.FieldOfView();
    QVERIFY(field.Line()->text().endsWith(QStringLiteral("at the disk's centre")));
    form.features.Finding().CentreAndMark(FeatureNamed("Plato"));
    QVERIFY2(field.Line()->text().endsWith(QStringLiteral("at Plato")),
             qPrintable(field.Line()->text()));
    const std::optional<kestrune::DiskPoint> plato = window.Disk().Disk().ToDisk(
        {FeatureNamed("Plato").latitudeDeg, FeatureNamed("Plato").longitudeDeg});
    QVERIFY(plato && std::hypot(field.Field()->centre.x - plato->x,
                                field.Field()->centre.y - plato->y) < 1e-12);
    QVERIFY(window.Disk().Overlays().size() == 1);
    const QStringList entries = EntryTexts(*window.findChild<QMenu*>());
    QVERIFY(entries.contains(QString::fromUtf8("Instruments…")));
    QVERIFY(entries.contains(QStringLiteral("Next eyepiece")));
    QTest::keyClick(&window, Qt::Key_BracketRight);
    QCOMPARE(form.features.InstrumentsInUse().Set().eyepieceInUse, 1);
    QVERIFY(field.Line()->text().startsWith(QString::fromUtf8("×120 ")));
    // At ×48 the field reaches beyond the limb all round; at ×120 its edge crosses the Moon.
    QVERIFY(field.Outline().isVisibleTo(form->Controls().Panel1));
    form->Controls().Button2->click();
    QVERIFY(field.Line()->text().endsWith(QStringLiteral("at the disk's centre")));
  }

  // The chart's entries join the Moon from Earth window each time it opens, after its own, and the
  // chart they make carries the main window's marks.
  void chartEntriesInTheMoonFromEarth() {
    const WindowWithFeatures form;
    form.features.Instant().Fix(k2027January3At2000);
    for (int opening = 0; opening < 2; ++opening) {
      kestrune::MoonFromEarthWindow& window = OpenFromEarth(*form, form.features.FromEarth());
      const QList<QAction*> actions = window.actions();
      QCOMPARE(actions.mid(actions.size() - 2),
               (QList<QAction*>{&form.features.Chart().SaveEntry(),
                                &form.features.Chart().PrintEntry()}));
      QCOMPARE(actions.at(actions.size() - 2)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
      window.close();
      QTRY_COMPARE(form.features.FromEarth().Window(), nullptr);
      form->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(form.form.get()));
    }
    kestrune::MoonFromEarthWindow& window = OpenFromEarth(*form, form.features.FromEarth());
    form.features.Finding().CentreAndMark(FeatureNamed("Tycho"));
    const kestrune::ChartContent chart =
        form.features.Chart().ChartOfWindow(window, kestrune::ChartPicture{});
    QVERIFY(chart.marks.found.has_value());
    QCOMPARE(chart.marks.found->latitudeDeg, FeatureNamed("Tycho").latitudeDeg);
    QCOMPARE(chart.unixSecondsUtc, k2027January3At2000);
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
