/*
 * Lays out the terminal's tables as tab-separated text. The nights' table is the one
 * WindowTableText makes, cut at its line feeds and joined again with a date before each line,
 * while the almanac is built here field by field. Both take local dates and times from
 * LocalIsoTime, so a date always agrees with the times beside it.
 */
#include "terminal/TerminalTables.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "geometry/DecimalText.h"
#include "observingplans/WindowTable.h"

namespace kestrune {

namespace {

constexpr std::size_t kIsoDateLength = 10;  // YYYY-MM-DD

std::string LocalIsoDate(std::int64_t unixSeconds) {
  return LocalIsoTime(unixSeconds).substr(0, kIsoDateLength);
}

std::string EventText(const std::optional<std::int64_t>& instant) {
  return instant ? LocalIsoTime(*instant) : std::string("none");
}

// The last quarter leaves the switch for the final return, so that every path returns a text.
const char* PhaseName(LunarPhase phase) {
  switch (phase) {
    case LunarPhase::kNewMoon:
      return "new_moon";
    case LunarPhase::kFirstQuarter:
      return "first_quarter";
    case LunarPhase::kFullMoon:
      return "full_moon";
    case LunarPhase::kLastQuarter:
      break;
  }
  return "last_quarter";
}

}  // namespace

std::string NightsTableText(std::span<const ObservingWindow> windows) {
  const std::string table = WindowTableText(windows);
  // The header, then the windows' lines in order: each gets its window's date in front.
  std::string text = "date\t";
  std::size_t lineStart = 0;
  for (std::size_t line = 0; line <= windows.size(); ++line) {
    const std::size_t lineEnd = table.find('\n', lineStart) + 1;
    if (line > 0) {
      text += LocalIsoDate(windows[line - 1].startUnixSeconds) + '\t';
    }
    text.append(table, lineStart, lineEnd - lineStart);
    lineStart = lineEnd;
  }
  return text;
}

std::string AlmanacTableText(const MoonMonth& month) {
  std::string text = "date\tmoonrise\ttransit\tmoonset\tilluminated_fraction\n";
  for (const MoonMonthDay& day : month.days) {
    text += LocalIsoDate(day.day.beginUnixSeconds) + '\t' + EventText(day.events.rise) + '\t' +
            EventText(day.events.transit) + '\t' + EventText(day.events.set) + '\t' +
            FixedDecimals(day.illuminatedFraction, 3) + '\n';
  }
  text += "\nphase\tinstant\n";
  for (const LunarPhaseInstant& phase : month.phases) {
    // The name becomes a std::string first, since adding a tab to a bare char pointer would move
    // the pointer.
    text += std::string(PhaseName(phase.phase)) + '\t' + LocalIsoTime(phase.unixSecondsUtc) + '\n';
  }
  return text;
}

}  // namespace kestrune
