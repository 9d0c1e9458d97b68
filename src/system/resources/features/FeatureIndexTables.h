#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "catalog/IndexedFeature.h"

namespace kestrune {

// One feature as the generated tables hold it: its names as offsets into the block of names, so
// that the tables hold no pointer and need no relocation when the program loads.
struct FeatureIndexRecord {
  const std::uint32_t iauName;
  const std::uint32_t englishName;
  const std::uint32_t polishName;
  const std::uint32_t labelName;
  const FeatureKind kind;
  const double latitudeDeg;
  const double longitudeDeg;
  const double diameterKm;
};

struct FeatureIndexTables {
  const std::string_view names;  // NUL-ended UTF-8 names one after another; offset 0 is ""
  const std::span<const FeatureIndexRecord> records;
};

// Defined by FeatureIndexData.cpp, which scripts/make-feature-index.py generates into the build
// folder when the program is built.
FeatureIndexTables GeneratedFeatureIndexTables();

}  // namespace kestrune
