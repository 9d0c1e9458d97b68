// The main window as designed: every control at its place, with its caption and start state.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "controls/DesignPlacement.h"
#include "controls/FatalError.h"
#include "controls/PictureControl.h"
#include "controls/ProgramVersion.h"
#include "controls/RingShape.h"
#include "mainwindow/TForm1.h"
#include "mainwindow/layout/WindowLimits.h"
#include "mapview/MapHolder.h"
#include "mapview/MapPanel.h"
#include "mapview/MapScrollBar.h"
#include "mapview/OverlayControl.h"
#include "resources/EmbeddedResources.h"

namespace kestrune {

namespace {

// Red stands for point A and blue for point B, on the map (Shape1, Shape2) as in the legends of
// the control column (Shape3 to Shape6), so both places have to take the colour from here.
const QColor kRingRed(255, 0, 0);
const QColor kRingBlue(0, 0, 255);
constexpr int kScrollSmallStepPx = 1;
constexpr int kScrollLargeStepPx = 10;
constexpr int kPointerTickIntervalMs = 10;

// Radio buttons with the same parent exclude each other, so the parent passed here decides which
// choices belong together: the angle forms in GroupBox6 and the map sizes in GroupBox2 stay
// independent.
QRadioButton* PlaceRadioButton(QWidget* parent, const char* name, const QString& caption,
                               const QRect& geometry, bool checked) {
  auto* button = Place(new QRadioButton(caption, parent), name, geometry);
  button->setChecked(checked);
  return button;
}

QCheckBox* PlaceCheckBox(QWidget* parent, const char* name, const QString& caption,
                         const QRect& geometry, bool checked) {
  auto* box = Place(new QCheckBox(caption, parent), name, geometry);
  box->setChecked(checked);
  return box;
}

RingShape* PlaceRing(QWidget* parent, const char* name, const QColor& colour, QPoint at) {
  return Place(new RingShape(parent, colour), name, QRect(at, QSize(kRingSizePx, kRingSizePx)));
}

QScrollBar* PlaceScrollBar(QWidget* parent, const char* name, Qt::Orientation orientation,
                           const QRect& geometry, int maximum, int position) {
  auto* bar = Place(new MapScrollBar(orientation, parent), name, geometry);
  // The range goes in before the position because setValue cuts to the range in force. A plain Qt
  // bar starts with a maximum of 99, so position 1000 set first would be stored as 99 and stay
  // there when the maximum rose to 1000.
  bar->setRange(0, maximum);
  bar->setValue(position);
  bar->setSingleStep(kScrollSmallStepPx);
  bar->setPageStep(kScrollLargeStepPx);
  return bar;
}

}  // namespace

// Siblings created later lie over earlier ones, so the order within Panel1 is the stacking: map
// picture, overlay, the two rings, then the readout on top. TForm1MapView places further layers
// relative to Image5 and Label11 and relies on this order.
void TForm1::CreateControls() {
  setWindowTitle(QStringLiteral("Kestrune ") + QLatin1String(ProgramVersion));
  PaintWindowGray(this);

  controls_.Panel1 = Place(new MapPanel(this), "Panel1", QRect(kPanelOrigin, QSize(500, 500)));
  // Picture and overlay both start at the size of the largest map, the one RadioButton3 is checked
  // for; the 500-pixel panel clips them and shows one part at a time.
  controls_.Image1 = Place(new PictureControl(controls_.Panel1), "Image1", QRect(0, 0, 4000, 2000));
  controls_.Image5 = Place(new OverlayControl(controls_.Panel1), "Image5", QRect(0, 0, 4000, 2000));
  controls_.Shape1 = PlaceRing(controls_.Panel1, "Shape1", kRingRed, {16, 16});
  controls_.Shape2 = PlaceRing(controls_.Panel1, "Shape2", kRingBlue, {32, 16});
  controls_.Label11 =
      PlaceLabel(controls_.Panel1, "Label11", QStringLiteral("0.000 0.000"), QRect(8, 480, 57, 13));
  // The colours are set for all three groups because the panel starts disabled, which makes the
  // label draw with the Disabled colours, and an inactive window uses the Inactive ones.
  QPalette readout = controls_.Label11->palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    readout.setColor(group, QPalette::Window, Qt::black);
    readout.setColor(group, QPalette::WindowText, Qt::white);
  }
  controls_.Label11->setPalette(readout);
  // A label paints no background by itself, so without this the black Window colour would not show
  // and the white text would stand on the bare map.
  controls_.Label11->setAutoFillBackground(true);
  // The readout lies over the overlay, close to the pointer; letting mouse events through keeps
  // clicks on it for the overlay beneath.
  controls_.Label11->setAttribute(Qt::WA_TransparentForMouseEvents);
  controls_.Label11->adjustSize();
  // Disabling the panel disables its children too, so the map starts without reacting to the
  // mouse, and TForm1MapView::Responds gives false until the panel is enabled.
  controls_.Panel1->setEnabled(false);

