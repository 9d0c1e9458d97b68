#pragma once

#include <QPoint>
#include <cstdint>

struct xcb_connection_t;

namespace kestrune {

// Reads the pointer's position on the screen, in Qt's global coordinates, for the 10 ms timer.
//
// On X11, when Qt does not scale coordinates, it asks the X server over a connection of its own,
// and asks for the next position right after reading one, so that the answer has arrived by the
// next tick and no tick sleeps waiting for the server. QCursor::pos() asks over the application's
// connection and waits, and its reply also wakes Qt's X event thread: at a hundred questions a
// second that costs about 2 % of a core on an idle program; this way costs a small part of that.
// The position a tick reads is thus the one of the moment the previous tick ended, 10 ms
// earlier. Everywhere else it uses QCursor::pos().
class PointerProbe {
 public:
  PointerProbe();
  ~PointerProbe();
  PointerProbe(const PointerProbe&) = delete;
  PointerProbe& operator=(const PointerProbe&) = delete;

  QPoint GlobalPosition();

 private:
  void AskForPosition();

  xcb_connection_t* connection_ = nullptr;  // null: use QCursor::pos()
  std::uint32_t rootWindow_ = 0;
  unsigned int pendingRequest_ = 0;  // the question whose answer the next read takes
};

}  // namespace kestrune
