// Measuring: double clicks set point A, then B, then A again..., put the red or blue ring on the
// point, show its coordinates and the distance between A and B on the lunar ellipsoid.

#include <QLabel>

#include "geometry/EllipsoidDistance.h"
#include "mainwindow/TForm1.h"

namespace kestrune {

void TForm1::SetMeasuredPoint(std::int32_t& x, std::int32_t& y, double& latitude, double& longitude,
                              QLabel* latitudeLabel, QLabel* longitudeLabel) {
  x = pointer_.PointerMapX;
  y = pointer_.PointerMapY;
  longitude = map_.MapXToLongitude(x);
  latitude = map_.MapYToLatitude(y);
  latitudeLabel->setText(AngleInChosenForm(latitude, AngleKind::Latitude));
  longitudeLabel->setText(AngleInChosenForm(longitude, AngleKind::Longitude));
}

void TForm1::Image5DblClick() {
  if (measurement_.NextPoint == 1) {
    measurement_.NextPoint = 2;
    SetMeasuredPoint(measurement_.PointAX, measurement_.PointAY, measurement_.PointALat,
                     measurement_.PointALon, controls_.Label6, controls_.Label7);
  } else {
    measurement_.NextPoint = 1;
    SetMeasuredPoint(measurement_.PointBX, measurement_.PointBY, measurement_.PointBLat,
                     measurement_.PointBLon, controls_.Label8, controls_.Label9);
  }
  PlaceMarkerA();
  PlaceMarkerB();
  // Always between the stored A and B, whether or not both have been set since start.
  const double distanceKm =
      EllipsoidDistance(kMoonEquatorialRadiusKm, kMoonFlattening, measurement_.PointALon,
                        measurement_.PointALat, measurement_.PointBLon, measurement_.PointBLat);
  controls_.Label10->setText(QString::fromStdString(FormatDistance(distanceKm)));
  emit MarksChanged();
}

}  // namespace kestrune
