#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <optional>

#include "geometry/MapFrame.h"

class QTimer;
class QWidget;

namespace kestrune {

class FrameExtentsWatch;

// Keeps the main window within its size limits, which are limits on the outer size: frame and
// title bar included, as the window manager draws them. It knows the frame from the window
// manager, tells the window system the limits so that dragging the frame respects them, and asks
// for the layout again whenever the frame changes and once more when the window has settled after
// a change.
class WindowSizeKeeper : public QObject {
  Q_OBJECT

 public:
  explicit WindowSizeKeeper(QWidget& window);

  // The frame and title bar the window manager adds, as it last told them.
  QSize FrameSize() const;
  // The window's size with frame and title bar, and setting it by that measure.
  QSize OuterSize() const;
  void SetOuterSize(QSize outerSize);
  // A maximized window larger than the largest outer size leaves the maximized state for that
  // size (or as much of it as the screen's free area holds) at the free area's top-left corner.
  // The program asks for both at once, so the window manager has nothing left to decide between
  // its restored place and the new size; should the window manager still apply its restored
  // place after them, the window is placed again once it has settled.
  void LeaveMaximizedAbove(QSize largestOuterSize);
  // Lets the window system enforce the limits for this map while the user drags the frame.
  void UpdateSizeConstraints(const MapFrame& map);
  // After any change of the window's place, size, state or frame: the layout now, and again once
  // the window has been still for a moment.
  void AfterWindowChange();

 signals:
  // The window is to be laid out again for its size (a hidden window gets no resize event).
  void LayoutWanted();

 private:
  // Once the window has been still for a moment: the place asked for on leaving the maximized
  // state again if the window stands elsewhere, then the layout.
  void Settled();

  QWidget& window_;
  FrameExtentsWatch* frameExtentsWatch_;
  QTimer* settle_;  // a moment after the last change of the window's geometry
  QSize largestFrameSeen_{0, 0};
  // The client geometry asked for on leaving the maximized state, until the settled window stands
  // there or it has been asked for kMostPlacings times.
  std::optional<QRect> placement_;
  int placings_ = 0;
};

}  // namespace kestrune
