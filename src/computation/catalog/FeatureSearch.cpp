#include "catalog/FeatureSearch.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "catalog/SearchFolding.h"

namespace kestrune {

namespace {

constexpr std::uint32_t kNoName = std::numeric_limits<std::uint32_t>::max();

// How well one name matched, lower is better, compared member by member.
struct NameRank {
  std::uint8_t notAtStart;     // 0 when the name begins with the text
  std::uint8_t otherLanguage;  // 0 when the name belongs to the interface language
  std::uint8_t preference;

  auto Key() const { return std::tie(notAtStart, otherLanguage, preference); }
};

}  // namespace

FeatureSearchIndex::FeatureSearchIndex(std::span<const IndexedFeature> features)
    : features_(features) {
  const auto add = [this](std::uint32_t feature, std::string_view text, NameLanguage language,
                          std::uint8_t preference) {
    if (text.empty()) {
      return;
    }
    const std::string folded = FoldForSearch(text);
    names_.push_back({static_cast<std::uint32_t>(foldedNames_.size()),
                      static_cast<std::uint32_t>(folded.size()), feature, text, language,
                      preference});
    foldedNames_ += folded;
    foldedNames_ += '\0';
  };
  sortSizesKm_.reserve(features.size());
  for (std::uint32_t i = 0; i < features.size(); ++i) {
    const IndexedFeature& feature = features[i];
    // A diameter that is not a positive number counts as 0, which keeps the order strict.
    sortSizesKm_.push_back(feature.diameterKm > 0 ? feature.diameterKm : 0.0);
    // The names the map shows come before the gazetteer's when both match equally well.
    add(i, feature.labelName, NameLanguage::Both, 0);
    add(i, feature.englishName, NameLanguage::English, 1);
    add(i, feature.polishName, NameLanguage::Polish, 1);
    add(i, feature.iauName, NameLanguage::English, 2);
  }
}

std::string_view FeatureSearchIndex::FoldedName(std::size_t name) const {
  return std::string_view(foldedNames_)
      .substr(names_[name].foldedOffset, names_[name].foldedLength);
}

std::vector<FeatureMatch> Search(const FeatureSearchIndex& index, std::string_view text,
                                 Language language, std::size_t maxResults) {
  const std::string query = FoldForSearch(text);
  if (query.empty() || maxResults == 0) {
    return {};
  }
  using NameLanguage = FeatureSearchIndex::NameLanguage;
  const NameLanguage interfaceLanguage =
      language == Language::Polish ? NameLanguage::Polish : NameLanguage::English;
  const auto& names = index.names_;
  const auto rankOf = [&](std::uint32_t name, std::size_t hit) {
    const auto& entry = names[name];
    return NameRank{static_cast<std::uint8_t>(hit != entry.foldedOffset),
                    static_cast<std::uint8_t>(entry.language != NameLanguage::Both &&
                                              entry.language != interfaceLanguage),
                    entry.preference};
  };

  // One pass over all folded names: each hit is the first in its name, and the search goes on
  // from the next name.
  const std::string_view folded = index.foldedNames_;
  std::vector<std::uint32_t> bestName(index.features_.size(), kNoName);
  std::vector<NameRank> bestRank(index.features_.size());
  std::vector<std::uint32_t> found;
  // Hits come in name order, so the name holding one is found by walking on from the last.
  std::uint32_t name = 0;
  std::size_t hit = folded.find(query);
  while (hit != std::string_view::npos) {
    while (name + 1 < names.size() && names[name + 1].foldedOffset <= hit) {
      ++name;
    }
    const std::uint32_t feature = names[name].feature;
    const NameRank rank = rankOf(name, hit);
    if (bestName[feature] == kNoName) {
      found.push_back(feature);
      bestName[feature] = name;
      bestRank[feature] = rank;
    } else if (rank.Key() < bestRank[feature].Key()) {
      bestName[feature] = name;
      bestRank[feature] = rank;
    }
    hit = name + 1 < names.size() ? folded.find(query, names[name + 1].foldedOffset)
                                  : std::string_view::npos;
  }

  // Ordered on compact keys, so that sorting thousands of hits touches no feature.
  struct Candidate {
    std::uint8_t group;  // names beginning with the text first, then the interface language
    double sizeKm;
    std::uint32_t name;
  };
  std::vector<Candidate> candidates;
  candidates.reserve(found.size());
  for (const std::uint32_t feature : found) {
    const NameRank& rank = bestRank[feature];
    candidates.push_back({static_cast<std::uint8_t>(rank.notAtStart * 2 + rank.otherLanguage),
                          index.sortSizesKm_[feature], bestName[feature]});
  }
  const auto better = [&](const Candidate& a, const Candidate& b) {
    if (a.group != b.group) {
      return a.group < b.group;
    }
    if (a.sizeKm != b.sizeKm) {
      return a.sizeKm > b.sizeKm;
    }
    return std::tuple(index.FoldedName(a.name), names[a.name].text, names[a.name].feature) <
           std::tuple(index.FoldedName(b.name), names[b.name].text, names[b.name].feature);
  };
  const std::size_t count = std::min(maxResults, candidates.size());
  std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(count),
                    candidates.end(), better);

  std::vector<FeatureMatch> matches;
  matches.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const auto& name = names[candidates[i].name];
    matches.push_back({&index.features_[name.feature], name.text});
  }
  return matches;
}

}  // namespace kestrune
