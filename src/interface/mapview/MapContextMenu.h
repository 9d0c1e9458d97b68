#pragma once

#include "controls/ContextMenu.h"

namespace kestrune {

// The map's context menu: the right button over the panel, or over anything on it, opens it with
// the actions that features added. A disabled panel takes no right button, so the menu opens only
// once the map responds.
class MapContextMenu : public ContextMenu {
  Q_OBJECT

 public:
  explicit MapContextMenu(QWidget& panel);
};

}  // namespace kestrune
