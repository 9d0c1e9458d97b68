#pragma once

namespace kestrune {

// Standard atmospheric refraction for a true (airless) altitude, in degrees to add to it:
// Saemundsson's formula (J. Meeus, Astronomical Algorithms, 2nd ed., formula 16.4, with his
// 0.0019279 arcminute so that the zenith gets none) for 1010 hPa and 10 degrees C, the conditions
// of almanacs: 29 arcminutes at the horizon, 1 arcminute at 45 degrees. The real refraction near
// the horizon varies by several arcminutes with the weather. Costs one tangent.
// Below kRefractionLowestTrueAltitudeDeg the body cannot be seen and the formula loses its meaning,
// so no refraction is added there.
inline constexpr double kRefractionLowestTrueAltitudeDeg = -1.0;
double StandardRefractionDeg(double trueAltitudeDeg);

}  // namespace kestrune
