/*
 * Turns the words of the command line into one request, or into a refusal that tells the first
 * problem met. Each option word is looked up in the program's own table, then among the toolkit's
 * options; a match in the first runs an apply function that fills a shared Reading. Only when the
 * whole line has been read are help and version answered. After them come the checks across
 * options, the instants first, then the tables, then the chart, and each is skipped once a refusal
 * stands. The action in the result tells the caller which kind of answer to give.
 */
#include "program/CommandLine.h"

#include <QCommandLineParser>
#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>
#include <vector>

#include "chart/ChartContent.h"
#include "chart/ChartFile.h"
#include "controls/NumberFieldText.h"
#include "controls/ProgramVersion.h"
#include "geometry/NumberText.h"
#include "observingplans/ObservingWindows.h"
#include "program/InstrumentOption.h"
#include "program/IsoInstant.h"
#include "program/QuotedArgument.h"

namespace kestrune {

namespace {

// An instant that an option gives the run, as the user wrote it.
struct GivenInstant {
  QLatin1String option;
  QString text;
  // Instants are compared by these seconds and not by their text, so 2026-12-17T00:00:00Z and
  // 2026-12-17T01:00:00+01:00 count as the same one.
  std::int64_t unixSecondsUtc;
};

// The line read so far: the request that the options build, and what decides the answer.
struct Reading {
  CommandLineRequest request;
  bool help = false;
  bool version = false;
  bool nights = false;   // --when
  bool almanac = false;  // --almanac
  bool daysGiven = false;
  // The instants that --sunlight=, --from-earth= and --from= give, each option's by its last
  // word, in the order of those words.
  std::vector<GivenInstant> instants;
  QString refusal;  // why the line is refused: the first problem met, empty while there is none
};

// An option of the program: -letter and --name, whether it may take a value (after "=", never
// as the next word), and what it does. Adding an option is one row of kProgramOptions and its
// apply function, which also refuses a missing value that the option needs.
struct ProgramOption {
  char letter;  // 0 for an option without a one-letter form
  QLatin1String name;
  bool takesValue;
  const char* description;  // for the help
  // Applies the option, with its value when the word has one; returns why the value is refused,
  // or an empty text.
  QString (*apply)(Reading& reading, const std::optional<QString>& value);
};

QString AskForHelp(Reading& reading, const std::optional<QString>&) {
  reading.help = true;
  return {};
}

QString AskForVersion(Reading& reading, const std::optional<QString>&) {
  reading.version = true;
  return {};
}

// What is wrong with an instant.
const char* InstantProblemText(IsoInstantReading::Problem problem) {
  // Each text continues a sentence that begins with the option and the quoted value, hence the
  // verb at its start. Malformed takes the general sentence after the switch; GiveInstant never
  // passes None.
  switch (problem) {
    case IsoInstantReading::Problem::Blank:
      return "has a blank or a line break before or after it: give the instant alone.";
    case IsoInstantReading::Problem::LongYear:
      return "has a year of more than four digits: the Sun's position is computed for the years "
             "1900 to 2100.";
    case IsoInstantReading::Problem::LeapSecond:
      return "is a leap second (second 60), which the program's clock does not count: give the "
             "second before it or the one after.";
    case IsoInstantReading::Problem::NoZone:
      return "has no zone: end it with Z for UTC or with the offset from UTC, such as +01:00.";
    case IsoInstantReading::Problem::OutOfRange:
      return "lies outside the years 1900 to 2100 (UTC) for which the Sun's position is computed.";
    case IsoInstantReading::Problem::Malformed:
    case IsoInstantReading::Problem::None:
      break;
  }
  return "is not an ISO 8601 instant such as 2026-12-17T00:00:00Z or 2026-12-17T01:00:00+01:00.";
}

// Why an option refuses the instant given to it.
QString InstantProblem(QLatin1String option, const QString& text,
                       IsoInstantReading::Problem problem) {
  // One call of arg() with all three texts fills the places in a single pass, so a %1 or %2 that
  // the user typed inside the value is left as it is. Chained calls would take it for a place to
  // fill.
  return QStringLiteral("%1: %2 %3")
      .arg(option, QuotedArgument(text), QString::fromUtf8(InstantProblemText(problem)));
}

// Takes the instant that the option's word gives, in place of any that an earlier word of the
// option gave; a word without a value gives none. Returns why the instant is refused, or an empty
// text.
QString GiveInstant(Reading& reading, QLatin1String option, const std::optional<QString>& value) {
  // Removing the old entry and appending the new one keeps at most one per option and moves the
  // option to the end. After --sunlight=A --from-earth=B --sunlight=C the list holds B, then C,
  // and A no longer takes part in SettleInstant.
  std::erase_if(reading.instants,
                [option](const GivenInstant& given) { return given.option == option; });
  if (!value) {
    return {};
  }
  const IsoInstantReading instant = ReadIsoInstant(*value);
  if (instant.problem != IsoInstantReading::Problem::None) {
    return InstantProblem(option, *value, instant.problem);
  }
  reading.instants.push_back({option, *value, instant.unixSecondsUtc});
  return {};
}

QString ChooseSunlight(Reading& reading, const std::optional<QString>& value) {
  reading.request.sunlight = true;
  return GiveInstant(reading, QLatin1String("--sunlight"), value);
}

QString ChooseFromEarth(Reading& reading, const std::optional<QString>& value) {
  reading.request.fromEarth = true;
  return GiveInstant(reading, QLatin1String("--from-earth"), value);
}

// Checks the value in three stages, each with its own message: the number of fields, each field as
// a number, and then the place as a whole through GeodeticPlace::Make. The request is touched only
// when all three succeed, and a later --observer replaces the place of an earlier one.
QString ChooseObserver(Reading& reading, const std::optional<QString>& value) {
  const QString form = QStringLiteral(
      "give LAT,LON or LAT,LON,HEIGHT: degrees north and east, metres above the ellipsoid, such as "
      "52.23,21.01,100.");
  if (!value) {
    return QStringLiteral("--observer needs the place after \"=\": ") + form;
  }
  // Empty parts are kept by split(), so 52.23,,100 has three fields and its empty longitude goes
  // on to the number check instead of letting the height slip into its place.
  const QStringList fields = value->split(QLatin1Char(','));
  if (fields.size() < 2 || fields.size() > 3) {
    return QStringLiteral("--observer: %1 is not a place: %2").arg(QuotedArgument(*value), form);
  }
  static const char* const kFieldNames[] = {"latitude", "longitude", "height"};
  // The height stays 0 when only two fields are given: for 52.23,21.01 the array ends as 52.23,
  // 21.01, 0. The size check above keeps `i` within this array and the names.
  double numbers[3] = {0.0, 0.0, 0.0};
  for (qsizetype i = 0; i < fields.size(); ++i) {
    const auto number = ReadTypedNumber(fields[i].trimmed().toStdString());
    if (const auto* problem = std::get_if<NumberTextProblem>(&number)) {
      return QStringLiteral("--observer: the %1 %2 %3: %4")
          .arg(QLatin1String(kFieldNames[i]), QuotedArgument(fields[i]),
               NumberProblemText(*problem, Language::English), form);
    }
    numbers[i] = std::get<double>(number);
  }
  const std::variant<GeodeticPlace, PlaceFieldError> place =
      GeodeticPlace::Make(numbers[0], numbers[1], numbers[2]);
  if (const PlaceFieldError* error = std::get_if<PlaceFieldError>(&place)) {
    return QStringLiteral("--observer: %1: %2.")
        .arg(QuotedArgument(*value), QString::fromStdString(DescribePlaceFieldError(*error)));
  }
  reading.request.observer = std::get<GeodeticPlace>(place);
  return {};
}

QString ChooseNights(Reading& reading, const std::optional<QString>& value) {
  if (!value || value->trimmed().isEmpty()) {
    return QStringLiteral(
        "--when needs a feature's name after \"=\", such as --when=Plato or --when=\"Mare "
        "Imbrium\".");
  }
  reading.nights = true;
  // Blanks around the name are not part of it, as those around --observer's numbers are not.
  reading.request.featureName = value->trimmed();
  return {};
}

QString ChooseAlmanac(Reading& reading, const std::optional<QString>&) {
  reading.almanac = true;
  return {};
}

// Unlike --sunlight and --from-earth, this option says nothing without an instant, so a bare
// --from is refused before it reaches GiveInstant, where it would count as giving none.
QString ChooseFrom(Reading& reading, const std::optional<QString>& value) {
  if (!value) {
    return QStringLiteral(
        "--from needs an instant after \"=\", such as --from=2026-12-17T18:00:00+01:00.");
  }
  return GiveInstant(reading, QLatin1String("--from"), value);
}

// A whole number that an option takes, from `lowest` to `highest` `units`.
struct WholeNumberOption {
  QLatin1String option;
  const char* units;
  int lowest;
  int highest;
  const char* example;  // the option with a value, for the message of a missing one
};

// The whole number the option's value gives, or why it is refused.
std::variant<int, QString> ReadWholeNumber(const WholeNumberOption& wanted,
                                           const std::optional<QString>& value) {
  const QString range = QStringLiteral("a whole number of %1 from %2 to %3")
                            .arg(QLatin1String(wanted.units))
                            .arg(wanted.lowest)
                            .arg(wanted.highest);
  if (!value) {
    return QStringLiteral("%1 needs %2 after \"=\", such as %3.")
        .arg(wanted.option, range, QLatin1String(wanted.example));
  }
  const auto number = ReadTypedNumber(value->toStdString());
  const auto* problem = std::get_if<NumberTextProblem>(&number);
  if (problem != nullptr && *problem == NumberTextProblem::kGrouping) {
    return QStringLiteral("%1: %2 %3: give %4.")
        .arg(wanted.option, QuotedArgument(*value), NumberProblemText(*problem, Language::English),
             range);
  }
  const double* whole = std::get_if<double>(&number);
  // The tests go from left to right, so the pointer is known to be set before it is read. 30.5
  // fails against its floor, 30; a NaN fails there too, being unequal to itself; an infinity fails
  // at the bounds. What is left is whole and within two int bounds, which makes the cast below
  // exact.
  if (whole == nullptr || *whole != std::floor(*whole) || *whole < wanted.lowest ||
      *whole > wanted.highest) {
    return QStringLiteral("%1: %2 is not %3.").arg(wanted.option, QuotedArgument(*value), range);
  }
  return static_cast<int>(*whole);
}

QString ChooseDays(Reading& reading, const std::optional<QString>& value) {
  const std::variant<int, QString> days = ReadWholeNumber(
      {QLatin1String("--days"), "days", kPlanShortestDays, kPlanLongestDays, "--days=30"}, value);
  if (const QString* refusal = std::get_if<QString>(&days)) {
    return *refusal;
  }
  reading.request.days = std::get<int>(days);
  reading.daysGiven = true;
  return {};
}

// Checks only that the path is of a kind the chart can be written as; whether the file can be
// written shows later. An empty path is refused, so for ChartRefusal and ReadCommandLine an empty
// `chartPath` means that no --chart was accepted.
QString ChooseChart(Reading& reading, const std::optional<QString>& value) {
  if (!value || value->isEmpty()) {
    return QStringLiteral(
        "--chart needs a file after \"=\", such as --chart=moon.pdf or --chart=moon.png.");
  }
  if (!ChartKindOfFile(*value)) {
    return QStringLiteral("--chart: %1 ends in neither .pdf nor .png: name a PDF or a PNG file.")
        .arg(QuotedArgument(*value));
  }
  reading.request.chartPath = *value;
  return {};
}

// Builds the orientation in a local value and stores it whole at the end, so a refused word leaves
// no half of it in the request. Words are compared exactly, case and blanks included: "north,
// turned" is refused for the blank before "turned".
QString ChooseOrientation(Reading& reading, const std::optional<QString>& value) {
  const QString form = QStringLiteral(
      "give north or zenith (what is up), then ,turned and ,mirrored as wanted, such as "
      "--orientation=zenith,mirrored.");
  if (!value) {
    return QStringLiteral("--orientation needs the orientation after \"=\": ") + form;
  }
  const QStringList words = value->split(QLatin1Char(','));
  EyepieceOrientation orientation;
  // split() gives at least one word, an empty one for an empty value, so front() exists. "north"
  // changes nothing here: it takes `up` from the default of EyepieceOrientation.
  if (words.front() == QLatin1String("zenith")) {
    orientation.up = DrawingUp::kZenith;
  } else if (words.front() != QLatin1String("north")) {
    return QStringLiteral("--orientation: %1 is not north or zenith: %2")
        .arg(QuotedArgument(words.front()), form);
  }
  for (qsizetype i = 1; i < words.size(); ++i) {
    // Points at the flag that the word sets, which lets one test catch both an unknown word (null)
    // and a repeated one (already true). In north,turned,turned the second "turned" finds its flag
    // true and is refused. The two words may come in either order.
    bool* choice = nullptr;
    if (words[i] == QLatin1String("turned")) {
      choice = &orientation.turnedHalfCircle;
    } else if (words[i] == QLatin1String("mirrored")) {
      choice = &orientation.mirrored;
    }
    if (choice == nullptr || *choice) {
      return QStringLiteral("--orientation: %1 is not turned or mirrored, or is given twice: %2")
          .arg(QuotedArgument(words[i]), form);
    }
    *choice = true;
  }
  reading.request.orientation = orientation;
  return {};
}

// Checks the number only; that it goes with a PNG and not with a PDF is left to ChartRefusal,
// because --chart may come later on the line.
QString ChooseChartSize(Reading& reading, const std::optional<QString>& value) {
  const std::variant<int, QString> side =
      ReadWholeNumber({QLatin1String("--chart-size"), "pixels", kChartSmallestSidePx,
                       kChartLargestSidePx, "--chart-size=2000"},
                      value);
  if (const QString* refusal = std::get_if<QString>(&side)) {
    return *refusal;
  }
  reading.request.chartSidePx = std::get<int>(side);
  return {};
}

QString ChooseInstrument(Reading& reading, const std::optional<QString>& value) {
  if (!value) {
    return QStringLiteral(
        "--instrument needs the instrument after \"=\": "
        "TELESCOPE_MM,EYEPIECE_MM,FIELD_DEG[,FACTOR], "
        "such as --instrument=1200,10,52.");
  }
  auto instrument = ReadInstrumentOption(*value);
  if (const QString* refusal = std::get_if<QString>(&instrument)) {
    return *refusal;
  }
  reading.request.instrument = std::get<InstrumentInUse>(std::move(instrument));
  return {};
}

// Stores the name without looking it up; WriteChartOnTerminal does that. An empty `markName`
// stands for no mark at all, so a name of nothing but blanks is refused like a missing one.
QString ChooseMark(Reading& reading, const std::optional<QString>& value) {
  if (!value || value->trimmed().isEmpty()) {
    return QStringLiteral(
        "--mark needs a feature's name after \"=\", such as --mark=Plato or --mark=\"Mare "
        "Imbrium\".");
  }
  reading.request.markName = value->trimmed();
  return {};
}

// ProgramOptionSpelt looks options up here and HelpText lists them from here, so a new row is both
// read and documented. The numbers in the descriptions are plain text: ranges and defaults there
// have to be kept in step by hand with the constants that the apply functions and ReadCommandLine
// use.
const ProgramOption kProgramOptions[] = {
    {'h', QLatin1String("help"), false, "Shows these options and ends.", AskForHelp},
    {'v', QLatin1String("version"), false, "Shows the version and ends.", AskForVersion},
    {0, QLatin1String("sunlight"), true,
     "Starts with the map lit by the Sun of now; --sunlight=INSTANT by the Sun of an ISO 8601 "
     "instant with its zone, from 1900 to 2100, such as 2026-12-17T00:00:00Z or "
     "2026-12-17T01:00:00+01:00.",
     ChooseSunlight},
    {0, QLatin1String("from-earth"), true,
     "Opens the view of the Moon as seen from the Earth too, at now; --from-earth=INSTANT at an "
     "ISO 8601 instant with its zone, from 1900 to 2100. The map's sunlight shows the same "
     "instant: one given to --sunlight or --from-earth holds for both, and two different ones "
     "are refused.",
     ChooseFromEarth},
    {0, QLatin1String("observer"), true,
     "--observer=LAT,LON[,HEIGHT]: the observer's place, in degrees north and east and metres "
     "above the ellipsoid, such as 52.23,21.01,100.",
     ChooseObserver},
    {0, QLatin1String("when"), true,
     "--when=NAME prints, without a window, the nights on which the feature NAME is best seen "
     "from the observer's place (needs --observer): a low Sun over it, the Moon at least 15 "
     "degrees up and the Sun at least 6 degrees down. NAME is matched as the search field "
     "matches it.",
     ChooseNights},
    {0, QLatin1String("almanac"), false,
     "Prints, without a window, the Moon's rise, transit and set and its phase for each local day "
     "at the observer's place (needs --observer), and the dates of its principal phases.",
     ChooseAlmanac},
    {0, QLatin1String("from"), true,
     "--from=INSTANT: where --when and --almanac begin (an ISO 8601 instant with its zone; now "
     "when not given). --sunlight= and --from-earth= name the same instant, and a different one "
     "is refused.",
     ChooseFrom},
    {0, QLatin1String("days"), true,
     "--days=N: how many days --when and --almanac cover, 1 to 366 (90 and 30 when not given).",
     ChooseDays},
    {0, QLatin1String("chart"), true,
     "--chart=FILE writes, without a window, a chart of the Moon as seen from the Earth at the "
     "instant of --from-earth (which it needs) as FILE: a PDF page (A4 or Letter after the "
     "locale) or a PNG picture, by FILE's ending. The remembered orientation, grid, names and "
     "observer's place hold unless the line gives them.",
     ChooseChart},
    {0, QLatin1String("orientation"), true,
     "--orientation=north|zenith[,turned][,mirrored]: the chart's orientation: celestial north "
     "or the zenith up, turned 180 degrees (a telescope without a diagonal), mirrored (a star "
     "diagonal).",
     ChooseOrientation},
    {0, QLatin1String("chart-size"), true,
     "--chart-size=PIXELS: a PNG chart's side, 500 to 8000 pixels (2000 when not given).",
     ChooseChartSize},
    {0, QLatin1String("instrument"), true,
     "--instrument=TELESCOPE_MM,EYEPIECE_MM,FIELD_DEG[,FACTOR]: the instrument whose field the "
     "chart shows: the telescope's and the eyepiece's focal lengths in millimetres, the "
     "eyepiece's apparent field in degrees and a Barlow's or reducer's factor (1 when not given), "
     "such as 1200,10,52; the instrument in use when not given.",
     ChooseInstrument},
    {0, QLatin1String("mark"), true,
     "--mark=NAME marks the feature NAME on the chart as the search marks it; NAME is matched as "
     "the search field matches it.",
     ChooseMark},
};

// How QGuiApplication or QApplication takes one of its options off the line: alone, with the
// next word as its value, with the value after "=", or in either way.
enum class ToolkitValue { None, NextWord, AfterEquals, NextWordOrAfterEquals };
struct ToolkitOption {
  QLatin1String name;
  ToolkitValue value;
};

// The options that Qt 6 documents for QGuiApplication and QApplication on Linux (-display and
// -geometry being those of X11); the toolkit reads each also with two dashes. It takes a value
// from the next word whatever that word is, as this reading does.
const ToolkitOption kToolkitOptions[] = {
    {QLatin1String("platform"), ToolkitValue::NextWord},
    {QLatin1String("platformpluginpath"), ToolkitValue::NextWord},
    {QLatin1String("platformtheme"), ToolkitValue::NextWord},
    {QLatin1String("plugin"), ToolkitValue::NextWord},
    {QLatin1String("qwindowgeometry"), ToolkitValue::NextWord},
    {QLatin1String("qwindowicon"), ToolkitValue::NextWord},
    {QLatin1String("qwindowtitle"), ToolkitValue::NextWord},
    {QLatin1String("session"), ToolkitValue::NextWord},
    {QLatin1String("display"), ToolkitValue::NextWord},
    {QLatin1String("geometry"), ToolkitValue::NextWord},
    {QLatin1String("style"), ToolkitValue::NextWordOrAfterEquals},
    {QLatin1String("stylesheet"), ToolkitValue::NextWordOrAfterEquals},
    {QLatin1String("qmljsdebugger"), ToolkitValue::AfterEquals},
    {QLatin1String("reverse"), ToolkitValue::None},
    {QLatin1String("widgetcount"), ToolkitValue::None},
};

// An option word split at its first "=": how the option is spelt, and the value when there is
// an "=".
struct OptionWord {
  // A view into the word passed to SplitAtEquals, so that word has to outlive this struct; `value`
  // is a copy of its own.
  QStringView spelling;
  std::optional<QString> value;
};

// Only the first "=" divides, so a value may hold others. "--sunlight=" gives an empty value,
// which is then read as an instant, while "--sunlight" gives none, which leaves the instant open.
OptionWord SplitAtEquals(const QString& word) {
  const qsizetype equals = word.indexOf(QLatin1Char('='));
  if (equals < 0) {
    return {word, std::nullopt};
  }
  return {QStringView(word).left(equals), word.mid(equals + 1)};
}

// Matches -h or --help exactly: letters cannot be run together (-hv), names cannot be shortened,
// and a long name needs both dashes, so -help is not found here.
const ProgramOption* ProgramOptionSpelt(QStringView spelling) {
  for (const ProgramOption& option : kProgramOptions) {
    const bool byLetter = option.letter != 0 && spelling.size() == 2 &&
                          spelling[0] == QLatin1Char('-') &&
                          spelling[1] == QLatin1Char(option.letter);
    if (byLetter || (spelling.startsWith(QLatin1String("--")) && spelling.mid(2) == option.name)) {
      return &option;
    }
  }
  return nullptr;
}

// The toolkit's option that the word is, taking the value form into account; null for a word
// that the toolkit leaves on the line.
const ToolkitOption* ToolkitOptionSpelt(const OptionWord& word) {
  QStringView name = word.spelling.mid(word.spelling.startsWith(QLatin1String("--")) ? 2 : 1);
  for (const ToolkitOption& option : kToolkitOptions) {
    if (name != option.name) {
      continue;
    }
    // The word has to fit the option's value form and not just its name. -style=fusion and -style
    // fusion are both taken; -platform=offscreen is not, because that option takes its value only
    // from the next word; and -qmljsdebugger needs its "=".
    const bool afterEquals = option.value == ToolkitValue::AfterEquals ||
                             option.value == ToolkitValue::NextWordOrAfterEquals;
    const bool alone = option.value != ToolkitValue::AfterEquals;
    return (word.value ? afterEquals : alone) ? &option : nullptr;
  }
  return nullptr;
}

QString HelpText() {
  // The parser serves only to lay out the list of options and never reads the line. section()
  // below drops the first line of its text, the usage line, in favour of the one written here.
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Kestrune shows an albedo map of the whole Moon: latitude and longitude of\n"
                     "any place, the distance between two points on the lunar ellipsoid, and\n"
                     "craters, seas, bays, lakes, valleys and the Apollo landing sites."));
  for (const ProgramOption& option : kProgramOptions) {
    QStringList names;
    if (option.letter != 0) {
      names.append(QString(QLatin1Char(option.letter)));
    }
    names.append(option.name);
    parser.addOption(QCommandLineOption(names, QString::fromUtf8(option.description)));
  }
  // The parser names the program after the running file; the help names the command.
  return QStringLiteral(
             "Usage: kestrune [option]\n"
             "       kestrune --when=NAME --observer=LAT,LON[,HEIGHT] [--from=INSTANT] [--days=N]\n"
             "       kestrune --almanac --observer=LAT,LON[,HEIGHT] [--from=INSTANT] "
             "[--days=N]\n"
             "       kestrune --chart=FILE.pdf|FILE.png --from-earth[=INSTANT] "
             "[--observer=LAT,LON[,HEIGHT]]\n"
             "                [--orientation=north|zenith[,turned][,mirrored]] "
             "[--chart-size=PIXELS]\n"
             "                [--instrument=TELESCOPE_MM,EYEPIECE_MM,FIELD_DEG[,FACTOR]] "
             "[--mark=NAME]\n") +
         parser.helpText().section(QLatin1Char('\n'), 1);
}

