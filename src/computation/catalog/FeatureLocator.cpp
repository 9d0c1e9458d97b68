#include "catalog/FeatureLocator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/AngleUnits.h"

namespace kestrune {

namespace {

constexpr int kCellRows = 180;     // 1 degree of latitude each, from the south pole
constexpr int kCellColumns = 360;  // 1 degree of longitude each, from -180
constexpr double kCellSizeDeg = 1.0;
// Widens each disk's cell cover so that rounding never leaves out a cell the disk touches.
constexpr double kCoverMarginDeg = 1e-6;

struct UnitVector {
  double x, y, z;
};

UnitVector OnUnitSphere(double latitudeDeg, double longitudeDeg) {
  const double latitude = latitudeDeg * kRadPerDeg;
  const double longitude = longitudeDeg * kRadPerDeg;
  return {std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude),
          std::sin(latitude)};
}

double AngularRadiusRad(double diameterKm) {
  return std::min(diameterKm / 2.0 / kMoonSphereRadiusKm, std::numbers::pi);
}

// A place is on the disk when its straight-line distance to the centre through the unit sphere
// is at most the chord of the disk's angular radius; chords stay exact for tiny disks, where the
// cosine of the angle would round to 1.
double ChordSquaredLimit(double diameterKm) {
  const double chord = 2.0 * std::sin(AngularRadiusRad(diameterKm) / 2.0);
  return chord * chord;
}

double ChordSquared(const UnitVector& a, double x, double y, double z) {
  const double dx = a.x - x;
  const double dy = a.y - y;
  const double dz = a.z - z;
  return dx * dx + dy * dy + dz * dz;
}

bool HasDisk(const IndexedFeature& feature) {
  return feature.diameterKm > 0.0 && std::isfinite(feature.latitudeDeg) &&
         std::isfinite(feature.longitudeDeg);
}

bool IsPlace(double latitudeDeg, double longitudeDeg) {
  return std::isfinite(latitudeDeg) && std::isfinite(longitudeDeg) && latitudeDeg >= -90.0 &&
         latitudeDeg <= 90.0;
}

int RowOf(double latitudeDeg) {
  return std::clamp(static_cast<int>(std::floor((latitudeDeg + 90.0) / kCellSizeDeg)), 0,
                    kCellRows - 1);
}

// Columns count on past the map's edges; the caller wraps them.
int UnwrappedColumnOf(double longitudeDeg) {
  return static_cast<int>(std::floor((longitudeDeg + 180.0) / kCellSizeDeg));
}

int WrappedColumn(int column) {
  return ((column % kCellColumns) + kCellColumns) % kCellColumns;
}

// Calls visit(cell) for every cell that the disk may reach into: the latitude band of the disk,
// and in it the longitudes within the disk's widest reach east and west of the centre, or all of
// them when the disk holds a pole.
template <typename Visit>
void ForEachCoveredCell(const IndexedFeature& feature, Visit visit) {
  const double radiusDeg = AngularRadiusRad(feature.diameterKm) / kRadPerDeg + kCoverMarginDeg;
  const double south = feature.latitudeDeg - radiusDeg;
  const double north = feature.latitudeDeg + radiusDeg;
  const int firstRow = RowOf(south);
  const int lastRow = RowOf(north);
  int firstColumn = 0;
  int lastColumn = kCellColumns - 1;
  if (south > -90.0 && north < 90.0) {
    const double reach =
        std::sin(radiusDeg * kRadPerDeg) / std::cos(feature.latitudeDeg * kRadPerDeg);
    if (reach < 1.0) {
      const double halfWidthDeg = std::asin(reach) / kRadPerDeg + kCoverMarginDeg;
      const double centre = std::remainder(feature.longitudeDeg, 360.0);
      firstColumn = UnwrappedColumnOf(centre - halfWidthDeg);
      lastColumn =
          std::min(UnwrappedColumnOf(centre + halfWidthDeg), firstColumn + kCellColumns - 1);
    }
  }
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      visit(row * kCellColumns + WrappedColumn(column));
    }
  }
}

}  // namespace

bool DiskContains(const IndexedFeature& feature, double latitudeDeg, double longitudeDeg) {
  if (!HasDisk(feature) || !IsPlace(latitudeDeg, longitudeDeg)) {
    return false;
  }
  const UnitVector centre = OnUnitSphere(feature.latitudeDeg, feature.longitudeDeg);
  const UnitVector place = OnUnitSphere(latitudeDeg, longitudeDeg);
  return ChordSquared(centre, place.x, place.y, place.z) <= ChordSquaredLimit(feature.diameterKm);
}

FeatureLocator::FeatureLocator(std::span<const IndexedFeature> features) : features_(features) {
  for (std::uint32_t i = 0; i < features.size(); ++i) {
    const IndexedFeature& feature = features[i];
    if (HasDisk(feature)) {
      const UnitVector centre = OnUnitSphere(feature.latitudeDeg, feature.longitudeDeg);
      disks_.push_back({centre.x, centre.y, centre.z, ChordSquaredLimit(feature.diameterKm),
                        feature.diameterKm, i});
    }
  }
  // Two passes: count each cell's disks, then lay the lists out one after another.
  std::vector<std::uint32_t> counts(kCellRows * kCellColumns, 0);
  for (const Disk& disk : disks_) {
    ForEachCoveredCell(features[disk.feature], [&](int cell) { ++counts[cell]; });
  }
  cellStarts_.assign(counts.size() + 1, 0);
  for (std::size_t cell = 0; cell < counts.size(); ++cell) {
    cellStarts_[cell + 1] = cellStarts_[cell] + counts[cell];
  }
  cellDisks_.resize(cellStarts_.back());
  std::vector<std::uint32_t> next(cellStarts_.begin(), cellStarts_.end() - 1);
  for (std::uint32_t d = 0; d < disks_.size(); ++d) {
    ForEachCoveredCell(features[disks_[d].feature],
                       [&](int cell) { cellDisks_[next[cell]++] = d; });
  }
}

const IndexedFeature* FeatureLocator::FeatureAt(double latitudeDeg, double longitudeDeg) const {
  if (!IsPlace(latitudeDeg, longitudeDeg)) {
    return nullptr;
  }
  const UnitVector place = OnUnitSphere(latitudeDeg, longitudeDeg);
  const int cell = RowOf(latitudeDeg) * kCellColumns +
                   WrappedColumn(UnwrappedColumnOf(std::remainder(longitudeDeg, 360.0)));
  const Disk* best = nullptr;
  for (std::uint32_t i = cellStarts_[cell]; i < cellStarts_[cell + 1]; ++i) {
    const Disk& disk = disks_[cellDisks_[i]];
    if (ChordSquared(place, disk.x, disk.y, disk.z) > disk.chordSquaredLimit) {
      continue;
    }
    // Disks are listed in index order, so a later one of equal size never replaces the first.
    if (best == nullptr || disk.diameterKm < best->diameterKm) {
      best = &disk;
    }
  }
  return best == nullptr ? nullptr : &features_[best->feature];
}

}  // namespace kestrune
