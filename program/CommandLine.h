#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace kestrune {

// What the command line asks of a run.
struct CommandLineRequest {
  enum class Action { Run, ShowHelp, ShowVersion, Refuse };
  // The map at start: without sunlight, lit by the Sun of now, or by that of one instant.
  enum class Sunlight { Off, Now, AtInstant };
  Action action = Action::Run;
  QString text;  // the help or the version to print, or why the command line is refused
  Sunlight sunlight = Sunlight::Off;
  std::int64_t sunlightUnixSecondsUtc = 0;  // the instant, for Sunlight::AtInstant
};

// Reads the program's whole command line (the program's name first), as main() receives it,
// before the toolkit starts: so the help, the version and every refusal need no display.
//
// The program's options are exactly -h, --help, -v, --version and --sunlight[=INSTANT];
// --sunlight starts with the map lit by the Sun of now, --sunlight=INSTANT by that of an ISO 8601
// instant with its zone (program/IsoInstant.h), and the last of them counts. The options that
// QGuiApplication and QApplication take off the line themselves (-platform NAME, -style=NAME,
// -reverse, ..., also written with two dashes) are passed over with their values. After "--"
// nothing is an option. The help, then the version, is answered whatever else the line holds;
// otherwise the first word that is none of these (another single-dash word such as -xv is not
// read as a bundle of letters), an option with a value it does not take or without one it needs,
// or a bad instant refuses the line with a message that names the word.
CommandLineRequest ReadCommandLine(const QStringList& arguments);

}  // namespace kestrune
