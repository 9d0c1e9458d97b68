#pragma once

#include <QImage>
#include <QWidget>
#include <optional>
#include <span>

#include "astronomy/MoonFromEarth.h"
#include "catalog/Language.h"
#include "geometry/EyepieceOrientation.h"
#include "moonfromearth/MoonDiskControl.h"

class QAction;
class QLabel;

namespace kestrune {

class ContextMenu;
class ObserverPlaceChoice;
class ObserverSettings;
class ProgramInstant;

// The window's entries, in its context menu and with their keys.
struct FromEarthActions {
  QAction* celestialNorthUp;  // C
  QAction* zenithUp;          // Z
  QAction* turned;            // T, turned half a circle
  QAction* mirrored;          // M
  QAction* grid;              // G
  QAction* names;             // N
  QAction* hourBack;          // Left
  QAction* hourOn;            // Right
  QAction* dayBack;           // Ctrl+Left
  QAction* dayOn;             // Ctrl+Right
  QAction* now;               // Home: follow the clock
  QAction* chooseInstant;     // D: the dialog of a date and time
  QAction* observer;          // O: the observer's place
  QAction* featureNights;     // W: when to observe the feature marked last, once there is one
};

// "Moon from Earth": the disk (moonfromearth/MoonDiskControl.h) at the program's instant from the
// observer's place, the pointer's place under it and a label that screen readers read. The
// orientation (celestial north or the zenith up, turned, mirrored), the grid, the names and the
// window's size and place are remembered (moonfromearth/FromEarthSettings.h); a damaged value is
// taken as the default, and the window stays within the available area of its screen whatever size
// and place were remembered. The Moon's picture is drawn again only when the instant, the place,
// the orientation or the size changes, once for however many changes came since it was last drawn;
// while the instant follows the clock that is once a minute. The context menu holds the window's
// entries and runs no event loop of its own, so that the window may be closed while it is open.
class MoonFromEarthWindow : public QWidget {
  Q_OBJECT

 public:
  // The map (the 4000 x 2000 one) must outlive the window.
  MoonFromEarthWindow(const QImage& map, ProgramInstant& instant, ObserverSettings& observer,
                      ObserverPlaceChoice& placeChoice, Language language);

  void SetLanguage(Language language);

  EyepieceOrientation Orientation() const;
  const MoonView& View() const { return view_; }
  MoonDiskControl& Disk() const { return *disk_; }
  QLabel& Caption() const { return *caption_; }
  QLabel& Readout() const { return *readout_; }
  const FromEarthActions& Actions() const { return actions_; }
  // A feature's entries at the end of the window's menu, after a separator, their keys working
  // over the window; the actions stay the feature's.
  void AddEntries(std::span<QAction* const> entries);
  // A feature's line under the disk, above the pointer's place; the window takes the widget.
  void AddLineUnderDisk(QWidget& line);

 signals:
  void PlaceClicked(const SelenographicPlace& place);
  // The user asked for the dialog of a date and time, which the map's sunlight holds.
  void InstantChoiceRequested();
  // The user asked when to observe the feature marked last.
  void FeatureNightsRequested();
  // The disk shows another view: the instant, the place, the orientation or the language changed.
  void ViewChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateActions();
  void ApplyLanguage();
  // Observes the Moon at the instant from the place and draws it as oriented.
  void Refresh();
  void ShowPointerPlace(const std::optional<SelenographicPlace>& place);
  void RememberChoices() const;

  ProgramInstant& instant_;
  ObserverSettings& observer_;
  ObserverPlaceChoice& placeChoice_;
  Language language_;
  MoonView view_;
  MoonDiskControl* disk_;
  ContextMenu* menu_;
  QLabel* readout_;
  QLabel* caption_;
  FromEarthActions actions_{};
  std::optional<SelenographicPlace> pointerPlace_;
};

}  // namespace kestrune
