#pragma once

#include <QObject>
#include <QPoint>

class QAction;
class QLabel;
class QTimer;

namespace kestrune {

class MapView;

// The map's entries of zooming: "Zoom in" (+, =, Ctrl++, Ctrl+=) and "Zoom out" (-, Ctrl+-), each
// disabled while no map lies further in its direction.
struct ZoomActions {
  QAction* zoomIn;
  QAction* zoomOut;
};

// Zooming between the three maps, one map a step: Ctrl with the wheel (or a touchpad's pinch)
// over the map around the pointer, the keys and the menu around the panel's centre. The map
// pixel at that point stays there as far as the new map's edges allow, and what was drawn over
// the map is drawn again at the new scale. A short note at the panel's top-left corner (or another,
// where that one would hide a mark over the map) names the map for a second, and tells screen
// readers. Like the map, it waits until the information dialog is dismissed. Without Ctrl, the
// wheel pans as before.
class MapZoom : public QObject {
  Q_OBJECT

 public:
  // Brings its keys and watches the wheel over the map; its entries are listed in the map's menu
  // by whoever lists the menu.
  explicit MapZoom(MapView& view);

  // One map larger (direction +1) or smaller (-1), the map pixel at the panel point kept there;
  // nothing at the end of the maps or while the map does not respond.
  void StepAt(int direction, QPoint panelPoint);
  // A step around the panel's centre.
  void ZoomIn();
  void ZoomOut();

  const ZoomActions& Actions() const { return actions_; }
  // The note that names the map after a step; hidden a second later.
  QLabel& Note() const { return *note_; }
  QTimer& NoteTimer() const { return *noteTimer_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyLanguage();
  // Each entry is enabled while a map lies further in its direction.
  void FollowMap();
  void ShowNote();
  // Whole steps from turns that add up: a wheel notch is one step, a finer wheel or a pinch
  // steps once its turns add up to one, within one pinch.
  void StepBy(double& turned, double turn, double turnPerStep, QPoint globalPosition);

  MapView& view_;
  ZoomActions actions_;
  QLabel* note_;
  QTimer* noteTimer_;
  double wheelTurned_ = 0.0;  // eighths of a degree not yet stepped
  double pinched_ = 0.0;      // scale of the pinch under way not yet stepped
};

}  // namespace kestrune
