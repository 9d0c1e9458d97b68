#pragma once

#include <functional>
#include <vector>

#include "geometry/MapFrame.h"
#include "overlay/OverlayBitmap.h"

namespace kestrune {

// The drawings made on the overlay since it was last emptied, in the order they were made, each
// able to draw itself again in any map frame: what another map's overlay needs to show the same
// things at its own scale.
//
// A drawing is kept as the call that made it (a catalog's whole list, the grid, a picked point),
// not as pixels, so that drawing again follows the canvas's rules as the first drawing did: the
// pen, brush and font colour one drawing leaves are those the next one starts with. Drawing again
// costs what the drawings cost the first time; keeping one costs a small closure.
class OverlayJournal {
 public:
  // Draws on the overlay in the frame's pixels, for this map and whichever is shown next.
  using Drawing = std::function<void(OverlayBitmap& overlay, const MapFrame& frame)>;

  // Draws now and keeps the drawing.
  void Draw(OverlayBitmap& overlay, const MapFrame& frame, Drawing drawing);
  // Draws every kept drawing again, in order, on an overlay of the frame's size.
  void DrawAgain(OverlayBitmap& overlay, const MapFrame& frame) const;
  // Forgets every drawing: the overlay was emptied.
  void Clear() { drawings_.clear(); }
  bool IsEmpty() const { return drawings_.empty(); }

 private:
  std::vector<Drawing> drawings_;
};

}  // namespace kestrune
