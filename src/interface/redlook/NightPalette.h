#pragma once

#include <QPalette>

namespace kestrune {

// The palette of every window while it is shown red: light text on black and dark controls, in
// greys, every role of every group set. Turned red (redlook/RedPixels.h) it is dim red on black.
QPalette NightPalette();

}  // namespace kestrune
