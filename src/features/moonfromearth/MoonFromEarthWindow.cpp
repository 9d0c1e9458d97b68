/*
 * Shows the Moon for the current instant and observer's place, with the pointer's position and a
 * caption under the disk. A change of instant, place, orientation or language ends in Refresh,
 * which observes the Moon again, hands the scene to the disk, rewrites the caption and then emits
 * ViewChanged. The time steps do not refresh by themselves: they change the shared instant, whose
 * Changed signal does. The actions hold the state of the orientation and drawing choices, so they
 * must exist before anything reads the orientation or sets texts. Choices are saved at each click,
 * the window's geometry when it closes.
 */
#include "moonfromearth/MoonFromEarthWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/Captions.h"
#include "controls/ContextMenu.h"
#include "controls/WindowPlacement.h"
#include "geometry/AngleText.h"
#include "instant/ProgramInstant.h"
#include "moonfromearth/FromEarthCaption.h"
#include "moonfromearth/FromEarthSettings.h"
#include "observer/ObserverPlaceChoice.h"
#include "observer/ObserverSettings.h"

namespace kestrune {

namespace {

// Used when no geometry is remembered or the remembered one cannot be applied.
const QSize kFirstSizePx(640, 720);

// Adding the action to the window makes its key work wherever the focus is within the window. It
// also puts the action in the window's own list, which the constructor copies to the menu, so the
// order of creation is the order of the entries.
QAction* NewAction(QWidget* window, QKeySequence key, bool checkable) {
  auto* action = new QAction(window);
  action->setShortcut(key);
  action->setShortcutContext(Qt::WindowShortcut);
  action->setCheckable(checkable);
  window->addAction(action);
  return action;
}

// Goes into the same list as the actions, so it divides the entries made before it from those made
// after.
void AddSeparator(QWidget* window) {
  auto* separator = new QAction(window);
  separator->setSeparator(true);
  window->addAction(separator);
}

// All three colour groups are set, otherwise the colours could change when the window loses the
// focus or is disabled.
void WhiteOnBlack(QWidget& widget) {
  QPalette palette = widget.palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Window, Qt::black);
    palette.setColor(group, QPalette::WindowText, Qt::white);
  }
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

}  // namespace

