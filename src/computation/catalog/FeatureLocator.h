#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "catalog/IndexedFeature.h"

namespace kestrune {

// The radius of the lunar sphere on which feature disks are measured: the Moon's equatorial
// radius.
inline constexpr double kMoonSphereRadiusKm = 1738.14;

// Whether the place lies on the feature's disk: the circle of the feature's diameter around its
// centre, measured along great circles of the lunar sphere. A feature of diameter 0 has no disk.
bool DiskContains(const IndexedFeature& feature, double latitudeDeg, double longitudeDeg);

// Finds the smallest feature whose disk holds a place. Built once over a feature index, which
// must outlive it: a grid of 1 degree cells lists, for each cell, the disks that reach into it.
class FeatureLocator {
 public:
  explicit FeatureLocator(std::span<const IndexedFeature> features);

  // The smallest feature whose disk holds the place (the first in the index among equals), or
  // nullptr when no disk does or the place is not one (latitude beyond ±90°, not a number). Any
  // longitude is taken modulo 360°.
  const IndexedFeature* FeatureAt(double latitudeDeg, double longitudeDeg) const;

 private:
  struct Disk {
    double x, y, z;  // the centre on the unit sphere
    double chordSquaredLimit;
    double diameterKm;
    std::uint32_t feature;
  };

  std::span<const IndexedFeature> features_;
  std::vector<Disk> disks_;
  std::vector<std::uint32_t> cellStarts_;  // cell c lists cellDisks_[cellStarts_[c] ...]
  std::vector<std::uint32_t> cellDisks_;   // indices into disks_
};

}  // namespace kestrune
