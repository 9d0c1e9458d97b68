#pragma once

#include <QScrollBar>

namespace kestrune {

// A scroll bar that pans the map: besides the toolkit's mouse and keyboard handling, the Left and
// Right keys move a horizontal bar towards the left and the right. (Qt's scroll bars invert their
// controls so that the wheel scrolls naturally, which on a horizontal bar also swaps these keys.)
class MapScrollBar : public QScrollBar {
 public:
  MapScrollBar(Qt::Orientation orientation, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace kestrune
