#pragma once

#include <QMenu>

namespace kestrune {

// A widget's context menu that shows and returns at once (QMenu::popup), never running an event
// loop of its own. Qt's menu of a widget's actions (Qt::ActionsContextMenu) makes its menu on the
// stack and runs it in an event loop of its own (QMenu::exec): a window that deletes itself on
// close, closed by the window manager or any other client while that menu is open, is deleted
// inside that loop, the menu with it as its child, and the program aborts. This menu is made
// once, a child of the widget's window, and goes with the window once control is back in the
// program's event loop.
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
