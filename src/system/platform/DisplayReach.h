#pragma once

#include <string>
#include <vector>

namespace kestrune {

// The window systems whose displays the toolkit connects to on its own.
enum class WindowSystem { X11, Wayland };

// A display the toolkit would try and that does not answer.
struct UnreachableDisplay {
  WindowSystem system;
  // As the user named it (-display or DISPLAY for X11, WAYLAND_DISPLAY for Wayland); for Wayland
  // without WAYLAND_DISPLAY, the name the toolkit takes then ("wayland-0"); empty when no X11
  // display is named at all.
  std::string name;
};

// Whether the toolkit can open its windows, and if not, the displays it would have tried.
struct DisplayReach {
  bool reachable = true;
  std::vector<UnreachableDisplay> tried;  // in the toolkit's order; empty when reachable
};

// Asks, before the application object exists, whether the toolkit will find a display: the
// toolkit ends the program with an abort when none of the window systems it tries answers.
//
// The window systems are chosen as the toolkit chooses them (QGuiApplication): the last
// "-platform NAME" (or "--platform NAME") of the command line, else QT_QPA_PLATFORM when it is
// not empty, each a list of names separated by ";" with the plugin's options after ":". Without
// either, the toolkit tries Wayland where the session says it is one (WAYLAND_DISPLAY set or
// XDG_SESSION_TYPE=wayland; the toolkit's versions differ on which of the two counts, and both are
// taken, so that a display that may work is tried rather than refused), then X11. An X11 display
// answers when an XCB connection to it succeeds (the "-display NAME" of the command line, else
// DISPLAY), as the toolkit's own connection would; a Wayland display when its socket
// (WAYLAND_DISPLAY, "wayland-0" when not set, in XDG_RUNTIME_DIR unless it is a path) accepts a
// connection, or when WAYLAND_SOCKET hands one over. Any other window system (offscreen, minimal,
// vnc, eglfs, linuxfb, ...) is taken to work: the toolkit reports its own failures.
//
// Cost: one connection to the display and its closing, a millisecond on the local machine; a
// display on another machine costs the network's round trips, which the toolkit pays again.
DisplayReach ReachDisplay(int argc, const char* const* argv);

}  // namespace kestrune
