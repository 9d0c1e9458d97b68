#include "catalog/FeatureText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kestrune {

namespace {

constexpr double kWholeKilometresFromKm = 10.0;
// Below this a tenth of a kilometre would write the smallest features as "0.0 km": they are
// written in whole metres instead.
constexpr double kMetresBelowKm = 0.1;
constexpr double kMetresPerKm = 1000.0;

}  // namespace

std::string FeatureDisplayName(const IndexedFeature& feature, Language language) {
  const std::string_view languageName =
      language == Language::Polish ? feature.polishName : feature.englishName;
  std::string_view name = languageName;
  if (name.empty()) {
    name = feature.labelName;
  }
  if (name.empty()) {
    return std::string(feature.iauName);
  }
  std::string shown(name);
  if (!feature.iauName.empty() && name.find(feature.iauName) == std::string_view::npos) {
    shown += " (";
    shown += feature.iauName;
    shown += ")";
  }
  return shown;
}

std::string DiameterText(double diameterKm) {
  if (!(diameterKm > 0.0)) {
    return {};
  }
  if (diameterKm < kMetresBelowKm) {
    const long metres = std::max(1L, std::lround(diameterKm * kMetresPerKm));
    return std::to_string(metres) + " m";
  }
  // std::to_chars writes a full stop whatever the C locale, which the toolkit sets from the
  // environment (a decimal comma under Polish or German).
  const bool whole = diameterKm >= kWholeKilometresFromKm;
  const double rounded = whole ? std::round(diameterKm) : std::round(diameterKm * 10.0) / 10.0;
  char text[32];
  const std::to_chars_result written =
      std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, whole ? 0 : 1);
  return std::string(text, written.ptr) + " km";
}

std::string FeatureDescription(const IndexedFeature& feature, Language language) {
  return FeatureDescription(feature, FeatureDisplayName(feature, language), language);
}

std::string FeatureDescription(const IndexedFeature& feature, std::string_view name,
                               Language language) {
  std::string description(name);
  description += ", ";
  description += KindName(feature.kind, language);
  const std::string diameter = DiameterText(feature.diameterKm);
  if (!diameter.empty()) {
    description += ", ";
    description += diameter;
  }
  return description;
}

}  // namespace kestrune
