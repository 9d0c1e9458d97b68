#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>

namespace kestrune {

class BackgroundRun;

// What a computation on the other thread sees of its run: whether its result is still wanted
// (another one started, or the run was cancelled: it may stop between two steps), and a way to
// tell how far it has come. Safe to use from the computation's thread.
class RunProgress {
 public:
  RunProgress(BackgroundRun& run, std::uint64_t id) : run_(run), id_(id) {}
  bool Wanted() const;
  // `done` of `total` steps are done; shown on the owner's thread while the run is the latest.
  void Report(int done, int total) const;

 private:
  BackgroundRun& run_;
  std::uint64_t id_;
};

// One computation at a time on a thread of its own, so that the window that asked for it keeps
// responding: its progress and its result are handed back on the thread of this object (the
// interface's), and only the latest computation's are: starting another one or cancelling makes
// the one under way be ignored, and lets it stop at its next step. A thread costs its start-up,
// some tens of microseconds, next to computations of tens of milliseconds.
class BackgroundRun : public QObject {
  Q_OBJECT

 public:
  // What runs on the other thread: it computes, telling its progress, and returns what to do with
  // the result on this object's thread.
  using Work = std::function<std::function<void()>(const RunProgress& progress)>;

  explicit BackgroundRun(QObject* parent);
  // Cancels and waits for the computations still under way, whose results are then dropped.
  ~BackgroundRun() override;

  void Start(Work work);
  void Cancel();
  bool Running() const { return running_; }

 signals:
  void Progressed(int done, int total);
  // The latest computation's result has been handed over.
  void Finished();

 private:
  friend class RunProgress;

  std::atomic<std::uint64_t> latestRun_ = 0;
  bool running_ = false;
};

}  // namespace kestrune
