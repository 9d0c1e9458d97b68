// Sunlight on the map at the program's instant: the shaded panel against the per-pixel formula on
// all three maps, the overlay left unshaded, the label in both languages, the instant's minute
// wake-up as the only timer, the context menu and its gating, the L key, and the dialog of a date
// and time.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <cmath>
#include <ctime>

#include "astronomy/SunlightGeometry.h"
#include "astronomy/TimeScales.h"
#include "catalog/FeatureText.h"
#include "clipboard/CoordinatesCopy.h"
#include "controls/PictureControl.h"
#include "finding/FeatureFinder.h"
#include "finding/FeatureFinding.h"
#include "instant/ProgramInstant.h"
#include "mapview/MapPanel.h"
#include "moonfromearth/MoonFromEarthView.h"
#include "overlay/FeatureMarkers.h"
#include "placelight/PlaceLight.h"
#include "resources/EmbeddedFeatureIndex.h"
#include "sunlight/ShadedMapControl.h"
#include "sunlight/Sunlight.h"
#include "sunlight/SunlightInstantDialog.h"
#include "sunlight/TerminatorFeatures.h"
#include "support/MapFeaturesFixture.h"
#include "support/WindowTestMain.h"
#include "zoom/MapZoom.h"

using kestrune::SubsolarPoint;
using namespace kestrune_test;

Q_DECLARE_METATYPE(kestrune::Language)

namespace {

constexpr std::int64_t k1992April12 = 703036800;      // 1992-04-12T00:00:00Z
constexpr std::int64_t k2026December17 = 1797465600;  // 2026-12-17T00:00:00Z
constexpr int kLevelTolerance = 2;

kestrune::Sunlight& Sun(const WindowWithFeatures& window) {
  return window.features.SunlightOnMap();
}

kestrune::ProgramInstant& Instant(const WindowWithFeatures& window) {
  return window.features.Instant();
}

// Sunlight on at a fixed instant, as "Sunlight at a date and time…" shows it.
void LightAt(const WindowWithFeatures& window, std::int64_t unixSecondsUtc) {
  QVERIFY(Instant(window).Fix(unixSecondsUtc));
  Sun(window).SetOn(true);
}

bool ShowsNow(const WindowWithFeatures& window) {
  return Sun(window).IsOn() && Instant(window).FollowsClock();
}

bool ShowsAFixedInstant(const WindowWithFeatures& window) {
  return Sun(window).IsOn() && !Instant(window).FollowsClock();
}

// Sunlight over a window's map that shows a Sun the test places, whatever the instant: the
// program's own sunlight stays off.
class PlacedSun {
 public:
  PlacedSun(const WindowWithFeatures& window, const SubsolarPoint& sun)
      : sunlight_(window->View(), window.features.Instant(), [sun](std::int64_t) { return sun; }) {
    sunlight_.SetOn(true);
  }
  const QLabel& Label() const { return sunlight_.Label(); }