// Reads the word at `index` (an option word, not "--"), and any value word after it; returns the
// index of the last word read.
qsizetype ReadOption(const QStringList& arguments, qsizetype index, Reading& reading) {
  const QString& word = arguments[index];
  const OptionWord split = SplitAtEquals(word);
  QString problem;
  if (const ProgramOption* option = ProgramOptionSpelt(split.spelling)) {
    problem = split.value && !option->takesValue
                  ? QStringLiteral("%1 takes no value.").arg(QuotedArgument(split.spelling))
                  : option->apply(reading, split.value);
  } else if (const ToolkitOption* toolkit = ToolkitOptionSpelt(split)) {
    // A value word is stepped over without being looked at, even when it begins with a dash: in
    // "-platform --help" the second word is the platform's value and asks for no help. At the end
    // of the line there is no such word, and the option is refused.
    const bool valueInNextWord = !split.value && toolkit->value != ToolkitValue::None;
    if (valueInNextWord && index + 1 == arguments.size()) {
      problem = QStringLiteral("%1 needs a value after it.").arg(QuotedArgument(word));
    } else if (valueInNextWord) {
      ++index;
    }
  } else {
    problem = QStringLiteral("Unknown option %1.").arg(QuotedArgument(word));
  }
  // Keeps the first problem only. Reading goes on after it, so that a --help or --version later on
  // the line is still seen.
  if (reading.refusal.isEmpty()) {
    reading.refusal = problem;
  }
  return index;
}

