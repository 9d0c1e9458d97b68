/*
 * Lets features over the map work with the main window through the MapView interface. Signals pass
 * outwards from the window and the context menu; questions and commands pass inwards. No mark, map
 * or scroll position is stored here, so answers come from the window at the time of the call.
 * Positions are map pixels or panel points, which differ by the scroll bars' values.
 */
#include "mainwindow/TForm1MapView.h"

#include <QAction>
#include <QLabel>
#include <QScrollBar>

#include "mainwindow/TForm1.h"
#include "mapview/MapContextMenu.h"
#include "mapview/MapLabels.h"
#include "mapview/MapPanel.h"
#include "mapview/OverlayControl.h"

namespace kestrune {

// The window's controls have to exist already, as the menu is built on Panel1. MapLabels comes
// last because it receives this view, and PutLabel cannot be used before labels_ is set.
TForm1MapView::TForm1MapView(TForm1& form)
    : MapView(&form), form_(form), menu_(new MapContextMenu(*form.Controls().Panel1)) {
  connect(menu_, &MapContextMenu::Opening, this, &MapView::MenuOpening);
  connect(&form, &TForm1::MapChanged, this, &MapView::MapChanged);
  connect(&form, &TForm1::PanelResized, this, &MapView::PanelResized);
  connect(&form, &TForm1::LanguageChanged, this, &MapView::LanguageChanged);
  connect(&form, &TForm1::PointerMoved, this, &MapView::PointerMoved);
  connect(&form, &TForm1::PointerLeft, this, &MapView::PointerLeft);
  connect(&form, &TForm1::MarksChanged, this, &MapView::MarksChanged);
  labels_ = new MapLabels(*this);
}

MapMarks TForm1MapView::Marks() const {
  return form_.Marks();
}

std::optional<PickedPoint> TForm1MapView::Picked() const {
  return form_.Picked();
}

void TForm1MapView::MarkFound(const FoundMark& mark) {
  form_.MarkFound(mark);
}

const MapFrame& TForm1MapView::Frame() const {
  return form_.Map();
}

QWidget& TForm1MapView::Panel() const {
  return *form_.Controls().Panel1;
}

PictureControl& TForm1MapView::MapPicture() const {
  return *form_.Controls().Image1;
}

OverlayControl& TForm1MapView::Overlay() const {
  return *form_.Controls().Image5;
}

// stackUnder works only between siblings, so the layer has to be a child of Panel1 like Image5; it
// then lies directly beneath the overlay.
void TForm1MapView::PutUnderOverlay(QWidget& layer) const {
  layer.stackUnder(form_.Controls().Image5);
}

void TForm1MapView::PutLabel(QWidget& label, Qt::Corner corner, int insetPx) {
  label.stackUnder(form_.Controls().Label11);
  labels_->Add(label, corner, insetPx);
}

Language TForm1MapView::InterfaceLanguage() const {
  return form_.InterfaceLanguage();
}

bool TForm1MapView::Responds() const {
  return form_.Controls().Panel1->isEnabled();
}

QPoint TForm1MapView::PointerMapPixel() const {
  return {form_.Pointer().PointerMapX, form_.Pointer().PointerMapY};
}

QPoint TForm1MapView::ViewOrigin() const {
  return {form_.Controls().ScrollBar1->value(), form_.Controls().ScrollBar2->value()};
}

// With the view at (1000, 200), map pixel (1250, 450) gives panel point (250, 250). Pixels left of
// or above the view give negative values.
QPoint TForm1MapView::PanelPointOf(QPoint mapPixel) const {
  return mapPixel - ViewOrigin();
}

// For a 500 by 500 panel, map pixel (2000, 1000) sets the bars to 1750 and 750. Pixel (100, 100)
// asks for -150, which becomes 0, so near an edge the pixel is shown off centre.
void TForm1MapView::CentreOn(QPoint mapPixel) {
  const QSize panel = form_.Controls().Panel1->size();
  // The scroll bars clamp the view at the map's edges and move everything that follows it.
  form_.Controls().ScrollBar1->setValue(mapPixel.x() - panel.width() / 2);
  form_.Controls().ScrollBar2->setValue(mapPixel.y() - panel.height() / 2);
}

void TForm1MapView::ShowMapAt(const MapFrame& map, QPoint mapPixel, QPoint panelPoint) {
  form_.ShowMapAt(map, mapPixel, panelPoint);
}

void TForm1MapView::AddMenuAction(QAction& action) {
  menu_->addAction(&action);
}

void TForm1MapView::AddMenuSeparator() {
  menu_->addSeparator();
}

void TForm1MapView::AddKeyAction(QAction& action) {
  // Keys reach the action anywhere in the window, but only while the panel is enabled: a disabled
  // widget's actions take no keys.
  action.setShortcutContext(Qt::WindowShortcut);
  form_.Controls().Panel1->addAction(&action);
}

}  // namespace kestrune
