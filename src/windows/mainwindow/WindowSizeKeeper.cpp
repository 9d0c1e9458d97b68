#include "mainwindow/WindowSizeKeeper.h"

#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

#include "mainwindow/layout/WindowLimits.h"
#include "platform/FrameExtentsWatch.h"

namespace kestrune {

namespace {

constexpr int kWindowSettleMs = 150;
// A window manager that keeps moving the window elsewhere wins after this many placings: the
// window is never fought over.
constexpr int kMostPlacings = 3;
// The window manager may put the frame's one-pixel border off the screen.
constexpr int kPlaceTolerancePx = 1;

}  // namespace

WindowSizeKeeper::WindowSizeKeeper(QWidget& window)
    : QObject(&window),
      window_(window),
      frameExtentsWatch_(new FrameExtentsWatch(window)),
      settle_(new QTimer(this)) {
  // A maximized window has another frame than a restored one: the limits on the outer size are
  // applied again with the new frame.
  connect(frameExtentsWatch_, &FrameExtentsWatch::Changed, this,
          &WindowSizeKeeper::AfterWindowChange);
  settle_->setSingleShot(true);
  settle_->setInterval(kWindowSettleMs);
  connect(settle_, &QTimer::timeout, this, &WindowSizeKeeper::Settled);
}

QSize WindowSizeKeeper::FrameSize() const {
  return frameExtentsWatch_->FrameSize().value_or(window_.frameGeometry().size() - window_.size());
}

QSize WindowSizeKeeper::OuterSize() const {
  return window_.size() + FrameSize();
}

void WindowSizeKeeper::SetOuterSize(QSize outerSize) {
  window_.resize(outerSize - FrameSize());
  // A shown window is laid out from its resize event; a hidden one gets that event only when it
  // is shown, but its layout must follow now.
  if (!window_.isVisible()) {
    emit LayoutWanted();
  }
}

void WindowSizeKeeper::LeaveMaximizedAbove(QSize largestOuterSize) {
  if (!window_.isMaximized() || largestOuterSize.expandedTo(OuterSize()) == largestOuterSize) {
    return;
  }
  // Left to the window manager, the state's end and the new size would race: its restored size
  // and place, kept from before maximizing, won in some starts. Leaving the state first (which
  // takes the window to that restored place) and then placing the window keeps one order.
  // Under load the window manager has also been seen to apply its restored place after the
  // program's: the same client geometry is asked for again once the window has settled
  // (Settled), so that the window ends where it ends when nothing races.
  const QRect freeArea = window_.screen()->availableGeometry();
  window_.setWindowState(window_.windowState() & ~Qt::WindowMaximized);
  window_.move(freeArea.topLeft());
  SetOuterSize(largestOuterSize.boundedTo(freeArea.size()));
  placement_ = window_.geometry();
  placings_ = 1;
}

void WindowSizeKeeper::UpdateSizeConstraints(const MapFrame& map) {
  const QSize frame = FrameSize();
  // In a change of state the frame known may still be the other state's. The smallest size is
  // the one of the largest frame seen, which is never too strict: a restored window held to the
  // smallest size of the maximized frame would come back taller than it was.
  largestFrameSeen_ = largestFrameSeen_.expandedTo(frame);
  const QSize smallest = kSmallestWindowSize - largestFrameSeen_;
  const QSize largest = LargestWindowSize(map) - frame;
  // The toolkit resizes a window that new limits do not fit, which would take a maximized window
  // out of its state: such a window gets its largest size only as a hint to the window manager,
  // which fits the maximized window to it. No smallest size then: the window manager would hold a
  // restored window to the one of the maximized frame.
  if (window_.isMaximized() && window_.windowHandle() != nullptr) {
    window_.windowHandle()->setMinimumSize(QSize(0, 0));
    window_.windowHandle()->setMaximumSize(largest);
  } else {
    window_.setMinimumSize(smallest);
    window_.setMaximumSize(largest);
  }
}

// The window manager tells a change of state, of frame and of size in separate events, in an
// order of its own, and may ignore a size asked for in between: once the window has been still
// for a moment, the limits apply once more to what it has settled on.
void WindowSizeKeeper::AfterWindowChange() {
  emit LayoutWanted();
  settle_->start();
}

void WindowSizeKeeper::Settled() {
  if (placement_) {
    // The window manager may count the frame's border in or out, and put it off the screen: only
    // a window that stands elsewhere or has another size beyond that is placed again.
    const QPoint offPlace = window_.geometry().topLeft() - placement_->topLeft();
    const QSize offSize = window_.size() - placement_->size();
    const QSize frame = FrameSize();
    const bool placed =
        std::max(std::abs(offPlace.x()), std::abs(offPlace.y())) <= kPlaceTolerancePx &&
        std::abs(offSize.width()) <= frame.width() && std::abs(offSize.height()) <= frame.height();
    if (placed || window_.isMaximized() || placings_ >= kMostPlacings) {
      placement_.reset();
    } else {
      ++placings_;
      window_.setGeometry(*placement_);
    }
  }
  emit LayoutWanted();
}

}  // namespace kestrune