// Why the instants that the options give are not one, or an empty text; the one instant, when
// they give any, is the run's.
QString SettleInstant(Reading& reading) {
  if (reading.instants.empty()) {
    return {};
  }
  // Comparing each with the first is enough, since all that equal it equal one another. The
  // message names the first option in the list and the earliest one that differs from it.
  const GivenInstant& first = reading.instants.front();
  for (const GivenInstant& other : reading.instants) {
    if (other.unixSecondsUtc != first.unixSecondsUtc) {
      return QStringLiteral(
                 "%1 and %2 give two different instants, %3 and %4: the run has one instant; "
                 "give it once, or the same to both.")
          .arg(first.option, other.option, QuotedArgument(first.text), QuotedArgument(other.text));
    }
  }
  reading.request.instantUnixSecondsUtc = first.unixSecondsUtc;
  return {};
}

// Why the options of the terminal's tables do not go together, or an empty text.
QString TableRefusal(const Reading& reading) {
  if (reading.nights && reading.almanac) {
    return QStringLiteral("--when and --almanac cannot go together: ask for one table at a time.");
  }
  if ((reading.nights || reading.almanac) && !reading.request.observer) {
    return QStringLiteral(
               "%1 needs --observer=LAT,LON[,HEIGHT]: the Moon's times depend on where it is "
               "seen from.")
        .arg(reading.nights ? QLatin1String("--when") : QLatin1String("--almanac"));
  }
  // --from shares the list with the other two options, so it has to be searched for by name. An
  // instant of --sunlight or --from-earth is no objection here, as those have a use without a
  // table.
  const bool fromGiven = std::any_of(
      reading.instants.begin(), reading.instants.end(),
      [](const GivenInstant& given) { return given.option == QLatin1String("--from"); });
  if (!reading.nights && !reading.almanac && (reading.daysGiven || fromGiven)) {
    return QStringLiteral("--from and --days go with --when=NAME or --almanac.");
  }
  return {};
}

