#pragma once

#include <QString>
#include <cstdint>
#include <span>

#include "catalog/Language.h"

namespace kestrune {

// Instants as the planning windows show them: in the local time of the system's time zone (TZ
// when set), which the windows name beside their tables.

// The local date with the weekday in the language: "2026-12-17 Thu", "2026-12-17 czw.".
QString LocalDateText(std::int64_t unixSeconds, Language language);
// The local time to the minute on a 24-hour clock: "21:07". Rounded down, as an almanac does.
QString LocalClockText(std::int64_t unixSeconds);
// The sentence that names the time zone of the times shown, with the abbreviations in force at
// the instants (standard and summer time where the period holds both): "Local time of
// Europe/Warsaw (CET, CEST)".
QString TimeZoneText(std::span<const std::int64_t> unixSeconds, Language language);

}  // namespace kestrune
