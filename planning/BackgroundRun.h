#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

namespace kestrune {

// One computation at a time on a thread of its own, so that the window that asked for it keeps
// responding: the result is handed back on the thread of this object (the interface's), and only
// the latest computation's result is: starting another one or cancelling makes the one under way
// be ignored when it ends (it is not interrupted, as the computations cannot be). A thread costs
// its start-up, some tens of microseconds, next to computations of tens of milliseconds.
class BackgroundRun : public QObject {
  Q_OBJECT

 public:
  // What runs on the other thread: it computes, and returns what to do with the result on this
  // object's thread.
  using Work = std::function<std::function<void()>()>;

  explicit BackgroundRun(QObject* parent);
  // Waits for the computations still under way, whose results are then dropped.
  ~BackgroundRun() override;

  void Start(Work work);
  void Cancel();
  bool Running() const { return running_; }

 signals:
  // The latest computation's result has been handed over.
  void Finished();

 private:
  std::uint64_t latestRun_ = 0;
  bool running_ = false;
};

}  // namespace kestrune
