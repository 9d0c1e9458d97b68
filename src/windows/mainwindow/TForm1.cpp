#include "mainwindow/TForm1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <utility>

#include "controls/FatalError.h"
#include "controls/HomePage.h"
#include "controls/PictureControl.h"
#include "controls/RingShape.h"
#include "controls/WindowPlacement.h"
#include "mainwindow/TForm1MapView.h"
#include "mainwindow/WindowSizeKeeper.h"
#include "mainwindow/layout/WindowLimits.h"
#include "mapview/MapHolder.h"
#include "mapview/MapPanel.h"
#include "mapview/OverlayControl.h"
#include "mapview/PointerTracking.h"
#include "resources/EmbeddedMaps.h"

namespace kestrune {

namespace {

QSize MapSizeOf(const MapFrame& map) {
  return {map.MapWidth, map.MapHeight};
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), windowSize_(new WindowSizeKeeper(*this)) {
  CreateControls();
  view_ = new TForm1MapView(*this);
  DescribeForAssistiveTechnology();
  ConnectHandlers();
  FormCreate();
}

TForm1::~TForm1() {
  // What watches the window's controls or the pointer and answers here goes first, while the
  // window is whole: the window's own teardown hides, deactivates and deletes its controls, and
  // the news of that must not reach a window that is half destroyed.
  delete view_;
  delete pointerTracking_;
}

void TForm1::ConnectHandlers() {
  connect(controls_.ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
  connect(controls_.ScrollBar2, &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
  // A radio button's handler runs only when its button becomes the checked one.
  const auto onChecked = [this](QRadioButton* button, void (TForm1::*handler)()) {
    connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
      if (checked) {
        (this->*handler)();
      }
    });
  };
  onChecked(controls_.RadioButton1, &TForm1::RadioButton1Click);
  onChecked(controls_.RadioButton2, &TForm1::RadioButton2Click);
  onChecked(controls_.RadioButton3, &TForm1::RadioButton3Click);
  onChecked(controls_.RadioButton4, &TForm1::RadioButton4Click);
  onChecked(controls_.RadioButton5, &TForm1::RadioButton5Click);
  connect(controls_.Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(controls_.CheckBox2, &QCheckBox::toggled, this, &TForm1::CheckBox2Click);
  for (const auto& [button, handler] : {std::pair{controls_.Button5, &TForm1::Button5Click},
                                        std::pair{controls_.Button4, &TForm1::Button4Click},
                                        std::pair{controls_.Button3, &TForm1::Button3Click},
                                        std::pair{controls_.Button1, &TForm1::Button1Click},
                                        std::pair{controls_.Button6, &TForm1::Button6Click},
                                        std::pair{controls_.Button7, &TForm1::Button7Click},
                                        std::pair{controls_.Button8, &TForm1::Button8Click},
                                        std::pair{controls_.Button10, &TForm1::Button10Click},
                                        std::pair{controls_.Button9, &TForm1::Button9Click}}) {
    connect(button, &QPushButton::clicked, this, handler);
  }
  connect(controls_.Panel1, &MapPanel::PanRequested, this, &TForm1::PanBy);
  connect(controls_.Image8, &PictureControl::Click, this, &TForm1::Image8Click);
  connect(controls_.Image5, &OverlayControl::Click, this, &TForm1::Image5Click);
  connect(controls_.Image5, &OverlayControl::DoubleClick, this, &TForm1::Image5DblClick);
  pointerTracking_ = new PointerTracking(*this, *controls_.Timer1);
  connect(controls_.Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
  connect(pointerTracking_, &PointerTracking::TickWanted, this, &TForm1::Timer1Timer);
  connect(pointerTracking_, &PointerTracking::Moved, this, &TForm1::FollowPointerMotion);
  connect(pointerTracking_, &PointerTracking::Left, this, &TForm1::FollowPointerLeaving);
  connect(windowSize_, &WindowSizeKeeper::LayoutWanted, this, &TForm1::FormResize);
}

void TForm1::FormCreate() {
  // The restored size and place, centred on the screen; the program still opens maximized.
  windowSize_->SetOuterSize(kSmallestWindowSize);
  CentreOnScreen(*this, *screen());
  ShowMapOf(*controls_.Image4);
  controls_.Image1->move(-kInitialView);
  controls_.Image5->move(-kInitialView);
  // Gives the overlay its first, wholly see-through picture and puts both rings off the panel.
  ClearOverlay();
}

void TForm1::Image8Click() {
  OpenHomePage();
}

void TForm1::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TForm1::FormClose() {
  if (InterfaceIsEnglish()) {
    OpenHomePage();
  }
}

void TForm1::EnableControls() {
  controls_.GroupBox1->setEnabled(true);
  controls_.Panel1->setEnabled(true);
}

void TForm1::ShowMapOf(const MapHolder& holder) {
  PartlyDecodedMap map = DecodeEmbeddedMapInPart(holder.Jpeg(), holder.MapSize());
  const QImage picture = DecodedOrEnd(std::move(map.decoded));
  std::function<void()> finish;
  if (map.rest) {
    finish = [rest = std::move(map.rest)] {
      if (const QString why = rest(); !why.isEmpty()) {
        EndWithFatalError(why);
      }
    };
  }
  controls_.Image1->SetPartlyDecodedPicture(picture, map.decodedArea, std::move(finish));
  map_ = holder.MapSize();
  emit MapChanged();
}

MapView& TForm1::View() const {
  return *view_;
}

// ---- Window size and layout ----

// The panel moves on the screen under a still pointer: a tick follows every change of place or
// size.
void TForm1::resizeEvent(QResizeEvent*) {
  windowSize_->AfterWindowChange();
  Timer1Timer();
}

// Leaving or entering the maximized state changes the frame, and a restored window takes the size
// the window manager kept for it: the limits apply again in the new state.
void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    windowSize_->AfterWindowChange();
  }
  QWidget::changeEvent(event);
}

// The frame's size becomes known only once the window manager has framed the window, which the
// window reports as a move.
void TForm1::moveEvent(QMoveEvent*) {
  windowSize_->AfterWindowChange();
  Timer1Timer();
}

void TForm1::FormResize() {
  windowSize_->UpdateSizeConstraints(map_);
  const QSize outer = windowSize_->OuterSize();
  const QSize limited = LimitWindowSize(outer, map_);
  // A maximized window takes its size from the window manager, which applies the new limits
  // itself; asking it for another size would take the window out of the maximized state.
  if (limited != outer && !isMaximized()) {
    windowSize_->SetOuterSize(limited);
  }
  // Laid out for the limited size even while the window system has yet to apply it, so that the
  // panel is never larger than the map and no scroll maximum goes negative.
  const WindowLayout layout = LayoutForWindowSize(limited, map_);
  controls_.Panel1->resize(layout.panelSize);
  controls_.ScrollBar2->setGeometry(layout.verticalScrollBar);
  controls_.ScrollBar1->setGeometry(layout.horizontalScrollBar);
  controls_.ScrollBar1->setMaximum(layout.horizontalMaximum);
  controls_.ScrollBar2->setMaximum(layout.verticalMaximum);
  emit PanelResized();
}

// ---- Panning ----

void TForm1::ScrollBar1Change() {
  const int left = -controls_.ScrollBar1->value();
  controls_.Image1->move(left, controls_.Image1->y());
  controls_.Image5->move(left, controls_.Image5->y());
  PlaceMarkerA();
  PlaceMarkerB();
  Timer1Timer();
}

void TForm1::ScrollBar2Change() {
  const int top = -controls_.ScrollBar2->value();
  controls_.Image1->move(controls_.Image1->x(), top);
  controls_.Image5->move(controls_.Image5->x(), top);
  PlaceMarkerA();
  PlaceMarkerB();
  Timer1Timer();
}

void TForm1::PanBy(QPoint mapPixels) {
  controls_.ScrollBar1->setValue(controls_.ScrollBar1->value() + mapPixels.x());
  controls_.ScrollBar2->setValue(controls_.ScrollBar2->value() + mapPixels.y());
}

void TForm1::PlaceMarkerA() {
  controls_.Shape1->move(measurement_.PointAX - kRingHalfSizePx - controls_.ScrollBar1->value(),
                         measurement_.PointAY - kRingHalfSizePx - controls_.ScrollBar2->value());
}

void TForm1::PlaceMarkerB() {
  controls_.Shape2->move(measurement_.PointBX - kRingHalfSizePx - controls_.ScrollBar1->value(),
                         measurement_.PointBY - kRingHalfSizePx - controls_.ScrollBar2->value());
}

// ---- Resolutions ----

void TForm1::RadioButton1Click() {
  ChooseMap(*controls_.Image2);
}

void TForm1::RadioButton2Click() {
  ChooseMap(*controls_.Image3);
}

void TForm1::RadioButton3Click() {
  ChooseMap(*controls_.Image4);
}

void TForm1::ChooseMap(const MapHolder& holder) {
  ShowMapOf(holder);
  ApplyMapSize();
  ClearOverlay();
  Timer1Timer();  // the pixel under a still pointer belongs to another map now
}

void TForm1::ApplyMapSize() {
  const QSize largest = LargestWindowSize(map_);
  windowSize_->LeaveMaximizedAbove(largest);
  windowSize_->UpdateSizeConstraints(map_);
  const auto outer = [this] { return windowSize_->OuterSize(); };
  if (largest.height() < outer().height()) {
    windowSize_->SetOuterSize({outer().width(), largest.height()});
  }
  if (largest.width() < outer().width()) {
    windowSize_->SetOuterSize({largest.width(), outer().height()});
  }
  controls_.ScrollBar1->setValue(0);
  controls_.ScrollBar2->setValue(0);
  controls_.Image1->resize(MapSizeOf(map_));
  controls_.Image5->resize(MapSizeOf(map_));
  controls_.ScrollBar1->setMaximum(map_.MapWidth - controls_.Panel1->width());
  controls_.ScrollBar2->setMaximum(map_.MapHeight - controls_.Panel1->height());
}

// ---- Overlay ----

void TForm1::ClearOverlay() {
  controls_.Image5->Journal().Clear();
  ResetOverlayPicture();
  controls_.Shape1->move(kHiddenRingColumnPx, kHiddenRingColumnPx);
  measurement_.PointAX = kHiddenRingColumnPx;
  controls_.Shape2->move(kHiddenRingColumnPx, kHiddenRingColumnPx);
  measurement_.PointBX = kHiddenRingColumnPx;
  if (controls_.CheckBox2->isChecked()) {
    DrawGrid();
  }
  marks_.pickedOnOverlay = false;
  marks_.found.clear();
  emit MarksChanged();
}

void TForm1::ResetOverlayPicture() {
  if (!controls_.Image5->Overlay().Reset(MapSizeOf(map_))) {
    EndWithFatalError(QStringLiteral("There is not enough memory for the %1 x %2 overlay.")
                          .arg(map_.MapWidth)
                          .arg(map_.MapHeight));
  }
}

void TForm1::Button2Click() {
  ClearOverlay();
}

}  // namespace kestrune
