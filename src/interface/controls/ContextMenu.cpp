/*
 * Turns the owner's context-menu request into a popup at that point; Opening is emitted first, so
 * directly connected slots finish before the menu shows.
 */
#include "controls/ContextMenu.h"

namespace kestrune {

ContextMenu::ContextMenu(QWidget& owner) : QMenu(owner.window()), owner_(owner) {
  owner.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&owner, &QWidget::customContextMenuRequested, this, &ContextMenu::OpenAt);
}

void ContextMenu::OpenAt(QPoint ownerPoint) {
  if (!owner_.isEnabled()) {
    return;
  }
  emit Opening();
  popup(owner_.mapToGlobal(ownerPoint));
}

}  // namespace kestrune
