#include "platform/DisplayReach.h"

#include <strings.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <optional>
#include <string_view>

namespace kestrune {

namespace {

// The Wayland display the toolkit's Wayland client library connects to when WAYLAND_DISPLAY is
// not set.
constexpr const char* kDefaultWaylandDisplay = "wayland-0";

// An environment variable's value, null when it is not set or empty.
const char* NonEmptyEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

// The value of the last option -NAME or --NAME of the command line that has a word after it, as
// the toolkit reads its own options.
std::optional<std::string> LastOptionValue(int argc, const char* const* argv,
                                           std::string_view name) {
  std::optional<std::string> value;
  for (int i = 1; i + 1 < argc; ++i) {
    std::string_view word = argv[i];
    if (word.starts_with("--")) {
      word.remove_prefix(1);
    }
    if (word.starts_with('-') && word.substr(1) == name) {
      value = argv[++i];
    }
  }
  return value;
}

// Whether the text begins with the prefix, letters compared without their case, as the toolkit
// compares the names of its plugins.
bool BeginsWithLetters(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
}

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && BeginsWithLetters(a, b);
}

// The names of the window-system plugins the toolkit tries, in its order.
std::vector<std::string> PlatformNames(int argc, const char* const* argv) {
  std::optional<std::string> chosen = LastOptionValue(argc, argv, "platform");
  if (!chosen) {
    if (const char* environment = NonEmptyEnvironment("QT_QPA_PLATFORM")) {
      chosen = environment;
    }
  }
  if (!chosen) {
    const char* session = std::getenv("XDG_SESSION_TYPE");
    const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr ||
                         (session != nullptr && std::string_view(session) == "wayland");
    return wayland ? std::vector<std::string>{"wayland", "xcb"} : std::vector<std::string>{"xcb"};
  }
  std::vector<std::string> names;
  const std::string_view list = *chosen;
  for (std::size_t start = 0;;) {
    const std::size_t end = list.find(';', start);
    const std::string_view entry = list.substr(start, end - start);
    names.emplace_back(entry.substr(0, entry.find(':')));
    if (end == std::string_view::npos) {
      break;
    }
    start = end + 1;
  }
  return names;
}

bool XDisplayAnswers(const std::string& name) {
  xcb_connection_t* connection = xcb_connect(name.empty() ? nullptr : name.c_str(), nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answers;
}

bool WaylandDisplayAnswers(const std::string& name) {
  if (NonEmptyEnvironment("WAYLAND_SOCKET") != nullptr) {
    return true;  // the session handed over a connected socket
  }
  std::string path = name;
  if (!name.starts_with('/')) {
    const char* runtimeFolder = NonEmptyEnvironment("XDG_RUNTIME_DIR");
    if (runtimeFolder == nullptr) {
      return false;
    }
    path = std::string(runtimeFolder) + '/' + name;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) {
    return false;
  }
  path.copy(address.sun_path, path.size());
  const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socketFd < 0) {
    return false;
  }
  const bool answers =
      connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(socketFd);
  return answers;
}

}  // namespace

DisplayReach ReachDisplay(int argc, const char* const* argv) {
  DisplayReach reach{false, {}};
  for (const std::string& platform : PlatformNames(argc, argv)) {
    if (SameLetters(platform, "xcb")) {
      const char* display = NonEmptyEnvironment("DISPLAY");
      const std::string name =
          LastOptionValue(argc, argv, "display").value_or(display != nullptr ? display : "");
      if (XDisplayAnswers(name)) {
        return {};
      }
      reach.tried.push_back({WindowSystem::X11, name});
    } else if (BeginsWithLetters(platform, "wayland")) {
      const char* display = NonEmptyEnvironment("WAYLAND_DISPLAY");
      const std::string name = display != nullptr ? display : kDefaultWaylandDisplay;
      if (WaylandDisplayAnswers(name)) {
        return {};
      }
      reach.tried.push_back({WindowSystem::Wayland, name});
    } else {
      return {};
    }
  }
  return reach;
}

}  // namespace kestrune
