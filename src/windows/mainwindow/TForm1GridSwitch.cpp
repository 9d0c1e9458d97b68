// The grid check box. The grid is painted into the overlay like everything else, so switching it
// off clears the whole overlay; while it is on, every clear draws it again.

#include <QCheckBox>
#include <QRadioButton>

#include "mainwindow/TForm1.h"
#include "mapview/OverlayControl.h"
#include "overlay/SelenographicGrid.h"

namespace kestrune {

void TForm1::DrawGrid() {
  // Labelled or not as the map it is drawn on (again) is chosen.
  controls_.Image5->DrawKept(map_, [this](OverlayBitmap& overlay, const MapFrame& frame) {
    DrawSelenographicGrid(overlay, frame, !controls_.RadioButton1->isChecked());
  });
}

void TForm1::CheckBox2Click() {
  if (controls_.CheckBox2->isChecked()) {
    DrawGrid();
  } else {
    ClearOverlay();
  }
}

}  // namespace kestrune
