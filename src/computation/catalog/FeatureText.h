#pragma once

#include <string>

#include "catalog/IndexedFeature.h"
#include "catalog/Language.h"

namespace kestrune {

// How the interface names a feature in a language: the catalog's name in that language where it
// has one, else the name the catalog draws, else the IAU name; followed by the IAU name in
// parentheses where the first name is another one that does not hold it. "Tycho",
// "Sea of Crisis (Mare Crisium)", "Morze Przesileń (Mare Crisium)", "Kopernik (Copernicus)".
std::string FeatureDisplayName(const IndexedFeature& feature, Language language);

// A diameter as the interface writes it, with a full stop whatever the locale: whole kilometres
// from 10 km up, tenths below ("85 km", "6.3 km"), whole metres below a tenth of a kilometre
// ("9 m", at least 1 m); empty for a feature without extent.
std::string DiameterText(double diameterKm);

// The name, the kind and the diameter in the language: "Tycho, crater, 85 km",
// "Tycho, krater, 85 km"; without the diameter where there is none.
std::string FeatureDescription(const IndexedFeature& feature, Language language);
// The same under another of the feature's names, such as the one a search matched.
std::string FeatureDescription(const IndexedFeature& feature, std::string_view name,
                               Language language);

}  // namespace kestrune
