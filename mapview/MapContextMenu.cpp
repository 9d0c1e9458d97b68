#include "mapview/MapContextMenu.h"

namespace kestrune {

MapContextMenu::MapContextMenu(QWidget& panel) : QMenu(panel.window()), panel_(panel) {
  setObjectName(QStringLiteral("MapMenu"));
  // What the right button asks of any control over the map reaches the panel.
  panel.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&panel, &QWidget::customContextMenuRequested, this, &MapContextMenu::OpenAt);
}

void MapContextMenu::OpenAt(QPoint panelPoint) {
  if (!panel_.isEnabled()) {
    return;
  }
  emit Opening();
  popup(panel_.mapToGlobal(panelPoint));
}

}  // namespace kestrune
