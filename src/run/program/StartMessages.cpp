/*
 * Words the messages for a start that finds no display and for a settings file that is set aside.
 * The functions only build text from the results of checks made elsewhere; printing it is left to
 * the caller.
 */
#include "program/StartMessages.h"

#include <QString>

namespace kestrune {

namespace {

constexpr double kBytesPerMegabyte = 1e6;
constexpr qint64 kBytesPerMebibyte = 1024 * 1024;

std::string DisplayText(const UnreachableDisplay& display) {
  // Wayland is settled first, so the empty name below speaks of X11 alone, where it means that
  // DISPLAY gives nothing to try.
  if (display.system == WindowSystem::Wayland) {
    return "the Wayland display '" + display.name + "' does not answer";
  }
  if (display.name.empty()) {
    return "no X11 display is named (DISPLAY is not set)";
  }
  return "the X11 display '" + display.name + "' does not answer";
}

}  // namespace

std::string NoDisplayText(const DisplayReach& reach) {
  std::string tried;
  for (const UnreachableDisplay& display : reach.tried) {
    // The text is still empty at the first display, so "; " goes only between two: two failures
    // read "A; B".
    tried += (tried.empty() ? "" : "; ") + DisplayText(display);
  }
  return "kestrune: cannot open the display: " + tried +
         ".\n"
         "Kestrune's windows need a graphical session: start it from one, or set DISPLAY (X11) or "
         "WAYLAND_DISPLAY (Wayland) to the session's display.\n"
         "Without a display it answers on the terminal: --when=NAME and --almanac, with "
         "--observer (kestrune --help tells more).\n";
}

std::string SettingsSetAsideText(const SettingsFileCheck& check) {
  const std::string path = check.path.toStdString();
  // The size is shown in decimal megabytes with one digit, so 2500000 bytes read "2.5 MB", while
  // the limit is in whole mebibytes by integer division.
  const std::string what =
      check.state == SettingsFileCheck::State::TooLarge
          ? "holds " +
                QString::number(static_cast<double>(check.sizeBytes) / kBytesPerMegabyte, 'f', 1)
                    .toStdString() +
                " MB, more than the settings ever take (at most " +
                std::to_string(kLargestSettingsFileBytes / kBytesPerMebibyte) + " MiB)"
          : "is not a regular file";
  return "kestrune: the settings file " + path + " " + what +
         ": this run starts from the default settings and keeps none of them when it ends; the "
         "file is left as it is.\n";
}

}  // namespace kestrune
