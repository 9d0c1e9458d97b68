#include "support/StandInMapView.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>

#include "controls/PictureControl.h"
#include "mapview/MapContextMenu.h"
#include "mapview/MapLabels.h"
#include "mapview/MapPanel.h"
#include "mapview/OverlayControl.h"
#include "resources/EmbeddedMaps.h"
#include "support/ClickControl.h"
#include "support/WheelAndPinch.h"

namespace kestrune_test {

using kestrune::kMap1000x500;

StandInMapView::StandInMapView(QSize panelSize)
    : window_(std::make_unique<QWidget>()),
      panel_(new kestrune::MapPanel(window_.get())),
      picture_(new kestrune::PictureControl(panel_)),
      overlay_(new kestrune::OverlayControl(panel_)),
      menu_(new kestrune::MapContextMenu(*panel_)),
      frame_(kMap1000x500) {
  panel_->setGeometry(QRect(QPoint(0, 0), panelSize));
  PutMap(frame_);
  window_->resize(panelSize);
  window_->show();
  if (!QTest::qWaitForWindowExposed(window_.get())) {
    qWarning("the stand-in view's window was not exposed");
  }
  connect(menu_, &kestrune::MapContextMenu::Opening, this, &MapView::MenuOpening);
  connect(panel_, &kestrune::MapPanel::PanRequested, this,
          [this](QPoint mapPixels) { MoveView(origin_ + mapPixels); });
  labels_ = new kestrune::MapLabels(*this);
}

StandInMapView::~StandInMapView() {
  // The features over the map go while the panel they stand on is whole, as in the program.
  qDeleteAll(findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly));
}

QWidget& StandInMapView::Panel() const {
  return *panel_;
}

void StandInMapView::SetLanguage(kestrune::Language language) {
  language_ = language;
  emit LanguageChanged(language);
}

void StandInMapView::SetResponds(bool responds) {
  panel_->setEnabled(responds);
}

bool StandInMapView::Responds() const {
  return panel_->isEnabled();
}

void StandInMapView::PointAt(QPoint mapPixel) {
  pointer_ = mapPixel;
  emit PointerMoved(PanelPointOf(mapPixel));
}

void StandInMapView::LeaveWithPointer() {
  emit PointerLeft();
}

void StandInMapView::RightButtonAt(QPoint panelPoint) {
  RightButtonOver(*overlay_, overlay_->mapFrom(panel_, panelPoint));
}

void StandInMapView::TurnWheelAt(QPoint panelPoint, int notches, Qt::KeyboardModifiers modifiers,
                                 bool toPanel) {
  QWidget& receiver = toPanel ? static_cast<QWidget&>(*panel_) : *overlay_;
  TurnWheelOver(receiver, receiver.mapFrom(panel_, panelPoint), notches, modifiers);
}

void StandInMapView::GestureAt(Qt::NativeGestureType type, QPoint panelPoint, double scale) {
  GestureOver(*overlay_, type, overlay_->mapFrom(panel_, panelPoint), scale);
}

void StandInMapView::SetPicked(const std::optional<kestrune::PickedPoint>& picked) {
  picked_ = picked;
  marks_.picked =
      picked ? std::optional<kestrune::SelenographicPlace>(picked->place) : std::nullopt;
  emit MarksChanged();
}

void StandInMapView::SetPoints(const std::optional<kestrune::SelenographicPlace>& pointA,
                               const std::optional<kestrune::SelenographicPlace>& pointB) {
  marks_.pointA = pointA;
  marks_.pointB = pointB;
  emit MarksChanged();
}

void StandInMapView::ResizePanel(QSize size) {
  panel_->resize(size);
  window_->resize(size);
  MoveView(origin_);
  emit PanelResized();
}

void StandInMapView::PutMap(const kestrune::MapFrame& map) {
  const kestrune::EmbeddedMap& embedded =
      map == kestrune::kMap4000x2000   ? kestrune::kEmbeddedMap4000x2000
      : map == kestrune::kMap2000x1000 ? kestrune::kEmbeddedMap2000x1000
                                       : kestrune::kEmbeddedMap1000x500;
  frame_ = embedded.frame;
  const QSize mapSize(frame_.MapWidth, frame_.MapHeight);
  picture_->resize(mapSize);
  picture_->SetPicture(
      kestrune::DecodeEmbeddedMap(kestrune::EmbeddedMapFile(embedded), frame_).image);
  overlay_->resize(mapSize);
  overlay_->Overlay().Reset(mapSize);
  MoveView(QPoint(0, 0));
}

void StandInMapView::ShowMap(const kestrune::MapFrame& map) {
  PutMap(map);
  emit MapChanged();
  overlay_->Journal().Clear();
  marks_ = kestrune::MapMarks{};
  emit MarksChanged();
}

void StandInMapView::PutUnderOverlay(QWidget& layer) const {
  layer.stackUnder(overlay_);
}

void StandInMapView::PutLabel(QWidget& label, Qt::Corner corner, int insetPx) {
  label.raise();
  labels_->Add(label, corner, insetPx);
}

QPoint StandInMapView::LargestOrigin() const {
  return {std::max(0, frame_.MapWidth - panel_->width()),
          std::max(0, frame_.MapHeight - panel_->height())};
}

void StandInMapView::MoveView(QPoint origin) {
  const QPoint largest = LargestOrigin();
  origin_ = QPoint(std::clamp(origin.x(), 0, largest.x()), std::clamp(origin.y(), 0, largest.y()));
  picture_->move(-origin_);
  overlay_->move(-origin_);
}

void StandInMapView::CentreOn(QPoint mapPixel) {
  MoveView(mapPixel - QPoint(panel_->width() / 2, panel_->height() / 2));
}

void StandInMapView::ShowMapAt(const kestrune::MapFrame& map, QPoint mapPixel, QPoint panelPoint) {
  shownMap_ = ShownMap{map, mapPixel, panelPoint};
  PutMap(map);
  overlay_->Journal().DrawAgain(overlay_->Overlay(), frame_);
  MoveView(mapPixel - panelPoint);
  emit MapChanged();
}

void StandInMapView::MarkFound(const kestrune::FoundMark& mark) {
  marks_.found.push_back(mark);
  emit MarksChanged();
}

void StandInMapView::AddMenuAction(QAction& action) {
  menu_->addAction(&action);
}

void StandInMapView::AddMenuSeparator() {
  menu_->addSeparator();
}

void StandInMapView::AddKeyAction(QAction& action) {
  action.setShortcutContext(Qt::WindowShortcut);
  panel_->addAction(&action);
}

}  // namespace kestrune_test
