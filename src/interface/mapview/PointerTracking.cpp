#include "mapview/PointerTracking.h"

#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "platform/PointerProbe.h"
#include "platform/PointerWatch.h"

namespace kestrune {

namespace {

// Ticks in a row that find nothing changed before the timer stops: the motion events of a
// pointer that has just come to rest may still be on their way.
constexpr int kStillTicksBeforeRest = 3;
// The poll while the pointer is outside the program's windows: a few wake-ups a second.
constexpr int kOutsidePollIntervalMs = 250;

}  // namespace

PointerTracking::PointerTracking(QWidget& window, QTimer& tickTimer)
    : QObject(&window),
      window_(window),
      tickTimer_(tickTimer),
      probe_(std::make_unique<PointerProbe>()),
      watch_(new PointerWatch(this)),
      outsidePoll_(new QTimer(this)) {
  outsidePoll_->setInterval(kOutsidePollIntervalMs);
  connect(outsidePoll_, &QTimer::timeout, this, &PointerTracking::TickWanted);
  connect(watch_, &PointerWatch::Moved, this, [this](QWindow* over, QPoint globalPosition) {
    if (IsFollowed(over)) {
      FollowMotion(globalPosition);
    }
  });
  connect(watch_, &PointerWatch::Entered, this, &PointerTracking::Enter);
  connect(watch_, &PointerWatch::Left, this, &PointerTracking::Leave);
  // Until the pointer is known to be over one of the windows.
  outsidePoll_->start();
}

PointerTracking::~PointerTracking() = default;

// The window itself, and the tooltips it shows, which stand for it under the pointer.
bool PointerTracking::IsFollowed(const QWindow* window) const {
  const QWindow* followed = window_.windowHandle();
  return window != nullptr && followed != nullptr &&
         (window == followed ||
          (window->type() == Qt::ToolTip && window->transientParent() == followed));
}

std::optional<QPoint> PointerTracking::GlobalPosition() {
  const QPoint position = probe_->GlobalPosition();
  // A crossing the window system left untold (a window shown under a still pointer, a leaving
  // while a button was down) would keep the window from following a pointer that is no longer
  // over the other window.
  const QWindow* under = watch_->WindowUnderPointer();
  if (under != nullptr && !IsFollowed(under) && under->geometry().contains(position)) {
    return std::nullopt;
  }
  return position;
}

void PointerTracking::FollowMotion(QPoint globalPosition) {
  overWindow_ = true;
  lastMotion_ = globalPosition;
  emit Moved(globalPosition);
  if (!tickTimer_.isActive()) {
    emit TickWanted();
    tickTimer_.start();
  }
}

void PointerTracking::Enter(QWindow* window, QPoint globalPosition) {
  outsidePoll_->stop();
  if (IsFollowed(window)) {
    FollowMotion(globalPosition);
    return;
  }
  // Another window stands in front under the pointer: it answers the pointer there.
  tickTimer_.stop();
  if (std::exchange(overWindow_, false)) {
    emit Left(lastMotion_);
  }
}

void PointerTracking::Leave() {
  outsidePoll_->start();
  if (std::exchange(overWindow_, false)) {
    emit Left(lastMotion_);
  }
}

void PointerTracking::TickDone(const PointerTickInputs& inputs) {
  stillTicks_ = inputs == lastTickInputs_ ? stillTicks_ + 1 : 0;
  lastTickInputs_ = inputs;
  if (stillTicks_ >= kStillTicksBeforeRest) {
    tickTimer_.stop();
  }
}

}  // namespace kestrune
