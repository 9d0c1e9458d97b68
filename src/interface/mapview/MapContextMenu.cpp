/*
 * Hands the panel to ContextMenu and names the object MapMenu.
 */
#include "mapview/MapContextMenu.h"

namespace kestrune {

MapContextMenu::MapContextMenu(QWidget& panel) : ContextMenu(panel) {
  setObjectName(QStringLiteral("MapMenu"));
}

}  // namespace kestrune
