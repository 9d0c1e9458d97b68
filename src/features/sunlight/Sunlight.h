#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

#include "astronomy/SubsolarPoint.h"
#include "catalog/IndexedFeature.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;

namespace kestrune {

class MapView;
class ProgramInstant;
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

// Sunlight on the map, off at start: while on, the night side at the program's instant
// (instant/ProgramInstant.h) shaded between the map and the overlay, and a label at the panel's
// bottom-left (or another corner, where that one would hide a mark over the map) that names the
// Sun's position and the instant. It follows every change of the instant; while the instant
// follows the clock, the instant's own wake-up once a minute is the only one, and sunlight keeps
// it running while on. The entries: "now" makes the instant follow the clock, "at a date and
// time" fixes it to the instant chosen in a dialog, both switching sunlight on; the checked one
// says whether sunlight is on and whether the instant follows the clock. "Features on the
// terminator" lists the named features along the sunrise terminator; choosing one is told through
// TerminatorFeatureChosen.
//
// The shaded map lies between the map and the overlay and moves with the map, so every drawing of
// the overlay stays as crisp as over the plain map. Nothing runs between changes, so a resting
// pointer still costs nothing.
class Sunlight : public QObject {
  Q_OBJECT

 public:
  // Where the Sun stands over the Moon at an instant (Unix seconds of UTC).
  using SunPlace = std::function<SubsolarPoint(std::int64_t unixSecondsUtc)>;

  // Shows the Sun of the instant, placed by `sunAt`. Its entries are listed in the map's menu by
  // whoever lists the menu; the L key is its own.
  Sunlight(MapView& view, ProgramInstant& instant, SunPlace sunAt = SunSelenographicPosition);

  // Sunlight on, at the program's instant, or off.
  void SetOn(bool on);
  bool IsOn() const { return on_; }
  // The entry "now" and the L key from off: the instant follows the clock, sunlight on.
  void ShowNow();
  // Sunlight now while it is off, off while it is on.
  void Toggle();

  // The Sun shown, and the instant it was shown for; meaningful while on.
  const SubsolarPoint& Sun() const { return sun_; }
  std::int64_t ShownUnixSecondsUtc() const { return shownUnixSecondsUtc_; }

  const SunlightActions& Actions() const { return actions_; }
  ShadedMapControl& ShadedMap() const { return *shadedMap_; }
  QLabel& Label() const { return *label_; }
  // "Sunlight at a date and time…" opens this dialog; null before it first opens.
  SunlightInstantDialog* InstantDialog() const { return instantDialog_; }

 signals:
  void TerminatorFeatureChosen(const IndexedFeature& feature);

 private:
  void CreateActions();
  void ApplyLanguage();
  // Shows the Sun of the program's instant while on, when it is not shown already.
  void ShowInstant();
  // The shaded map follows the map shown; the label follows the interface language.
  void ShadeMapShown();
  void ShowCaption();
  void ChooseInstant();
  // The entries show whether sunlight is on and whether the instant follows the clock; the
  // terminator's list is the one for the Sun shown.
  void ShowModeInActions();
  void ListTerminatorFeatures();

  MapView& view_;
  ProgramInstant& instant_;
  SunPlace sunAt_;
  bool on_ = false;
  bool shown_ = false;  // the Sun of shownUnixSecondsUtc_ is on the map
  std::int64_t shownUnixSecondsUtc_ = 0;
  SubsolarPoint sun_{0.0, 0.0};
  ShadedMapControl* shadedMap_;
  QLabel* label_;
  QActionGroup* modes_;
  SunlightActions actions_;
  SunlightInstantDialog* instantDialog_ = nullptr;
};

}  // namespace kestrune
