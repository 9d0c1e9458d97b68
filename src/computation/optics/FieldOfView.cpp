/*
 * Computes what a telescope shows through an eyepiece or on a camera, and where that field lies on
 * the Moon. SkyFieldOf reduces either receiver to half sizes as tangents, FieldOnDrawing scales
 * them to the disk's radius, OutlineOf samples the border and OutlineOnMoon turns the samples into
 * places, split at the limb. No state is kept and no input is checked: focal lengths and the
 * factor end up as divisors, so they must not be zero.
 */
#include "optics/FieldOfView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/AngleUnits.h"

namespace kestrune {

// A 1000 mm telescope with a factor of 2 and a 10 mm eyepiece magnifies 200 times; an apparent
// field of 50 degrees then shows 0.25 degrees of sky, and a 200 mm aperture leaves an exit pupil
// of 1 mm.
EyepieceView EyepieceViewOf(const Telescope& telescope, const Eyepiece& eyepiece, double factor) {
  const double magnification = telescope.focalLengthMm * factor / eyepiece.focalLengthMm;
  return {magnification, eyepiece.apparentFieldDeg / magnification,
          telescope.apertureMm / magnification};
}

CameraView CameraViewOf(const Telescope& telescope, const Camera& camera, double factor) {
  const double focalMm = telescope.focalLengthMm * factor;
  const auto side = [focalMm](double sensorMm) {
    return 2.0 * std::atan(sensorMm / (2.0 * focalMm)) / kRadPerDeg;
  };
  return {focalMm, side(camera.sensorWidthMm), side(camera.sensorHeightMm)};
}

SkyField SkyFieldOf(const InstrumentInUse& instrument) {
  if (const auto* eyepiece = std::get_if<Eyepiece>(&instrument.receiver)) {
    const double radiusTan =
        std::tan(EyepieceViewOf(instrument.telescope, *eyepiece, instrument.factor).trueFieldDeg /
                 2.0 * kRadPerDeg);
    return {true, radiusTan, radiusTan, 0.0};
  }
  // Throws std::bad_variant_access for a receiver that is neither kind, so a third kind needs its
  // own branch before this.
  const Camera& camera = std::get<Camera>(instrument.receiver);
  const double focalMm = instrument.telescope.focalLengthMm * instrument.factor;
  return {false, camera.sensorWidthMm / (2.0 * focalMm), camera.sensorHeightMm / (2.0 * focalMm),
          instrument.cameraAngleDeg};
}

double MoonSemidiameterDeg(double distanceKm) {
  return std::asin(kMoonMeanRadiusKm / distanceKm) / kRadPerDeg;
}

FieldOnDisk FieldOnDrawing(const SkyField& field, const DiskPoint& centre, double semidiameterDeg,
                           const EyepieceOrientation& orientation, const SkyAngles& angles) {
  // At a semidiameter of 0.25 degrees one unit of tangent is about 229 radii, so an eyepiece field
  // 0.25 degrees wide, with a half-width tangent of 0.00218, is drawn with a radius of 0.5.
  const double diskPerTan = 1.0 / std::tan(semidiameterDeg * kRadPerDeg);
  return {field.circle, centre, field.halfWidthTan * diskPerTan, field.halfHeightTan * diskPerTan,
          DrawingAngleDeg(orientation, angles, field.upPositionAngleDeg)};
}

std::vector<DiskPoint> OutlineOf(const FieldOnDisk& field, int samples) {
  std::vector<DiskPoint> outline;
  const double angleRad = field.upAngleDeg * kRadPerDeg;
  // The frame's up and right on the drawing (y downwards), up turned counter-clockwise.
  const DiskPoint up{-std::sin(angleRad), -std::cos(angleRad)};
  // At 0 degrees up is (0, -1) and right is (1, 0); at 90 degrees up points to the drawing's left,
  // (-1, 0), and right to its top, (0, -1).
  const DiskPoint right{std::cos(angleRad), -std::sin(angleRad)};
  const auto at = [&](double across, double along) {
    return DiskPoint{field.centre.x + across * right.x + along * up.x,
                     field.centre.y + across * right.y + along * up.y};
  };
  if (field.circle) {
    for (int i = 0; i < samples; ++i) {
      const double t = 2.0 * std::numbers::pi * i / samples;
      outline.push_back(at(field.halfWidth * std::cos(t), field.halfWidth * std::sin(t)));
    }
    return outline;
  }
  // The division rounds down, so 50 samples give 12 steps a side and 48 points; fewer than 4 still
  // give the four corners.
  const int steps = std::max(1, samples / 4);
  const double w = field.halfWidth;
  const double h = field.halfHeight;
  const DiskPoint corners[] = {{w, h}, {-w, h}, {-w, -h}, {w, -h}};
  for (int side = 0; side < 4; ++side) {
    const DiskPoint& from = corners[side];
    const DiskPoint& to = corners[(side + 1) % 4];
    // Stops short of the side's end, which the next side adds as its own start, so no corner comes
    // twice.
    for (int i = 0; i < steps; ++i) {
      const double f = static_cast<double>(i) / steps;
      outline.push_back(at(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f));
    }
  }
  return outline;
}

std::vector<std::vector<SelenographicPlace>> OutlineOnMoon(const FieldOnDisk& field,
                                                           const OrthographicDisk& disk,
                                                           int samples) {
  std::vector<std::vector<SelenographicPlace>> runs;
  bool open = false;
  bool startsOnMoon = false;
  const std::vector<DiskPoint> outline = OutlineOf(field, samples);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const std::optional<SelenographicPlace> place = disk.ToPlace(outline[i]);
    if (!place) {
      open = false;
      continue;
    }
    if (i == 0) {
      startsOnMoon = true;
    }
    if (!open) {
      runs.emplace_back();
      open = true;
    }
    runs.back().push_back(*place);
  }
  if (runs.empty()) {
    return runs;
  }
  // After the loop, open means that the last point is on the Moon. If points 0 to 2 and 7 to 9 of
  // ten are, the two runs become one in the order 7, 8, 9, 0, 1, 2.
  if (open && startsOnMoon && runs.size() > 1) {
    // The last run goes on into the first.
    runs.back().insert(runs.back().end(), runs.front().begin(), runs.front().end());
    runs.erase(runs.begin());
  } else if (open && startsOnMoon) {
    // The whole outline lies on the Moon: closed.
    runs.back().push_back(runs.back().front());
  }
  return runs;
}

double DistanceToPlaceKm(double centreDistanceKm, const OrthographicDisk& disk,
                         const SelenographicPlace& place) {
  const MoonVector p = MoonVectorOf(place);
  const MoonVector& o = disk.TowardsObserver();
  // The dot product is the cosine of the angle from the sub-observer point: 1 there, which takes
  // off the whole radius, and 0 at the limb, which leaves the centre's distance.
  return centreDistanceKm - kMoonMeanRadiusKm * (p[0] * o[0] + p[1] * o[1] + p[2] * o[2]);
}

double SpanKm(double halfWidthTan, double distanceKm) {
  return 2.0 * distanceKm * halfWidthTan;
}

}  // namespace kestrune
