#pragma once

// A shown main window with the features over its map, wired as the program wires them, for tests
// of the features on Qt's offscreen platform.

#include <memory>

#include "mapview/MapPanel.h"
#include "mapview/OverlayControl.h"
#include "program/MapFeatures.h"
#include "support/ClickControl.h"
#include "support/MainWindowFixture.h"
#include "support/MenuTexts.h"

namespace kestrune_test {

struct WindowWithFeatures {
  std::unique_ptr<TForm1> form;
  kestrune::MapFeatures features;

  // A shown window of the given outer size, its map and controls responding unless asked
  // otherwise, and its pointer timer stopped.
  explicit WindowWithFeatures(QSize outer = QSize(730, 560), bool enabled = true)
      : form(ShownWindow(outer, enabled)), features(form->View()) {}

  TForm1* operator->() const { return form.get(); }
  TForm1& operator*() const { return *form; }
};

// What the window system sends when the right button goes down over a point of the map.
inline void RightButtonOverMap(TForm1& form, QPoint panelPoint) {
  QWidget& overlay = *form.Controls().Image5;
  RightButtonOver(overlay, overlay.mapFrom(form.Controls().Panel1, panelPoint));
}

}  // namespace kestrune_test
