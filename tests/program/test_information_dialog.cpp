// The information dialog: its design, how it gates the main window, the two languages, and the
// home-page links (intercepted: no browser starts).

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QUrl>
#include <memory>

#include "catalog/CraterCatalog.h"
#include "catalog/RegionCatalogs.h"
#include "controls/HomePage.h"
#include "controls/PictureControl.h"
#include "instant/ProgramInstant.h"
#include "mainwindow/TForm1.h"
#include "mapview/MapContextMenu.h"
#include "mapview/MapPanel.h"
#include "mapview/OverlayControl.h"
#include "overlay/FeatureMarkers.h"
#include "program/ProgramWindows.h"
#include "sunlight/Sunlight.h"
#include "support/ClickControl.h"
#include "support/ControlCaption.h"
#include "support/MainWindowFixture.h"
#include "support/OverlayFixture.h"
#include "support/ProgramWindowsFixture.h"
#include "support/WindowTestMain.h"

using kestrune::TForm1;
using kestrune::TForm2;
using kestrune_test::CaptionOf;
using kestrune_test::Click;

// Stands in for the desktop's browser: counts the addresses it is asked to open.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  // Addresses in the order asked for, duplicates kept, so two clicks on one link count as two.
  QList<QUrl> opened;

 public slots:
  // QDesktopServices calls this slot by its name, as a string, with the address as its one
  // argument. Renaming it or changing its signature still compiles but breaks the registration in
  // initTestCase.
  void Open(const QUrl& url) { opened.append(url); }
};

namespace {

// The text as one entry per line. Empty parts are kept by split, so blank lines, and a newline at
// the very end, count in a comparison.
QStringList Lines(const QPlainTextEdit* memo) {
  return memo->toPlainText().split('\n');
}

// The main window becomes the active one, as when the user clicks its title bar, so that its
// shortcuts take the keys.
void MakeActive(TForm1& main) {
  QApplication::setActiveWindow(&main);
  // Activation may arrive only with later window-system events, so this polls while running the
  // event loop. On a timeout the macro records the failure and returns from this helper alone; the
  // calling test carries on.
  QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&main));
}

// What the window system sends when the right button goes down over the map.
void RightButtonOverMap(TForm1& main) {
  QWidget* overlay = main.Controls().Image5;
  // The same overlay pixel that gating clicks with the left button.
  const QPoint at(1500, 500);
  // The event carries both positions, so the global one is derived from the overlay's own
  // coordinates to keep the two in agreement.
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, overlay->mapToGlobal(at));
  // Delivered synchronously: a menu opened with popup() is already the active popup when the
  // caller looks for it on return.
  QApplication::sendEvent(overlay, &event);
}

// Compared entry by entry with the memo, so leading spaces and the empty entries are part of what
// is expected.
const QStringList kEnglishHelp = {
    "First Single-click:",
    "    Displays the selenographic coordinates",
    "    desired location on the surface of the Moon.",
    "",
    "Second Double-click:",
    "     Calculating the distance between two points on the surface of the Moon.",
    "",
    "Ability to view:",
    "  - Selenographic grid",
    "  - According to the diameter of the crater",
    "  - Oceans and Sea Moon",
    "  - Moon Bay and Marshes",
    "  - Moon Lakes",
    "  - Valley of the Moon",
    "  - Apollo Landing Sites",
    "",
    "",
    "Input:",
    "Equatorial radius of the Moon: 1738.14 km",
    "Flattening of the Moon: 0.00125",
    "",
    "The program is Freeware version is completely free",
    "  - It can be freely copied and distributed.",
};

