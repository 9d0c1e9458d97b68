#pragma once

#include <QMenu>

namespace kestrune {

// A widget's context menu that shows and returns at once (QMenu::popup), never running an event
// loop of its own. Qt's own context menu of a widget's actions (Qt::ActionsContextMenu) and
// QMenu::exec run one with the menu on their stack: a window that deletes itself on close, closed
// by the window manager or any other client while that menu is open, is deleted inside that loop
// with the menu as its child, and the program aborts. This menu is made once, a child of the
// widget's window, and goes with the window when control is back in the program's event loop.
//
// The right button (or the menu key) over the widget, or over a child of it that leaves its context
// menu to it, opens the menu there while the widget is enabled; Opening() comes just before, for
// the entries to be brought up to date.
class ContextMenu : public QMenu {
  Q_OBJECT

 public:
  explicit ContextMenu(QWidget& owner);

 signals:
  void Opening();

 private:
  void OpenAt(QPoint ownerPoint);

  QWidget& owner_;
};

}  // namespace kestrune
