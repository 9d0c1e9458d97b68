#include "terminal/FeatureByName.h"

#include <algorithm>

#include "catalog/SearchFolding.h"

namespace kestrune {

namespace {

// Enough results to tell one match from several and to list the closest.
constexpr std::size_t kSearchedMatches = 12;
// Longer than any name of the index: a longer text is cut to this before letters are dropped
// from its end one by one.
constexpr std::size_t kLongestNameBytes = 100;

// Whether one of the feature's names, folded, is the folded text.
bool HasWholeName(const IndexedFeature& feature, const std::string& folded) {
  const auto same = [&folded](std::string_view name) {
    return !name.empty() && FoldForSearch(name) == folded;
  };
  if (same(feature.iauName) || same(feature.englishName) || same(feature.polishName) ||
      same(feature.labelName)) {
    return true;
  }
  // "Kopernik (Copernicus)": the name in the interface's language, then the other in brackets.
  const std::string_view label = feature.labelName;
  const std::size_t open = label.find(" (");
  if (open == std::string_view::npos || !label.ends_with(')')) {
    return false;
  }
  return same(label.substr(0, open)) || same(label.substr(open + 2, label.size() - open - 3));
}

std::vector<std::string> NamesOf(const std::vector<FeatureMatch>& matches) {
  std::vector<std::string> names;
  for (const FeatureMatch& match : matches) {
    if (names.size() == kCloseNamesShown) {
      break;
    }
    names.emplace_back(match.name);
  }
  return names;
}

// The UTF-8 text cut before the character in which byte `end` lies.
std::string_view CutBefore(std::string_view text, std::size_t end) {
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
    --end;
  }
  return text.substr(0, end);
}

std::string NamesText(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    text += (text.empty() ? "" : "; ") + name;
  }
  return text;
}

}  // namespace

FeatureByName FindFeatureByName(const FeatureSearchIndex& index, std::string_view name) {
  const std::vector<FeatureMatch> matches =
      Search(index, name, Language::English, kSearchedMatches);
  const std::string folded = FoldForSearch(name);
  std::vector<FeatureMatch> whole;
  std::copy_if(
      matches.begin(), matches.end(), std::back_inserter(whole),
      [&folded](const FeatureMatch& match) { return HasWholeName(*match.feature, folded); });
  if (whole.size() == 1) {
    return {whole.front().feature, false, {}};
  }
  if (whole.size() > 1) {
    return {nullptr, true, NamesOf(whole)};
  }
  if (matches.size() == 1) {
    return {matches.front().feature, false, {}};
  }
  if (!matches.empty()) {
    return {nullptr, true, NamesOf(matches)};
  }
  std::string_view shorter =
      name.size() > kLongestNameBytes ? CutBefore(name, kLongestNameBytes) : name;
  while (!shorter.empty()) {
    shorter = CutBefore(shorter, shorter.size() - 1);
    const std::vector<FeatureMatch> close =
        Search(index, shorter, Language::English, kCloseNamesShown);
    if (!close.empty()) {
      return {nullptr, false, NamesOf(close)};
    }
  }
  return {};
}

std::string NoFeatureText(std::string_view option, const FeatureByName& found) {
  const std::string head = std::string(option) + ": ";
  if (found.several) {
    return head + "the name fits several features equally well: " + NamesText(found.closeNames) +
           "; give the whole name of one.";
  }
  if (found.closeNames.empty()) {
    return head + "no feature's name holds that text, nor the beginning of it.";
  }
  return head +
         "no feature's name holds that text; names close to it: " + NamesText(found.closeNames) +
         '.';
}

}  // namespace kestrune
