/*
 * Turns observing windows into tab-separated text and instants into local ISO 8601 time. Each row
 * takes its two times from LocalIsoTime and its numbers from FixedDecimals; a value that is absent
 * leaves an empty cell, so that the later columns keep their places.
 */
#include "observingplans/WindowTable.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "geometry/DecimalText.h"

namespace kestrune {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;

std::string Optional(const std::optional<double>& value, int decimals) {
  return value ? FixedDecimals(*value, decimals) : std::string();
}

}  // namespace

std::string LocalIsoTime(std::int64_t unixSeconds) {
  tzset();
  const std::time_t instant = static_cast<std::time_t>(unixSeconds);
  std::tm fields{};
  localtime_r(&instant, &fields);
  char text[48];
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &fields);
  // The sign is written apart from the digits, so the magnitude is split here: -12600 seconds give
  // 210 minutes and "-03:30". Splitting the signed value would put a minus into the minutes as
  // well.
  const long offsetSeconds = std::labs(fields.tm_gmtoff);
  const long offsetMinutes = offsetSeconds / kSecondsPerMinute;
  const int offsetLength = std::snprintf(
      text + length, sizeof text - length, "%c%02ld:%02ld", fields.tm_gmtoff < 0 ? '-' : '+',
      offsetMinutes / kMinutesPerHour, offsetMinutes % kMinutesPerHour);
  // The local mean times of old have offsets with seconds, which the time needs to name its
  // instant.
  if (offsetSeconds % kSecondsPerMinute != 0) {
    // Writes over the null that ended the offset: 4772 seconds are 79 minutes and 32 seconds, so
    // "+01:19" grows to "+01:19:32".
    std::snprintf(text + length + offsetLength, sizeof text - length - offsetLength, ":%02ld",
                  offsetSeconds % kSecondsPerMinute);
  }
  return text;
}

std::string WindowTableText(std::span<const ObservingWindow> windows) {
  std::string text =
      "start\tend\tsun_start_deg\tsun_end_deg\tlight\tmoon_altitude_deg\tilluminated_fraction\t"
      "sub_observer_distance_deg\n";
  for (const ObservingWindow& window : windows) {
    text += LocalIsoTime(window.startUnixSeconds) + '\t' + LocalIsoTime(window.endUnixSeconds) +
            '\t' + FixedDecimals(window.sunOverFeatureAtStartDeg, 2) + '\t' +
            FixedDecimals(window.sunOverFeatureAtEndDeg, 2) + '\t' +
            (window.light == FeatureLight::kMorning ? "morning" : "evening") + '\t' +
            Optional(window.moonAltitudeDeg, 2) + '\t' + Optional(window.illuminatedFraction, 3) +
            '\t' + Optional(window.distanceFromSubObserverPointDeg, 2) + '\n';
  }
  return text;
}

}  // namespace kestrune
