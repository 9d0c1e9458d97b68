#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/IndexedFeature.h"
#include "catalog/Language.h"

namespace kestrune {

// A feature that a search found, with the one of its names that matched best.
struct FeatureMatch {
  const IndexedFeature* const feature;
  const std::string_view name;
};

// The names of a feature index, folded once for searching (catalog/SearchFolding.h). It refers to
// the features, which must outlive it.
class FeatureSearchIndex {
 public:
  explicit FeatureSearchIndex(std::span<const IndexedFeature> features);

 private:
  // Which interface language a name belongs to: the gazetteer's and the catalog's English names
  // to English, the catalog's Polish names to Polish, the catalog's labels to both.
  enum class NameLanguage : std::uint8_t { English, Polish, Both };

  struct Name {
    std::uint32_t foldedOffset;  // where the folded name starts in foldedNames_
    std::uint32_t foldedLength;
    std::uint32_t feature;  // index into features_
    std::string_view text;  // the name as the feature has it
    NameLanguage language;
    std::uint8_t preference;  // among equally good names of one feature, the lowest is shown
  };

  std::string_view FoldedName(std::size_t name) const;

  std::span<const IndexedFeature> features_;
  std::vector<double> sortSizesKm_;  // by feature: the diameter that ranking compares
  std::vector<Name> names_;          // by foldedOffset
  // Every folded name followed by a NUL byte, which no folded search text holds, so a match
  // never runs from one name into the next.
  std::string foldedNames_;

  friend std::vector<FeatureMatch> Search(const FeatureSearchIndex& index, std::string_view text,
                                          Language language, std::size_t maxResults);
};

// The features with a name that holds the text, ignoring case and diacritics, at most maxResults
// of them, best first: names that begin with the text before names that hold it further on;
// then names of the interface language before the others; then bigger features first; then in
// alphabetical order of the folded name. Each feature comes once, with its best name. An empty
// text (after folding) finds nothing; any text, valid UTF-8 or not, is safe.
std::vector<FeatureMatch> Search(const FeatureSearchIndex& index, std::string_view text,
                                 Language language, std::size_t maxResults = 12);

}  // namespace kestrune
