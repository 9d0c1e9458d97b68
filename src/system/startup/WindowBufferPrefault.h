#pragma once

#include <QObject>
#include <future>

class QWidget;

namespace kestrune {

// The pages of a window's buffer faulted in on another thread as soon as the window takes its
// size on the screen, before its first paint. Otherwise the first paint faults them in one by
// one on the interface thread, which on virtual machines whose page faults are slow is the
// largest part of the first frame's paint: about 17 ms of a 1920 x 1061 window's first fill on
// the machine the start-up figures come from, where faulting its 8 MB in takes some 4 ms of the
// other core.
//
// The buffer is the toolkit's backing store, sized here to the window's size (which the first
// paint then finds as it needs it). Faulting in changes no pixel (Linux's MADV_POPULATE_WRITE;
// where the kernel lacks it, or the buffer is not in the program's memory, nothing is done).
// Watches the window from its showing until its first paint, then goes.
class WindowBufferPrefault : public QObject {
 public:
  // Watches `window` (a top-level widget), whose child it becomes.
  explicit WindowBufferPrefault(QWidget& window);
  ~WindowBufferPrefault() override;  // waits for the faulting in

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FaultInBuffer(QWidget& window);

  std::future<void> faultedIn_;
};

}  // namespace kestrune
