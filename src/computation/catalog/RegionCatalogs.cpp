/*
 * Holds the named seas, bays and marshes, lakes and valleys of the Moon as constant tables and
 * offers each table in two ways. A caller can take a span over the rows, or have the rows passed
 * one by one to a drawer with the name in one language. The drawing functions share one loop that
 * keeps table order, so moving a row changes when it is drawn. The tables are fixed at compile
 * time, so the functions need no set-up and may be called in any order.
 */
#include "catalog/RegionCatalogs.h"

namespace kestrune {

namespace {

// English name, Polish name, size (km), latitude, longitude; in drawing order. The names are
// kept as this program has always shown them.

// clang-format off
constexpr RegionEntry kSeas[] = {
    {"Serpent Sea", "Morze Wężowe", 150, 22.6, 67.7},
    {"Southern Sea", "Morze Poludniowe", 603, -38.9, 93.0},
    {"Sea that has become known", "Morze które stało się znane", 376, -10.0, -23.1},
    {"Sea of Crisis", "Morze Przesileń", 418, 17.0, 59.1},
    {"Sea of Fecundity", "Morze Płodności (Obfitości)", 909, -7.8, 51.3},
    {"Sea of Cold", "Morze Zimna", 1596, 56.0, 1.4},
    {"Sea of Alexander von Humboldt", "Morze Alexandra von Humboldta", 273, 56.8, 81.5},
    {"Sea of Moisture", "Morze Wilgoci", 389, -24.4, -38.6},
    {"Sea of Showers", "Morze Deszczów", 1123, 32.8, -15.6},
    {"Sea of Cleverness", "Morze Sprytów", 318, -33.7, 163.5},
    {"Sea of Islands", "Morze Wysp", 513, 7.5, -30.9},
    {"Sea of the Edge", "Morze Krawędzi", 420, 13.3, 86.1},
    {"Sea of Muscovy", "Morze Piżmowe", 277, 27.3, 147.9},
    {"Sea of Nectar", "Morze Nektaru", 333, -15.2, 35.5},
    {"Sea of Clouds", "Morze Chmur", 715, -21.3, -16.6},
    {"Eastern Sea", "Morze Wschodnie", 327, -19.4, -92.8},
    {"Sea of Serenity", "Morze Jasności", 707, 28.0, 17.5},
    {"Sea of William Henry Smyth", "Morze Williama Henrego Smytha", 373, 1.3, 87.5},
    {"Foaming Sea", "Morze Pieniące", 139, 1.1, 65.1},
    {"Sea of Tranquility", "Morze Spokoju", 873, 8.5, 31.4},
    {"Sea of Waves", "Morze Fal", 243, 6.8, 68.4},
    {"Sea of Vapors", "Morze Oparów", 245, 13.3, 3.6},
    {"Ocean of Storms", "Ocean Burz", 2568, 18.4, -57.4},
};

// The three marshes stand before the bays. No value in a row marks which of the two it is; only
// the name tells.
constexpr RegionEntry kBaysAndMarshes[] = {
    {"Marsh of Epidemics", "Bagno Epidemii", 286, -32.0, -28.2},
    {"Marsh of Decay", "Bagno Zgnilizny", 161, 26.5, 0.4},
    {"Marsh of Sleep", "Bagno Snu", 143, 14.1, 45.0},
    {"Seething Bay", "Zatoka Upałów", 290, 10.9, -8.8},
    {"Bay of Love", "Zatoka Miłości", 130, 18.1, 39.1},
    {"Bay of Roughness", "Zatoka Grubiaństwa", 206, -3.8, 27.4},
    {"Bay of Harmony", "Zatoka Harmonii", 142, 10.8, 43.2},
    {"Bay of Trust", "Zatoka Zaufania", 70, 18.0, 2.0},
    {"Bay of Honor", "Zatoka Honoru", 109, 11.7, 18.1},
    {"Bay of Rainbows", "Zatoka Tęczy", 236, 44.1, -31.5},
    {"Lunik Bay", "Zatoka Łuny 2", 126, 31.8, -1.4},
    {"Bay of the center", "Zatoka Centralna", 335, 2.4, 1.7},
    {"Bay of Dew", "Zatoka Rosy", 202, 54.0, -56.6},
    {"Bay of Success", "Zatoka Sukcesu", 132, 0.9, 59.0},
};

// The first name is Latin here, unlike in the two tables above, so drawing in English gives "Lacus
// Mortis" and drawing in Polish gives "Jezioro Śmierci". Rows follow the alphabetical order of the
// Latin names, not size.
constexpr RegionEntry kLakes[] = {
    {"Lacus Aestatis", "Jezioro Lata", 90, -15.39, -68.22},
    {"Lacus Autumni", "Jezioro Jesieni", 183, -11.97, -82.08},
    {"Lacus Bonitatis", "Jezioro Dobroci", 92, 22.95, 43.83},
    {"Lacus Doloris", "Jezioro Smutku", 110, 17.19, 7.56},
    {"Lacus Excellentiae", "Jezioro Doskonałości", 184, -35.64, -42.75},
    {"Lacus Felicitatis", "Jezioro Szczęścia", 90, 18.27, 4.95},
    {"Lacus Gaudii", "Jezioro Zachwytu", 113, 16.2, 12.6},
    {"Lacus Hiemalis", "Jezioro Zimy", 50, 15.0, 14.0},
    {"Lacus Lenitatis", "Jezioro Czułości", 80, 14.04, 12.24},
    {"Lacus Luxuriae", "Jezioro Obfitości", 50, 19.62, 175.5},
    {"Lacus Mortis", "Jezioro Śmierci", 151, 45.0, 27.2},
    {"Lacus Oblivionis", "Jezioro Zapomnienia", 50, -20.61, -168.57},
    {"Lacus Odii", "Jezioro Nienawiści", 70, 19.6, 7.11},
    {"Lacus Perseverantiae", "Jezioro Wytrwałości", 70, 8.0, 62.0},
    {"Lacus Solitudinis", "Jezioro Samotności", 139, -27.09, 103.95},
    {"Lacus Somniorum", "Jezioro Snów", 384, 38.0, 29.2},
    {"Lacus Spei", "Jezioro Nadziei", 80, 43.0, 65.0},
    {"Lacus Temporis", "Jezioro Czasu", 117, 45.9, 58.4},
    {"Lacus Timoris", "Jezioro Strachu", 117, -39.24, -27.81},
    {"Lacus Veris", "Jezioro Wiosny", 396, -16.6, -85.59},
};

// Where a name joins a valley and a crater with " - ", the whole string is one label with one size
// and one position; the crater has no row of its own.
constexpr RegionEntry kValleys[] = {
    {"Vallis Alpes", "Dolina w Alpach", 166, 48.5, 3.2},
    {"Vallis Baade - Crater Baade", "Dolina Baade - Krater Baade", 203, -45.9, -76.2},
    {"Vallis Bohr - Crater Bohr", "Dolina Bohra - Krater Bohr", 80, 12.4, -86.6},
    {"Vallis Bouvard", "Dolina Bouvarda", 284, -38.3, -83.1},
    {"Vallis Capella - Crater Capella", "Dolina Capella - Krater Capella", 49, -7.6, 34.9},
    {"Vallis Inghirami - Crater Inghirami", "Dolina Inghirami - Krater Inghirami", 148, -43.8, -72.2},
    {"Vallis Palitzsch - Crater Palitzsch", "Dolina Palitzscha - Krater Palitzsch", 132, -26.4, 64.3},
    {"Vallis Planck - Crater Planck", "Dolina Plancka - Krater Planck", 451, -58.4, 126.1},
    {"Vallis Rheita - Crater Rheita", "Dolina Rheita - Krater Rheita", 445, -42.5, 51.5},
    {"Vallis Schrödinger - Crater Schrödinger", "Dolina Schrödingera - Krater Schrödinger", 310, -67.0, 105.0},
    {"Vallis Schröteri - Crater Schröter", "Dolina Schröteri - Krater Schrötera", 168, 26.2, -50.8},
    {"Vallis Snellius - Crater Snellius", "Dolina Snellius - Krater Snellius", 592, -31.1, 56.0},
};
// clang-format on

void Show(std::span<const RegionEntry> list, bool english, const FeatureDrawer& draw) {
  for (const RegionEntry& region : list) {
    // The drawer takes the size before the name, while a row stores both names first. The first
    // marsh with `english` false becomes draw(286, "Bagno Epidemii", -32.0, -28.2).
    draw(region.sizeKm, english ? region.englishName : region.polishName, region.latitudeDeg,
         region.longitudeDeg);
  }
}

}  // namespace

// The table has static storage, so the span stays valid for the whole run and the caller has
// nothing to free. Its length comes from the array, so an added row needs no count changed
// elsewhere.
std::span<const RegionEntry> Seas() {
  return kSeas;
}
std::span<const RegionEntry> BaysAndMarshes() {
  return kBaysAndMarshes;
}
std::span<const RegionEntry> Lakes() {
  return kLakes;
}
std::span<const RegionEntry> Valleys() {
  return kValleys;
}

// Makes 23 calls, from "Serpent Sea" to "Ocean of Storms". The ocean is the largest at 2568 km and
// still comes last: this list is not sorted by size.
void ShowSeas(bool english, const FeatureDrawer& draw) {
  Show(kSeas, english, draw);
}
void ShowBaysAndMarshes(bool english, const FeatureDrawer& draw) {
  Show(kBaysAndMarshes, english, draw);
}
void ShowLakes(bool english, const FeatureDrawer& draw) {
  Show(kLakes, english, draw);
}
// A drawer must expect UTF-8 beyond ASCII in either language: with `english` true one of the names
// is "Vallis Schrödinger - Crater Schrödinger".
void ShowValleys(bool english, const FeatureDrawer& draw) {
  Show(kValleys, english, draw);
}

}  // namespace kestrune
