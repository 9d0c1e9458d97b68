/*
 * Learns the size of a window's frame from X11 property events and keeps the latest in frameSize_.
 * The constructor finds the connection and the atom, then joins the application's native event
 * filters. A matching property event makes nativeEventFilter call ReadExtents before it queues
 * Changed, so a listener finds the new size already stored. Without an X11 connection no filter is
 * installed and the size stays unset.
 */
#include "platform/FrameExtentsWatch.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace kestrune {

namespace {

constexpr char kExtentsAtomName[] = "_NET_FRAME_EXTENTS";
constexpr int kExtentsCount = 4;  // left, right, top, bottom

}  // namespace

FrameExtentsWatch::FrameExtentsWatch(QWidget& window) : QObject(&window), window_(window) {
  // The offscreen platform offers the X11 interface too, without a connection.
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) {
    return;
  }
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, std::strlen(kExtentsAtomName), kExtentsAtomName),
      nullptr);
  if (reply == nullptr) {
    return;
  }
  // Set only once the atom is known and just before the filter is installed, so a non-null
  // connection_ tells the destructor that there is a filter to remove, and ReadExtents can use it
  // unchecked.
  connection_ = connection;
  extentsAtom_ = reply->atom;
  std::free(reply);
  QCoreApplication::instance()->installNativeEventFilter(this);
}

FrameExtentsWatch::~FrameExtentsWatch() {
  if (connection_ != nullptr) {
    QCoreApplication::instance()->removeNativeEventFilter(this);
  }
}

bool FrameExtentsWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") {
    return false;
  }
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit only marks an event that a client sent with SendEvent; masked off, the plain event
  // type remains.
  if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) {
    return false;
  }
  const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
  if (property->atom == extentsAtom_ && window_.windowHandle() != nullptr &&
      property->window == window_.internalWinId()) {
    ReadExtents();
    // After the event, once Qt has handled it too.
    QMetaObject::invokeMethod(this, &FrameExtentsWatch::Changed, Qt::QueuedConnection);
  }
  return false;
}

void FrameExtentsWatch::ReadExtents() {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection_,
      xcb_get_property(connection_, 0, static_cast<xcb_window_t>(window_.internalWinId()),
                       extentsAtom_, XCB_ATOM_CARDINAL, 0, kExtentsCount),
      nullptr);
  if (reply == nullptr) {
    return;
  }
  // The length is in bytes, so four 32-bit values make 16. Any other length, such as 0 for a
  // deleted property, keeps the last known size. Extents of 1, 1, 20 and 4 give QSize(2, 24).
  if (xcb_get_property_value_length(reply) == kExtentsCount * 4) {
    const auto* extents = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    frameSize_ =
        QSize(static_cast<int>(extents[0] + extents[1]), static_cast<int>(extents[2] + extents[3]));
  }
  std::free(reply);
}

}  // namespace kestrune
