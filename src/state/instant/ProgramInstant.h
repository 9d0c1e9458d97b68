#pragma once

#include <QObject>
#include <cstdint>
#include <set>

class QTimer;

namespace kestrune {

// The steps the keys move the instant by.
inline constexpr std::int64_t kHourSeconds = 3'600;
inline constexpr std::int64_t kDaySeconds = 86'400;

// The one instant the whole program shows, in Unix seconds of UTC: either following the clock
// (now, to the minute's wake-up) or fixed at a chosen instant that IsSupportedInstant accepts
// (astronomy/TimeScales.h, 1900-2100). It follows the clock at first.
//
// Following the clock costs one wake-up a minute, just after the minute turns, and only while
// something watches the instant (a window that shows it): with no watcher no timer runs, and the
// instant is read from the clock again when a watcher comes or asks.
class ProgramInstant : public QObject {
  Q_OBJECT

 public:
  explicit ProgramInstant(QObject* parent = nullptr);

  // Follows the clock from now on.
  void FollowClock();
  // Fixes the instant; false, and nothing changed, for one outside 1900-2100.
  bool Fix(std::int64_t unixSecondsUtc);
  // Fixes the instant that many seconds after the one shown (before it when negative), while
  // following the clock after the clock's now, telling of it once; false, and nothing changed,
  // when that leaves 1900-2100.
  bool Step(std::int64_t seconds);

  bool FollowsClock() const { return followsClock_; }
  // The instant shown: when following the clock, the clock's as last read.
  std::int64_t UnixSecondsUtc() const { return unixSecondsUtc_; }
  // The instant as of this moment: when following the clock, the clock's now (which may be ahead
  // of the last read while nothing watches), otherwise the fixed one.
  std::int64_t Current() const;

  // A watcher keeps the clock's wake-up running while the instant follows the clock; each is
  // counted once, unwatching one that does not watch does nothing, and one destroyed stops
  // watching by itself.
  void Watch(const QObject& watcher);
  void Unwatch(const QObject& watcher);
  // The minute's wake-up; active only while following the clock with a watcher.
  QTimer& Clock() const { return *clock_; }

 signals:
  // The instant, or whether it follows the clock, changed.
  void Changed();

 private:
  // Reads the clock (a clock outside 1900-2100 is taken at the nearest end of the range), tells
  // of a change, and sets the next wake-up when watched.
  void ReadClock();
  void Set(bool followsClock, std::int64_t unixSecondsUtc);

  bool followsClock_ = true;
  std::int64_t unixSecondsUtc_ = 0;
  std::set<const QObject*> watchers_;
  QTimer* clock_;
};

}  // namespace kestrune
