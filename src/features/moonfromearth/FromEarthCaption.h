#pragma once

#include <QString>
#include <cstdint>

#include "astronomy/MoonFromEarth.h"
#include "catalog/Language.h"

namespace kestrune {

// The label under the disk, with full stops whatever the locale: the instant to the minute in UTC,
// the libration in longitude and latitude and the axis's position angle to a hundredth of a
// degree, the lit fraction in whole per cent, the Sun's colongitude, and, when the view has an
// observer on the surface, the Moon's apparent altitude and azimuth to a tenth of a degree
// (saying when it is below the horizon). E.g.
// "2027-01-03 20:00 UTC · libration longitude +5.01°, latitude +7.05° · axis 13.05° ·
// illuminated 14 % · colongitude 221.37° · altitude −62.5° (below the horizon), azimuth 12.0°".
QString FromEarthCaption(std::int64_t unixSecondsUtc, const MoonView& view, Language language);

// Its two parts: the instant to the minute, "2027-01-03 20:00 UTC", and the rest, from "libration
// longitude" on.
QString UtcInstantText(std::int64_t unixSecondsUtc);
QString MoonViewText(const MoonView& view, Language language);

}  // namespace kestrune
