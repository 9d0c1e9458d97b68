/*
 * Finds the pointer with one round trip to the X server, or through QCursor::pos(). The
 * constructor chooses once: connection_ is kept, for the destructor to close, only when the
 * platform is xcb, no screen is scaled, and both the connection and its root window are found.
 * GlobalPosition falls back when connection_ is null or a query gets no reply.
 */
#include "platform/PointerProbe.h"

#include <xcb/xcb.h>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>

namespace kestrune {

namespace {

// Qt's global coordinates are the X server's root coordinates only when no screen is scaled.
bool QtUsesRootCoordinates() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    return false;
  }
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen->devicePixelRatio() != 1.0) {
      return false;
    }
  }
  return true;
}

}  // namespace

PointerProbe::PointerProbe() {
  if (!QtUsesRootCoordinates()) {
    return;
  }
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(connection) != 0) {
    // A failed xcb_connect still returns an object that has to be released.
    xcb_disconnect(connection);
    return;
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  // Walks to the default screen of the display: number 1 of 2 takes one step and leaves rem at 1.
  // A number past the last screen ends with rem at 0.
  for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
    xcb_screen_next(&screens);
  }
  if (screens.rem == 0) {
    xcb_disconnect(connection);
    return;
  }
  connection_ = connection;
  rootWindow_ = screens.data->root;
}

PointerProbe::~PointerProbe() {
  if (connection_ != nullptr) {
    xcb_disconnect(connection_);
  }
}

QPoint PointerProbe::GlobalPosition() {
  if (connection_ == nullptr) {
    return QCursor::pos();
  }
  xcb_query_pointer_reply_t* reply =
      xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, rootWindow_), nullptr);
  if (reply == nullptr) {
    return QCursor::pos();
  }
  const QPoint position(reply->root_x, reply->root_y);
  std::free(reply);
  return position;
}

}  // namespace kestrune
