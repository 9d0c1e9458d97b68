#pragma once

#include <QObject>

class QAction;

namespace kestrune {

class MapView;

// "Copy coordinates" (Ctrl+C): the picked point's latitude and longitude, as the control column
// shows them, to the clipboard. The entry is enabled only while a point is picked, so the key does
// nothing before the first click on the map and after the angle form changes.
class CoordinatesCopy : public QObject {
  Q_OBJECT

 public:
  // Brings its key; its entry is listed in the map's menu by whoever lists the menu.
  explicit CoordinatesCopy(MapView& view);

  QAction& Action() const { return *copy_; }
  void Copy();

 private:
  void ApplyLanguage();
  void FollowPickedPoint();

  MapView& view_;
  QAction* copy_;
};

}  // namespace kestrune
