/*
 * Turns the generated tables into a list of features on first use, and builds the shared locator
 * over that list. Both are function-local statics, so later calls return the same objects.
 */
#include "resources/EmbeddedFeatureIndex.h"

#include <vector>

#include "resources/features/FeatureIndexTables.h"

namespace kestrune {

namespace {

std::vector<IndexedFeature> UnpackFeatures() {
  const FeatureIndexTables tables = GeneratedFeatureIndexTables();
  // Yields a view without copying: the text runs from the offset to the next zero byte of the
  // names table.
  const auto name = [&](std::uint32_t offset) {
    return std::string_view(tables.names.data() + offset);
  };
  std::vector<IndexedFeature> features;
  features.reserve(tables.records.size());
  for (const FeatureIndexRecord& record : tables.records) {
    features.push_back({name(record.iauName), name(record.englishName), name(record.polishName),
                        name(record.labelName), record.kind, record.latitudeDeg,
                        record.longitudeDeg, record.diameterKm});
  }
  return features;
}

}  // namespace

std::span<const IndexedFeature> EmbeddedFeatureIndex() {
  // Unpacked on first use only, so a run that never searches spends no memory on it.
  static const std::vector<IndexedFeature> features = UnpackFeatures();
  return features;
}

const FeatureLocator& EmbeddedFeatureLocator() {
  // Building the locator first completes the static list it is built over, so the list is also
  // destroyed after it.
  static const FeatureLocator locator(EmbeddedFeatureIndex());
  return locator;
}

}  // namespace kestrune
