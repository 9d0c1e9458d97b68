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
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

#include "catalog/IndexedFeature.h"
#include "clipboard/CoordinatesCopy.h"
#include "controls/PictureControl.h"
#include "earthview/MoonFromEarthView.h"
#include "finding/FeatureFinder.h"
#include "finding/FeatureFinding.h"
#include "instant/ProgramInstant.h"
#include "mapview/OverlayControl.h"
#include "overlay/FeatureMarkers.h"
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
