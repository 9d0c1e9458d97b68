#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "observingplans/ObservingWindows.h"

namespace kestrune {

// The windows of one feature as an iCalendar text (RFC 5545) that calendar programs import: a
// VCALENDAR of VERSION 2.0 with this program's PRODID, and one VEVENT per window with
//   UID          the window's start and a hash of the feature's name, so that importing a new
//                plan of the same feature again updates its events instead of doubling them;
//   DTSTAMP      `createdUnixSeconds`, when the plan was made;
//   DTSTART, DTEND  the window's ends in UTC ("20270314T203000Z");
//   SUMMARY      "<feature> in morning light" or "... in evening light";
//   DESCRIPTION  the Sun's altitude over the feature at both ends, then, on lines of their own,
//                those of the Moon's altitude, illuminated fraction and the feature's distance
//                from the sub-observer point that the window carries; two decimals, full stops.
// The name is UTF-8 and may hold any characters: backslashes, semicolons, commas and line feeds
// are escaped as TEXT values want them, other control characters dropped. Lines end in CR LF
// and are folded before 75 octets (a continuation line starts with a blank), never inside a
// UTF-8 character. Linear in the size of the text.
std::string CalendarText(std::string_view featureName, std::span<const ObservingWindow> windows,
                         std::int64_t createdUnixSeconds);

// An instant as iCalendar's UTC date-time, "20270314T203000Z", for any instant of the years 1 to
// 9999.
std::string CalendarUtcTime(std::int64_t unixSeconds);

}  // namespace kestrune
