#pragma once

#include <vector>

#include "geometry/EyepieceOrientation.h"
#include "geometry/MoonRadius.h"
#include "geometry/OrthographicDisk.h"
#include "optics/Instruments.h"

namespace kestrune {

// What an eyepiece shows: the magnification M = F k / f (the telescope's focal length F times the
// Barlow's or reducer's factor k, over the eyepiece's focal length f), the true field = the
// apparent field / M (the rule of thumb that eyepiece makers' apparent fields are given for; a
// real eyepiece's field stop may differ by a few per cent), and the exit pupil = aperture / M.
struct EyepieceView {
  double magnification;
  double trueFieldDeg;
  double exitPupilMm;
};
EyepieceView EyepieceViewOf(const Telescope& telescope, const Eyepiece& eyepiece, double factor);

// What a camera frames at the effective focal length F k: each side of the sensor s spans
// 2 atan(s / 2 F k).
struct CameraView {
  double effectiveFocalLengthMm;
  double widthDeg;
  double heightDeg;
};
CameraView CameraViewOf(const Telescope& telescope, const Camera& camera, double factor);

// The field on the sky about its centre, in the plane tangent to the sky there (the focal plane,
// scaled to unit focal length): a circle of radius tan(true field / 2), or a rectangle of half
// sides s / 2 F k whose up (the direction from the middle of the sensor's bottom side to that of
// its top) stands at a position angle on the sky.
struct SkyField {
  bool circle;
  double halfWidthTan;  // the circle's radius
  double halfHeightTan;
  double upPositionAngleDeg;
};
SkyField SkyFieldOf(const InstrumentInUse& instrument);

// The Moon's apparent semidiameter seen from a distance from its centre: asin(R / distance), R the
// mean radius (geometry/MoonRadius.h).
double MoonSemidiameterDeg(double distanceKm);

// The field as drawn over the Moon's disk (geometry/OrthographicDisk.h: the limb is the unit
// circle, y downwards): its centre, its half sides (the radius twice for a circle) in units of the
// disk's radius, and the direction of its up on the drawing, counter-clockwise from up.
struct FieldOnDisk {
  bool circle;
  DiskPoint centre;
  double halfWidth;
  double halfHeight;
  double upAngleDeg;
};

// The field about a point of the disk when the Moon's apparent semidiameter is semidiameterDeg and
// the drawing is oriented as given (geometry/EyepieceOrientation.h). The focal plane's scale
// holds over the field: a tangent t is drawn at t / tan(semidiameter) of the radius. Against
// the true perspective of a sphere seen from 60 Earth radii, the orthographic drawing places a
// surface point within 0.23 % of the radius of where it is seen (near the limb); the field's size
// is exact to the rounding.
FieldOnDisk FieldOnDrawing(const SkyField& field, const DiskPoint& centre, double semidiameterDeg,
                           const EyepieceOrientation& orientation, const SkyAngles& angles);

// The field's outline, closed (the last point joins the first): `samples` points round a circle,
// or a rectangle's four corners with its sides divided into samples / 4 steps each.
std::vector<DiskPoint> OutlineOf(const FieldOnDisk& field, int samples);

// The places of the Moon along the outline, as runs of consecutive points on the visible
// hemisphere: the outline is broken where it passes beyond the limb, and a run that goes on
// through the outline's start is joined into one.
std::vector<std::vector<SelenographicPlace>> OutlineOnMoon(const FieldOnDisk& field,
                                                           const OrthographicDisk& disk,
                                                           int samples);

// The distance from the observer to a place on the visible hemisphere, given the distance to the
// Moon's centre: d - R cos(angle from the sub-observer point), within R^2 / d (8 km) of the
// straight line's length.
double DistanceToPlaceKm(double centreDistanceKm, const OrthographicDisk& disk,
                         const SelenographicPlace& place);

// The length on the Moon that a half-width, as a tangent, spans at a distance: 2 d t.
double SpanKm(double halfWidthTan, double distanceKm);

}  // namespace kestrune
