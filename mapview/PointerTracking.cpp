#include "mapview/PointerTracking.h"

#include <QTimer>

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

PointerTracking::PointerTracking(QObject* parent, QTimer& tickTimer)
    : QObject(parent),
      tickTimer_(tickTimer),
      probe_(std::make_unique<PointerProbe>()),
      watch_(new PointerWatch(this)),
      outsidePoll_(new QTimer(this)) {
  outsidePoll_->setInterval(kOutsidePollIntervalMs);
  connect(outsidePoll_, &QTimer::timeout, this, &PointerTracking::TickWanted);
  connect(watch_, &PointerWatch::Moved, this, &PointerTracking::FollowMotion);
  connect(watch_, &PointerWatch::Entered, this, [this](QPoint globalPosition) {
    outsidePoll_->stop();
    FollowMotion(globalPosition);
  });
  connect(watch_, &PointerWatch::Left, outsidePoll_, qOverload<>(&QTimer::start));
  // Until the pointer is known to be over one of the windows.
  outsidePoll_->start();
}

PointerTracking::~PointerTracking() = default;

QPoint PointerTracking::GlobalPosition() {
  return probe_->GlobalPosition();
}

void PointerTracking::FollowMotion(QPoint globalPosition) {
  emit Moved(globalPosition);
  if (!tickTimer_.isActive()) {
    emit TickWanted();
    tickTimer_.start();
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
