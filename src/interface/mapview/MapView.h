#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "catalog/Language.h"
#include "geometry/MapFrame.h"
#include "geometry/OrthographicDisk.h"

class QAction;
class QWidget;

namespace kestrune {

class OverlayControl;
class PictureControl;

// A feature found and marked on the overlay: its place, and what its mark covers around the
// place's map pixel (relative to that pixel, the same on every map).
struct FoundMark {
  SelenographicPlace place;
  QRect aroundPixel;
};

// The picked point while its coordinates are shown in the control column (from the click that
// picks it until the angle form changes): its place, and its latitude and longitude as shown
// there, "54°0'0\" N 72°0'0\" W".
struct PickedPoint {
  SelenographicPlace place;
  QString coordinates;
};

// What the user marked over the Moon, as places: the picked point while its cross is on the
// overlay and its coordinates are shown, points A and B once set, and the features found (since
// start or the last clear of the overlay), in the order they were marked.
struct MapMarks {
  std::optional<SelenographicPlace> picked;
  // What the picked point's cross, and its coordinates where they were written beside it, cover
  // around its map pixel on the map shown.
  QRect pickedAroundPixel;
  std::optional<SelenographicPlace> pointA;
  std::optional<SelenographicPlace> pointB;
  std::vector<FoundMark> found;
};

// What a feature over the map sees of the window that shows it: the map and its frame, the panel
// to put layers and pop-ups on, the overlay to draw on, the interface language, the pointer, the
// view to move, the map's context menu and keys, and the picked point. A feature never sees the
// window itself, so it cannot move or change a control of the window's design.
//
// The map responds only once the information dialog is dismissed; until then the panel is
// disabled, and with it every action added here: their keys do nothing and the menu does not
// open. That is the one gate of everything over the map.
class MapView : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // The size of the map shown, with its conversions between pixels and degrees.
  virtual const MapFrame& Frame() const = 0;
  // The viewport over the map: parent of the layers and pop-ups that features put over it.
  virtual QWidget& Panel() const = 0;
  // The map's picture, which moves in the panel as the view pans; a layer that follows it may
  // watch its events.
  virtual PictureControl& MapPicture() const = 0;
  // The see-through layer that features draw and mark on, above the map's picture.
  virtual OverlayControl& Overlay() const = 0;
  // Puts a layer of the panel's between the map's picture and the overlay, and one that moves
  // with the map.
  virtual void PutUnderOverlay(QWidget& layer) const = 0;
  // Puts a label of the panel's under the readout beside the pointer, which passes over it, and
  // keeps it at a corner of the panel, inset from the corner's edges: the one it prefers, or
  // another where it hides none of the marks over the map and no other label (mapview/MapLabels.h).
  virtual void PutLabel(QWidget& label, Qt::Corner corner, int insetPx) = 0;
  virtual Language InterfaceLanguage() const = 0;
  // Whether the map responds yet (the information dialog has been dismissed).
  virtual bool Responds() const = 0;
  // The map pixel under the pointer at the last pointer tick or motion.
  virtual QPoint PointerMapPixel() const = 0;
  // Where a map pixel stands in the panel at the current view (possibly outside it).
  virtual QPoint PanelPointOf(QPoint mapPixel) const = 0;
  // Brings a map pixel to the panel's centre, as far as the map's edges allow.
  virtual void CentreOn(QPoint mapPixel) = 0;
  // Shows the map of the frame's size with one of its pixels at a panel point, as far as the
  // map's edges allow, and what was drawn over the map kept: the overlay's kept drawings drawn
  // again in the order they were made, at the new scale, and the rings of A and B at their
  // places. The resolution buttons show the map chosen.
  virtual void ShowMapAt(const MapFrame& map, QPoint mapPixel, QPoint panelPoint) = 0;
  // The picked point while its coordinates are shown, or nothing (at start, and after the angle
  // form changes).
  virtual std::optional<PickedPoint> Picked() const = 0;
  // The picked point, points A and B and the features found, for a feature that shows them
  // elsewhere.
  virtual MapMarks Marks() const = 0;
  // A feature's mark was drawn on the overlay: it is among the marks until the overlay is cleared.
  virtual void MarkFound(const FoundMark& mark) = 0;

  // The map's context menu (right button over the map) lists the action; it lists actions in the
  // order they are added. The program's root lists every entry, so the menu's order is one list.
  virtual void AddMenuAction(QAction& action) = 0;
  virtual void AddMenuSeparator() = 0;
  // The action's keys work over the whole window, with the menu closed, once the map responds.
  virtual void AddKeyAction(QAction& action) = 0;

  // What a feature over the map tells of a place (selenographic latitude and east longitude), on
  // one line, or nothing: added once, and asked by whatever names a place (the resting pointer's
  // tooltip) as it needs it, so the features that tell and the one that names never meet.
  using PlaceNote = std::function<QString(const SelenographicPlace& place)>;
  void AddPlaceNote(PlaceNote note) { placeNotes_.push_back(std::move(note)); }
  // The notes that tell something of the place, in the order they were added.
  QStringList PlaceNotesAt(const SelenographicPlace& place) const {
    QStringList notes;
    for (const PlaceNote& note : placeNotes_) {
      if (QString line = note(place); !line.isEmpty()) {
        notes.append(std::move(line));
      }
    }
    return notes;
  }

 signals:
  // Another map is shown (of another size, or the same one again): the frame changed.
  void MapChanged();
  void PanelResized();
  void LanguageChanged(Language language);
  // The pointer moved over the map's window; the point is in the panel's coordinates (outside it
  // when the pointer is). Motion over another of the program's windows, standing in front of the
  // map's, is that window's alone.
  void PointerMoved(QPoint panelPoint);
  // The pointer is over the map's window no longer: it went over another of the program's windows
  // or left them all.
  void PointerLeft();
  // The map's context menu is about to open.
  void MenuOpening();
  // The marks or the picked point changed, once for each change: a click picks a point, a double
  // click sets A or B, a feature is marked, a change of the angle form empties the picked point's
  // coordinates, a clear of the overlay ("Clear", another map) takes every mark away.
  void MarksChanged();

 private:
  std::vector<PlaceNote> placeNotes_;
};

}  // namespace kestrune