 private:
  kestrune::Sunlight sunlight_;
};

QLabel* SunlightLabel(const WindowWithFeatures& window) {
  return &Sun(window).Label();
}

QWidget* ShadedMap(const WindowWithFeatures& window) {
  return &Sun(window).ShadedMap();
}

// Each of red, green and blue times the factor.
QRgb Scaled(QRgb pixel, double factor) {
  const auto channel = [factor](int value) {
    return static_cast<int>(std::lround(value * factor));
  };
  return qRgb(channel(qRed(pixel)), channel(qGreen(pixel)), channel(qBlue(pixel)));
}

bool Near(QRgb shown, QRgb expected) {
  return std::abs(qRed(shown) - qRed(expected)) <= kLevelTolerance &&
         std::abs(qGreen(shown) - qGreen(expected)) <= kLevelTolerance &&
         std::abs(qBlue(shown) - qBlue(expected)) <= kLevelTolerance;
}

double FactorAt(const kestrune::MapFrame& map, QPoint mapPixel, const SubsolarPoint& sun) {
  return kestrune::ShadeFactor(kestrune::SunElevationDeg(map.MapYToLatitude(mapPixel.y()),
                                                         map.MapXToLongitude(mapPixel.x()), sun));
}

// The panel's pixels as the screen would show them.
QImage PanelShot(const TForm1& form) {
  return form.Controls().Panel1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Panel points that the labels cover, the label of a placed Sun among them.
bool UnderALabel(const WindowWithFeatures& form, QPoint panelPoint, const PlacedSun& placed) {
  for (const QLabel* label : std::initializer_list<const QLabel*>{
           SunlightLabel(form), form->Controls().Label11,
           &form.features.LightAtPlace().PickedPointLabel(), &placed.Label()}) {
    if (label->isVisible() && label->geometry().contains(panelPoint)) {
      return true;
    }
  }
  return false;
}

// The letters that Alt with the menu open chooses entries by, one per entry that has one.
QStringList MnemonicLetters(const QMenu& menu) {
  QStringList letters;
  for (const QAction* entry : menu.actions()) {
    const QString text = QString(entry->text()).replace(QStringLiteral("&&"), QString());
    const qsizetype mark = text.indexOf(QLatin1Char('&'));
    if (mark >= 0 && mark + 1 < text.size()) {
      letters.append(text.mid(mark + 1, 1).toLower());
    }
  }
  return letters;
}

// The text of a menu entry without its mnemonic marks and the key named after a tab.
QString EntryText(const QAction* entry) {
  QString text = entry->text().section(QLatin1Char('\t'), 0, 0);
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  return text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
}

QStringList EntryTexts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* entry : menu.actions()) {
    if (!entry->isSeparator()) {
      texts.append(EntryText(entry));
    }
  }
  return texts;
}

QList<QTimer*> ActiveTimers(const TForm1& form) {
  QList<QTimer*> active;
  for (QTimer* timer : form.findChildren<QTimer*>()) {
    if (timer->isActive()) {
      active.append(timer);
    }
  }
  return active;
}

}  // namespace

class SunlightTest : public QObject {
  Q_OBJECT

 private slots:
  // The dialog of a date and time shows local time: a zone with summer time and an offset.
  void initTestCase() {
    qputenv("TZ", "Europe/Warsaw");
    tzset();
  }

