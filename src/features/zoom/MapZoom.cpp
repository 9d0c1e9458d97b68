/*
 * Zooms the map one step at a time from actions with key shortcuts, Ctrl with the wheel and
 * touchpad pinches, and shows the new map's name for a moment. All these ways end in StepAt, which
 * does nothing when there is no further map or while the view does not respond; the actions aim at
 * the panel's centre, wheel and pinch at the pointer. The event filter gathers small turns through
 * StepBy until they make up a step, with separate sums for wheel and pinch.
 */
#include "zoom/MapZoom.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QNativeGestureEvent>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>

#include "controls/Captions.h"
#include "mapview/MapView.h"
#include "mapview/OverlayControl.h"
#include "zoom/ZoomSteps.h"

namespace kestrune {

namespace {

constexpr int kNoteShownMs = 1000;
constexpr int kNoteFromCornerPx = 8;
constexpr double kWheelTurnPerStepEighthDeg = 120.0;  // one notch
// A pinch that grows or shrinks the fingers' spread by a fifth.
constexpr double kPinchPerStep = 0.2;

}  // namespace

MapZoom::MapZoom(MapView& view)
    : QObject(&view),
      view_(view),
      actions_{},
      note_(new QLabel(&view.Panel())),
      noteTimer_(new QTimer(this)) {
  actions_.zoomIn = new QAction(this);
  // On many keyboards + is Shift with =, so the = key zooms in as well, alone or with Ctrl.
  actions_.zoomIn->setShortcuts({QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::Key_Plus),
                                 QKeySequence(Qt::Key_Equal),
                                 QKeySequence(Qt::ControlModifier | Qt::Key_Equal)});
  connect(actions_.zoomIn, &QAction::triggered, this, &MapZoom::ZoomIn);
  view.AddKeyAction(*actions_.zoomIn);
  actions_.zoomOut = new QAction(this);
  actions_.zoomOut->setShortcuts(
      {QKeySequence(QKeySequence::ZoomOut), QKeySequence(Qt::Key_Minus)});
  connect(actions_.zoomOut, &QAction::triggered, this, &MapZoom::ZoomOut);
  view.AddKeyAction(*actions_.zoomOut);
  ApplyLanguage();
  FollowMap();

  note_->setObjectName(QStringLiteral("ZoomNote"));
  note_->setStyleSheet(QStringLiteral("QLabel { background: black; color: white; padding: 2px; }"));
  // Lets clicks and the wheel through to the map below the note.
  note_->setAttribute(Qt::WA_TransparentForMouseEvents);
  note_->hide();
  view.PutLabel(*note_, Qt::TopLeftCorner, kNoteFromCornerPx);
  noteTimer_->setSingleShot(true);
  noteTimer_->setInterval(kNoteShownMs);
  connect(noteTimer_, &QTimer::timeout, note_, &QLabel::hide);

  // The wheel over the map reaches the overlay first and the panel after it; a pinch reaches the
  // overlay.
  view.Panel().installEventFilter(this);
  view.Overlay().installEventFilter(this);
  connect(&view, &MapView::MapChanged, this, &MapZoom::FollowMap);
  connect(&view, &MapView::LanguageChanged, this, &MapZoom::ApplyLanguage);
}

void MapZoom::ApplyLanguage() {
  const Language language = view_.InterfaceLanguage();
  actions_.zoomIn->setText(Caption(language, "Zoom &in", "Pow&iększ"));
  actions_.zoomOut->setText(Caption(language, "Zoom o&ut", "Po&mniejsz"));
}

void MapZoom::FollowMap() {
  // Only the actions are disabled where the maps end; the wheel and the pinch do not go through
  // them, so StepAt asks NextMap again.
  actions_.zoomIn->setEnabled(NextMap(view_.Frame(), +1).has_value());
  actions_.zoomOut->setEnabled(NextMap(view_.Frame(), -1).has_value());
}

// Zooms around panelPoint. With map pixel (0, 0) at panel point (-300, -200), the point (100, 50)
// lies on pixel (400, 250); the matching pixel of the next map is then shown at that same panel
// point.
void MapZoom::StepAt(int direction, QPoint panelPoint) {
  if (!view_.Responds()) {
    return;
  }
  const MapFrame shown = view_.Frame();
  const std::optional<MapFrame> next = NextMap(shown, direction);
  if (!next) {
    return;
  }
  // The panel's origin stands at map pixel -PanelPointOf(0, 0).
  const QPoint pixel = panelPoint - view_.PanelPointOf(QPoint(0, 0));
  view_.ShowMapAt(*next, PixelOnOtherMap(pixel, shown, *next), panelPoint);
  ShowNote();
}

void MapZoom::ZoomIn() {
  StepAt(+1, view_.Panel().rect().center());
}

void MapZoom::ZoomOut() {
  StepAt(-1, view_.Panel().rect().center());
}

void MapZoom::ShowNote() {
  const QString name = MapName(view_.Frame());
  note_->setText(name);
  note_->adjustSize();
  note_->raise();
  note_->show();
  note_->setAccessibleName(name);
  QAccessibleEvent named(note_, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  // Starting a running timer sets it back to its full time, so quick steps keep the note up.
  noteTimer_->start();
}

// Wheel turns of 60 and 60 make 120, one step. A turn of 240 at once counts as 2, yet only its
// sign is used, so the map moves one step and the sum returns to 0, dropping any rest. Opposite
// turns cancel: 60 then -60 leaves 0.
void MapZoom::StepBy(double& turned, double turn, double turnPerStep, QPoint globalPosition) {
  turned += turn;
  const double steps = std::trunc(turned / turnPerStep);
  if (steps == 0.0) {
    return;
  }
  turned = 0.0;
  StepAt(steps > 0 ? +1 : -1, view_.Panel().mapFromGlobal(globalPosition));
}

bool MapZoom::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    const auto* wheel = static_cast<QWheelEvent*>(event);
    // A wheel without Ctrl is not for zooming; false passes it on to the watched widget.
    if (!wheel->modifiers().testFlag(Qt::ControlModifier)) {
      return false;
    }
    // While the view does not respond the turn is not counted, but the event is still taken, so it
    // neither adds to a later step nor goes on to the panel.
    if (view_.Responds()) {
      StepBy(wheelTurned_, wheel->angleDelta().y(), kWheelTurnPerStepEighthDeg,
             wheel->globalPosition().toPoint());
    }
    // Taken: an event left unaccepted goes on to the panel behind the overlay.
    event->accept();
    return true;
  }
  if (event->type() == QEvent::NativeGesture) {
    const auto* gesture = static_cast<QNativeGestureEvent*>(event);
    if (gesture->gestureType() == Qt::BeginNativeGesture ||
        gesture->gestureType() == Qt::EndNativeGesture) {
      // What one pinch left short of a step does not add to the next.
      pinched_ = 0.0;
      return false;
    }
    if (gesture->gestureType() != Qt::ZoomNativeGesture) {
      return false;
    }
    if (view_.Responds()) {
      StepBy(pinched_, gesture->value(), kPinchPerStep, gesture->globalPosition().toPoint());
    }
    event->accept();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kestrune