// One entry longer than the English list, 24 against 23, because of the bracketed line about the
// results. From there on, equal indexes no longer hold the same statement. The accented letters
// need this source file to stay in UTF-8.
const QStringList kPolishHelp = {
    "1. Kliknięcie pojedyncze:",
    "   Umożliwia wyświetlenie współrzędnych seleograficznych",
    "   wybranego miejsca na powierzchni Księżyca.",
    "",
    "2. Kliknięcie podwójne:",
    "    Obliczanie odległości między dwoma punktami na powierzchni Księżyca.",
    "   (wyniki w menu po lewej stronie)",
    "",
    "Możliwość wyświetlenia:",
    " - siatki selenograficznej",
    " - kraterów według średnicy",
    " - Oceany / Morza Księżycowe",
    " - Zatoki / Bagna",
    " - Jeziora",
    " - Doliny",
    " - Miejsca lądowania Apollo",
    "",
    "",
    "Dane wejściowe:",
    "Promień równikowy Księżyca: 1738.14 km",
    "Spłaszczenie Księżyca: 0.00125",
    "",
    "Program jest w wersji Freeware, jest całkowicie darmowy",
    " - można go dowolnie kopiować i rozpowszechniać.",
};

}  // namespace

// Each test builds its own ProgramWindows, so the windows carry no state from one test to the
// next. What the tests do share is the recorder and the process-wide URL handler.
class InformationDialogTest : public QObject {
  Q_OBJECT

  UrlRecorder browser_;

 private slots:
  // Runs once, before the first test. Only addresses with the https scheme are diverted to the
  // recorder; any other scheme would still go to the desktop.
  void initTestCase() { QDesktopServices::setUrlHandler("https", &browser_, "Open"); }
  // Runs before every test and again before every data row. The Polish rows of
  // closingTheMainWindow expect 0 and would otherwise still see the addresses from the English
  // rows.
  void init() { browser_.opened.clear(); }
  void cleanupTestCase() { QDesktopServices::unsetUrlHandler("https"); }

  void opensOverTheMainWindow() {
    kestrune::ProgramWindows windows;
    // The dialog does not exist yet when the constructor returns, as gating checks with
    // HasDialog(), so Dialog() is used only after this wait has succeeded.
    QVERIFY(kestrune_test::WaitForDialog(windows));
    QVERIFY(windows.Dialog().isVisible());
    QVERIFY(windows.Main().isVisible());
    QVERIFY(windows.Main().windowState().testFlag(Qt::WindowMaximized));
    QCOMPARE(windows.Dialog().Controls().Label8->text(),
             QString("v1.0"));  // before its first paint
    QCOMPARE(windows.Dialog().size(), QSize(417, 264));
    // Equal limits are what make the dialog impossible to resize.
    QCOMPARE(windows.Dialog().minimumSize(), windows.Dialog().maximumSize());
    const Qt::WindowFlags flags = windows.Dialog().windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // The type is compared as a whole value: Qt::Dialog is made of several bits, some of which
    // other window types have too.
    QCOMPARE(windows.Dialog().windowType(), Qt::Dialog);
    // The dialog does not block the main window by modality. The gating comes from disabled
    // controls, which is how the scroll bars can stay usable meanwhile.
    QCOMPARE(windows.Dialog().windowModality(), Qt::NonModal);
    QCOMPARE(windows.Dialog().windowTitle(), QString());
    QCOMPARE(windows.Dialog().Controls().Image1->Picture(),
             windows.Main().Controls().Image8->Picture());
    // Two null images compare equal, so without this check the comparison above would also pass
    // with no logo loaded in either window.
    QVERIFY(!windows.Main().Controls().Image8->Picture().isNull());
    QCOMPARE(Lines(windows.Dialog().Controls().Memo1), kEnglishHelp);
    QVERIFY(windows.Dialog().Controls().Memo1->isReadOnly());
    // The other two memos stay hidden; the help in both languages is read from Memo1, as
    // helpTextAndTitleFollowTheLanguage shows.
    QVERIFY(!windows.Dialog().Controls().Memo2->isVisible());
    QVERIFY(!windows.Dialog().Controls().Memo3->isVisible());
  }

