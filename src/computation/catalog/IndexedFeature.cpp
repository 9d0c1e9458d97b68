/*
 * Turns a feature kind into its English or Polish words by using the enumerator's value as a row
 * number in a constant table, so rows and enumerators must keep the same order.
 */
#include "catalog/IndexedFeature.h"

#include <array>

namespace kestrune {

namespace {

struct KindNames {
  std::string_view english;
  std::string_view polish;
};

// In FeatureKind order.
constexpr std::array<KindNames, 18> kKindNames = {{
    {"crater", "krater"},
    {"satellite crater", "krater satelitarny"},
    {"mare", "morze"},
    {"oceanus", "ocean"},
    {"lacus", "jezioro"},
    {"sinus", "zatoka"},
    {"palus", "bagno"},
    {"vallis", "dolina"},
    {"rima", "bruzda"},
    {"mons", "góra"},
    {"dorsum", "grzbiet"},
    {"catena", "łańcuch kraterów"},
    {"promontorium", "przylądek"},
    {"rupes", "uskok"},
    {"planitia", "równina"},
    {"albedo feature", "obszar albedo"},
    {"landing site name", "nazwa w rejonie lądowania"},
    {"Apollo landing site", "miejsce lądowania Apollo"},
}};
// Compares lengths only: a kind inserted before ApolloLandingSite needs its row at the same
// position.
static_assert(kKindNames.size() == static_cast<std::size_t>(FeatureKind::ApolloLandingSite) + 1);

}  // namespace

std::string_view KindName(FeatureKind kind, Language language) {
  const std::size_t index = static_cast<std::size_t>(kind);
  // A value past the last row, possible through a cast, yields an empty view.
  if (index >= kKindNames.size()) {
    return {};
  }
  const KindNames& names = kKindNames[index];
  return language == Language::Polish ? names.polish : names.english;
}

}  // namespace kestrune
