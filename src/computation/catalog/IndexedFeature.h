#pragma once

#include <cstdint>
#include <string_view>

#include "catalog/Language.h"

namespace kestrune {

// What a named lunar feature is: the IAU gazetteer's feature types, with the lettered satellite
// craters as their own kind, and the Apollo landing sites of the program's catalog.
enum class FeatureKind : std::uint8_t {
  Crater,
  SatelliteCrater,
  Mare,
  Oceanus,
  Lacus,
  Sinus,
  Palus,
  Vallis,
  Rima,
  Mons,
  Dorsum,
  Catena,
  Promontorium,
  Rupes,
  Planitia,
  AlbedoFeature,
  LandingSiteName,
  ApolloLandingSite,
};

// One place of the feature index with every name it goes by. Names are UTF-8 and empty where
// the feature has no such name. Positions are degrees, north and east positive.
struct IndexedFeature {
  const std::string_view iauName;      // the gazetteer's IAU-approved name
  const std::string_view englishName;  // the catalog's English name (seas, bays, lakes, valleys)
  const std::string_view polishName;   // the catalog's Polish name (seas, bays, lakes, valleys)
  const std::string_view labelName;    // what the catalog draws in both languages, e.g.
                                       // "Kopernik (Copernicus)" or "Apollo 12"
  const FeatureKind kind;
  const double latitudeDeg;
  const double longitudeDeg;
  const double diameterKm;  // 0 for a point without extent
};

// The kind's readable name in the language, as it stands in running text, e.g.
// "satellite crater".
std::string_view KindName(FeatureKind kind, Language language);

}  // namespace kestrune
