// The marks over the map as the features over it see them, and another map shown with them kept:
// the zoom's way of changing maps, where the resolution buttons' handlers start afresh.

#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <utility>

#include "mainwindow/PickedPointDrawing.h"
#include "mainwindow/TForm1.h"
#include "mapview/MapHolder.h"
#include "mapview/OverlayControl.h"
#include "resources/EmbeddedMaps.h"

namespace kestrune {

MapMarks TForm1::Marks() const {
  MapMarks marks{std::nullopt, {}, std::nullopt, std::nullopt, marks_.found};
  if (marks_.picked && marks_.pickedOnOverlay) {
    const SelenographicPlace& place = marks_.picked->place;
    const QPoint pixel(map_.LongitudeToMapX(place.longitudeDeg),
                       map_.LatitudeToMapY(place.latitudeDeg));
    marks.picked = place;
    marks.pickedAroundPixel =
        PickedPointExtent(controls_.Image5->Overlay(), map_, pixel, marks_.pickedWritten)
            .translated(-pixel);
  }
  if (measurement_.PointAX != kHiddenRingColumnPx) {
    marks.pointA = SelenographicPlace{measurement_.PointALat, measurement_.PointALon};
  }
  if (measurement_.PointBX != kHiddenRingColumnPx) {
    marks.pointB = SelenographicPlace{measurement_.PointBLat, measurement_.PointBLon};
  }
  return marks;
}

void TForm1::MarkFound(const FoundMark& mark) {
  marks_.found.push_back(mark);
  emit MarksChanged();
}

void TForm1::ShowMapAt(const MapFrame& map, QPoint mapPixel, QPoint panelPoint) {
  const auto [button, holder] =
      map == kMap1000x500    ? std::pair{controls_.RadioButton1, controls_.Image2}
      : map == kMap2000x1000 ? std::pair{controls_.RadioButton2, controls_.Image3}
                             : std::pair{controls_.RadioButton3, controls_.Image4};
  {
    // The button shows the map chosen, but its handler would empty the overlay and draw the grid
    // at once: the kept drawings draw the grid at its place among them, on a fresh overlay
    // whose memory each drawing touches only once.
    const QSignalBlocker quiet(button);
    button->setChecked(true);
  }
  ShowMapOf(*holder);
  ApplyMapSize();
  ResetOverlayPicture();
  OverlayControl& overlay = *controls_.Image5;
  overlay.Journal().DrawAgain(overlay.Overlay(), map);

  const auto putBack = [&map](double latitudeDeg, double longitudeDeg, std::int32_t& x,
                              std::int32_t& y) {
    if (x != kHiddenRingColumnPx) {
      x = map.LongitudeToMapX(longitudeDeg);
      y = map.LatitudeToMapY(latitudeDeg);
    }
  };
  putBack(measurement_.PointALat, measurement_.PointALon, measurement_.PointAX,
          measurement_.PointAY);
  putBack(measurement_.PointBLat, measurement_.PointBLon, measurement_.PointBX,
          measurement_.PointBY);

  const QPoint origin = mapPixel - panelPoint;
  controls_.ScrollBar1->setValue(origin.x());
  controls_.ScrollBar2->setValue(origin.y());
  // The scroll bars place the rings and run the tick only when their values change.
  PlaceMarkerA();
  PlaceMarkerB();
  Timer1Timer();
}

}  // namespace kestrune
