#pragma once

#include <QObject>
#include <array>

#include "nightvision/NightVision.h"

class QAction;
class QMenu;

namespace kestrune {

class MapView;
class MoonFromEarthWindow;
class RedLook;

// The entries of night vision, in the map's menu and in the Moon from Earth window's.
struct NightVisionActions {
  QAction* toggle;    // R: night vision on or off, checked while on
  QMenu* brightness;  // its brightness, one checked entry of the levels
  std::array<QAction*, kNightBrightnessLevelsPercent.size()> levels;  // brightest first
};

// "Night vision" (R) in the map's menu and in every Moon from Earth window's, and its brightness:
// while it is on, every window of the program is dim red on black (redlook/RedLook.h) at the
// brightness chosen. The choice is the shared state's (nightvision/NightVision.h), remembered
// between runs, and the entries show it whoever changes it. As every key over the map, R works
// there once the map responds.
class NightVisionSwitch : public QObject {
  Q_OBJECT

 public:
  // Brings its key to the map (the map's menu is listed by whoever lists it), and shows the windows
  // as the state says.
  NightVisionSwitch(MapView& view, NightVision& state);

  // Lists the entries at the end of a Moon from Earth window's menu, R working there.
  void AddTo(MoonFromEarthWindow& window);

  const NightVisionActions& Actions() const { return actions_; }

 private:
  void CreateActions();
  void ApplyLanguage();
  // Shows the state's choice in the entries and in the windows.
  void Follow();

  MapView& view_;
  NightVision& state_;
  RedLook* look_;
  NightVisionActions actions_{};
};

}  // namespace kestrune
