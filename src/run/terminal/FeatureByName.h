#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/FeatureSearch.h"

namespace kestrune {

// The feature a typed name stands for, or, when it stands for none or for several equally well,
// the names of up to kCloseNamesShown features that come close.
struct FeatureByName {
  const IndexedFeature* feature = nullptr;
  bool several = false;  // without a feature: the name fits several equally well, not none
  std::vector<std::string> closeNames;  // when feature is null; empty when nothing comes close
};

inline constexpr std::size_t kCloseNamesShown = 5;

// The name matched as the search field matches it (catalog/FeatureSearch.h: case and diacritics
// ignored, a name in either language). A feature one of whose names is the whole text (for a
// bilingual label such as "Kopernik (Copernicus)", either of its two names) is the answer when it
// is the only such feature; without one, the only feature whose names hold the text. Several
// whole-name or, without those, several holding matches are equally good: their names come back,
// best first. When no name holds the text, the closest names are those that hold its longest
// beginning that some name holds (so "Platoo" brings "Plato" and its satellites).
// Cost: a search of the index per letter dropped, each well under a millisecond.
FeatureByName FindFeatureByName(const FeatureSearchIndex& index, std::string_view name);

// Why the name given to the option gives no feature, with the names to choose from, without a
// line feed: "--when: no feature's name holds that text; names close to it: Plato; Plato A.".
std::string NoFeatureText(std::string_view option, const FeatureByName& found);

}  // namespace kestrune