  void designedControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    // The object name serves as the row's tag too, so a failure report names the control.
    const auto row = [](const char* name, QRect geometry, const QString& caption) {
      QTest::newRow(name) << QString(name) << geometry << caption;
    };
    row("Label1", {12, 56, 141, 13}, "Features:");
    row("Label2", {72, 208, 82, 13}, "Quillan");
    row("Label3", {8, 208, 52, 13}, "Producent:");
    row("Label4", {72, 224, 108, 13}, "Brelvane");
    row("Label5", {72, 240, 69, 13}, "(brelvane.example)");
    // The trailing space belongs to the caption as first shown. After a click on a flag, captions
    // expects the English text without it.
    row("Label6", {208, 208, 49, 13}, "Version ");
    row("Label7", {208, 224, 113, 13}, "Freeware");
    row("Label8", {264, 208, 49, 13}, "v1.0");
    row("Label11", {208, 240, 54, 13}, "2012.08.22");
    row("Button1", {334, 216, 75, 41}, "OK");
    row("GroupBox1", {248, 8, 161, 57}, " Language / Język ");
    row("Label9", {40, 24, 28, 13}, "Polski");
    row("Label10", {117, 24, 34, 13}, "English");
  }
  // At its place with its caption; a label is never narrower than designed and as wide as its
  // text needs.
  void designedControls() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    kestrune::ProgramWindows windows;
    QVERIFY(kestrune_test::WaitForDialog(windows));
    // The search is recursive, so controls nested in a group box are found as well.
    auto* control = windows.Dialog().findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(CaptionOf(control), caption);
    // pos() is relative to the parent widget, so a row's coordinates are those of the control's
    // parent, not necessarily of the dialog.
    QCOMPARE(control->pos(), geometry.topLeft());
    QCOMPARE(control->height(), geometry.height());
    QVERIFY(control->width() >= geometry.width());
    if (auto* label = qobject_cast<QLabel*>(control)) {
      // Measured with the label's own font, so the check holds for whichever font the test machine
      // supplies.
      QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
    }
  }

  void flagsAndLogoArePictures() {
    kestrune::ProgramWindows windows;
    QVERIFY(kestrune_test::WaitForDialog(windows));
    QCOMPARE(windows.Dialog().Controls().Image1->geometry(), QRect(8, 8, 179, 39));
    QCOMPARE(windows.Dialog().Controls().Image2->geometry(), QRect(8, 24, 30, 15));
    QCOMPARE(windows.Dialog().Controls().Image3->geometry(), QRect(85, 24, 30, 15));
    const QImage poland = windows.Dialog().Controls().Image2->Picture();
    QCOMPARE(poland.size(), QSize(30, 15));
    // Column 15 is in the middle of the 30 pixels; row 2 lies in the upper half of the 15 rows and
    // row 12 in the lower. The exact white also requires an opaque pixel, since qRgb sets alpha to
    // 255.
    QCOMPARE(poland.pixel(15, 2), qRgb(255, 255, 255));  // white over
    QCOMPARE(qRed(poland.pixel(15, 12)), 220);           // red
    const QImage britain = windows.Dialog().Controls().Image3->Picture();
    // Row 7 has seven rows above it and seven below, so this pixel is on the flag's middle line.
    QCOMPARE(britain.pixel(15, 7), qRgb(200, 16, 46));     // the red cross at the centre
    // A half turn of a 30 by 15 picture takes (x, y) to (29 - x, 14 - y), so (1, 13) lands on (28,
    // 1). A flag mirrored or drawn without the offset diagonals could break this equality.
    QCOMPARE(britain.pixel(1, 13), britain.pixel(28, 1));  // the counterchange, turned round
    // The same yellow that gating finds on the overlay after a click on the map.
    QCOMPARE(windows.Main().Controls().Image7->Picture().pixel(1, 1), kestrune::kPickYellow);
    QCOMPARE(windows.Main().Controls().Image7->Picture().pixel(0, 0), qRgb(128, 128, 128));
  }

  // Until the dialog is dismissed the map and the control column take no input; the scroll bars
  // do. OK and the title bar's close button both enable them.
  void gating_data() {
    QTest::addColumn<bool>("withOk");
    QTest::newRow("OK") << true;
    QTest::newRow("title-bar close") << false;
  }
  void gating() {
    QFETCH(bool, withOk);
    kestrune::ProgramWindows windows;
    TForm1& main = windows.Main();
    // Shown before the dialog follows its first frame, and already closed to input then.
    QVERIFY(main.isVisible());
    // This must stay ahead of WaitForDialog: it shows that the main window is closed to input
    // before there is a dialog at all, so no early click can slip through.
    QVERIFY(!windows.HasDialog());
    QVERIFY(!main.Controls().Panel1->isEnabled());
    QVERIFY(!main.Controls().GroupBox1->isEnabled());
    QVERIFY(kestrune_test::WaitForDialog(windows));
    QVERIFY(windows.Dialog().isVisible());
    QVERIFY(!main.Controls().Panel1->isEnabled());
    QVERIFY(!main.Controls().GroupBox1->isEnabled());
    QVERIFY(main.Controls().ScrollBar1->isEnabled());
    kestrune_test::PointAtMapPixel(main, QPoint(1500, 500));
    Click(main.Controls().Button6);
    QTest::mouseClick(main.Controls().Image5, Qt::LeftButton, {}, QPoint(1500, 500));
    // Black is the overlay with nothing drawn. The same click at the same pixel gives yellow once
    // the dialog is gone, so this check tells a refused click from an accepted one.
    QVERIFY(main.Controls().Image5->Overlay().ColourAt(1500, 500) == kestrune::kBlack);
    // In homePageLinks this picture opens the home page once the dialog is dismissed; here the
    // click must have no effect.
    Click(main.Controls().Image8);
    QVERIFY(browser_.opened.isEmpty());
    // Neither the map's context menu nor sunlight's key, even with the main window active.
    RightButtonOverMap(main);
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    // Without activation the key would be ignored for the wrong reason, and the check below would
    // pass even if the shortcut were not gated.
    MakeActive(main);
    QTest::keyClick(&main, Qt::Key_L);
    QVERIFY(!windows.Features().SunlightOnMap().IsOn());

    if (withOk) {
      Click(windows.Dialog().Controls().Button1);
    } else {
      // close() sends the dialog a close event, as the title bar's button does, so the controls
      // must be enabled on that path too and not just in OK's click.
      windows.Dialog().close();
    }
    QVERIFY(!windows.Dialog().isVisible());
    QVERIFY(main.Controls().Panel1->isEnabled());
    QVERIFY(main.Controls().GroupBox1->isEnabled());
    kestrune_test::PointAtMapPixel(main, QPoint(1500, 500));  // back from the dialog's OK
    QTest::mouseClick(main.Controls().Image5, Qt::LeftButton, {}, QPoint(1500, 500));
    QCOMPARE(main.Controls().Image5->Overlay().ColourAt(1500, 500), kestrune::kPickYellow);
    RightButtonOverMap(main);
    // The cast gives null both when no popup is open and when the popup is of another class, so
    // one check covers the two cases.
    auto* menu = qobject_cast<kestrune::MapContextMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    // An open popup takes the keyboard, so it has to go before the shortcut is tried.
    menu->close();
    MakeActive(main);
    QTest::keyClick(&main, Qt::Key_L);
    // One press of the key both turns sunlight on and leaves its instant following the clock.
    QVERIFY(windows.Features().SunlightOnMap().IsOn() &&
            windows.Features().Instant().FollowsClock());
  }

  // Every caption of both windows in each language, whatever was chosen before.
  void captions_data() {
    // The window has to be given because the two forms reuse object names: Label5, for instance,
    // is a link in the dialog and the longitude caption in the main window.
    QTest::addColumn<bool>("dialogWindow");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("polish");
    // The tag is the control's name alone. That is unambiguous as long as no name is listed for
    // both windows; a row that repeats one needs a tag of its own.
    const auto row = [](bool dialogWindow, const char* control, const QString& english,
                        const QString& polish) {
      QTest::newRow(control) << dialogWindow << QString(control) << english << polish;
    };
    // This label names the current language, and does so in Polish either way: "angielski" for
    // English, "polski" for Polish.
    row(false, "Label4", "angielski", "polski");
    row(true, "Label1", "Features:", "Funkcje programu:");
    row(true, "Label6", "Version", "Wersja");
    row(true, "Label7", "Freeware", "Freeware (darmowa)");
    row(false, "CheckBox2", "Selenographic grid view", "Wyświetl siatkę selenograficzną");
    row(false, "CheckBox1", "Write on the map", "Pisz wartości na mapie");
    row(false, "GroupBox6", "Displays degrees ", "Zapis stopni ");
    row(false, "GroupBox3", "Selenographic coordinates ", "Współrzędne Selenograficzne ");
    row(false, "Label3", "Latitude:", "Szerokość:");
    row(false, "Label5", "Longitude:", "Długość:");
    row(false, "GroupBox4", "Distance between two points ", "Odległość między punktami ");
    row(false, "GroupBox2", "Resolution maps ", "Rozdzielczość mapy ");
    row(false, "Button2", "Clear", "Czyść");
    row(false, "GroupBox5", "Show craters by diameter ", "Pokaż kratery według średnicy ");
    row(false, "Button6", "Apollo missions", "Misje Apollo");
    row(false, "Button7", "Oceans / Seas", "Oceany / Morza");
    row(false, "Button8", "Bay / Marshes", "Zatoki / Bagna");
    row(false, "Button9", "Valleys", "Doliny");
    row(false, "Button10", "Lakes", "Jeziora");
  }
  void captions() {
    QFETCH(bool, dialogWindow);
    QFETCH(QString, control);
    QFETCH(QString, english);
    QFETCH(QString, polish);
    kestrune::ProgramWindows windows;
    QVERIFY(kestrune_test::WaitForDialog(windows));
    // Both branches are cast to QWidget* because the conditional operator needs a common type for
    // the two forms.
    QWidget* window = dialogWindow ? static_cast<QWidget*>(&windows.Dialog())
                                   : static_cast<QWidget*>(&windows.Main());
    auto* widget = window->findChild<QWidget*>(control);
    QVERIFY(widget);
    // The program starts in English, so this first click is a real change. The later click on
    // Image3 then tests the way back, which a check of the starting captions would not.
    Click(windows.Dialog().Controls().Image2);
    QCOMPARE(CaptionOf(widget), polish);
    Click(windows.Dialog().Controls().Image2);  // a second click changes nothing
    QCOMPARE(CaptionOf(widget), polish);
    Click(windows.Dialog().Controls().Image3);
    QCOMPARE(CaptionOf(widget), english);
  }

  void helpTextAndTitleFollowTheLanguage() {
    kestrune::ProgramWindows windows;
    QVERIFY(kestrune_test::WaitForDialog(windows));
    Click(windows.Dialog().Controls().Image2);
    QCOMPARE(Lines(windows.Dialog().Controls().Memo1), kPolishHelp);
    // The title is the same in both languages; it is checked after each switch to show that
    // neither alters it.
    QCOMPARE(windows.Main().windowTitle(), QString("Kestrune v1.0"));
    QVERIFY(!windows.Main().InterfaceIsEnglish());
    Click(windows.Dialog().Controls().Image3);
    QCOMPARE(Lines(windows.Dialog().Controls().Memo1), kEnglishHelp);
    QCOMPARE(windows.Main().windowTitle(), QString("Kestrune v1.0"));
    QVERIFY(windows.Main().InterfaceIsEnglish());
  }

  // In Polish every caption still fits its control and every static label its text.
  void polishCaptionsFit() {
    kestrune::ProgramWindows windows;
    QVERIFY(kestrune_test::WaitForDialog(windows));
    Click(windows.Dialog().Controls().Image2);
    for (QWidget* window :
         {static_cast<QWidget*>(&windows.Main()), static_cast<QWidget*>(&windows.Dialog())}) {
      for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        QStyleOptionButton option;
        // Copies the button's rectangle, state and font metrics into the option, from which the
        // style works out the room for the text.
        option.initFrom(button);
        // A check box loses width to its indicator and a push button to its frame, so each kind
        // asks the style for its own contents area.
        const QStyle::SubElement contents = qobject_cast<QCheckBox*>(button)
                                                ? QStyle::SE_CheckBoxContents
                                                : QStyle::SE_PushButtonContents;
        const int room = button->style()->subElementRect(contents, &option, button).width();
        // The loop covers every button of both windows, so the message gives the object name; the
        // expression alone would not say which caption is too wide.
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= room,
                 qPrintable(button->objectName()));
      }
    }
    // The labels that captions expects to be retranslated, apart from the main window's Label4.
    for (QLabel* label : {windows.Dialog().Controls().Label1, windows.Dialog().Controls().Label6,
                          windows.Dialog().Controls().Label7, windows.Main().Controls().Label3,
                          windows.Main().Controls().Label5}) {
      QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
               qPrintable(label->objectName()));
    }
  }

  // The regional catalogs draw in the language chosen; the craters in their one language.
  void catalogsFollowTheLanguage() {
    kestrune::ProgramWindows windows;
    QVERIFY(kestrune_test::WaitForDialog(windows));
    Click(windows.Dialog().Controls().Image2);
    Click(windows.Dialog().Controls().Button1);
    // The choice must outlive the dialog: it is read here after OK, just before the catalogs are
    // drawn.
    QCOMPARE(windows.Main().Controls().Label4->text(), QString("polski"));
    QVERIFY(!windows.Main().InterfaceIsEnglish());

    TForm1& main = windows.Main();
    Click(main.Controls().Button10);
    Click(main.Controls().Button5);
    // The expected picture is built independently of the buttons: a blank overlay for the same
    // map, filled by the same drawing routines the catalogs are given below.
    kestrune::OverlayBitmap expected = kestrune_test::BlankOverlay(main.Map());
    // Turns a drawing routine into the callback that the catalog functions call for each feature.
    // The routine is captured by copy because this parameter is gone by the time the callback
    // runs; the overlay and the main window outlive it and are captured by reference.
    const auto draw = [&](auto routine) {
      return [&, routine](std::int32_t size, const char* name, double latitude, double longitude) {
        routine(expected, main.Map(), size, QString::fromUtf8(name), latitude, longitude);
      };
    };
    // False selects the Polish names. Lakes come before craters, in the order of the two clicks,
    // because where labels overlap the later one covers the earlier.
    kestrune::ShowLakes(false, draw(kestrune::DrawLakeLabel));
    kestrune::ShowCratersOver400(draw(kestrune::DrawCraterLabel));
    // Every pixel is compared, so a single label in the wrong language or out of place fails the
    // test.
    QVERIFY2(main.Controls().Image5->Overlay().Image() == expected.Image(),
             "the lakes are not drawn with their Polish names");
    // Checked first because the next statement reads element 0, which an empty catalog does not
    // have.
    QVERIFY(!kestrune::Lakes().empty());
    // If the two names were equal, the picture could not show which language had been used. Only
    // the first lake is compared.
    QVERIFY(QString::fromUtf8(kestrune::Lakes()[0].polishName) !=
            QString::fromUtf8(kestrune::Lakes()[0].englishName));
  }

  // OK is the default button: Enter dismisses the dialog wherever the focus is in it.
  void enterPressesOk_data() {
    // Holds the object name of the control that gets the focus, not the tag shown in reports.
    QTest::addColumn<QString>("focus");
    QTest::newRow("on OK") << "Button1";
    QTest::newRow("in the help text") << "Memo1";
  }
  void enterPressesOk() {
    QFETCH(QString, focus);
    kestrune::ProgramWindows windows;
    QVERIFY(kestrune_test::WaitForDialog(windows));
    TForm2& dialog = windows.Dialog();
    QVERIFY(dialog.Controls().Button1->isDefault());
    auto* focused = dialog.findChild<QWidget*>(focus);
    focused->setFocus();
    // The key goes to the focused control itself. From the help text it has to get past the memo
    // and reach the default button, which works only while the memo does not consume it.
    QTest::keyClick(focused, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    // Dismissing with the keyboard must lift the gating just as a mouse click on OK does.
    QVERIFY(windows.Main().Controls().Panel1->isEnabled());
    QVERIFY(windows.Main().Controls().GroupBox1->isEnabled());
  }

  void homePageLinks() {
    kestrune::ProgramWindows windows;
    QVERIFY(kestrune_test::WaitForDialog(windows));
    Click(windows.Dialog().Controls().Image1);
    Click(windows.Dialog().Controls().Label5);
    Click(windows.Dialog().Controls().Label5);
    // One from the logo and two from the address label: a link stays usable after its first click.
    QCOMPARE(browser_.opened.size(), 3);
    // The main window's logo is closed to input until the dialog is dismissed, so OK comes before
    // the fourth link.
    Click(windows.Dialog().Controls().Button1);
    Click(windows.Main().Controls().Image8);
    QCOMPARE(browser_.opened.size(), 4);
    for (const QUrl& url : browser_.opened) {
      QCOMPARE(url, QUrl(kestrune::kHomePageAddress));
    }
  }

  // When the desktop cannot open the page (no handler, no browser to be found), nothing changes.
  void failingHomePageChangesNothing() {
    // With the recorder removed, the request falls through to the desktop's own way of opening a
    // page.
    QDesktopServices::unsetUrlHandler("https");
    const QByteArray path = qgetenv("PATH");
    // Leaves no directory in which a browser or its launcher could be looked up by name. The
    // variable belongs to the whole process, so the old value is kept and put back below.
    qputenv("PATH", "");
    {
      // The windows live in an inner block so that they are destroyed while PATH is still empty;
      // anything they do on the way out also meets the failing desktop.
      kestrune::ProgramWindows windows;
      QVERIFY(kestrune_test::WaitForDialog(windows));
      Click(windows.Dialog().Controls().Image1);
      Click(windows.Dialog().Controls().Label5);
      QVERIFY(windows.Dialog().isVisible());
      // A click on a link is not a dismissal: the dialog stays up and the map stays closed to
      // input.
      QVERIFY(!windows.Main().Controls().Panel1->isEnabled());
      QCOMPARE(windows.Dialog().Controls().Label1->text(), QString("Features:"));
      Click(windows.Dialog().Controls().Button1);
      Click(windows.Main().Controls().Image8);
      QVERIFY(windows.Main().Controls().Panel1->isEnabled());
      QVERIFY(windows.Main().isVisible());
      // In English closing asks for the home page as well, so this covers the failure on that path
      // too.
      windows.Main().close();
    }
    qputenv("PATH", path);
    // The tests that follow count on the recorder again: closingTheMainWindow expects one address
    // in its English rows.
    QDesktopServices::setUrlHandler("https", &browser_, "Open");
    // Shows that the recorder really was out of the way, so the clicks above did exercise the
    // failing path.
    QVERIFY(browser_.opened.isEmpty());
  }

  // Closing the main window opens the home page once in English and never in Polish, also while
  // the dialog is still open.
  void closingTheMainWindow_data() {
    QTest::addColumn<bool>("polish");
    QTest::addColumn<bool>("dismissFirst");
    // The expected count depends on the language alone: both English rows give 1 and both Polish
    // rows 0, whether or not the dialog was dismissed.
    QTest::addColumn<int>("opened");
    QTest::newRow("English, dialog dismissed") << false << true << 1;
    QTest::newRow("English, dialog open") << false << false << 1;
    QTest::newRow("Polish, dialog dismissed") << true << true << 0;
    QTest::newRow("Polish, dialog open") << true << false << 0;
  }
  void closingTheMainWindow() {
    QFETCH(bool, polish);
    QFETCH(bool, dismissFirst);
    QFETCH(int, opened);
    kestrune::ProgramWindows windows;
    QVERIFY(kestrune_test::WaitForDialog(windows));
    // Nothing is clicked for the English rows, because the program starts in that language.
    if (polish) {
      Click(windows.Dialog().Controls().Image2);
    }
    if (dismissFirst) {
      Click(windows.Dialog().Controls().Button1);
    }
    windows.Main().close();
    // The recorder was emptied before this row and no link is clicked in it, so every address
    // counted here comes from closing the window.
    QCOMPARE(browser_.opened.size(), opened);
  }
};

// Both Q_OBJECT classes are defined in this source file rather than in a header, so the code moc
// generates for them has to be included after them; without it their meta-objects are undefined at
// link time.
KESTRUNE_WINDOW_TEST_MAIN(InformationDialogTest)
#include "test_information_dialog.moc"
