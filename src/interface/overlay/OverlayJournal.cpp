/*
 * Runs each drawing closure once and then stores it, so that a replay repeats the same calls in
 * order.
 */
#include "overlay/OverlayJournal.h"

#include <utility>

namespace kestrune {

void OverlayJournal::Draw(OverlayBitmap& overlay, const MapFrame& frame, Drawing drawing) {
  // Must come before the move, which leaves `drawing` unspecified; one that throws here is not
  // kept.
  drawing(overlay, frame);
  drawings_.push_back(std::move(drawing));
}

void OverlayJournal::DrawAgain(OverlayBitmap& overlay, const MapFrame& frame) const {
  for (const Drawing& drawing : drawings_) {
    drawing(overlay, frame);
  }
}

}  // namespace kestrune