// The view is observed already in the initialiser list, from the instant and the observer, so
// these members must stay declared before view_.
MoonFromEarthWindow::MoonFromEarthWindow(const QImage& map, ProgramInstant& instant,
                                         ObserverSettings& observer,
                                         ObserverPlaceChoice& placeChoice, Language language)
    : QWidget(nullptr, Qt::Window),
      instant_(instant),
      observer_(observer),
      placeChoice_(placeChoice),
      language_(language),
      view_(ObserveMoon(instant.UnixSecondsUtc(), observer.Place())),
      disk_(new MoonDiskControl(map, this)),
      menu_(new ContextMenu(*this)),
      readout_(new QLabel(this)),
      caption_(new QLabel(this)) {
  setObjectName(QStringLiteral("MoonFromEarthWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  // Closing the main window ends the program, this window with it.
  setAttribute(Qt::WA_QuitOnClose, false);
  WhiteOnBlack(*this);
  readout_->setObjectName(QStringLiteral("FromEarthReadout"));
  caption_->setObjectName(QStringLiteral("FromEarthCaption"));
  caption_->setWordWrap(true);
  caption_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  for (QLabel* label : {readout_, caption_}) {
    label->setContentsMargins(6, 2, 6, 2);
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The stretch of 1 gives the disk all the spare height; the two labels take only what their text
  // needs.
  layout->addWidget(disk_, 1);
  layout->addWidget(readout_);
  layout->addWidget(caption_);

  // Must come before the menu is filled, and before ApplyLanguage and Refresh, which use the
  // actions' pointers.
  CreateActions();
  // The window's actions in a menu of its own: Qt's menu of a widget's actions runs an event
  // loop with the menu on its stack, inside which a close from outside would delete this window
  // and that menu.
  menu_->addActions(actions());
  const FromEarthPlace remembered = RememberedFromEarthPlace();
  if (!remembered.normalGeometry || !PutAt(*this, *remembered.normalGeometry)) {
    resize(kFirstSizePx);
  }
  // Comes after the size and place are set, whether remembered or first, as it corrects whatever
  // they turned out to be.
  BoundToScreen(*this);
  // Maximizing comes last, over the normal geometry, so that leaving the maximized state returns
  // to the remembered size and place.
  if (remembered.maximized) {
    setWindowState(windowState() | Qt::WindowMaximized);
  }
  connect(disk_, &MoonDiskControl::PointerPlaceChanged, this,
          &MoonFromEarthWindow::ShowPointerPlace);
  connect(disk_, &MoonDiskControl::PlaceClicked, this, &MoonFromEarthWindow::PlaceClicked);
  connect(&instant_, &ProgramInstant::Changed, this, &MoonFromEarthWindow::Refresh);
  connect(&observer_, &ObserverSettings::Changed, this, &MoonFromEarthWindow::Refresh);
  instant_.Watch(*this);
  // No pointer place is known yet, so this first call also fills the readout with the words for
  // being off the Moon.
  ApplyLanguage();
  Refresh();
}

void MoonFromEarthWindow::CreateActions() {
  const FromEarthChoices remembered = RememberedFromEarthChoices();
  actions_.celestialNorthUp = NewAction(this, QKeySequence(Qt::Key_C), true);
  actions_.zenithUp = NewAction(this, QKeySequence(Qt::Key_Z), true);
  // A group is exclusive by default: checking one of the two directions unchecks the other, so one
  // test of zenithUp tells which is chosen.
  auto* up = new QActionGroup(this);
  up->addAction(actions_.celestialNorthUp);
  up->addAction(actions_.zenithUp);
  (remembered.zenithUp ? actions_.zenithUp : actions_.celestialNorthUp)->setChecked(true);
  actions_.turned = NewAction(this, QKeySequence(Qt::Key_T), true);
  // Restoring a choice with setChecked emits toggled but not triggered. As the handlers below
  // listen to triggered, a restored choice is neither saved again nor drawn before the constructor
  // is ready.
  actions_.turned->setChecked(remembered.turned);
  actions_.mirrored = NewAction(this, QKeySequence(Qt::Key_M), true);
  actions_.mirrored->setChecked(remembered.mirrored);
  for (QAction* orientation :
       {actions_.celestialNorthUp, actions_.zenithUp, actions_.turned, actions_.mirrored}) {
    connect(orientation, &QAction::triggered, this, [this] {
      RememberChoices();
      Refresh();
    });
  }
  AddSeparator(this);
  actions_.grid = NewAction(this, QKeySequence(Qt::Key_G), true);
  actions_.grid->setChecked(remembered.grid);
  actions_.names = NewAction(this, QKeySequence(Qt::Key_N), true);
  actions_.names->setChecked(remembered.names);
  // The grid and the names do not alter what is observed, so the disk is told directly and the
  // Moon is not observed again.
  for (QAction* drawing : {actions_.grid, actions_.names}) {
    connect(drawing, &QAction::triggered, this, [this] {
      RememberChoices();
      disk_->SetDrawings({actions_.grid->isChecked(), actions_.names->isChecked()});
    });
  }
  // The restored choices fire no handler, so the disk is given them once here.
  disk_->SetDrawings({actions_.grid->isChecked(), actions_.names->isChecked()});
  AddSeparator(this);
  actions_.hourBack = NewAction(this, QKeySequence(Qt::Key_Left), false);
  actions_.hourOn = NewAction(this, QKeySequence(Qt::Key_Right), false);
  actions_.dayBack = NewAction(this, QKeySequence(Qt::CTRL | Qt::Key_Left), false);
  actions_.dayOn = NewAction(this, QKeySequence(Qt::CTRL | Qt::Key_Right), false);
  // Steps in seconds, negative for back: Ctrl+Left calls Step with -kDaySeconds.
  const std::pair<QAction*, std::int64_t> steps[] = {{actions_.hourBack, -kHourSeconds},
                                                     {actions_.hourOn, kHourSeconds},
                                                     {actions_.dayBack, -kDaySeconds},
                                                     {actions_.dayOn, kDaySeconds}};
  // Each lambda keeps its own copy of the step, because the array is gone when this method
  // returns.
  for (const auto& [action, seconds] : steps) {
    connect(action, &QAction::triggered, this,
            [this, seconds = seconds] { instant_.Step(seconds); });
  }
  actions_.now = NewAction(this, QKeySequence(Qt::Key_Home), false);
  connect(actions_.now, &QAction::triggered, &instant_, &ProgramInstant::FollowClock);
  actions_.chooseInstant = NewAction(this, QKeySequence(Qt::Key_D), false);
  connect(actions_.chooseInstant, &QAction::triggered, this,
          &MoonFromEarthWindow::InstantChoiceRequested);
  actions_.observer = NewAction(this, QKeySequence(Qt::Key_O), false);
  // The language is read when the entry is chosen, so the dialog follows a later change of it.
  connect(actions_.observer, &QAction::triggered, this,
          [this] { placeChoice_.Ask(*this, language_); });
  actions_.featureNights = NewAction(this, QKeySequence(Qt::Key_W), false);
  // Stays disabled until MoonFromEarthView::ShowMarks finds a marked feature.
  actions_.featureNights->setEnabled(false);
  connect(actions_.featureNights, &QAction::triggered, this,
          &MoonFromEarthWindow::FeatureNightsRequested);
}

// The menu got its copy of the window's actions once, in the constructor, so a later entry has to
// be added twice: to the window for its key and to the menu to be listed.
void MoonFromEarthWindow::AddEntries(std::span<QAction* const> entries) {
  menu_->addSeparator();
  for (QAction* entry : entries) {
    addAction(entry);
    menu_->addAction(entry);
  }
}

void MoonFromEarthWindow::AddLineUnderDisk(QWidget& line) {
  // The cast relies on the constructor having set a QVBoxLayout; another kind of layout there
  // would make it invalid.
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  line.setParent(this);
  // Inserting at the readout's index keeps the lines in the order of the calls. With the disk at 0
  // and the readout at 1, the first line takes 1 and moves the readout to 2, where the next line
  // goes.
  layout->insertWidget(layout->indexOf(readout_), &line);
}

void MoonFromEarthWindow::SetLanguage(Language language) {
  language_ = language;
  ApplyLanguage();
  // The caption's text depends on the language and is written only in Refresh.
  Refresh();
}

void MoonFromEarthWindow::ApplyLanguage() {
  const Language l = language_;
  // The namespace is spelled out because the member Caption(), which returns the label, hides the
  // free function inside this class.
  setWindowTitle(kestrune::Caption(l, "Moon from Earth — Kestrune", "Księżyc z Ziemi — Kestrune"));
  actions_.celestialNorthUp->setText(
      kestrune::Caption(l, "Up is celestial &north", "U góry &północ nieba"));
  actions_.zenithUp->setText(kestrune::Caption(l, "Up is the &zenith", "U góry &zenit"));
  actions_.turned->setText(kestrune::Caption(l, "&Turned 180°", "&Obrócony o 180°"));
  actions_.mirrored->setText(
      kestrune::Caption(l, "&Mirrored (star diagonal)", "&Lustrzany (kątówka)"));
  actions_.grid->setText(kestrune::Caption(l, "10° &grid", "&Siatka 10°"));
  actions_.names->setText(kestrune::Caption(l, "N&ames", "&Nazwy"));
  actions_.hourBack->setText(kestrune::Caption(l, "An hour earlier", "Godzinę wcześniej"));
  actions_.hourOn->setText(kestrune::Caption(l, "An hour later", "Godzinę później"));
  actions_.dayBack->setText(kestrune::Caption(l, "A day earlier", "Dzień wcześniej"));
  actions_.dayOn->setText(kestrune::Caption(l, "A day later", "Dzień później"));
  actions_.now->setText(kestrune::Caption(l, "No&w", "&Teraz"));
  actions_.chooseInstant->setText(kestrune::Caption(l, "&Date and time…", "&Data i godzina…"));
  actions_.observer->setText(kestrune::Caption(l, "Observer's &place…", "&Miejsce obserwatora…"));
  actions_.featureNights->setText(kestrune::Caption(l, "When to &observe the marked feature…",
                                                    "Kiedy o&bserwować zaznaczony obiekt…"));
  disk_->SetLanguage(l);
  // Writes the last place again, so that the readout changes language without waiting for the
  // pointer to move.
  ShowPointerPlace(pointerPlace_);
}

EyepieceOrientation MoonFromEarthWindow::Orientation() const {
  return {actions_.zenithUp->isChecked() ? DrawingUp::kZenith : DrawingUp::kCelestialNorth,
          actions_.turned->isChecked(), actions_.mirrored->isChecked()};
}

void MoonFromEarthWindow::Refresh() {
  // Stored before the signal at the end, so that whoever answers ViewChanged reads the new view
  // through View().
  view_ = ObserveMoon(instant_.UnixSecondsUtc(), observer_.Place());
  disk_->Show(DiskSceneOf(view_, Orientation()));
  const QString text = FromEarthCaption(instant_.UnixSecondsUtc(), view_, language_);
  caption_->setText(text);
  // Set together with the text, so that what a screen reader says matches what is seen.
  caption_->setAccessibleName(text);
  emit ViewChanged();
}

void MoonFromEarthWindow::ShowPointerPlace(const std::optional<SelenographicPlace>& place) {
  // Kept, empty or not, for ApplyLanguage to show again.
  pointerPlace_ = place;
  if (!place) {
    readout_->setText(kestrune::Caption(language_, "Off the Moon", "Poza Księżycem"));
    return;
  }
  readout_->setText(
      QString::fromStdString(FormatDecimalAngle(place->latitudeDeg, AngleKind::Latitude) + "  " +
                             FormatDecimalAngle(place->longitudeDeg, AngleKind::Longitude)));
}

// Saves all five choices whichever one changed. They are passed by position, so their order must
// match the fields of the settings type.
void MoonFromEarthWindow::RememberChoices() const {
  RememberFromEarthChoices({actions_.zenithUp->isChecked(), actions_.turned->isChecked(),
                            actions_.mirrored->isChecked(), actions_.grid->isChecked(),
                            actions_.names->isChecked()});
}

void MoonFromEarthWindow::closeEvent(QCloseEvent* event) {
  // The normal geometry and the maximized state are saved side by side, which lets the constructor
  // restore both. They are read before the base class handles the event, while the window is still
  // as the user left it.
  RememberFromEarthPlace({PlaceToRemember(*this), isMaximized()});
  QWidget::closeEvent(event);
}

}  // namespace kestrune
