#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

#include "catalog/IndexedFeature.h"
#include "fieldofview/FieldOverlay.h"

class QLabel;

namespace kestrune {

class FieldOutlineLayer;
class Instruments;
class MapView;
class MoonFromEarthWindow;

// The field of the instrument in use (instruments/Instruments.h) while the Moon-from-Earth window
// is open: drawn over its disk (fieldofview/FieldOverlay.h) at the Moon's apparent size at the
// instant, turned and mirrored with the window's orientation; described on a line under the disk
// (opticstext/InstrumentText.h, FieldLine); and the same patch of the surface outlined on the main
// map (fieldofview/FieldOutlineLayer.h), what lies beyond the limb left out.
//
// Its centre is the feature marked last (by the search, a click on the disk, the list of the
// terminator's features, "When to observe"), until the overlay is cleared; while the left button
// is held down over the disk it follows the pointer, and stays where the button is let go (a
// feature there is marked by the click, and the field stands on it). Without either it stands at
// the disk's centre, or there when its centre is on the far side.
class FieldOfViewDisplay : public QObject {
  Q_OBJECT

 public:
  FieldOfViewDisplay(MapView& view, Instruments& instruments);
  ~FieldOfViewDisplay() override;

  // Shows the field in the window, until it closes.
  void ShowIn(MoonFromEarthWindow& window);
  // The field stands on the feature.
  void CentreOn(const IndexedFeature& feature);

  // What is drawn over the disk and on the map, and the line; nothing while no window is open.
  const std::optional<FieldOnDisk>& Field() const { return overlay_.Field(); }
  const FieldOutlineLayer& Outline() const;
  QLabel* Line() const { return line_; }

 private:
  // A place the field stands on, and the feature that the line names it by; a place without a
  // feature of its own is named by its coordinates.
  struct Centre {
    SelenographicPlace place;
    std::optional<IndexedFeature> feature;
    bool marked;  // the feature marked, rather than the place where the field was let go
  };

  void Update();
  void FollowPointer(const SelenographicPlace& place);
  void ForgetClearedMark();
  // What the line calls the place the field stands on.
  QString NameOf(const std::optional<Centre>& centre) const;

  MapView& view_;
  Instruments& instruments_;
  FieldOverlay overlay_;
  // The panel's child, which may go before this at the program's end.
  QPointer<FieldOutlineLayer> outline_;
  QPointer<MoonFromEarthWindow> window_;
  QPointer<QLabel> line_;
  std::optional<Centre> centre_;
};

}  // namespace kestrune
