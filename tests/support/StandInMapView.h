#pragma once

// A map's view without the main window, for the tests of one feature over the map: a window whose
// panel shows the 1000 x 500 map with the overlay over it, the map's context menu and the keeper
// of the labels over the map, as the program has them; the pointer, the picked point, the marks,
// the interface language and the gate are the test's to set, and each tells its change as the
// main window does. What a feature asks of the window (the view centred, another map shown with
// the overlay's kept drawings drawn again and the marks kept as places) is done on the panel and
// recorded.

#include <QPoint>
#include <QSize>
#include <memory>
#include <optional>

#include "mapview/MapView.h"

class QWidget;

namespace kestrune {
class MapContextMenu;
class MapLabels;
class MapPanel;
}  // namespace kestrune

namespace kestrune_test {

class StandInMapView final : public kestrune::MapView {
 public:
  // A shown window with a panel of this size over the map's top-left corner, responding.
  explicit StandInMapView(QSize panelSize = QSize(500, 400));
  ~StandInMapView() override;

  // ---- The test's side ----
  QWidget& Window() const { return *window_; }
  kestrune::MapContextMenu& Menu() const { return *menu_; }
  // The map pixel at the panel's top-left corner.
  QPoint ViewOrigin() const { return origin_; }
  // The largest view origin on the map shown, where the scroll bars end.
  QPoint LargestOrigin() const;
  // Where a feature last asked to show another map: the map and the pixel at the panel point.
  struct ShownMap {
    kestrune::MapFrame map;
    QPoint mapPixel;
    QPoint panelPoint;
  };
  const std::optional<ShownMap>& LastShownMap() const { return shownMap_; }

  void SetLanguage(kestrune::Language language);
  // The gate: whether the map responds yet (the panel enabled).
  void SetResponds(bool responds);
  // The pointer over a map pixel, told as motion over the panel.
  void PointAt(QPoint mapPixel);
  void LeaveWithPointer();
  // The right button goes down over a panel point, as the window system tells it.
  void RightButtonAt(QPoint panelPoint);
  // The wheel turned by notches over a panel point, with the modifiers held, as the window system
  // delivers it: to the overlay, the control under the pointer, or to the panel, as the overlay
  // passes on what it does not take. Over the panel it pans the view, 40 map pixels a notch, as
  // the window's scroll bars do.
  void TurnWheelAt(QPoint panelPoint, int notches, Qt::KeyboardModifiers modifiers,
                   bool toPanel = false);
  // A touchpad's gesture over a panel point, as the window system delivers it to the overlay.
  void GestureAt(Qt::NativeGestureType type, QPoint panelPoint, double scale = 0.0);
  // A pick at a place, with the coordinates the control column would show; nothing empties it.
  void SetPicked(const std::optional<kestrune::PickedPoint>& picked);
  void SetPoints(const std::optional<kestrune::SelenographicPlace>& pointA,
                 const std::optional<kestrune::SelenographicPlace>& pointB);
  // Another size of the panel, told as the window tells it.
  void ResizePanel(QSize size);
  // The map pixel at the panel's top-left corner, as far as the map's edges allow, as the scroll
  // bars pan the view.
  void MoveView(QPoint origin);
  // Another of the three embedded maps, decoded and shown with an empty overlay at the map's
  // top-left corner, told as the resolution buttons tell it: the map changed, and every mark gone
  // with what was drawn (the picked point's coordinates stay shown).
  void ShowMap(const kestrune::MapFrame& map);

  // ---- What features see ----
  const kestrune::MapFrame& Frame() const override { return frame_; }
  QWidget& Panel() const override;
  kestrune::PictureControl& MapPicture() const override { return *picture_; }
  kestrune::OverlayControl& Overlay() const override { return *overlay_; }
  void PutUnderOverlay(QWidget& layer) const override;
  void PutLabel(QWidget& label, Qt::Corner corner, int insetPx) override;
  kestrune::Language InterfaceLanguage() const override { return language_; }
  bool Responds() const override;
  QPoint PointerMapPixel() const override { return pointer_; }
  QPoint PanelPointOf(QPoint mapPixel) const override { return mapPixel - origin_; }
  void CentreOn(QPoint mapPixel) override;
  void ShowMapAt(const kestrune::MapFrame& map, QPoint mapPixel, QPoint panelPoint) override;
  std::optional<kestrune::PickedPoint> Picked() const override { return picked_; }
  kestrune::MapMarks Marks() const override { return marks_; }
  void MarkFound(const kestrune::FoundMark& mark) override;
  void AddMenuAction(QAction& action) override;
  void AddMenuSeparator() override;
  void AddKeyAction(QAction& action) override;

 private:
  // Shows the map of the frame's size with an empty overlay, without telling of it.
  void PutMap(const kestrune::MapFrame& map);

  std::unique_ptr<QWidget> window_;
  kestrune::MapPanel* panel_;
  kestrune::PictureControl* picture_;
  kestrune::OverlayControl* overlay_;
  kestrune::MapContextMenu* menu_;
  kestrune::MapLabels* labels_;
  kestrune::MapFrame frame_;
  QPoint origin_;
  QPoint pointer_;
  kestrune::Language language_ = kestrune::Language::English;
  std::optional<kestrune::PickedPoint> picked_;
  kestrune::MapMarks marks_;
  std::optional<ShownMap> shownMap_;
};

}  // namespace kestrune_test
