#pragma once

#include <future>

namespace kestrune {

// The toolkit's accessibility bridge connects to the desktop's session bus (D-Bus) when the first
// control gets its text, on the interface thread, and waits for the connection: a round trip to
// the bus daemon, or, where no session bus runs, the attempt to start one (a fork and a search of
// the PATH for dbus-launch), some 8 ms of the first window's set-up on the machine the start-up
// figures come from. Started on another thread as soon as the application object exists, the
// connection is made while the interface thread sets up fonts and builds the controls, and the
// bridge finds it made (the toolkit keeps one session-bus connection for the whole program and
// hands it to every thread that asks).
//
// Costs one thread, which ends when the connection is made or refused.
class SessionBusPreconnect {
 public:
  SessionBusPreconnect();   // starts connecting; the application object must exist
  ~SessionBusPreconnect();  // waits until connected or refused

  SessionBusPreconnect(const SessionBusPreconnect&) = delete;
  SessionBusPreconnect& operator=(const SessionBusPreconnect&) = delete;

  // Whether the connection was made (waits for the answer): false where no session bus runs.
  bool Connected() const;

 private:
  std::shared_future<bool> connected_;
};

}  // namespace kestrune
