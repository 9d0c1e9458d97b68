#pragma once

#include <array>

namespace kestrune {

// A key of the program's settings, typed by the kind of value it holds, so that a value is read
// and written only as its kind (settings/ProgramSettings.h).
struct ChoiceKey {
  const char* name;
};
struct NumberKey {
  const char* name;
};
struct GeometryKey {
  const char* name;
};
struct TextKey {
  const char* name;
};

// Every key of the program's settings. The names are those that the users' settings files
// already hold: renaming one would forget what it remembers.
namespace settings_key {

// The observer's place on the Earth (observer/ObserverText.h).
inline constexpr TextKey kObserverPlace{"observer/place"};

// The Moon from Earth window: its size and place in its normal state, whether it was maximized,
// its orientation at the eyepiece, and its drawings.
inline constexpr GeometryKey kFromEarthGeometry{"fromEarth/geometry"};
inline constexpr ChoiceKey kFromEarthMaximized{"fromEarth/maximized"};
inline constexpr ChoiceKey kFromEarthZenithUp{"fromEarth/zenithUp"};
inline constexpr ChoiceKey kFromEarthTurned{"fromEarth/turned"};
inline constexpr ChoiceKey kFromEarthMirrored{"fromEarth/mirrored"};
inline constexpr ChoiceKey kFromEarthGrid{"fromEarth/grid"};
inline constexpr ChoiceKey kFromEarthNames{"fromEarth/names"};

// The observer's instruments and what of them is in use (instruments/InstrumentSetText.h).
inline constexpr TextKey kInstruments{"instruments/set"};

// "When to observe": the four thresholds in degrees, and the folder of the last calendar saved.
inline constexpr NumberKey kLowestSunOverFeatureDeg{"planning/lowestSunOverFeatureDeg"};
inline constexpr NumberKey kHighestSunOverFeatureDeg{"planning/highestSunOverFeatureDeg"};
inline constexpr NumberKey kLowestMoonAltitudeDeg{"planning/lowestMoonAltitudeDeg"};
inline constexpr NumberKey kLeastSunDepressionDeg{"planning/leastSunDepressionDeg"};
inline constexpr TextKey kCalendarFolder{"planning/calendarFolder"};

// The chart of the Moon from Earth: the folder of the last chart saved, its kind ("pdf" or
// "png"), whether its page was landscape, and a picture's side in pixels.
inline constexpr TextKey kChartFolder{"chart/folder"};
inline constexpr TextKey kChartKind{"chart/kind"};
inline constexpr ChoiceKey kChartLandscape{"chart/landscape"};
inline constexpr NumberKey kChartSidePx{"chart/sidePx"};

// Night vision: whether it is on, and its brightness in percent of full brightness.
inline constexpr ChoiceKey kNightVisionOn{"nightVision/on"};
inline constexpr NumberKey kNightBrightnessPercent{"nightVision/brightnessPercent"};

}  // namespace settings_key

// The names of all the keys above.
inline constexpr std::array kEverySettingsKey = {
    settings_key::kObserverPlace.name,
    settings_key::kFromEarthGeometry.name,
    settings_key::kFromEarthMaximized.name,
    settings_key::kFromEarthZenithUp.name,
    settings_key::kFromEarthTurned.name,
    settings_key::kFromEarthMirrored.name,
    settings_key::kFromEarthGrid.name,
    settings_key::kFromEarthNames.name,
    settings_key::kLowestSunOverFeatureDeg.name,
    settings_key::kHighestSunOverFeatureDeg.name,
    settings_key::kLowestMoonAltitudeDeg.name,
    settings_key::kLeastSunDepressionDeg.name,
    settings_key::kCalendarFolder.name,
    settings_key::kChartFolder.name,
    settings_key::kChartKind.name,
    settings_key::kChartLandscape.name,
    settings_key::kChartSidePx.name,
    settings_key::kInstruments.name,
    settings_key::kNightVisionOn.name,
    settings_key::kNightBrightnessPercent.name,
};

}  // namespace kestrune