  void cleanup() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close();
    }
  }

  // Where the night and the twilight fall, pixel by pixel, on every map: every row of the columns
  // within 12 degrees of the morning terminator's meridian (where a boundary that leaves the
  // equator runs up towards a pole) and of every 17th column of the panel, whose top row is the
  // north pole. The Sun is set before the map is chosen and the view panned, which the shading
  // must follow.
  void shadedPanelFollowsTheFormula_data() {
    QTest::addColumn<int>("mapWidth");
    QTest::addColumn<double>("sunLatitude");
    QTest::addColumn<double>("sunLongitude");
    for (const int width : {1000, 2000, 4000}) {
      QTest::addRow("%d, Sun north of the equator", width) << width << 1.5 << 37.3;
      QTest::addRow("%d, Sun exactly on the equator", width) << width << 0.0 << -60.0;
      QTest::addRow("%d, Sun south, morning terminator on the seam", width)
          << width << -1.4 << -90.0;
    }
  }
  void shadedPanelFollowsTheFormula() {
    QFETCH(int, mapWidth);
    QFETCH(double, sunLatitude);
    QFETCH(double, sunLongitude);
    const SubsolarPoint sun(sunLatitude, sunLongitude);
    const WindowWithFeatures form(mapWidth == 1000 ? QSize(1230, 560) : QSize(1230, 1060));
    const PlacedSun placed(form, sun);
    ChooseMap(*form, mapWidth);
    const kestrune::MapFrame map = form->Map();
    QCOMPARE(map.MapWidth, mapWidth);
    const QSize panel = form->Controls().Panel1->size();
    const int terminatorX = map.LongitudeToMapX(std::remainder(sunLongitude - 90.0, 360.0));
    SetView(*form, QPoint(std::clamp(terminatorX - panel.width() / 2, 0, Maxima(*form).x()), 0));
    const QPoint view = View(*form);
    QCOMPARE(view.y(), 0);

    const QImage shot = PanelShot(*form);
    const QImage& picture = form->Controls().Image1->Picture();
    const int bandPx = 12 * mapWidth / 360;
    int night = 0;
    int twilight = 0;
    int day = 0;
    bool boundaryNearAPole = false;
    for (int px = 0; px < panel.width(); ++px) {
      const int x = view.x() + px;
      if (std::abs(x - terminatorX) > bandPx && std::abs(x - terminatorX) < mapWidth - bandPx &&
          px % 17 != 0) {
        continue;
      }
      double lastDayOrNight = 0.0;  // the factor of the last row in day or night, 0 before
      for (int py = 0; py < panel.height(); ++py) {
        const QPoint mapPixel(x, view.y() + py);
        const double factor = FactorAt(map, mapPixel, sun);
        if (factor == kestrune::kNightShadeFactor || factor == kestrune::kDayShadeFactor) {
          // Day turns to night (or back) down the column within 15 degrees of a pole.
          if (lastDayOrNight != 0.0 && lastDayOrNight != factor &&
              std::fabs(map.MapYToLatitude(mapPixel.y())) > 75.0) {
            boundaryNearAPole = true;
          }
          lastDayOrNight = factor;
        }
        if (UnderALabel(form, QPoint(px, py), placed)) {
          continue;
        }
        const QRgb expected = Scaled(picture.pixel(mapPixel), factor);
        const QRgb shown = shot.pixel(px, py);
        if (!Near(shown, expected)) {
          QFAIL(qPrintable(QStringLiteral("map pixel (%1, %2), factor %3: shows %4, not %5")
                               .arg(x)
                               .arg(mapPixel.y())
                               .arg(factor)
                               .arg(shown, 0, 16)
                               .arg(expected, 0, 16)));
        }
        night += factor == kestrune::kNightShadeFactor ? 1 : 0;
        day += factor == kestrune::kDayShadeFactor ? 1 : 0;
        twilight +=
            factor > kestrune::kNightShadeFactor && factor < kestrune::kDayShadeFactor ? 1 : 0;
      }
    }
    QVERIFY2(
        night > 1000 && day > 1000 && twilight > 100,
        qPrintable(
            QStringLiteral("%1 night, %2 day, %3 twilight").arg(night).arg(day).arg(twilight)));
    // With the Sun off the equator the boundary bends towards a pole inside the panel.
    QCOMPARE(boundaryNearAPole, sunLatitude != 0.0);
  }

  // The overlay's drawings keep their colours on the night side: the grid and a picked point.
  void overlayIsNotShaded() {
    const WindowWithFeatures form;
    // The morning terminator at longitude -50: the panel's left part (from -90) is night.
    const PlacedSun placed(form, SubsolarPoint(0.8, 40.0));
    form->Controls().CheckBox2->setChecked(true);
    PickAt(*form, QPoint(1100, 500));
    const QImage shot = PanelShot(*form);
    const kestrune::OverlayBitmap& overlay = form->Controls().Image5->Overlay();
    const QPoint view = View(*form);
    int drawnAtNight = 0;
    int shadedAtNight = 0;
    for (int py = 0; py < shot.height(); ++py) {
      for (int px = 0; px < shot.width(); ++px) {
        const QPoint mapPixel = view + QPoint(px, py);
        if (UnderALabel(form, QPoint(px, py), placed) ||
            FactorAt(form->Map(), mapPixel, SubsolarPoint(0.8, 40.0)) >
                kestrune::kNightShadeFactor) {
          continue;
        }
        const QRgb drawn = overlay.ColourAt(mapPixel.x(), mapPixel.y());
        if (drawn != kestrune::kBlack) {
          QCOMPARE(shot.pixel(px, py), drawn);
          ++drawnAtNight;
        } else {
          const QRgb map = form->Controls().Image1->Picture().pixel(mapPixel);
          QVERIFY(Near(shot.pixel(px, py), Scaled(map, kestrune::kNightShadeFactor)));
          ++shadedAtNight;
        }
      }
    }
    QVERIFY2(drawnAtNight > 500, qPrintable(QString::number(drawnAtNight)));
    QVERIFY(shadedAtNight > 100000);
  }

  // Off at start, and off again: the plain map, nothing over it.
  void offShowsThePlainMap() {
    const WindowWithFeatures form;
    QVERIFY(!Sun(form).IsOn());
    QVERIFY(!ShadedMap(form)->isVisible());
    QVERIFY(!SunlightLabel(form)->isVisible());
    LightAt(form, k1992April12);
    QVERIFY(ShadedMap(form)->isVisible());
    Sun(form).SetOn(false);
    QVERIFY(!ShadedMap(form)->isVisible());
    QVERIFY(!SunlightLabel(form)->isVisible());
    const QImage shot = PanelShot(*form);
    const QImage& picture = form->Controls().Image1->Picture();
    for (const QPoint panelPoint : {QPoint(10, 10), QPoint(250, 250), QPoint(499, 300)}) {
      QCOMPARE(shot.pixel(panelPoint), picture.pixel(View(*form) + panelPoint));
    }
  }

  void label_data() {
    QTest::addColumn<kestrune::Language>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << kestrune::Language::English
                             << "Sun: colongitude 22.1°, latitude +1.5° · 1992-04-12 00:00 UTC";
    QTest::newRow("Polish") << kestrune::Language::Polish
                            << "Słońce: kolongituda 22.1°, szerokość +1.5° · 1992-04-12 00:00 UTC";
  }
  // The label at the panel's bottom-left corner, following its bottom edge and the language (its
  // texts at the edges of the range are in test_sunlight_caption).
  void label() {
    QFETCH(kestrune::Language, language);
    QFETCH(QString, text);
    const WindowWithFeatures form;
    form->ApplyLanguage(language);
    LightAt(form, k1992April12);
    QLabel* label = SunlightLabel(form);
    QCOMPARE(label->text(), text);
    QVERIFY(label->isVisible());
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));
    QCOMPARE(label->font(), form->Controls().Label11->font());
    QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(label->geometry().bottomLeft(), QPoint(0, form->Controls().Panel1->height() - 1));

    ResizeOuter(*form, QSize(900, 700));
    QTRY_COMPARE(form->Controls().Panel1->height(), 640);
    QCOMPARE(label->geometry().bottomLeft(), QPoint(0, 639));

    const bool english = language == kestrune::Language::English;
    form->ApplyLanguage(english ? kestrune::Language::Polish : kestrune::Language::English);
    QVERIFY(label->text().startsWith(english ? QStringLiteral("Słońce: kolongituda ")
                                             : QStringLiteral("Sun: colongitude ")));
    QCOMPARE(label->text().section(QStringLiteral(" · "), 1),
             text.section(QStringLiteral(" · "), 1));
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
  }

  // Following the clock wakes the program once a minute, just after the minute turns: the program
  // instant's own wake-up, which sunlight keeps running and follows. With the pointer at rest it is
  // the only timer running, and nothing ticks or repaints.
  void nowWakesOnlyOnceAMinute() {
    const WindowWithFeatures form;
    PointAtClient(*form, QPoint(400, 300));
    Sun(form).ShowNow();
    QVERIFY(ShowsNow(form));
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    QVERIFY(std::abs(Sun(form).ShownUnixSecondsUtc() - now) <= 1);
    QTRY_COMPARE(ActiveTimers(*form).size(), 1);
    QTimer* clock = ActiveTimers(*form).value(0);
    QCOMPARE(clock, &Instant(form).Clock());
    QCOMPARE(clock->timerType(), Qt::VeryCoarseTimer);
    QVERIFY(clock->isSingleShot());
    QVERIFY(clock->remainingTime() <= 63000);
    // It comes after the minute turns, within the coarse timer's whole seconds.
    const qint64 wakeMs = QDateTime::currentMSecsSinceEpoch() + clock->remainingTime();
    QVERIFY2(wakeMs % 60000 >= 900 && wakeMs % 60000 <= 3100,
             qPrintable(QString::number(wakeMs % 60000)));

    PaintCounter paints;
    ShadedMap(form)->installEventFilter(&paints);
    QTest::qWait(50);
    paints.paints = 0;
    const std::uint64_t ticks = form->Pointer().tickCount;
    QTest::qWait(700);
    QCOMPARE(form->Pointer().tickCount, ticks);
    QCOMPARE(paints.paints, 0);
    QCOMPARE(ActiveTimers(*form), QList<QTimer*>{clock});

    // The wake-up takes the Sun of its instant, repaints, and sets itself again.
    const std::int64_t before = Sun(form).ShownUnixSecondsUtc();
    QTest::qWait(1100);
    QSignalSpy woken(clock, &QTimer::timeout);
    clock->start(0);
    QVERIFY(woken.wait(5000));
    QVERIFY(clock->isActive());
    QVERIFY(ShowsNow(form));
    QVERIFY(Sun(form).ShownUnixSecondsUtc() > before);
    QTRY_VERIFY(paints.paints > 0);

    Sun(form).SetOn(false);
    QVERIFY(ActiveTimers(*form).isEmpty());
  }

  // A fixed instant needs no wake-up at all.
  void fixedInstantRunsNoTimer() {
    const WindowWithFeatures form;
    PointAtClient(*form, QPoint(400, 300));
    Sun(form).ShowNow();
    LightAt(form, k2026December17);
    QTRY_VERIFY(ActiveTimers(*form).isEmpty());
  }

  void menuEntries_data() {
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
  // The right button over the map opens the menu in the interface language, with the entry of
  // the sunlight shown checked and the features on the terminator only while the Sun shines.
  void menuEntries() {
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
    const kestrune::SunlightActions& sunlight = Sun(form).Actions();
    QVERIFY(sunlight.off->isChecked());
    QVERIFY(!sunlight.now->isChecked());
    QVERIFY(!sunlight.terminator->menuAction()->isEnabled());
    menu->close();

    LightAt(form, k2026December17);
    RightButtonOverMap(*form, QPoint(300, 200));
    QCOMPARE(OpenMenu(), menu);
    QVERIFY(sunlight.atInstant->isChecked());
    QVERIFY(!sunlight.off->isChecked());
    QVERIFY(sunlight.terminator->menuAction()->isEnabled());
    // The features in the language, as the search names them.
    const auto features =
        kestrune::FeaturesOnMorningTerminator(kestrune::EmbeddedFeatureIndex(), Sun(form).Sun());
    QCOMPARE(features.size(), kestrune::kTerminatorFeatureCount);
    QStringList listed;
    for (const kestrune::IndexedFeature* feature : features) {
      listed.append(QString::fromStdString(kestrune::FeatureDescription(*feature, language)));
    }
    QCOMPARE(EntryTexts(*sunlight.terminator), listed);
  }

  // Until the map responds (the information dialog is still open) the right button and L do
  // nothing.
  void menuAndKeyWaitForTheMap() {
    const WindowWithFeatures form(QSize(730, 560), false);
    RightButtonOverMap(*form, QPoint(300, 200));
    QVERIFY(OpenMenu() == nullptr);
    QTest::keyClick(form.form.get(), Qt::Key_L);
    QVERIFY(!Sun(form).IsOn());
    form->EnableControls();
    RightButtonOverMap(*form, QPoint(300, 200));
    QVERIFY(OpenMenu() != nullptr);
  }

  // The name of the feature under a resting pointer makes way for the menu and stays away while
  // the menu, or the dialog of a date and time, is open, also when the pointer rests there.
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

  // L switches sunlight now on and off, but types an l in the search field.
  void keyL() {
    const WindowWithFeatures form;
    QTest::keyClick(form.form.get(), Qt::Key_L);
    QVERIFY(ShowsNow(form));
    QVERIFY(ShadedMap(form)->isVisible());
    QTest::keyClick(form.form.get(), Qt::Key_L);
    QVERIFY(!Sun(form).IsOn());
    QVERIFY(!ShadedMap(form)->isVisible());
    LightAt(form, k2026December17);
    QTest::keyClick(form.form.get(), Qt::Key_L);
    QVERIFY(!Sun(form).IsOn());

    QTest::keyClick(form.form.get(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(form.features.Finding().Finder() != nullptr &&
            form.features.Finding().Finder()->Field()->hasFocus());
    QTest::keyClicks(form.features.Finding().Finder()->Field(), QStringLiteral("lll"));
    QCOMPARE(form.features.Finding().Finder()->Field()->text(), QString("lll"));
    QVERIFY(!Sun(form).IsOn());
  }

  // Each entry does what it says.
  void menuEntriesAct() {
    const WindowWithFeatures form;
    Sun(form).Actions().now->trigger();
    QVERIFY(ShowsNow(form));
    Sun(form).Actions().off->trigger();
    QVERIFY(!Sun(form).IsOn());
    form.features.Finding().Actions().find->trigger();
    QVERIFY(form.features.Finding().Finder() != nullptr &&
            form.features.Finding().Finder()->isVisible());
    QTest::keyClick(form.features.Finding().Finder()->Field(), Qt::Key_Escape);
    PickAt(*form, QPoint(1200, 400));
    QGuiApplication::clipboard()->clear();
    form.features.Copying().Action().trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("54°0'0\" N 72°0'0\" W"));
  }

  // A feature chosen from the terminator's list comes to the panel's centre, marked in orange.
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

  // "Sunlight at a date and time…": local time (here Warsaw's, with its summer time) from the
  // instant shown, the UTC equivalent as the field changes, the years 1900 to 2100 only.
  void instantDialog() {
    const WindowWithFeatures form;
    LightAt(form, k2026December17);
    Sun(form).Actions().atInstant->trigger();
    kestrune::SunlightInstantDialog* dialog = Sun(form).InstantDialog();
    QVERIFY(dialog != nullptr && dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QCOMPARE(dialog->Field()->text(), QString("2026-12-17 01:00"));
    QCOMPARE(dialog->UtcText()->text(), QString("2026-12-17 00:00"));
    dialog->Field()->setDateTime(QDateTime(QDate(2026, 7, 1), QTime(2, 30)));
    QCOMPARE(dialog->UtcText()->text(), QString("2026-07-01 00:30"));
    dialog->Field()->setDateTime(QDateTime(QDate(1850, 1, 1), QTime(0, 0)));
    QCOMPARE(dialog->ChosenInstant(), kestrune::kFirstSupportedUnixSeconds);
    QCOMPARE(dialog->UtcText()->text(), QString("1900-01-01 00:00"));
    dialog->Field()->setDateTime(QDateTime(QDate(2101, 1, 1), QTime(1, 30)));
    QCOMPARE(dialog->ChosenInstant(), kestrune::kEndOfSupportedUnixSeconds - 60);
    QCOMPARE(dialog->UtcText()->text(), QString("2100-12-31 23:59"));

    dialog->Field()->setDateTime(QDateTime(QDate(1992, 4, 12), QTime(2, 0)));  // summer time
    dialog->Buttons()->button(QDialogButtonBox::Ok)->click();
    QVERIFY(!dialog->isVisible());
    QVERIFY(ShowsAFixedInstant(form));
    QCOMPARE(Sun(form).ShownUnixSecondsUtc(), k1992April12);
    QCOMPARE(SunlightLabel(form)->text(),
             QString("Sun: colongitude 22.1°, latitude +1.5° · 1992-04-12 00:00 UTC"));

    // Cancel changes nothing; the Polish interface speaks Polish.
    form->ApplyLanguage(kestrune::Language::Polish);
    Sun(form).Actions().atInstant->trigger();
    QCOMPARE(dialog->windowTitle(), QString("Oświetlenie w wybranej chwili"));
    QCOMPARE(dialog->Buttons()->button(QDialogButtonBox::Cancel)->text(), QString("Anuluj"));
    dialog->Field()->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    dialog->Buttons()->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(Sun(form).ShownUnixSecondsUtc(), k1992April12);
  }
};

KESTRUNE_WINDOW_TEST_MAIN(SunlightTest)
#include "test_sunlight.moc"