// Why the chart's options do not go together, or an empty text.
QString ChartRefusal(const Reading& reading) {
  const CommandLineRequest& request = reading.request;
  // Options that only shape a chart are refused without one instead of being passed over in
  // silence. --observer is not among them, since it also serves the tables.
  if (request.chartPath.isEmpty()) {
    return request.orientation || request.chartSidePx || request.instrument ||
                   !request.markName.isEmpty()
               ? QStringLiteral(
                     "--orientation, --chart-size, --instrument and --mark go with --chart=FILE.")
               : QString();
  }
  if (!request.fromEarth) {
    return QStringLiteral(
        "--chart needs --from-earth=INSTANT (or --from-earth for now): the chart shows the Moon "
        "from the Earth at that instant.");
  }
  if (reading.nights || reading.almanac) {
    return QStringLiteral(
        "--chart cannot go with --when or --almanac: ask for one answer at a time.");
  }
  if (request.sunlight) {
    return QStringLiteral(
        "--chart cannot go with --sunlight, which lights the map's window: the chart is written "
        "without a window.");
  }
  // ChooseChart let only a path of a known kind through, so anything but a PNG is a PDF here.
  if (request.chartSidePx && ChartKindOfFile(request.chartPath) != ChartKind::kPng) {
    return QStringLiteral(
        "--chart-size gives a PNG chart's side: a PDF chart is a page of the locale's paper.");
  }
  return {};
}

}  // namespace

