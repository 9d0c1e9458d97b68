#include "sunlight/Sunlight.h"

#include <QAction>
#include <QActionGroup>
#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include "astronomy/TimeScales.h"
#include "catalog/FeatureText.h"
#include "controls/Captions.h"
#include "controls/MapLabel.h"
#include "mapview/MapView.h"
#include "resources/EmbeddedFeatureIndex.h"
#include "sunlight/ShadedMapControl.h"
#include "sunlight/SunlightCaption.h"
#include "sunlight/SunlightInstantDialog.h"
#include "sunlight/TerminatorFeatures.h"

namespace kestrune {

namespace {

constexpr qint64 kMillisecondsPerMinute = 60'000;
// The wake-up is asked for this long after the minute turns. A very coarse timer rounds its
// interval to whole seconds and fires on a whole second of its own clock, up to a second early or
// late: so it always comes after the minute has turned, at most 3 s after.
constexpr qint64 kWakeAfterMinuteMs = 2'000;

}  // namespace

Sunlight::Sunlight(MapView& view)
    : QObject(&view),
      view_(view),
      shadedMap_(new ShadedMapControl(&view.Panel(), view.MapPicture())),
      label_(new QLabel(&view.Panel())),
      clock_(new QTimer(this)),
      modes_(new QActionGroup(this)),
      actions_{} {
  shadedMap_->setObjectName(QStringLiteral("ShadedMap"));
  view.PutUnderOverlay(*shadedMap_);

  label_->setObjectName(QStringLiteral("SunlightLabel"));
  StyleAsMapLabel(*label_);
  label_->hide();
  view.PutLabel(*label_, Qt::BottomLeftCorner, 0);

  clock_->setObjectName(QStringLiteral("SunlightClock"));
  clock_->setSingleShot(true);
  clock_->setTimerType(Qt::VeryCoarseTimer);
  connect(clock_, &QTimer::timeout, this, &Sunlight::Now);

  CreateActions();
  connect(&view, &MapView::MapChanged, this, &Sunlight::ShadeMapShown);
  connect(&view, &MapView::LanguageChanged, this, &Sunlight::ApplyLanguage);
  connect(&view, &MapView::MenuOpening, this, &Sunlight::ListTerminatorFeatures);
}

void Sunlight::CreateActions() {
  actions_.now = new QAction(this);
  actions_.atInstant = new QAction(this);
  actions_.off = new QAction(this);
  for (QAction* mode : {actions_.now, actions_.atInstant, actions_.off}) {
    mode->setCheckable(true);
    modes_->addAction(mode);
    view_.AddMenuAction(*mode);
  }
  connect(actions_.now, &QAction::triggered, this, [this] {
    Now();
    emit NowChosen();
  });
  connect(actions_.atInstant, &QAction::triggered, this, &Sunlight::ChooseInstant);
  connect(actions_.off, &QAction::triggered, this, &Sunlight::Off);
  view_.AddMenuSeparator();
  actions_.terminator = new QMenu(&view_.Panel());
  view_.AddMenuAction(*actions_.terminator->menuAction());
  actions_.toggle = new QAction(this);
  actions_.toggle->setShortcut(QKeySequence(Qt::Key_L));
  connect(actions_.toggle, &QAction::triggered, this, [this] {
    Toggle();
    if (state_.mode == SunlightState::Mode::Now) {
      emit NowChosen();
    }
  });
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
  if (state_.mode != SunlightState::Mode::Off) {
    ShowCaption();
  }
}

void Sunlight::Now() {
  const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
  const std::int64_t now = nowMs / 1000;
  if (!IsSupportedInstant(now)) {
    Off();  // a clock outside 1900 to 2100 has no Sun to show
    return;
  }
  LightMap(SunlightState::Mode::Now, SunSelenographicPosition(now), now);
  // From the clock as it reads after the work above, which takes its time on a busy machine.
  const qint64 intoMinuteMs =
      (QDateTime::currentMSecsSinceEpoch() % kMillisecondsPerMinute + kMillisecondsPerMinute) %
      kMillisecondsPerMinute;
  clock_->start(static_cast<int>(kMillisecondsPerMinute - intoMinuteMs + kWakeAfterMinuteMs));
}

void Sunlight::ShowNow(std::int64_t unixSecondsUtc) {
  LightMap(SunlightState::Mode::Now, SunSelenographicPosition(unixSecondsUtc), unixSecondsUtc);
}

void Sunlight::At(std::int64_t unixSecondsUtc) {
  LightMap(SunlightState::Mode::AtInstant, SunSelenographicPosition(unixSecondsUtc),
           unixSecondsUtc);
}

void Sunlight::Light(const SubsolarPoint& sun, std::int64_t unixSecondsUtc) {
  LightMap(SunlightState::Mode::AtInstant, sun, unixSecondsUtc);
}

void Sunlight::LightMap(SunlightState::Mode mode, const SubsolarPoint& sun,
                        std::int64_t unixSecondsUtc) {
  clock_->stop();
  state_ = {mode, unixSecondsUtc, sun};
  ShadeMapShown();
  shadedMap_->show();
  ShowCaption();
  label_->show();
  ShowModeInActions();
}

void Sunlight::Off() {
  clock_->stop();
  state_.mode = SunlightState::Mode::Off;
  shadedMap_->hide();
  label_->hide();
  ShowModeInActions();
}

void Sunlight::Toggle() {
  if (state_.mode == SunlightState::Mode::Off) {
    Now();
  } else {
    Off();
  }
}

void Sunlight::ShadeMapShown() {
  if (state_.mode != SunlightState::Mode::Off) {
    shadedMap_->Shade(view_.Frame(), state_.sun);
  }
}

void Sunlight::ShowCaption() {
  label_->setText(SunlightCaption(state_.sun, state_.unixSecondsUtc, view_.InterfaceLanguage()));
  label_->adjustSize();
}

void Sunlight::ChooseInstant() {
  // The entry's check follows the mode, which only a chosen instant changes.
  ShowModeInActions();
  if (instantDialog_ == nullptr) {
    instantDialog_ = new SunlightInstantDialog(view_.Panel().window());
    connect(instantDialog_, &SunlightInstantDialog::Chosen, this, [this](std::int64_t instant) {
      At(instant);
      emit InstantChosen(instant);
    });
  }
  const bool showing = state_.mode != SunlightState::Mode::Off;
  instantDialog_->Open(showing ? state_.unixSecondsUtc : QDateTime::currentSecsSinceEpoch(),
                       view_.InterfaceLanguage());
}

void Sunlight::ShowModeInActions() {
  actions_.now->setChecked(state_.mode == SunlightState::Mode::Now);
  actions_.atInstant->setChecked(state_.mode == SunlightState::Mode::AtInstant);
  actions_.off->setChecked(state_.mode == SunlightState::Mode::Off);
  actions_.terminator->menuAction()->setEnabled(state_.mode != SunlightState::Mode::Off);
}

void Sunlight::ListTerminatorFeatures() {
  QMenu& menu = *actions_.terminator;
  menu.clear();
  const Language language = view_.InterfaceLanguage();
  const std::vector<const IndexedFeature*> features =
      state_.mode == SunlightState::Mode::Off
          ? std::vector<const IndexedFeature*>()
          : FeaturesOnMorningTerminator(EmbeddedFeatureIndex(), state_.sun);
  if (features.empty()) {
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
    connect(entry, &QAction::triggered, this,
            [this, feature] { emit TerminatorFeatureChosen(*feature); });
  }
}

}  // namespace kestrune
