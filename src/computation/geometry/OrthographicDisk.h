#pragma once

#include <array>
#include <optional>

namespace kestrune {

// A place on the Moon: selenographic latitude and east longitude, degrees.
struct SelenographicPlace {
  double latitudeDeg = 0.0;
  double longitudeDeg = 0.0;
};

// A point of the drawing of the Moon's disk, in units of the disk's radius from its centre:
// x to the right, y downwards. The disk is the unit circle.
struct DiskPoint {
  double x = 0.0;
  double y = 0.0;
};

// How the Moon's globe lies on the drawing: its north pole turned northTurnDeg counter-clockwise
// from straight up, measured on the drawing as it is finally shown, and the drawing mirrored left
// to right or not (the view through a star diagonal). geometry/EyepieceOrientation.h derives it
// from the Moon's axis angle and the observer's choice of up.
struct DiskTurn {
  double northTurnDeg = 0.0;
  bool mirrored = false;
};

// What the drawing shows: the sub-observer point (the libration in latitude b and longitude l,
// the point of the Moon at the centre of the disk) and the turn.
struct DiskView {
  SelenographicPlace subObserver;
  DiskTurn turn;
};

// A direction in the Moon's own frame (selenocentric, x towards latitude 0 longitude 0, y towards
// latitude 0 east longitude 90, z towards the north pole), as a unit vector.
using MoonVector = std::array<double, 3>;

// The orthographic projection of the Moon's sphere onto the drawing of its disk: parallel lines
// of sight from the observer, far away on the line through the sub-observer point.
//
// Convention (IAU): seen from Earth with the drawing unturned and unmirrored and l = b = 0, the
// Moon's north pole (latitude +90) is at the top and east longitude +90 on the RIGHT, so Mare
// Crisium (latitude 17, longitude +59) lies right of the centre; with celestial north up the
// right is the sky's west, as the sky's east is on the left.
//
// Formulas. A place (lat, lon) is the unit vector p = (cos lat cos lon, cos lat sin lon, sin lat).
// At the sub-observer point (b, l) the observer's direction is o = p(b, l), the local east
// e = (-sin l, cos l, 0) and north n = (-sin b cos l, -sin b sin l, cos b). With the turn
// t = northTurnDeg and s = -1 when mirrored (else +1), the drawing's axes are the vectors
//
//   right = s cos t e - sin t n,      down = -s sin t e - cos t n,
//
// so that the north pole n lands at (-sin t, -cos t), t counter-clockwise from up, mirrored or
// not. Forward: x = p . right, y = p . down. Inverse: p = x right + y down + sqrt(1 - x^2 - y^2) o,
// lat = atan2(p_z, hypot(p_x, p_y)), lon = atan2(p_y, p_x).
//
// Rounding: all in double precision; a round trip returns a place within 1e-9 degree except that
// at the poles the longitude is arbitrary. Cost: the view's basis takes 8 sines and cosines once;
// a projection takes 4 sines and cosines and 6 products (forward), or a square root, a hypot and
// two arctangents (inverse).
class OrthographicDisk {
 public:
  explicit OrthographicDisk(const DiskView& view);

  const DiskView& View() const { return view_; }
  // The drawing's axes and the observer's direction in the Moon's frame.
  const MoonVector& Right() const { return right_; }
  const MoonVector& Down() const { return down_; }
  const MoonVector& TowardsObserver() const { return towardsObserver_; }

  // Where a place appears: on the visible hemisphere, the half of the Moon within 90 degrees of
  // the sub-observer point, inside the unit circle; a place 90 degrees away lies on the limb,
  // the unit circle itself, and is still returned (so are places within 1e-12 radian beyond it,
  // the rounding of their coordinates). Nothing for the far side.
  std::optional<DiskPoint> ToDisk(const SelenographicPlace& place) const;
  // The place seen at a point of the drawing: on the visible hemisphere, with longitudes in
  // [-180, 180]; nothing off the Moon, more than 1e-12 outside the unit circle (points within
  // that are taken as on the limb).
  std::optional<SelenographicPlace> ToPlace(const DiskPoint& point) const;
  // The same as a unit vector in the Moon's frame.
  std::optional<MoonVector> ToMoonVector(const DiskPoint& point) const;

 private:
  DiskView view_;
  MoonVector right_;
  MoonVector down_;
  MoonVector towardsObserver_;
};

// The unit vector of a place, and the place of a vector of any length (not zero).
MoonVector MoonVectorOf(const SelenographicPlace& place);
SelenographicPlace PlaceOf(const MoonVector& vector);

}  // namespace kestrune
