#pragma once

namespace kestrune {

// Orientation of the Moon in the ICRF at an instant, from the model of the IAU Working Group on
// Cartographic Coordinates and Rotational Elements (B. A. Archinal et al., "Report of the IAU
// Working Group on Cartographic Coordinates and Rotational Elements: 2009", Celestial Mechanics
// and Dynamical Astronomy 109 (2011) 101-135, table 2; unchanged in the 2015 report): the
// right ascension and declination of the north pole and the angle W of the prime meridian, each
// with the thirteen periodic terms E1 to E13. Its body frame is an approximation of the
// mean-Earth / polar-axis frame of the JPL ephemerides, the frame of the IAU names of lunar
// features, to within a few hundred metres on the surface (about 0.01 degree) for 1900 to 2100.
class MoonOrientation {
 public:
  // Julian Day of TT (TT stands in for TDB: they differ by under 2 ms).
  explicit MoonOrientation(double julianDayTt);

  double PoleRightAscensionDeg() const { return poleRightAscensionDeg_; }
  double PoleDeclinationDeg() const { return poleDeclinationDeg_; }
  double PrimeMeridianDeg() const { return primeMeridianDeg_; }

  // Body-fixed components (x towards latitude 0 longitude 0, z towards the north pole) of a
  // vector given in the ICRF.
  void IcrfToBody(const double (&icrf)[3], double (&body)[3]) const;

 private:
  double poleRightAscensionDeg_;
  double poleDeclinationDeg_;
  double primeMeridianDeg_;
};

}  // namespace kestrune
