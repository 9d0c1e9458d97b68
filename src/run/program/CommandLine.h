#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "astronomy/ObserverPlace.h"
#include "geometry/EyepieceOrientation.h"
#include "optics/Instruments.h"

namespace kestrune {

// What the command line asks of a run.
struct CommandLineRequest {
  // Run: the program's windows. PrintNights and PrintAlmanac: a table on the standard output,
  // without any window (terminal/TerminalAnswers.h). WriteChart: the chart of the Moon from the
  // Earth as a file, without any window (program/ChartOnTerminal.h).
  enum class Action { Run, ShowHelp, ShowVersion, Refuse, PrintNights, PrintAlmanac, WriteChart };
  Action action = Action::Run;
  QString text;  // the help or the version to print, or why the command line is refused
  // The instant of the run, which --sunlight=, --from-earth= and --from= name: the instant that
  // the map's sunlight and the Moon-from-Earth view show, and where the tables begin. Empty: now,
  // the windows then following the clock.
  std::optional<std::int64_t> instantUnixSecondsUtc = {};
  // Whether the map starts lit by the Sun of the run's instant.
  bool sunlight = false;
  // Whether the Moon-from-Earth view opens at start.
  bool fromEarth = false;
  // The observer's place on the Earth, when the line gives one.
  std::optional<GeodeticPlace> observer = {};
  // The feature whose nights PrintNights lists, as the user typed it without the blanks around it.
  QString featureName = {};
  // How many days the tables cover: kDefaultNightsDays or kDefaultAlmanacDays unless given.
  int days = 0;
  // The chart's file, as given; its ending (.pdf or .png, in any case) says what it is.
  QString chartPath = {};
  // The chart's orientation, when the line gives one; the remembered one otherwise.
  std::optional<EyepieceOrientation> orientation = {};
  // A PNG chart's side in pixels, when the line gives it.
  std::optional<int> chartSidePx = {};
  // The feature the chart marks, as the user typed it without the blanks around it; empty for
  // none.
  QString markName = {};
  // The instrument whose field the chart shows, when the line gives one; the one in use otherwise.
  std::optional<InstrumentInUse> instrument = {};
};

// The tables' lengths when --days is not given; --days takes kPlanShortestDays to
// kPlanLongestDays (observingplans/ObservingWindows.h).
inline constexpr int kDefaultNightsDays = 90;
inline constexpr int kDefaultAlmanacDays = 30;

// Reads the program's whole command line (the program's name first), as main() receives it, before
// the toolkit starts: so the help, the version and every refusal need no display.
//
// The program's options are exactly -h, --help, -v, --version, --sunlight[=INSTANT],
// --from-earth[=INSTANT], --observer=LAT,LON[,HEIGHT], --when=NAME, --almanac, --from=INSTANT,
// --days=N, --chart=FILE, --orientation=north|zenith[,turned][,mirrored], --chart-size=PIXELS,
// --instrument=TELESCOPE_MM,EYEPIECE_MM,FIELD_DEG[,FACTOR] (program/InstrumentOption.h) and
// --mark=NAME. --sunlight starts with the map lit by the Sun of the run's instant; --from-earth
// opens the Moon-from-Earth view too, at that instant; --observer places the observer (degrees
// north and east, metres above the ellipsoid, astronomy/ObserverPlace.h). --when=NAME prints the
// nights of the feature NAME, --almanac the Moon's table, both for the observer's place, which they
// need, from the run's instant over --days days (1 to 366; 90 and 30 when not given); --from and
// --days belong to them alone, and only one of them may be asked. --chart=FILE writes the chart of
// the Moon from the Earth at the run's instant as FILE, a PDF or a PNG by its ending, and needs
// --from-earth (with or without its instant); --orientation, --chart-size (a PNG's side, 500 to
// 8000), --instrument and --mark belong to it alone, and it goes with neither the tables nor
// --sunlight. The run has one instant: now, or the ISO 8601 instant with its zone
// (program/IsoInstant.h) that
// --sunlight=, --from-earth= or --from= gives, which then holds for all of them; two of them that
// give two different instants refuse the line, the same instant given twice is one. The numbers of
// --observer, --days and --chart-size are read by the program's one rule for numbers
// (geometry/NumberText.h): "−33.5" is negative, "1'000" refused. Of an option given twice the last
// counts. The options that QGuiApplication and QApplication take off the line themselves (-platform
// NAME, -style=NAME, -reverse, ..., also written with two dashes) are passed over with their
// values. After "--" nothing is an option. The help, then the version, is answered whatever else
// the line holds; otherwise the first word that is none of these (another single-dash word such as
// -xv is not read as a bundle of letters), an option with a value it does not take or without one
// it needs, a bad instant, place or number, or options that do not go together refuse the line with
// a message that names the word.
CommandLineRequest ReadCommandLine(const QStringList& arguments);

}  // namespace kestrune
