#pragma once

#include <QColor>
#include <optional>

#include "moonfromearth/DiskOverlay.h"
#include "optics/FieldOfView.h"

namespace kestrune {

// The colour the field of the instrument in use is outlined in, over the disk and on the map.
inline const QColor kFieldOutlineColour(0, 220, 255);
inline constexpr double kFieldOutlineWidthPx = 1.5;

// The field of the instrument in use over the Moon's disk: a circle for an eyepiece, a rectangle
// for a camera, where the painter's disk stands; nothing while there is no field.
class FieldOverlay : public DiskOverlay {
 public:
  void Show(const std::optional<FieldOnDisk>& field) { field_ = field; }
  const std::optional<FieldOnDisk>& Field() const { return field_; }

  void Paint(QPainter& painter, const DiskPlacement& placement) const override;

 private:
  std::optional<FieldOnDisk> field_;
};

}  // namespace kestrune
