#pragma once

#include <QString>
#include <cstdint>

#include "catalog/Language.h"

namespace kestrune {

// The light at a place on the Moon at an instant, in words of the interface language.
struct PlaceLightWords {
  // The Sun in the place's sky: "Sun 12.3° above the horizon, azimuth 95.1°", "Sun in the zenith"
  // (where its altitude rounds to 90.0 and the azimuth means nothing) or "Night".
  QString sky;
  // The next local sunset and sunrise, the nearer first, in local time of the system's time zone
  // with its abbreviation: "sets 2027-01-10 14:00 CET, rises 2027-01-25 03:12 CET" by day,
  // "Sun rises 2027-01-05 03:12 CET, sets 2027-01-19 20:40 CET" by night. The later one is left
  // out when it is more than kLunarSunSearchSeconds after the nearer one; where the nearer one is
  // not within kLunarSunSearchSeconds (near the poles), "does not set within 31 days" or "Sun does
  // not rise within 31 days".
  QString coming;

  // Both on one line joined by " · ", or empty where there is no light to tell:
  // "Night · Sun rises 2027-01-05 03:12 CET, sets 2027-01-19 20:40 CET".
  QString OneLine() const;
};

// The words for a place (selenographic latitude, east longitude, degrees) at an instant in Unix
// seconds of UTC: both empty for an instant that IsSupportedInstant (astronomy/TimeScales.h)
// refuses. Degrees have one decimal and a full stop whatever the locale; times are rounded to the
// minute. Altitude and azimuth as SunOverPlaceAt gives them, within 0.01 degree; the sunrise and
// sunset as NextSunrise and NextSunset find them (astronomy/LightAtPlace.h), within a minute of
// the model. Cost: a few Sun positions and two crossing searches, under 2 ms; within a few
// degrees of a pole, where the Sun may graze the horizon for days, up to about a second.
PlaceLightWords PlaceLightAt(double latitudeDeg, double longitudeDeg, std::int64_t unixSecondsUtc,
                             Language language);

}  // namespace kestrune
