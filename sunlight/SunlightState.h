#pragma once

#include <cstdint>

#include "astronomy/SubsolarPoint.h"

namespace kestrune {

// Sunlight on the map: off, following the clock ("now"), or for one instant; the instant shown
// (Unix seconds of UTC) and where the Sun stands over the Moon then.
struct SunlightState {
  enum class Mode : std::uint8_t { Off, Now, AtInstant };
  Mode mode = Mode::Off;
  std::int64_t unixSecondsUtc = 0;
  SubsolarPoint sun{0.0, 0.0};
};

}  // namespace kestrune
