#include "instant/ProgramInstant.h"

#include <QDateTime>
#include <QTimer>
#include <algorithm>

#include "astronomy/TimeScales.h"

namespace kestrune {

namespace {

constexpr qint64 kMillisecondsPerMinute = 60'000;
// The wake-up is asked for this long after the minute turns. A very coarse timer rounds its
// interval to whole seconds and fires on a whole second of its own clock, up to a second early or
// late: so it always comes after the minute has turned, at most 3 s after.
constexpr qint64 kWakeAfterMinuteMs = 2'000;

// The clock, a clock outside 1900-2100 taken at the nearest end of the range.
std::int64_t ClockNow() {
  return std::clamp<std::int64_t>(QDateTime::currentSecsSinceEpoch(), kFirstSupportedUnixSeconds,
                                  kEndOfSupportedUnixSeconds - 1);
}

}  // namespace

ProgramInstant::ProgramInstant(QObject* parent) : QObject(parent), clock_(new QTimer(this)) {
  clock_->setObjectName(QStringLiteral("ProgramInstantClock"));
  clock_->setSingleShot(true);
  clock_->setTimerType(Qt::VeryCoarseTimer);
  connect(clock_, &QTimer::timeout, this, &ProgramInstant::ReadClock);
  ReadClock();
}

void ProgramInstant::FollowClock() {
  if (!followsClock_) {
    ReadClock();
  }
}

bool ProgramInstant::Fix(std::int64_t unixSecondsUtc) {
  if (!IsSupportedInstant(unixSecondsUtc)) {
    return false;
  }
  clock_->stop();
  Set(false, unixSecondsUtc);
  return true;
}

bool ProgramInstant::Step(std::int64_t seconds) {
  // From the clock as it reads now while following it, without showing that reading first: the
  // step is one change.
  return Fix(Current() + seconds);
}

void ProgramInstant::Watch(const QObject& watcher) {
  const bool first = watchers_.empty();
  if (!watchers_.insert(&watcher).second) {
    return;
  }
  // A watcher destroyed stops watching, whichever of the two goes first.
  connect(&watcher, &QObject::destroyed, this, [this, watched = &watcher] { Unwatch(*watched); });
  if (first && followsClock_) {
    ReadClock();
  }
}

void ProgramInstant::Unwatch(const QObject& watcher) {
  if (watchers_.erase(&watcher) == 0) {
    return;
  }
  disconnect(&watcher, nullptr, this, nullptr);
  if (watchers_.empty()) {
    clock_->stop();
  }
}

std::int64_t ProgramInstant::Current() const {
  return followsClock_ ? ClockNow() : unixSecondsUtc_;
}

void ProgramInstant::ReadClock() {
  Set(true, ClockNow());
  if (watchers_.empty()) {
    return;
  }
  // From the clock as it reads after the listeners' work, which takes its time on a busy machine.
  const qint64 intoMinuteMs =
      (QDateTime::currentMSecsSinceEpoch() % kMillisecondsPerMinute + kMillisecondsPerMinute) %
      kMillisecondsPerMinute;
  clock_->start(static_cast<int>(kMillisecondsPerMinute - intoMinuteMs + kWakeAfterMinuteMs));
}

void ProgramInstant::Set(bool followsClock, std::int64_t unixSecondsUtc) {
  if (followsClock == followsClock_ && unixSecondsUtc == unixSecondsUtc_) {
    return;
  }
  followsClock_ = followsClock;
  unixSecondsUtc_ = unixSecondsUtc;
  emit Changed();
}

}  // namespace kestrune
