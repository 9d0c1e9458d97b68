#pragma once

#include <cstdint>

#include "geometry/OrthographicDisk.h"

namespace kestrune {

// Which way is up on the drawing: the celestial north, or the zenith (as the Moon stands in the
// observer's sky, the sky turned by the parallactic angle).
enum class DrawingUp : std::uint8_t { kCelestialNorth, kZenith };

// How the observer chooses to see the Moon, eight combinations: up, the drawing turned half a
// circle (as a telescope without a diagonal shows it), and mirrored left to right (as a star
// diagonal shows it; up stays up).
struct EyepieceOrientation {
  DrawingUp up = DrawingUp::kCelestialNorth;
  bool turnedHalfCircle = false;
  bool mirrored = false;
};

// Position angles at the Moon, degrees, counted from the celestial north towards the east: the
// axis angle P of the Moon's north pole, and the parallactic angle q, that of the zenith.
struct SkyAngles {
  double axisAngleDeg = 0.0;
  double parallacticAngleDeg = 0.0;
};

// Where the sky's four directions cut the edge of the disk (points on the unit circle, in
// DiskPoint units), for the letters N, E, S and W drawn there.
struct SkyDirections {
  DiskPoint north;
  DiskPoint east;
  DiskPoint south;
  DiskPoint west;
};

// With celestial north up and nothing turned or mirrored the sky is drawn as it is seen: east on
// the left, a position angle a at a counter-clockwise from up. Zenith up turns the sky by -q, the
// half turn adds 180 degrees, and the mirror reverses the sense of every angle; a position angle a
// is drawn at
//
//   A = s (a - u) + 180 h   counter-clockwise from up, at (-sin A, -cos A) on the edge,
//
// with u = q when the zenith is up (else 0), h = 1 when turned (else 0) and s = -1 when mirrored
// (else +1). The Moon's north pole stands at A(P). Exact up to the rounding of a sine and a
// cosine; a few nanoseconds.
// A, counter-clockwise from up on the drawing, degrees, of a position angle a in the sky.
double DrawingAngleDeg(const EyepieceOrientation& orientation, const SkyAngles& angles,
                       double positionAngleDeg);
DiskTurn TurnOnDrawing(const EyepieceOrientation& orientation, const SkyAngles& angles);
SkyDirections SkyDirectionsOnDrawing(const EyepieceOrientation& orientation,
                                     const SkyAngles& angles);

}  // namespace kestrune
