/*
 * Runs work on its own thread and posts progress and results to the owner's thread, where each is
 * dropped if latestRun_ has moved past its run's number.
 */
#include "whentoobserve/BackgroundRun.h"

#include <QThread>
#include <utility>

namespace kestrune {

bool RunProgress::Wanted() const {
  return run_.latestRun_ == id_;
}

void RunProgress::Report(int done, int total) const {
  BackgroundRun* run = &run_;
  QMetaObject::invokeMethod(
      run,
      [run, id = id_, done, total] {
        if (id == run->latestRun_) {
          emit run->Progressed(done, total);
        }
      },
      Qt::QueuedConnection);
}

BackgroundRun::BackgroundRun(QObject* parent) : QObject(parent) {}

BackgroundRun::~BackgroundRun() {
  // The threads post to this object: none may outlive it.
  Cancel();
  // Superseded threads are still children until deleted, so they are waited for too.
  for (QThread* thread : findChildren<QThread*>(Qt::FindDirectChildrenOnly)) {
    thread->wait();
  }
}

void BackgroundRun::Start(Work work) {
  const std::uint64_t run = ++latestRun_;
  running_ = true;
  QThread* thread = QThread::create([this, run, work = std::move(work)] {
    std::function<void()> deliver = work(RunProgress(*this, run));
    QMetaObject::invokeMethod(
        this,
        [this, run, deliver = std::move(deliver)] {
          // Checked on delivery, since a Start or Cancel may come after the result was posted.
          if (run != latestRun_) {
            return;
          }
          // Cleared before deliver and Finished, so both see the run as over and may start
          // another.
          running_ = false;
          deliver();
          emit Finished();
        },
        Qt::QueuedConnection);
  });
  thread->setParent(this);
  connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  thread->start();
}

void BackgroundRun::Cancel() {
  ++latestRun_;
  running_ = false;
}

}  // namespace kestrune
