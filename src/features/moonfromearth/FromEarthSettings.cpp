/*
 * Reads and writes the window's choices and its place through the program's settings, one key for
 * each value. Each reading passes the struct's own default to fall back on, so the defaults are
 * stated only in the header.
 */
#include "moonfromearth/FromEarthSettings.h"

#include "settings/ProgramSettings.h"

namespace kestrune {

FromEarthChoices RememberedFromEarthChoices() {
  const FromEarthChoices defaults;
  // The values fill the struct by position, so they must keep the order of its fields: two bools
  // swapped here would still compile.
  return {RememberedChoice(settings_key::kFromEarthZenithUp, defaults.zenithUp),
          RememberedChoice(settings_key::kFromEarthTurned, defaults.turned),
          RememberedChoice(settings_key::kFromEarthMirrored, defaults.mirrored),
          RememberedChoice(settings_key::kFromEarthGrid, defaults.grid),
          RememberedChoice(settings_key::kFromEarthNames, defaults.names)};
}

void RememberFromEarthChoices(const FromEarthChoices& choices) {
  RememberChoice(settings_key::kFromEarthZenithUp, choices.zenithUp);
  RememberChoice(settings_key::kFromEarthTurned, choices.turned);
  RememberChoice(settings_key::kFromEarthMirrored, choices.mirrored);
  RememberChoice(settings_key::kFromEarthGrid, choices.grid);
  RememberChoice(settings_key::kFromEarthNames, choices.names);
}

FromEarthPlace RememberedFromEarthPlace() {
  return {RememberedGeometry(settings_key::kFromEarthGeometry),
          RememberedChoice(settings_key::kFromEarthMaximized, FromEarthPlace{}.maximized)};
}

void RememberFromEarthPlace(const FromEarthPlace& place) {
  // Without a normal geometry its key is not written, and only the maximized state is stored.
  if (place.normalGeometry) {
    RememberGeometry(settings_key::kFromEarthGeometry, *place.normalGeometry);
  }
  RememberChoice(settings_key::kFromEarthMaximized, place.maximized);
}

}  // namespace kestrune
