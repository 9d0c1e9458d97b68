#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QSize>
#include <cstdint>
#include <optional>

class QWidget;
struct xcb_connection_t;

namespace kestrune {

// The frame the window manager puts around a window, as the window manager says it: on X11 the
// window's _NET_FRAME_EXTENTS, which openbox rewrites on maximizing (no side borders) and
// restoring. Qt reads these extents only when the window moves or is resized, and a change of
// state may change the frame alone. Nothing is known on other platforms.
class FrameExtentsWatch : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  explicit FrameExtentsWatch(QWidget& window);
  ~FrameExtentsWatch() override;

  // The frame's width (left and right borders) and height (title bar and bottom border), once
  // the window manager has told them.
  std::optional<QSize> FrameSize() const { return frameSize_; }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 signals:
  // The window manager changed the frame.
  void Changed();

 private:
  void ReadExtents();

  QWidget& window_;
  xcb_connection_t* connection_ = nullptr;  // null where there is no X11 connection
  std::uint32_t extentsAtom_ = 0;
  std::optional<QSize> frameSize_;
};

}  // namespace kestrune