// Reads the words in one pass and then decides in order: help, version, refusal, and last the
// request. Help wins over a bad line, so "--bogus --help" shows the help, and it also wins over
// --version when both are given.
CommandLineRequest ReadCommandLine(const QStringList& arguments) {
  Reading reading;
  bool optionsEnded = false;
  // Starts at 1, as the first argument is the program's name. ReadOption returns the index of the
  // last word it used, so the loop's own step lands on the next unread word.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& word = arguments[i];
    // After "--" each word counts as a file name, and files are not read, so it is refused even
    // when it looks like an option. A single "-" and an empty word are refused in the same way.
    if (!optionsEnded && word == QLatin1String("--")) {
      optionsEnded = true;
    } else if (!optionsEnded && word.size() > 1 && word.startsWith(QLatin1Char('-'))) {
      i = ReadOption(arguments, i, reading);
    } else if (reading.refusal.isEmpty()) {
      reading.refusal = QStringLiteral("Kestrune reads no files: unexpected argument %1.")
                            .arg(QuotedArgument(word));
    }
  }
  if (reading.help) {
    return {CommandLineRequest::Action::ShowHelp, HelpText()};
  }
  if (reading.version) {
    return {CommandLineRequest::Action::ShowVersion,
            QStringLiteral("Kestrune ") + QLatin1String(ProgramVersion) + QLatin1Char('\n')};
  }
  if (reading.refusal.isEmpty()) {
    reading.refusal = SettleInstant(reading);
  }
  if (reading.refusal.isEmpty()) {
    reading.refusal = TableRefusal(reading);
  }
  if (reading.refusal.isEmpty()) {
    reading.refusal = ChartRefusal(reading);
  }
  if (!reading.refusal.isEmpty()) {
    return {CommandLineRequest::Action::Refuse, reading.refusal};
  }
  if (!reading.request.chartPath.isEmpty()) {
    reading.request.action = CommandLineRequest::Action::WriteChart;
  }
  // ChartRefusal turned away a chart together with a table, so this does not overwrite WriteChart.
  // TableRefusal did the same for both tables at once, which leaves exactly one of them here.
  if (reading.nights || reading.almanac) {
    reading.request.action = reading.nights ? CommandLineRequest::Action::PrintNights
                                            : CommandLineRequest::Action::PrintAlmanac;
    // The default depends on the table, which is known only now: 90 days for --when and 30 for
    // --almanac, by the help's text.
    if (!reading.daysGiven) {
      reading.request.days = reading.nights ? kDefaultNightsDays : kDefaultAlmanacDays;
    }
  }
  // When neither a table nor a chart was asked for, the action stays as CommandLineRequest
  // initialises it.
  return reading.request;
}

}  // namespace kestrune
