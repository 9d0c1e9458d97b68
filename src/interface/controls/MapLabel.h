#pragma once

class QLabel;

namespace kestrune {

// Gives a label over the map the look of the readout beside the pointer, which passes over it:
// white text on black, a narrow margin, and no hold on the mouse, whose clicks reach the map.
void StyleAsMapLabel(QLabel& label);

}  // namespace kestrune
