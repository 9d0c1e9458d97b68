#pragma once

#include <QRect>
#include <optional>

namespace kestrune {

// What the Moon from Earth window remembers between runs in the program's settings
// (settings/ProgramSettings.h): its orientation at the eyepiece and its drawings, each off until
// chosen, and its size and place. A missing or damaged value is the default: off, or no size and
// place.
struct FromEarthChoices {
  bool zenithUp = false;  // else celestial north up
  bool turned = false;
  bool mirrored = false;
  bool grid = false;
  bool names = false;
};

FromEarthChoices RememberedFromEarthChoices();
void RememberFromEarthChoices(const FromEarthChoices& choices);

struct FromEarthPlace {
  std::optional<QRect> normalGeometry;  // controls/WindowPlacement.h, PlaceToRemember
  bool maximized = false;
};

FromEarthPlace RememberedFromEarthPlace();
void RememberFromEarthPlace(const FromEarthPlace& place);

}  // namespace kestrune
