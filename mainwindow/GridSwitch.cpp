// The grid check box. The grid is painted into the overlay like everything else, so switching it
// off clears the whole overlay; while it is on, every clear draws it again.

#include <QCheckBox>
#include <QRadioButton>

#include "OverlayControl.h"
#include "SelenographicGrid.h"
#include "TForm1.h"

namespace kestrune {

void TForm1::DrawGrid() {
  DrawSelenographicGrid(Image5->Overlay(), map_, !RadioButton1->isChecked());
}

void TForm1::CheckBox2Click() {
  if (CheckBox2->isChecked()) {
    DrawGrid();
  } else {
    ClearOverlay();
  }
}

}  // namespace kestrune
