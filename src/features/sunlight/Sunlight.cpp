/*
 * Keeps the map's shading, its caption and the menu entries in step with the program's instant. A
 * changed instant reaches ShowInstant, which places the Sun through sunAt_ and hands it to the
 * shaded map and the label; a changed map only needs the shading redone for the same Sun. on_
 * holds what the user asked for, while shown_ says that sun_ and shownUnixSecondsUtc_ describe
 * what is now on the map. The checks of the entries are derived from on_ and the instant in
 * ShowModeInActions and are never read back as state.
 */
#include "sunlight/Sunlight.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <utility>

#include "catalog/FeatureText.h"
#include "controls/Captions.h"
#include "controls/MapLabel.h"
#include "instant/ProgramInstant.h"
#include "mapview/MapView.h"
#include "resources/EmbeddedFeatureIndex.h"
#include "sunlight/ShadedMapControl.h"
#include "sunlight/SunlightCaption.h"
#include "sunlight/SunlightInstantDialog.h"
#include "sunlight/TerminatorFeatures.h"

namespace kestrune {

Sunlight::Sunlight(MapView& view, ProgramInstant& instant, SunPlace sunAt)
    : QObject(&view),
      view_(view),
      instant_(instant),
      sunAt_(std::move(sunAt)),
      shadedMap_(new ShadedMapControl(&view.Panel(), view.MapPicture())),
      label_(new QLabel(&view.Panel())),
      modes_(new QActionGroup(this)),
      actions_{} {
  shadedMap_->setObjectName(QStringLiteral("ShadedMap"));
  shadedMap_->hide();
  view.PutUnderOverlay(*shadedMap_);

  label_->setObjectName(QStringLiteral("SunlightLabel"));
  StyleAsMapLabel(*label_);
  label_->hide();
  view.PutLabel(*label_, Qt::BottomLeftCorner, 0);

  CreateActions();
  // The modes are refreshed even while sunlight is off or the seconds are unchanged, since
  // ShowInstant returns early in both cases.
  connect(&instant, &ProgramInstant::Changed, this, [this] {
    ShowInstant();
    ShowModeInActions();
  });
  connect(&view, &MapView::MapChanged, this, &Sunlight::ShadeMapShown);
  connect(&view, &MapView::LanguageChanged, this, &Sunlight::ApplyLanguage);
  // The list is rebuilt when the menu opens or the language changes, so a new instant alone costs
  // no search through the index.
  connect(&view, &MapView::MenuOpening, this, &Sunlight::ListTerminatorFeatures);
}

void Sunlight::CreateActions() {
  actions_.now = new QAction(this);
  actions_.atInstant = new QAction(this);
  actions_.off = new QAction(this);
  for (QAction* mode : {actions_.now, actions_.atInstant, actions_.off}) {
    mode->setCheckable(true);
    modes_->addAction(mode);
  }
  // triggered comes from the user's activation and not from setChecked, so ShowModeInActions can
  // set the checks without starting a mode again.
  connect(actions_.now, &QAction::triggered, this, &Sunlight::ShowNow);
  connect(actions_.atInstant, &QAction::triggered, this, &Sunlight::ChooseInstant);
  connect(actions_.off, &QAction::triggered, this, [this] { SetOn(false); });
  actions_.terminator = new QMenu(&view_.Panel());
  actions_.toggle = new QAction(this);
  actions_.toggle->setShortcut(QKeySequence(Qt::Key_L));
  connect(actions_.toggle, &QAction::triggered, this, &Sunlight::Toggle);
  view_.AddKeyAction(*actions_.toggle);
  ApplyLanguage();
  ShowModeInActions();
}

void Sunlight::ApplyLanguage() {
  const Language language = view_.InterfaceLanguage();
  actions_.now->setText(Caption(language, "Sunlight &now", "Oświetlenie &teraz"));
  actions_.atInstant->setText(
      Caption(language, "Sunlight at a &date and time…", "Oświetlenie w &wybranej chwili…"));
  actions_.off->setText(Caption(language, "Sunlight &off", "W&yłącz oświetlenie"));
  actions_.terminator->setTitle(
      Caption(language, "Features on the &terminator", "Obiekty na te&rminatorze"));
  actions_.toggle->setText(Caption(language, "Sunlight on or off", "Włącz lub wyłącz oświetlenie"));
  ListTerminatorFeatures();
  if (on_) {
    ShowCaption();
  }
}

void Sunlight::SetOn(bool on) {
  // The early return keeps Watch and Unwatch strictly paired, however often the same state is
  // asked for.
  if (on == on_) {
    return;
  }
  // Set before Watch, because a change told from within it reaches ShowInstant, which does nothing
  // while on_ is false.
  on_ = on;
  if (on) {
    // Watching keeps the instant's wake-up running while it follows the clock; the first watcher
    // reads the clock, which may change the instant and show it.
    instant_.Watch(*this);
    ShowInstant();
  } else {
    instant_.Unwatch(*this);
    // Without this, switching on again at the same instant would end in ShowInstant's early return
    // and leave the map and the label hidden.
    shown_ = false;
    shadedMap_->hide();
    label_->hide();
  }
  ShowModeInActions();
}

void Sunlight::ShowNow() {
  // The clock is taken up before sunlight goes on, so an instant fixed earlier is not shown first.
  instant_.FollowClock();
  SetOn(true);
}

void Sunlight::Toggle() {
  if (on_) {
    SetOn(false);
  } else {
    ShowNow();
  }
}

void Sunlight::ShowInstant() {
  const std::int64_t instant = instant_.UnixSecondsUtc();
  if (!on_ || (shown_ && instant == shownUnixSecondsUtc_)) {
    return;
  }
  shownUnixSecondsUtc_ = instant;
  sun_ = sunAt_(instant);
  shown_ = true;
  // Needs shown_ already true, and comes before show() so that the first paint finds its shading.
  ShadeMapShown();
  shadedMap_->show();
  ShowCaption();
  label_->show();
}

void Sunlight::ShadeMapShown() {
  if (shown_) {
    shadedMap_->Shade(view_.Frame(), sun_);
  }
}

void Sunlight::ShowCaption() {
  label_->setText(SunlightCaption(sun_, shownUnixSecondsUtc_, view_.InterfaceLanguage()));
  label_->adjustSize();
}

void Sunlight::ChooseInstant() {
  // The entry's check follows the mode, which only a chosen instant changes.
  ShowModeInActions();
  // Created and connected once, so a choice in a reopened dialog is handled a single time.
  if (instantDialog_ == nullptr) {
    instantDialog_ = new SunlightInstantDialog(view_.Panel().window());
    connect(instantDialog_, &SunlightInstantDialog::Chosen, this, [this](std::int64_t chosen) {
      instant_.Fix(chosen);
      SetOn(true);
    });
  }
  instantDialog_->Open(instant_.Current(), view_.InterfaceLanguage());
}

// Exactly one mode is checked: "now" when on and following the clock, "at a date and time" when on
// with a fixed instant, "off" otherwise.
void Sunlight::ShowModeInActions() {
  const bool followsClock = instant_.FollowsClock();
  actions_.now->setChecked(on_ && followsClock);
  actions_.atInstant->setChecked(on_ && !followsClock);
  actions_.off->setChecked(!on_);
  actions_.terminator->menuAction()->setEnabled(on_);
}

void Sunlight::ListTerminatorFeatures() {
  QMenu& menu = *actions_.terminator;
  // Clearing also deletes the entries the menu owns, and their connections with them.
  menu.clear();
  const Language language = view_.InterfaceLanguage();
  const std::vector<const IndexedFeature*> features =
      on_ ? FeaturesOnMorningTerminator(EmbeddedFeatureIndex(), sun_)
          : std::vector<const IndexedFeature*>();
  if (features.empty()) {
    // The limits fill the text as "No feature of 20 km or more within 2° of sunrise"; the entry is
    // disabled because it only informs.
    menu.addAction(Caption(language, "No feature of %1 km or more within %2° of sunrise",
                           "Brak obiektów od %1 km w odległości do %2° od wschodu Słońca")
                       .arg(kTerminatorFeatureMinDiameterKm)
                       .arg(kTerminatorFeatureMaxDistanceDeg))
        ->setEnabled(false);
    return;
  }
  for (const IndexedFeature* feature : features) {
    // An ampersand in a name is shown as itself, not as a mnemonic.
    QAction* entry = menu.addAction(QString::fromStdString(FeatureDescription(*feature, language))
                                        .replace(QLatin1Char('&'), QStringLiteral("&&")));
    // The entry keeps a pointer into the embedded index, whose features must therefore outlive it.
    connect(entry, &QAction::triggered, this,
            [this, feature] { emit TerminatorFeatureChosen(*feature); });
  }
}

}  // namespace kestrune
