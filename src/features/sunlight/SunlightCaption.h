#pragma once

#include <QString>
#include <cstdint>

#include "astronomy/SubsolarPoint.h"
#include "catalog/Language.h"

namespace kestrune {

// What the label under the shaded map says: the Sun's colongitude and latitude to a tenth of a
// degree and the instant to the minute in UTC, with full stops whatever the locale.
// "Sun: colongitude 22.1°, latitude +1.5° · 1992-04-12 00:00 UTC",
// "Słońce: kolongituda 22.1°, szerokość +1.5° · 1992-04-12 00:00 UTC".
QString SunlightCaption(const SubsolarPoint& sun, std::int64_t unixSecondsUtc, Language language);

// An instant (Unix seconds) as "1992-04-12 00:00" in UTC, the seconds left out.
QString UtcMinuteText(std::int64_t unixSecondsUtc);

}  // namespace kestrune
