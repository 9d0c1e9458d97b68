#pragma once

#include <QObject>
#include <cstdint>

#include "astronomy/SubsolarPoint.h"
#include "catalog/IndexedFeature.h"
#include "sunlight/SunlightState.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QTimer;

namespace kestrune {

class MapView;
class ShadedMapControl;
class SunlightInstantDialog;

// The map's entries of sunlight: the three modes (checkable, one of them checked), the features on
// the terminator, and the L key that switches sunlight on for now or off.
struct SunlightActions {
  QAction* now;
  QAction* atInstant;
  QAction* off;
  QMenu* terminator;  // disabled while sunlight is off
  QAction* toggle;    // L, in no menu
};

// Sunlight on the map, off at start: the night side shaded between the map and the overlay, and a
// label at the panel's bottom-left (or another corner, where that one would hide a mark over the
// map) that names the Sun's position and the instant. "Now" follows
// the clock: once a minute, nothing more often. "Features on the terminator" lists the named
// features along the sunrise terminator; choosing one is told through TerminatorFeatureChosen.
//
// The shaded map lies between the map and the overlay and moves with the map, so every drawing of
// the overlay stays as crisp as over the plain map. Following the clock costs one wake-up a
// minute, just after the minute turns; nothing else runs for it, so a resting pointer still costs
// nothing.
class Sunlight : public QObject {
  Q_OBJECT

 public:
  // Adds its entries to the map's menu and keys.
  explicit Sunlight(MapView& view);

  // The Sun of now, following the clock.
  void Now();
  // The Sun of now as another clock reads it, following the clock without a wake-up of its own:
  // that clock's owner calls again as the minutes turn.
  void ShowNow(std::int64_t unixSecondsUtc);
  // The Sun of an instant in Unix seconds of UTC, one that IsSupportedInstant accepts
  // (astronomy/TimeScales.h).
  void At(std::int64_t unixSecondsUtc);
  // The Sun at a given place over the Moon, named in the label with the instant given: what At
  // shows once it has the Sun's place for its instant.
  void Light(const SubsolarPoint& sun, std::int64_t unixSecondsUtc);
  void Off();
  // Sunlight now while it is off, off while it is on.
  void Toggle();

  const SunlightState& State() const { return state_; }
  const SunlightActions& Actions() const { return actions_; }
  ShadedMapControl& ShadedMap() const { return *shadedMap_; }
  QLabel& Label() const { return *label_; }
  QTimer& Clock() const { return *clock_; }
  // "Sunlight at a date and time…" opens this dialog; null before it first opens.
  SunlightInstantDialog* InstantDialog() const { return instantDialog_; }

 signals:
  void TerminatorFeatureChosen(const IndexedFeature& feature);
  // The user chose sunlight now (its entry or the L key), or an instant in the dialog.
  void NowChosen();
  void InstantChosen(std::int64_t unixSecondsUtc);

 private:
  void CreateActions();
  void ApplyLanguage();
  // Shows the map lit for the Sun at `sun` at the instant, in the mode given (not Off).
  void LightMap(SunlightState::Mode mode, const SubsolarPoint& sun, std::int64_t unixSecondsUtc);
  // The shaded map follows the map shown; the label follows the interface language.
  void ShadeMapShown();
  void ShowCaption();
  void ChooseInstant();
  // The entries show the mode; the terminator's list is the one for the Sun shown.
  void ShowModeInActions();
  void ListTerminatorFeatures();

  MapView& view_;
  SunlightState state_;
  ShadedMapControl* shadedMap_;
  QLabel* label_;
  QTimer* clock_;  // one wake-up a minute while sunlight follows the clock
  QActionGroup* modes_;
  SunlightActions actions_;
  SunlightInstantDialog* instantDialog_ = nullptr;
};

}  // namespace kestrune
