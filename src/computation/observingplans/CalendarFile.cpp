/*
 * Builds an iCalendar text in memory, with one event per observing window. CalendarText writes the
 * properties in order through AppendProperty, which folds each line and ends it. Free text goes
 * through EscapedText first, so its own line feeds are already plain characters when folding adds
 * the real line ends. Description words a window's numbers and leaves out the optional ones it
 * does not carry.
 */
#include "observingplans/CalendarFile.h"

#include <cstdio>
#include <ctime>

#include "geometry/DecimalText.h"

namespace kestrune {

namespace {

constexpr std::size_t kFoldOctets = 75;
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kDegreeSign = "\u00B0";

// TEXT as RFC 5545, 3.3.11, wants it.
std::string EscapedText(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '\\':
      case ';':
      case ',':
        escaped += '\\';
        escaped += c;
        break;
      case '\n':
        // A line feed becomes a backslash and the letter n. A carriage return falls to the default
        // branch and is dropped, so CR LF in a name gives a single escaped line feed.
        escaped += "\\n";
        break;
      default:
        // Control characters other than the tab are not allowed in a TEXT value.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') {
          escaped += c;
        }
    }
  }
  return escaped;
}

// Octets after the first of a UTF-8 character have the form 10xxxxxx. In the degree sign, C2 B0,
// the mask turns B0 into 80, a continuation, and C2 into C0, a start.
bool IsContinuationOctet(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Appends "NAME:value" folded into lines of at most 75 octets (RFC 5545, 3.1), each cut made
// before the first octet of a UTF-8 character.
void AppendProperty(std::string& text, std::string_view name, std::string_view value) {
  const std::string line = std::string(name) + ':' + std::string(value);
  std::size_t begin = 0;
  std::size_t room = kFoldOctets;
  // The line end is not counted in the room, the leading blank is: 200 ASCII octets come out as
  // pieces of 75, 74 and 51.
  while (line.size() - begin > room) {
    std::size_t cut = begin + room;
    // line[cut] would open the next line, so it is the octet that must start a character. The loop
    // above guarantees that cut is still inside the line.
    while (cut > begin && IsContinuationOctet(line[cut])) {
      --cut;
    }
    // Only a text that is not UTF-8 has no character start in the whole stretch.
    if (cut == begin) {
      // Without this the piece would be empty, begin would stay put and the outer loop would never
      // end.
      cut = begin + room;
    }
    text.append(line, begin, cut - begin);
    text += kLineEnd;
    text += ' ';
    begin = cut;
    room = kFoldOctets - 1;  // after the blank
  }
  text.append(line, begin);
  text += kLineEnd;
}

std::string Degrees(double valueDeg) {
  return FixedDecimals(valueDeg, 2) + std::string(kDegreeSign);
}

// FNV-1a, 32 bits: a short, stable tag of the name for the events' UIDs.
std::uint32_t NameHash(std::string_view name) {
  // The product wraps modulo 2 to the 32nd, as FNV-1a needs. Changing either constant changes the
  // UIDs, and events imported earlier would no longer be matched.
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  }
  return hash;
}

std::string Description(const ObservingWindow& window) {
  // The line feeds put in here are real ones; CalendarText escapes the finished text as a whole.
  std::string text = "Sun over the feature: " + Degrees(window.sunOverFeatureAtStartDeg) +
                     " at the start, " + Degrees(window.sunOverFeatureAtEndDeg) + " at the end (" +
                     (window.light == FeatureLight::kMorning ? "rising" : "setting") + ")";
  if (window.moonAltitudeDeg) {
    text += "\nMoon's altitude: " + Degrees(*window.moonAltitudeDeg);
  }
  if (window.illuminatedFraction) {
    text += "\nIlluminated fraction: " + FixedDecimals(*window.illuminatedFraction, 2);
  }
  if (window.distanceFromSubObserverPointDeg) {
    text += "\nFrom the sub-observer point: " + Degrees(*window.distanceFromSubObserverPointDeg);
  }
  return text;
}

}  // namespace

std::string CalendarUtcTime(std::int64_t unixSeconds) {
  const std::time_t instant = static_cast<std::time_t>(unixSeconds);
  std::tm fields{};
  gmtime_r(&instant, &fields);
  char text[32];
  // strftime returns the number of characters written, 16 for a four-digit year, and that count
  // sets the string's length.
  return std::string(text, std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &fields));
}

std::string CalendarText(std::string_view featureName, std::span<const ObservingWindow> windows,
                         std::int64_t createdUnixSeconds) {
  std::string text;
  AppendProperty(text, "BEGIN", "VCALENDAR");
  AppendProperty(text, "VERSION", "2.0");
  AppendProperty(text, "PRODID", "-//Brelvane//Kestrune observing planner//EN");
  AppendProperty(text, "CALSCALE", "GREGORIAN");
  // Eight hexadecimal digits, padded with zeros, and the terminating null.
  char nameTag[9];
  std::snprintf(nameTag, sizeof nameTag, "%08x", static_cast<unsigned>(NameHash(featureName)));
  const std::string stamp = CalendarUtcTime(createdUnixSeconds);
  for (const ObservingWindow& window : windows) {
    const std::string start = CalendarUtcTime(window.startUnixSeconds);
    AppendProperty(text, "BEGIN", "VEVENT");
    // The window's end is not part of the UID, so a window that keeps its start but ends at
    // another time still updates the same event.
    AppendProperty(text, "UID", start + '-' + nameTag + "@kestrune.brelvane.example");
    AppendProperty(text, "DTSTAMP", stamp);
    AppendProperty(text, "DTSTART", start);
    AppendProperty(text, "DTEND", CalendarUtcTime(window.endUnixSeconds));
    AppendProperty(text, "SUMMARY",
                   EscapedText(std::string(featureName) + (window.light == FeatureLight::kMorning
                                                               ? " in morning light"
                                                               : " in evening light")));
    AppendProperty(text, "DESCRIPTION", EscapedText(Description(window)));
    AppendProperty(text, "END", "VEVENT");
  }
  AppendProperty(text, "END", "VCALENDAR");
  return text;
}

}  // namespace kestrune
