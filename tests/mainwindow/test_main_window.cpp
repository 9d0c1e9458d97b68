// The main window on Qt's offscreen platform: its design, size limits, panning, rings,
// resolutions and the Clear button.

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "controls/PictureControl.h"
#include "controls/RingShape.h"
#include "mainwindow/TForm1.h"
#include "mapview/MapPanel.h"
#include "mapview/OverlayControl.h"
#include "support/ControlCaption.h"
#include "support/MainWindowFixture.h"
#include "support/OverlayFixture.h"
#include "support/WindowTestMain.h"

using kestrune::TForm1;
using namespace kestrune_test;

namespace {

constexpr int kSizedToText = -1;  // a designed width that follows the control's text

// The map and the overlay stand at minus the view inside the panel.
void VerifyPicturesFollowTheView(const TForm1& form) {
  QCOMPARE(form.Controls().Image1->pos(), -View(form));
  QCOMPARE(form.Controls().Image5->pos(), -View(form));
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

  // Shared by the rows that only look at the design; never shown, so that no pointer tick has
  // moved the readout from its designed place.
  std::unique_ptr<TForm1> designWindow_;

 private slots:
  void startState() {
    TForm1 form;
    QCOMPARE(form.windowTitle(), QString("Kestrune v1.0"));
    QCOMPARE(form.Map().MapWidth, 4000);
    QCOMPARE(form.Map().MapHeight, 2000);
    QCOMPARE(form.Controls().Image1->Picture().size(), QSize(4000, 2000));
    QCOMPARE(form.Controls().Image1->geometry(), QRect(-1000, -200, 4000, 2000));
    QCOMPARE(form.Controls().Image5->geometry(), QRect(-1000, -200, 4000, 2000));
    QCOMPARE(form.Controls().Image5->Overlay().Size(), QSize(4000, 2000));
    QVERIFY(OverlayIsEmpty(form));
    QCOMPARE(form.Measurement().PointAX, kestrune::kHiddenRingColumnPx);
    QCOMPARE(form.Measurement().PointBX, kestrune::kHiddenRingColumnPx);
    QCOMPARE(form.Controls().Shape1->pos(),
             QPoint(kestrune::kHiddenRingColumnPx, kestrune::kHiddenRingColumnPx));
    QCOMPARE(form.Controls().Shape2->pos(),
             QPoint(kestrune::kHiddenRingColumnPx, kestrune::kHiddenRingColumnPx));
    QCOMPARE(form.Controls().Shape1->Colour(), QColor(255, 0, 0));
    QCOMPARE(form.Controls().Shape2->Colour(), QColor(0, 0, 255));
    QVERIFY(!form.Controls().Panel1->isEnabled());
    QVERIFY(!form.Controls().GroupBox1->isEnabled());
    QVERIFY(form.Controls().ScrollBar1->isEnabled());
    QVERIFY(form.Controls().ScrollBar2->isEnabled());
    QCOMPARE(View(form), QPoint(1000, 200));
    QCOMPARE(form.Controls().Label4->text(), QString("angielski"));
    QVERIFY(form.Controls().Label4->isHidden());
    form.EnableControls();
    QVERIFY(form.Controls().Panel1->isEnabled());
    QVERIFY(form.Controls().GroupBox1->isEnabled());
  }

  // Every control of the design: parent, place, size, caption and start state.
  void designedControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("checked");
    const auto row = [](const char* name, const char* parent, QRect geometry,
                        const QString& caption = QString(), bool checked = false) {
      QTest::newRow(name) << QString(name) << QString(parent) << geometry << caption << checked;
    };
    row("Panel1", "", {197, 2, 500, 500});
    row("Shape1", "Panel1", {-30, -30, 12, 12});
    row("Shape2", "Panel1", {-30, -30, 12, 12});
    row("Label11", "Panel1", {8, 480, kSizedToText, 13}, "0.000 0.000");
    row("GroupBox1", "", {4, -2, 189, 523}, "");
    row("Image8", "GroupBox1", {4, 9, 179, 39});
    row("CheckBox2", "GroupBox1", {8, 48, 177, 17}, "Selenographic grid view", false);
    row("CheckBox1", "GroupBox1", {8, 64, 169, 17}, "Write on the map", true);
    row("GroupBox6", "GroupBox1", {6, 92, 177, 41}, "Displays degrees ");
    row("RadioButton5", "GroupBox6", {8, 16, 73, 17}, "xxx°xx'xx''", true);
    row("RadioButton4", "GroupBox6", {104, 16, 66, 17}, "xxx.xxxx", false);
    row("GroupBox3", "GroupBox1", {6, 136, 177, 81}, "Selenographic coordinates ");
    row("Label3", "GroupBox3", {27, 16, 65, 13}, "Latitude:");
    row("Label5", "GroupBox3", {99, 16, 65, 13}, "Longitude:");
    row("Image7", "GroupBox3", {13, 38, 3, 3});
    row("Label2", "GroupBox3", {27, 32, 70, 13}, "0.0");
    row("Label1", "GroupBox3", {99, 32, 70, 13}, "0.0");
    row("Shape3", "GroupBox3", {8, 48, 12, 12});
    row("Label6", "GroupBox3", {27, 48, 70, 13}, "0.0");
    row("Label7", "GroupBox3", {99, 48, 70, 13}, "0.0");
    row("Shape4", "GroupBox3", {8, 64, 12, 12});
    row("Label8", "GroupBox3", {27, 64, 70, 13}, "0.0");
    row("Label9", "GroupBox3", {99, 64, 70, 13}, "0.0");
    row("GroupBox4", "GroupBox1", {6, 220, 177, 47}, "Distance between two points ");
    row("Shape5", "GroupBox4", {14, 24, 12, 12});
    row("Label10", "GroupBox4", {32, 24, 113, 13}, "0.000 km");
    row("Shape6", "GroupBox4", {152, 24, 12, 12});
    row("GroupBox2", "GroupBox1", {6, 271, 115, 65}, "Resolution maps ");
    row("RadioButton1", "GroupBox2", {8, 15, 81, 17}, "1000 x 500", false);
    row("RadioButton2", "GroupBox2", {8, 31, 81, 17}, "2000 x 1000", false);
    row("RadioButton3", "GroupBox2", {8, 47, 81, 17}, "4000 x 2000", true);
    row("Button2", "GroupBox1", {128, 278, 51, 57}, "Clear");
    row("GroupBox5", "GroupBox1", {6, 339, 177, 57}, "Show craters by diameter ");
    row("Button1", "GroupBox5", {12, 17, 75, 17}, "100 - 200 km");
    row("Button3", "GroupBox5", {88, 17, 75, 17}, "200 - 300 km");
    row("Button4", "GroupBox5", {12, 34, 75, 17}, "300 - 400 km");
    row("Button5", "GroupBox5", {88, 34, 75, 17}, "> 400 km");
    row("Button6", "GroupBox1", {24, 415, 137, 18}, "Apollo missions");
    row("Button7", "GroupBox1", {24, 433, 137, 18}, "Oceans / Seas");
    row("Button8", "GroupBox1", {24, 451, 137, 18}, "Bay / Marshes");
    row("Button10", "GroupBox1", {24, 469, 137, 18}, "Lakes");
    row("Button9", "GroupBox1", {24, 487, 137, 18}, "Valleys");
    row("Image2", "GroupBox1", {176, 432, 9, 9});
    row("Image3", "GroupBox1", {176, 440, 9, 9});
    row("Image4", "GroupBox1", {176, 448, 9, 9});
    row("Label4", "GroupBox1", {120, 504, 41, 13}, "angielski");
    row("ScrollBar1", "", {197, 505, 500, 17});
    row("ScrollBar2", "", {700, 2, 17, 500});
  }
  void designedControls() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(bool, checked);
    if (!designWindow_) {
      designWindow_ = std::make_unique<TForm1>();
    }
    auto* control = designWindow_->findChild<QWidget*>(name);
    QVERIFY2(control, "no control of that name");
    QCOMPARE(control->parentWidget() == designWindow_.get() ? QString()
                                                            : control->parentWidget()->objectName(),
             parent);
    if (geometry.width() == kSizedToText) {
      geometry.setWidth(control->sizeHint().width());
    }
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(CaptionOf(control), caption);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      QCOMPARE(button->isChecked(), checked);
    }
    const QStringList hiddenByDesign{"Image2", "Image3", "Image4", "Label4"};
    QCOMPARE(control->isVisibleTo(designWindow_.get()), !hiddenByDesign.contains(name));
  }

  // Every caption of a check box, radio button or push button fits the room its control leaves
  // for it in the embedded font, so no caption is cut off.
  void captionsFitTheirControls() {
    TForm1 form;
    for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
      QStyleOptionButton option;
      option.initFrom(button);
      const QStyle::SubElement contents =
          qobject_cast<QCheckBox*>(button)      ? QStyle::SE_CheckBoxContents
          : qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                : QStyle::SE_PushButtonContents;
      const int room = button->style()->subElementRect(contents, &option, button).width();
      const int needed = button->fontMetrics().horizontalAdvance(button->text());
      QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1 needs %2 pixels, has %3")
                                              .arg(button->objectName())
                                              .arg(needed)
                                              .arg(room)));
    }
  }

  void scrollBarsAsDesigned() {
    TForm1 form;
    for (QScrollBar* bar : {form.Controls().ScrollBar1, form.Controls().ScrollBar2}) {
      QCOMPARE(bar->minimum(), 0);
      QCOMPARE(bar->singleStep(), 1);
      QCOMPARE(bar->pageStep(), 10);
    }
    QCOMPARE(form.Controls().ScrollBar1->orientation(), Qt::Horizontal);
    QCOMPARE(form.Controls().ScrollBar2->orientation(), Qt::Vertical);
  }

  void resizingKeepsTheLimits_data() {
    QTest::addColumn<QSize>("offered");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<QPoint>("maxima");
    QTest::newRow("too small") << QSize(700, 500) << QSize(730, 560) << QSize(500, 500)
                               << QPoint(3500, 1500);
    QTest::newRow("1000 x 700") << QSize(1000, 700) << QSize(1000, 700) << QSize(770, 640)
                                << QPoint(3230, 1360);
    QTest::newRow("too large") << QSize(4500, 2200) << QSize(4230, 2060) << QSize(4000, 2000)
                               << QPoint(0, 0);
  }
  void resizingKeepsTheLimits() {
    QFETCH(QSize, offered);
    QFETCH(QSize, window);
    QFETCH(QSize, panel);
    QFETCH(QPoint, maxima);
    const auto form = ShownWindow();
    ResizeOuter(*form, offered);
    QTRY_COMPARE(OuterSize(*form), window);
    QCOMPARE(form->Controls().Panel1->size(), panel);
    QCOMPARE(form->Controls().Panel1->pos(), QPoint(197, 2));
    QCOMPARE(form->Controls().ScrollBar2->geometry(),
             QRect(panel.width() + 200, 2, 17, panel.height()));
    QCOMPARE(form->Controls().ScrollBar1->geometry(),
             QRect(197, panel.height() + 5, panel.width(), 17));
    QCOMPARE(Maxima(*form), maxima);
    QCOMPARE(form->Controls().GroupBox1->geometry(), QRect(4, -2, 189, 523));
    VerifyPicturesFollowTheView(*form);
  }

  // Before it opens maximized, the window stands centred on its screen at its smallest size:
  // the place un-maximizing puts it back to (checked in a real X server end to end).
  void restoredPlaceIsCentred() {
    const TForm1 form;
    const QPoint offCentre =
        form.frameGeometry().center() - form.screen()->availableGeometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 2, "more than a pixel off the screen's centre");
    QCOMPARE(OuterSize(form), QSize(730, 560));
  }

  void panningMovesMapOverlayAndRings() {
    const auto form = ShownWindow();
    DoubleClickAt(*form, QPoint(1200, 400));
    QCOMPARE(form->Controls().Shape1->pos(), QPoint(194, 194));
    form->Controls().ScrollBar1->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(View(*form), QPoint(1010, 200));
    QCOMPARE(form->Controls().Shape1->pos(), QPoint(184, 194));
    form->Controls().ScrollBar2->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(form->Controls().Shape1->pos(), QPoint(184, 195));
    VerifyPicturesFollowTheView(*form);
  }

  // Arrow keys move a focused scroll bar by one map pixel, Page keys by ten.
  void keysPanThroughAFocusedScrollBar_data() {
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("view");
    QTest::newRow("right arrow") << false << int(Qt::Key_Right) << QPoint(1001, 200);
    QTest::newRow("left arrow") << false << int(Qt::Key_Left) << QPoint(999, 200);
    QTest::newRow("page down, horizontal") << false << int(Qt::Key_PageDown) << QPoint(1010, 200);
    QTest::newRow("down arrow") << true << int(Qt::Key_Down) << QPoint(1000, 201);
    QTest::newRow("page up") << true << int(Qt::Key_PageUp) << QPoint(1000, 190);
  }
  void keysPanThroughAFocusedScrollBar() {
    QFETCH(bool, vertical);
    QFETCH(int, key);
    QFETCH(QPoint, view);
    const auto form = ShownWindow();
    QScrollBar* bar = vertical ? form->Controls().ScrollBar2 : form->Controls().ScrollBar1;
    QCOMPARE(bar->focusPolicy(), Qt::StrongFocus);
    bar->setFocus();
    QTest::keyClick(bar, static_cast<Qt::Key>(key));
    QCOMPARE(View(*form), view);
    VerifyPicturesFollowTheView(*form);
  }

  // Dragging the thumb moves the map many times between two repaints: the moves coalesce into
  // one repaint instead of queueing up.
  void panningCoalescesRepaints() {
    const auto form = ShownWindow(QSize(1000, 700));
    PaintCounter counter;
    form->Controls().Image1->installEventFilter(&counter);
    QTest::qWait(50);
    counter.paints = 0;
    for (int step = 1; step <= 50; ++step) {
      form->Controls().ScrollBar1->setValue(1000 + step);
    }
    QTRY_VERIFY(counter.paints > 0);
    QTest::qWait(50);
    QCOMPARE(counter.paints, 1);
    VerifyPicturesFollowTheView(*form);
  }

  void hiddenRingStaysLeftOfThePanel() {
    const auto form = ShownWindow();
    DoubleClickAt(*form, QPoint(1100, 300));
    DoubleClickAt(*form, QPoint(2500, 300));
    form->ClearOverlay();
    QCOMPARE(form->Controls().Shape2->pos(),
             QPoint(kestrune::kHiddenRingColumnPx, kestrune::kHiddenRingColumnPx));
    QCOMPARE(form->Measurement().PointBY, 300);
    for (const int position : {0, 1, 500, form->Controls().ScrollBar1->maximum()}) {
      form->Controls().ScrollBar1->setValue(position);
      QVERIFY(form->Controls().Shape1->x() <= -36);
      QVERIFY(form->Controls().Shape2->x() <= -36);
    }
  }

  // Widening the window lowers the horizontal position to the new maximum; map, overlay and
  // rings follow.
  void wideningBeyondThePositionKeepsThingsAligned() {
    const auto form = ShownWindow(QSize(1000, 700));
    form->Controls().ScrollBar1->setValue(form->Controls().ScrollBar1->maximum());
    QCOMPARE(View(*form).x(), 3230);
    DoubleClickAt(*form, QPoint(3900, 500));
    ResizeOuter(*form, QSize(1500, 700));
    QTRY_COMPARE(form->Controls().ScrollBar1->maximum(), 2730);
    QCOMPARE(View(*form).x(), 2730);
    VerifyPicturesFollowTheView(*form);
    QCOMPARE(form->Controls().Shape1->pos(), QPoint(3900 - 6 - 2730, 500 - 6 - View(*form).y()));
    // The map's last column stands at the panel's right edge.
    QCOMPARE(form->Controls().Image1->x() + 4000, form->Controls().Panel1->width());
  }

  void choosingAResolution_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("view");
    QTest::addColumn<QString>("firstChoice");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QSize>("map");
    QTest::addColumn<QSize>("windowAfter");
    QTest::addColumn<QSize>("panelAfter");
    QTest::addColumn<QPoint>("maximaAfter");
    QTest::newRow("4000 to 1000 shrinks the window")
        << QSize(1500, 900) << QPoint(2500, 1100) << QString() << "RadioButton1" << QSize(1000, 500)
        << QSize(1230, 560) << QSize(1000, 500) << QPoint(0, 0);
    QTest::newRow("1000 to 4000 keeps the window")
        << QSize(1230, 560) << QPoint(0, 0) << "RadioButton1"
        << "RadioButton3" << QSize(4000, 2000) << QSize(1230, 560) << QSize(1000, 500)
        << QPoint(3000, 1500);
    QTest::newRow("4000 to 2000 in a window that fits")
        << QSize(1000, 700) << QPoint(500, 300) << QString() << "RadioButton2" << QSize(2000, 1000)
        << QSize(1000, 700) << QSize(770, 640) << QPoint(1230, 360);
  }
  void choosingAResolution() {
    QFETCH(QSize, window);
    QFETCH(QPoint, view);
    QFETCH(QString, firstChoice);
    QFETCH(QString, choice);
    QFETCH(QSize, map);
    QFETCH(QSize, windowAfter);
    QFETCH(QSize, panelAfter);
    QFETCH(QPoint, maximaAfter);
    const auto form = ShownWindow(window);
    if (!firstChoice.isEmpty()) {
      QTest::mouseClick(form->findChild<QRadioButton*>(firstChoice), Qt::LeftButton);
    }
    form->Controls().ScrollBar1->setValue(view.x());
    form->Controls().ScrollBar2->setValue(view.y());
    form->Controls().Image5->Overlay().SetPixel(10, 10, kYellow);
    DoubleClickAt(*form, QPoint(300, 0));

    QTest::mouseClick(form->findChild<QRadioButton*>(choice), Qt::LeftButton);
    QCOMPARE(form->Map().MapWidth, map.width());
    QCOMPARE(form->Map().MapHeight, map.height());
    QTRY_COMPARE(OuterSize(*form), windowAfter);
    QCOMPARE(form->Controls().Panel1->size(), panelAfter);
    QCOMPARE(Maxima(*form), maximaAfter);
    QCOMPARE(View(*form), QPoint(0, 0));
    QCOMPARE(form->Controls().Image1->geometry(), QRect(QPoint(0, 0), map));
    QCOMPARE(form->Controls().Image5->geometry(), QRect(QPoint(0, 0), map));
    QCOMPARE(form->Controls().Image1->Picture().size(), map);
    QCOMPARE(form->Controls().Image5->Overlay().Size(), map);
    QVERIFY(OverlayIsEmpty(*form));
    QCOMPARE(form->Measurement().PointAX, kestrune::kHiddenRingColumnPx);
    QCOMPARE(form->Controls().Shape1->pos(),
             QPoint(kestrune::kHiddenRingColumnPx, kestrune::kHiddenRingColumnPx));
  }

  // A maximized window that the new map's limits make smaller than the screen's free area leaves
  // the maximized state for the largest size allowed, as much of it as the area holds, at the
  // area's top-left corner; one that still fills the area stays maximized.
  void choosingAMapWhileMaximized_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QSize>("map");
    QTest::addColumn<bool>("staysMaximized");
    QTest::newRow("1000 x 500") << "RadioButton1" << QSize(1000, 500) << false;
    QTest::newRow("2000 x 1000") << "RadioButton2" << QSize(2000, 1000) << true;
  }
  void choosingAMapWhileMaximized() {
    QFETCH(QString, choice);
    QFETCH(QSize, map);
    QFETCH(bool, staysMaximized);
    const auto form = ShownWindow();
    form->showMaximized();
    const QRect freeArea = form->screen()->availableGeometry();
    QTRY_COMPARE(OuterSize(*form), freeArea.size());
    QVERIFY(form->isMaximized());
    const QSize largest = map + QSize(230, 60);
    // The screen the rows are written for: larger than the small map's window, smaller than the
    // middle map's.
    QCOMPARE(largest.expandedTo(freeArea.size()) == largest, staysMaximized);

    QTest::mouseClick(form->findChild<QRadioButton*>(choice), Qt::LeftButton);
    QCOMPARE(form->Map().MapWidth, map.width());
    if (staysMaximized) {
      QTRY_COMPARE(OuterSize(*form), freeArea.size());
      QVERIFY(form->isMaximized());
    } else {
      QTRY_COMPARE(OuterSize(*form), largest.boundedTo(freeArea.size()));
      QVERIFY(!form->isMaximized());
    }
    QCOMPARE(form->frameGeometry().topLeft(), freeArea.topLeft());
  }

  void choosingTheShownResolutionChangesNothing() {
    const auto form = ShownWindow();
    form->Controls().Image5->Overlay().SetPixel(1500, 300, kYellow);
    ChooseMap(*form, 4000);
    QCOMPARE(form->Controls().Image5->Overlay().ColourAt(1500, 300), kYellow);
    QCOMPARE(View(*form), QPoint(1000, 200));
  }

  // Growing back from the small map gives an overlay that is see-through all over.
  void overlayIsEmptyAfterGrowingBack() {
    const auto form = ShownWindow();
    ChooseMap(*form, 1000);
    form->Controls().Image5->Overlay().SetPixel(999, 499, kYellow);
    ChooseMap(*form, 4000);
    QCOMPARE(form->Controls().Image5->Overlay().Size(), QSize(4000, 2000));
    QVERIFY(OverlayIsEmpty(*form));
  }

  void clearEmptiesTheOverlayAndHidesTheRings() {
    const auto form = ShownWindow();
    auto& overlay = form->Controls().Image5->Overlay();
    overlay.SetPenColour(kYellow);
    overlay.SetPenWidth(3);
    overlay.TextOut(1100, 300, QStringLiteral("Copernicus"));
    DoubleClickAt(*form, QPoint(1100, 300));
    DoubleClickAt(*form, QPoint(1200, 350));
    QTest::mouseClick(form->Controls().Button2, Qt::LeftButton);
    QVERIFY(OverlayIsEmpty(*form));
    QCOMPARE(overlay.Attributes(), kestrune::CanvasAttributes{});
    QCOMPARE(form->Controls().Shape1->pos(),
             QPoint(kestrune::kHiddenRingColumnPx, kestrune::kHiddenRingColumnPx));
    QCOMPARE(form->Controls().Shape2->pos(),
             QPoint(kestrune::kHiddenRingColumnPx, kestrune::kHiddenRingColumnPx));
    QCOMPARE(form->Measurement().PointAX, kestrune::kHiddenRingColumnPx);
    QCOMPARE(form->Measurement().PointBX, kestrune::kHiddenRingColumnPx);
    QCOMPARE(form->Measurement().PointAY, 300);
    QCOMPARE(form->Measurement().PointBY, 350);
    QCOMPARE(View(*form), QPoint(1000, 200));
  }

  void controlsDoNothingUntilEnabled() {
    const auto form = ShownWindow(QSize(730, 560), false);
    form->Controls().Image5->Overlay().SetPixel(1500, 300, kYellow);
    QTest::mouseClick(form->Controls().Button2, Qt::LeftButton);
    ChooseMap(*form, 1000);
    QCOMPARE(form->Map().MapWidth, 4000);
    QCOMPARE(form->Controls().Image5->Overlay().ColourAt(1500, 300), kYellow);
  }

  void wheelOverTheMapPans_data() {
    QTest::addColumn<QPoint>("angleDelta");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPoint>("view");
    QTest::newRow("down a notch") << QPoint(0, -120) << Qt::KeyboardModifiers()
                                  << QPoint(1000, 240);
    QTest::newRow("up a notch") << QPoint(0, 120) << Qt::KeyboardModifiers() << QPoint(1000, 160);
    QTest::newRow("shift pans sideways")
        << QPoint(0, -120) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(1040, 200);
    QTest::newRow("stops at the top")
        << QPoint(0, 1200) << Qt::KeyboardModifiers() << QPoint(1000, 0);
  }
  void wheelOverTheMapPans() {
    QFETCH(QPoint, angleDelta);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPoint, view);
    const auto form = ShownWindow();
    DoubleClickAt(*form, QPoint(1100, 300));
    // Qt passes only the window system's own wheel events on from the overlay to the panel;
    // the end-to-end tests turn a real wheel.
    const QPointF at(100, 100);
    QWheelEvent wheel(at, form->Controls().Panel1->mapToGlobal(at), QPoint(), angleDelta,
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(form->Controls().Panel1, &wheel);
    QCOMPARE(View(*form), view);
    VerifyPicturesFollowTheView(*form);
    QCOMPARE(form->Controls().Shape1->pos(), QPoint(1100 - 6, 300 - 6) - view);
  }
};

KESTRUNE_WINDOW_TEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
