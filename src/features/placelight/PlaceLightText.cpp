/*
 * Builds the two phrases that describe the light at a place: where the Sun stands now, and when it
 * next sets and rises. PlaceLightAt checks the instant, works out the Sun's position once and lets
 * that one answer of day or night steer both phrases, so they cannot disagree. Numbers are rounded
 * before they are compared with a limit, so the choice of words fits the figures shown.
 */
#include "placelight/PlaceLightText.h"

#include <QDateTime>
#include <cmath>
#include <optional>

#include "astronomy/LightAtPlace.h"
#include "astronomy/TimeScales.h"
#include "controls/Captions.h"

namespace kestrune {

namespace {

constexpr double kFullCircleDeg = 360.0;
constexpr double kZenithDeg = 90.0;
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerDay = 86400;

// Tenths of a degree, never a negative zero.
double RoundedToTenth(double valueDeg) {
  const double rounded = std::round(valueDeg * 10.0) / 10.0;
  // Rounding -0.04 gives -0.0, which equals 0.0 but would print as "-0.0"; returning a plain zero
  // drops the sign.
  return rounded == 0.0 ? 0.0 : rounded;
}

QString Tenths(double valueDeg) {
  return QString::number(valueDeg, 'f', 1);  // the C locale's full stop, always
}

// "2027-01-10 14:00 CET": the instant rounded to the nearest minute, in the system's time zone.
QString LocalMinuteText(std::int64_t unixSeconds) {
  // Adding half a minute and then cutting down to the minute rounds to the nearest: 14:00:29 gives
  // 14:00, and 14:00:30 gives 14:01.
  const std::int64_t shifted = unixSeconds + kSecondsPerMinute / 2;
  // The remainder takes the sign of its left side, so it is brought into 0 to 59 before it is
  // subtracted. For -10 it becomes 50 and the minute is -60; a plain remainder would give 0, the
  // wrong way for times before 1970.
  const std::int64_t minute =
      shifted - ((shifted % kSecondsPerMinute) + kSecondsPerMinute) % kSecondsPerMinute;
  const QDateTime local = QDateTime::fromSecsSinceEpoch(minute, Qt::LocalTime);
  return local.toString(QStringLiteral("yyyy-MM-dd HH:mm ")) + local.timeZoneAbbreviation();
}

QString SkyWords(const SunInLocalSky& sun, Language language) {
  if (sun.IsNight()) {
    return Caption(language, "Night", "Noc");
  }
  const double altitude = RoundedToTenth(sun.altitudeDeg);
  // Compared after rounding, so 89.97 counts as the zenith instead of showing as 90.0° with an
  // azimuth that means nothing there.
  if (altitude >= kZenithDeg) {
    return Caption(language, "Sun in the zenith", "Słońce w zenicie");
  }
  double azimuth = RoundedToTenth(sun.azimuthDeg);
  if (azimuth >= kFullCircleDeg) {
    azimuth = 0.0;  // 359.95 and above round up to the full circle
  }
  return Caption(language, "Sun %1° above the horizon, azimuth %2°",
                 "Słońce %1° nad horyzontem, azymut %2°")
      .arg(Tenths(altitude), Tenths(azimuth));
}

// By day the Sun sets first and rises after; by night the reverse.
QString ComingWords(double latitudeDeg, double longitudeDeg, std::int64_t unixSecondsUtc,
                    bool night, Language language) {
  const auto rise = [&](std::int64_t from) { return NextSunrise(latitudeDeg, longitudeDeg, from); };
  const auto set = [&](std::int64_t from) { return NextSunset(latitudeDeg, longitudeDeg, from); };
  const std::optional<std::int64_t> first = night ? rise(unixSecondsUtc) : set(unixSecondsUtc);
  // The search looks only a limited time ahead, and near the poles the Sun may neither rise nor
  // set within it. The text then gives that span in whole days.
  if (!first) {
    const QString none =
        night ? Caption(language, "Sun does not rise within %1 days",
                        "Słońce nie wschodzi przez %1 dni")
              : Caption(language, "does not set within %1 days", "nie zachodzi przez %1 dni");
    return none.arg(kLunarSunSearchSeconds / kSecondsPerDay);
  }
  // Searched from the first event, not from the given instant, so the second time belongs to the
  // day or night that the first one begins.
  const std::optional<std::int64_t> second = night ? set(*first) : rise(*first);
  // By night the phrase names the Sun itself, as the sky words are just "Night"; by day they
  // already begin with the Sun.
  const QString firstWords = (night ? Caption(language, "Sun rises %1", "Słońce wschodzi %1")
                                    : Caption(language, "sets %1", "zachodzi %1"))
                                 .arg(LocalMinuteText(*first));
  // Without a second event in reach, the first is still told by itself.
  if (!second) {
    return firstWords;
  }
  return firstWords + QStringLiteral(", ") +
         (night ? Caption(language, "sets %1", "zachodzi %1")
                : Caption(language, "rises %1", "wschodzi %1"))
             .arg(LocalMinuteText(*second));
}

}  // namespace

QString PlaceLightWords::OneLine() const {
  // Tests the sky words first, so that empty words give an empty line and not a lone separator.
  return sky.isEmpty() ? QString() : sky + QStringLiteral(" · ") + coming;
}

PlaceLightWords PlaceLightAt(double latitudeDeg, double longitudeDeg, std::int64_t unixSecondsUtc,
                             Language language) {
  // Both phrases stay empty for an instant out of range, which callers recognise by the empty sky
  // words.
  if (!IsSupportedInstant(unixSecondsUtc)) {
    return {};
  }
  const SunInLocalSky sun = SunOverPlaceAt(latitudeDeg, longitudeDeg, unixSecondsUtc);
  return {SkyWords(sun, language),
          ComingWords(latitudeDeg, longitudeDeg, unixSecondsUtc, sun.IsNight(), language)};
}

}  // namespace kestrune