  CreateControlColumn();
  controls_.GroupBox1->setEnabled(false);

  controls_.ScrollBar1 =
      PlaceScrollBar(this, "ScrollBar1", Qt::Horizontal, QRect(197, 505, 500, 17), 1000, 1000);
  controls_.ScrollBar2 =
      PlaceScrollBar(this, "ScrollBar2", Qt::Vertical, QRect(700, 2, 17, 500), 500, 200);

  controls_.Timer1 = new QTimer(this);
  controls_.Timer1->setObjectName(QStringLiteral("Timer1"));
  controls_.Timer1->setInterval(kPointerTickIntervalMs);
}

// Geometries are relative to the parent, not the window: CheckBox2 at (8, 48) in GroupBox1 at (4,
// -2) lies at (12, 46) in the window. GroupBox1 comes first, as the parent of the rest. The
// captions start in English; ApplyLanguage replaces those that have a Polish wording.
void TForm1::CreateControlColumn() {
  controls_.GroupBox1 = PlaceGroupBox(this, "GroupBox1", QString(), QRect(4, -2, 189, 523));
  controls_.Image8 = Place(new PictureControl(controls_.GroupBox1), "Image8", QRect(4, 9, 179, 39));
  controls_.Image8->SetPicture(EmbeddedPictureOrEnd(kLogoResource, controls_.Image8->size()));
  controls_.Image8->setCursor(Qt::PointingHandCursor);
  // 177 pixels wide instead of the design's 169, so that the Polish caption fits the embedded font.
  controls_.CheckBox2 =
      PlaceCheckBox(controls_.GroupBox1, "CheckBox2", QStringLiteral("Selenographic grid view"),
                    QRect(8, 48, 177, 17), false);
  controls_.CheckBox1 =
      PlaceCheckBox(controls_.GroupBox1, "CheckBox1", QStringLiteral("Write on the map"),
                    QRect(8, 64, 169, 17), true);

  controls_.GroupBox6 = PlaceGroupBox(controls_.GroupBox1, "GroupBox6",
                                      QStringLiteral("Displays degrees "), {6, 92, 177, 41});
  // This is the form chosen at the start: AngleInChosenForm gives degrees, minutes and seconds
  // unless RadioButton4 is checked.
  controls_.RadioButton5 =
      PlaceRadioButton(controls_.GroupBox6, "RadioButton5", QStringLiteral("xxx°xx'xx''"),
                       QRect(8, 16, 73, 17), true);
  // Wider than the 57 pixels the design gives it, which the embedded font's caption needs.
  controls_.RadioButton4 =
      PlaceRadioButton(controls_.GroupBox6, "RadioButton4", QStringLiteral("xxx.xxxx"),
                       QRect(104, 16, 66, 17), false);

  controls_.GroupBox3 =
      PlaceGroupBox(controls_.GroupBox1, "GroupBox3", QStringLiteral("Selenographic coordinates "),
                    QRect(6, 136, 177, 81));
  controls_.Label3 =
      PlaceLabel(controls_.GroupBox3, "Label3", QStringLiteral("Latitude:"), QRect(27, 16, 65, 13));
  controls_.Label5 = PlaceLabel(controls_.GroupBox3, "Label5", QStringLiteral("Longitude:"),
                                QRect(99, 16, 65, 13));
  controls_.Image7 = Place(new PictureControl(controls_.GroupBox3), "Image7", QRect(13, 38, 3, 3));
  controls_.Image7->SetPicture(
      EmbeddedPictureOrEnd(kPickedPointLegendResource, controls_.Image7->size()));
  // Latitudes stand in the left column at x 27 and longitudes in the right one at x 99, with a row
  // every 16 pixels. In this first row the numbering runs the other way: Label2 is the latitude
  // and Label1 the longitude.
  controls_.Label2 =
      PlaceLabel(controls_.GroupBox3, "Label2", QStringLiteral("0.0"), QRect(27, 32, 70, 13));
  controls_.Label1 =
      PlaceLabel(controls_.GroupBox3, "Label1", QStringLiteral("0.0"), QRect(99, 32, 70, 13));
  controls_.Shape3 = PlaceRing(controls_.GroupBox3, "Shape3", kRingRed, {8, 48});
  controls_.Label6 =
      PlaceLabel(controls_.GroupBox3, "Label6", QStringLiteral("0.0"), QRect(27, 48, 70, 13));
  controls_.Label7 =
      PlaceLabel(controls_.GroupBox3, "Label7", QStringLiteral("0.0"), QRect(99, 48, 70, 13));
  controls_.Shape4 = PlaceRing(controls_.GroupBox3, "Shape4", kRingBlue, {8, 64});
  controls_.Label8 =
      PlaceLabel(controls_.GroupBox3, "Label8", QStringLiteral("0.0"), QRect(27, 64, 70, 13));
  controls_.Label9 =
      PlaceLabel(controls_.GroupBox3, "Label9", QStringLiteral("0.0"), QRect(99, 64, 70, 13));

  controls_.GroupBox4 =
      PlaceGroupBox(controls_.GroupBox1, "GroupBox4",
                    QStringLiteral("Distance between two points "), QRect(6, 220, 177, 47));
  controls_.Shape5 = PlaceRing(controls_.GroupBox4, "Shape5", kRingRed, {14, 24});
  controls_.Label10 = PlaceLabel(controls_.GroupBox4, "Label10", QStringLiteral("0.000 km"),
                                 QRect(32, 24, 113, 13));
  // Centred, so that the distance stays in the middle of the box as its length changes: the
  // label's centre is 32 + 113 / 2 = 88.5, half of the box's 177 pixels.
  controls_.Label10->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  controls_.Shape6 = PlaceRing(controls_.GroupBox4, "Shape6", kRingBlue, {152, 24});

  controls_.GroupBox2 = PlaceGroupBox(controls_.GroupBox1, "GroupBox2",
                                      QStringLiteral("Resolution maps "), QRect(6, 271, 115, 65));
  controls_.RadioButton1 =
      PlaceRadioButton(controls_.GroupBox2, "RadioButton1", QStringLiteral("1000 x 500"),
                       QRect(8, 15, 81, 17), false);
  controls_.RadioButton2 =
      PlaceRadioButton(controls_.GroupBox2, "RadioButton2", QStringLiteral("2000 x 1000"),
                       QRect(8, 31, 81, 17), false);
  controls_.RadioButton3 =
      PlaceRadioButton(controls_.GroupBox2, "RadioButton3", QStringLiteral("4000 x 2000"),
                       QRect(8, 47, 81, 17), true);
  controls_.Button2 =
      PlaceButton(controls_.GroupBox1, "Button2", QStringLiteral("Clear"), QRect(128, 278, 51, 57));

  controls_.GroupBox5 =
      PlaceGroupBox(controls_.GroupBox1, "GroupBox5", QStringLiteral("Show craters by diameter "),
                    QRect(6, 339, 177, 57));
  // The numbering skips Button2, which is the Clear button: Button1, Button3, Button4 and Button5
  // stand for rising diameters, and each one's click handler draws the catalog list of the same
  // range.
  controls_.Button1 =
      PlaceButton(controls_.GroupBox5, "Button1", QStringLiteral("100 - 200 km"), {12, 17, 75, 17});
  controls_.Button3 =
      PlaceButton(controls_.GroupBox5, "Button3", QStringLiteral("200 - 300 km"), {88, 17, 75, 17});
  controls_.Button4 =
      PlaceButton(controls_.GroupBox5, "Button4", QStringLiteral("300 - 400 km"), {12, 34, 75, 17});
  controls_.Button5 =
      PlaceButton(controls_.GroupBox5, "Button5", QStringLiteral("> 400 km"), {88, 34, 75, 17});

  controls_.Button6 = PlaceButton(controls_.GroupBox1, "Button6", QStringLiteral("Apollo missions"),
                                  {24, 415, 137, 18});
  controls_.Button7 = PlaceButton(controls_.GroupBox1, "Button7", QStringLiteral("Oceans / Seas"),
                                  {24, 433, 137, 18});
  controls_.Button8 = PlaceButton(controls_.GroupBox1, "Button8", QStringLiteral("Bay / Marshes"),
                                  {24, 451, 137, 18});
  controls_.Button10 =
      PlaceButton(controls_.GroupBox1, "Button10", QStringLiteral("Lakes"), {24, 469, 137, 18});
  controls_.Button9 =
      PlaceButton(controls_.GroupBox1, "Button9", QStringLiteral("Valleys"), {24, 487, 137, 18});

  // ShowMapAt pairs RadioButton1 to RadioButton3 with Image2 to Image4 in this order, so each
  // holder's map has to match the caption of its button.
  controls_.Image2 = Place(new MapHolder(controls_.GroupBox1, kEmbeddedMap1000x500), "Image2",
                           QRect(176, 432, 9, 9));
  controls_.Image3 = Place(new MapHolder(controls_.GroupBox1, kEmbeddedMap2000x1000), "Image3",
                           QRect(176, 440, 9, 9));
  controls_.Image4 = Place(new MapHolder(controls_.GroupBox1, kEmbeddedMap4000x2000), "Image4",
                           QRect(176, 448, 9, 9));
  // Holds state, not a caption: InterfaceIsEnglish reads this text, so starting with the English
  // state makes the window report English before ApplyLanguage is first called.
  controls_.Label4 = PlaceLabel(controls_.GroupBox1, "Label4", QLatin1String(kEnglishLanguageState),
                                QRect(120, 504, 41, 13));
  controls_.Label4->hide();
}

}  // namespace kestrune
