#pragma once

#include "mapview/MapView.h"

namespace kestrune {

class MapContextMenu;
class MapLabels;
class TForm1;

// The main window as features over the map see it: each call goes to the window's controls. The
// window emits the signals where its handlers change what features follow.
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
  std::optional<QString> PickedCoordinates() const override;
  MapMarks Marks() const override;
  void MarkFound(const FoundMark& mark) override;
  void AddMenuAction(QAction& action) override;
  void AddMenuSeparator() override;
  void AddKeyAction(QAction& action) override;

 private:
  QPoint ViewOrigin() const;
  // The picked point follows the click that picks it, and goes with its labels or a clear.
  void FollowPickedPoint();

  TForm1& form_;
  MapContextMenu* menu_;
  std::optional<SelenographicPlace> picked_;
  std::vector<FoundMark> found_;
  MapLabels* labels_;
};

}  // namespace kestrune
