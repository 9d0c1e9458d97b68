#pragma once

#include <QPoint>
#include <cstdint>

struct xcb_connection_t;

namespace kestrune {

// Reads the pointer's position on the screen, in Qt's global coordinates, for the pointer tick.
//
// On X11, when Qt does not scale coordinates, it asks the X server over a connection of its own:
// QCursor::pos() asks over the application's connection, and its reply also wakes Qt's X event
// thread, which costs several times as much. Everywhere else it uses QCursor::pos().
class PointerProbe {
 public:
  PointerProbe();
  ~PointerProbe();
  PointerProbe(const PointerProbe&) = delete;
  PointerProbe& operator=(const PointerProbe&) = delete;

  QPoint GlobalPosition();

 private:
  xcb_connection_t* connection_ = nullptr;  // null: use QCursor::pos()
  std::uint32_t rootWindow_ = 0;
};

}  // namespace kestrune
