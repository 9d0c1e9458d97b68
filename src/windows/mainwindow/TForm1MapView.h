#pragma once

#include "mapview/MapView.h"

namespace kestrune {

class MapContextMenu;
class MapLabels;
class TForm1;

// The main window as features over the map see it: each call goes to the window, whose handlers
// keep the marks; the window's signals are told on as the view's.
class TForm1MapView final : public MapView {
  Q_OBJECT

 public:
  explicit TForm1MapView(TForm1& form);

  const MapFrame& Frame() const override;
  QWidget& Panel() const override;
  PictureControl& MapPicture() const override;
  OverlayControl& Overlay() const override;
  void PutUnderOverlay(QWidget& layer) const override;
  void PutLabel(QWidget& label, Qt::Corner corner, int insetPx) override;
  Language InterfaceLanguage() const override;
  bool Responds() const override;
  QPoint PointerMapPixel() const override;
  QPoint PanelPointOf(QPoint mapPixel) const override;
  void CentreOn(QPoint mapPixel) override;
  void ShowMapAt(const MapFrame& map, QPoint mapPixel, QPoint panelPoint) override;
  std::optional<PickedPoint> Picked() const override;
  MapMarks Marks() const override;
  void MarkFound(const FoundMark& mark) override;
  void AddMenuAction(QAction& action) override;
  void AddMenuSeparator() override;
  void AddKeyAction(QAction& action) override;

 private:
  QPoint ViewOrigin() const;

  TForm1& form_;
  MapContextMenu* menu_;
  MapLabels* labels_;
};

}  // namespace kestrune
