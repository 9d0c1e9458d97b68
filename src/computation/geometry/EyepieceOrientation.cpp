/*
 * Turns position angles in the sky into angles and edge points on the drawing. The globe's turn
 * and the four sky directions go through the same angle formula, so they stay consistent for every
 * choice of up, half turn and mirror.
 */
#include "geometry/EyepieceOrientation.h"

#include <cmath>

#include "geometry/AngleUnits.h"

namespace kestrune {

namespace {

constexpr double kHalfCircleDeg = 180.0;
constexpr double kQuarterCircleDeg = 90.0;

DiskPoint EdgePoint(double drawingAngleDeg) {
  const double angleRad = drawingAngleDeg * kRadPerDeg;
  // With y downwards, 0 gives (0, -1), the top, and 90 gives (-1, 0), the left.
  return {-std::sin(angleRad), -std::cos(angleRad)};
}

}  // namespace

double DrawingAngleDeg(const EyepieceOrientation& orientation, const SkyAngles& angles,
                       double positionAngleDeg) {
  const double upDeg = orientation.up == DrawingUp::kZenith ? angles.parallacticAngleDeg : 0.0;
  const double side = orientation.mirrored ? -1.0 : 1.0;
  // The mirror acts before the half turn is added: with zenith up, q = 30 and mirrored, 90 gives
  // -60, or 120 when turned as well.
  return side * (positionAngleDeg - upDeg) + (orientation.turnedHalfCircle ? kHalfCircleDeg : 0.0);
}

DiskTurn TurnOnDrawing(const EyepieceOrientation& orientation, const SkyAngles& angles) {
  return {DrawingAngleDeg(orientation, angles, angles.axisAngleDeg), orientation.mirrored};
}

SkyDirections SkyDirectionsOnDrawing(const EyepieceOrientation& orientation,
                                     const SkyAngles& angles) {
  const auto at = [&](double positionAngleDeg) {
    return EdgePoint(DrawingAngleDeg(orientation, angles, positionAngleDeg));
  };
  return {at(0.0), at(kQuarterCircleDeg), at(kHalfCircleDeg), at(3.0 * kQuarterCircleDeg)};
}

}  // namespace kestrune
