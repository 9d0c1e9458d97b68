/*
 * Offers night vision as a checkable action and a submenu of brightness levels, and applies it to
 * the program's look. Data goes one way round: a click only writes to the shared state, and the
 * state's Changed signal leads to Follow, which sets the check marks and shows or hides the red
 * look. The same action objects serve the map and the Moon from Earth windows, so their check
 * marks agree without further work.
 */
#include "nightvisionswitch/NightVisionSwitch.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "controls/Captions.h"
#include "mapview/MapView.h"
#include "moonfromearth/MoonFromEarthWindow.h"
#include "redlook/RedLook.h"

namespace kestrune {

NightVisionSwitch::NightVisionSwitch(MapView& view, NightVision& state)
    : QObject(&view), view_(view), state_(state), look_(new RedLook(this)) {
  CreateActions();
  connect(&view, &MapView::LanguageChanged, this, &NightVisionSwitch::ApplyLanguage);
  connect(&state, &NightVision::Changed, this, &NightVisionSwitch::Follow);
  // Changed tells only of later changes, so the state found at the start is applied here; the
  // actions must exist by then.
  Follow();
}

void NightVisionSwitch::AddTo(MoonFromEarthWindow& window) {
  // A submenu is listed through the action that stands for it.
  QAction* const entries[] = {actions_.toggle, actions_.brightness->menuAction()};
  window.AddEntries(entries);
}

void NightVisionSwitch::CreateActions() {
  actions_.toggle = new QAction(this);
  actions_.toggle->setCheckable(true);
  actions_.toggle->setShortcut(QKeySequence(Qt::Key_R));
  // The signal carries the new checked state to SetOn. Follow's setChecked does not emit
  // triggered, so the two cannot call each other in a loop.
  connect(actions_.toggle, &QAction::triggered, &state_, &NightVision::SetOn);
  view_.AddKeyAction(*actions_.toggle);

  // A menu's parent must be a widget, which this object is not, hence the panel.
  actions_.brightness = new QMenu(&view_.Panel());
  auto* levels = new QActionGroup(this);
  for (std::size_t i = 0; i < kNightBrightnessLevelsPercent.size(); ++i) {
    const int percent = kNightBrightnessLevelsPercent[i];
    QAction* level = actions_.levels[i] = new QAction(this);
    level->setCheckable(true);
    levels->addAction(level);
    actions_.brightness->addAction(level);
    connect(level, &QAction::triggered, this,
            [this, percent] { state_.SetBrightnessPercent(percent); });
  }
  ApplyLanguage();
}

void NightVisionSwitch::ApplyLanguage() {
  const Language language = view_.InterfaceLanguage();
  actions_.toggle->setText(Caption(language, "Night &vision", "Widzenie no&cne"));
  actions_.brightness->setTitle(
      Caption(language, "Night vision &brightness", "&Jasność widzenia nocnego"));
  for (std::size_t i = 0; i < kNightBrightnessLevelsPercent.size(); ++i) {
    // Only %1 is replaced and the last percent sign stays: 50 would read "50%" in English and "50
    // %" in Polish.
    actions_.levels[i]->setText(
        Caption(language, "%1%", "%1 %").arg(kNightBrightnessLevelsPercent[i]));
  }
}

void NightVisionSwitch::Follow() {
  actions_.toggle->setChecked(state_.On());
  for (std::size_t i = 0; i < kNightBrightnessLevelsPercent.size(); ++i) {
    actions_.levels[i]->setChecked(kNightBrightnessLevelsPercent[i] == state_.BrightnessPercent());
  }
  if (state_.On()) {
    look_->Show(state_.BrightnessPercent());
  } else {
    look_->Hide();
  }
}

}  // namespace kestrune
