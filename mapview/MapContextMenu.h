#pragma once

#include <QMenu>

namespace kestrune {

// The map's context menu: the right button over the panel, or over anything on it, opens it with
// the actions that features added. A disabled panel takes no right button, so the menu opens only
// once the map responds.
class MapContextMenu : public QMenu {
  Q_OBJECT

 public:
  explicit MapContextMenu(QWidget& panel);

 signals:
  // Just before the menu shows: the features bring their entries up to date.
  void Opening();

 private:
  void OpenAt(QPoint panelPoint);

  QWidget& panel_;
};

}  // namespace kestrune
