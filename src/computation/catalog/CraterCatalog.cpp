#include "catalog/CraterCatalog.h"

namespace kestrune {

namespace {

// Name, diameter (km), latitude, longitude; in drawing order. The names are kept as this program
// has always shown them, Polish forms and old spellings included.

// clang-format off
constexpr CraterEntry kCratersOver400[] = {
    {"Hertzsprung", 591, 2.6, -129.2},
    {"Apollo", 537, -36.1, -151.8},
    {"Korolev", 437, -4.0, -157.4},
};

constexpr CraterEntry kCraters300To400[] = {
    {"Birkhoff", 345, 58.7, -146.1},
    {"Poincaré", 319, -56.7, 163.6},
    {"Planck", 314, -57.9, 136.8},
    {"Mendelejew (Mendeleev)", 313, 5.7, 140.9},
    {"Schrödinger", 312, -75.0, 132.4},
    {"Lorentz", 312, 32.6, -95.3},
};

constexpr CraterEntry kCraters200To300[] = {
    {"Bailly", 287, -66.5, -69.1},
    {"Milne", 272, -31.4, 112.2},
    {"Gagarin", 265, -20.2, 149.2},
    {"Deslandres", 256, -33.1, -4.8},
    {"D'Alembert", 248, 50.8, 163.9},
    {"Leibnitz", 245, -38.3, 179.2},
    {"Clavius", 245, -58.8, -14.1},
    {"Harkhebi", 237, 39.6, 98.3},
    {"Van de Graaff", 233, -27.4, 172.2},
    {"Lagrange", 225, -32.3, -72.8},
    {"Pasteur", 224, -11.9, 104.6},
    {"Galois", 222, -14.2, -151.9},
    {"Campbell", 219, 45.3, 151.4},
    {"Ladau", 214, 41.6, -118.1},
    {"Belkovich", 214, 61.1, 90.2},
    {"Schwarzschild", 212, 70.1, 121.2},
    {"Oppenheimer", 208, -35.2, -166.3},
    {"Schickard", 206, -44.3, -55.3},
};

// Positions of the craters within 10 degrees of a pole or of the 180th meridian, of those under
// 100 km and of a few more come with the list; the others are the IAU gazetteer's (USGS Gazetteer
// of Planetary Nomenclature), rounded to one decimal. Where the listed name is a Polish form or
// a misspelling, or the gazetteer's diameter differs much from the listed one, a comment names
// the gazetteer crater meant. Three names that once followed Sternfeld (Bergstrand, Abbot,
// Ameghino) carried no position of their own, only Sternfeld's, and are left out.
constexpr CraterEntry kCraters100To200[] = {
    {"Janssen", 199, -45.4, 40.3},
    {"Einstein", 198, 16.6, -88.7},
    {"Mandelsztam (Mandelshtam)", 197, 5.7, 162.4},  // gazetteer: Mandel'shtam (181.9 km)
    {"Poczobutt", 195, 57.3, -99.2},
    {"Maginus", 194, -50.0, -6.0},
    {"Zeeman", 190, -75.1, -135.1},
    {"Humboldt", 189, -27.0, 81.0},
    {"Petavius", 188, -25.4, 60.8},
    {"Vertregt", 187, -19.8, 171.1},
    {"Ciołkowski (Tsiolkovsky)", 185, -20.4, 129.0},  // gazetteer: Tsiolkovskiy (184.4 km)
    {"Fabry", 184, 43.1, 100.7},
    {"Fermi", 183, -19.6, 123.2},  // gazetteer: Fermi (241.4 km) - diameter differs from listed
    {"Compton", 182, 55.9, 104.1},
    {"Tsander", 181, 5.4, -149.7},  // gazetteer: Tsander (Zander) (159.9 km)
    {"Von Kármán", 180, -44.8, 175.9},
    {"Schiller", 180, -51.7, -39.8},
    {"Mach", 180, 18.1, -149.2},
    {"Chebyshev", 178, -34.0, -132.9},
    {"Rozhdestvenskiy", 177, 85.2, -155.4},
    {"Gauss", 177, 36.0, 79.1},
    {"Grimaldi", 172, -5.4, -68.4},
    {"Rowland", 171, 57.0, -162.5},
    {"Sommerfeld", 169, 64.8, -161.5},
    {"Hecataeus", 167, -22.1, 79.7},
    {"Hausen", 167, -65.1, -88.5},
    {"Heaviside", 165, -10.4, 166.8},
    {"J. Herschel", 165, 62.3, -41.9},
    {"Struve", 164, 23.4, -76.7},
    {"Ptolemeusz (Ptolemaeus)", 164, -9.2, -1.8},  // gazetteer: Ptolemaeus (153.7 km)
    {"Joliot", 164, 25.8, 93.4},
    {"Riemann", 163, 39.4, 87.2},  // gazetteer: Riemann (117.9 km) - diameter differs from listed
    {"Lippmann", 160, -55.4, -114.3},
    {"Roche", 160, -42.4, 136.5},
    {"Keeler", 160, -9.8, 161.8},
    {"Brouwer", 158, -35.8, -124.7},
    {"Longomontanus", 157, -49.6, -21.9},
    {"Ashbrook", 156, -81.4, -112.5},
    {"W. Bond", 156, 65.4, 3.5},
    {"Hilbert", 151, -17.9, 108.3},
    {"Curie", 151, -23.0, 92.3},
    {"Fersman", 151, 17.9, -126.1},
    {"Zwicky", 150, -16.2, 167.6},
    {"Hedin", 150, 2.9, -76.6},
    {"Drygalski", 149, -79.6, -87.2},
    {"Pavlov", 148, -28.3, 142.4},
    {"Fowler", 146, 42.6, -145.3},
    {"Babbage", 143, 59.6, -57.4},
    {"Antoniadi", 143, -69.7, -172.0},
    {"Jules Verne", 143, -34.8, 147.3},
    {"Debye", 142, 49.6, -176.2},
    {"Pitagoras (Pythagoras)", 142, 63.7, -63.0},  // gazetteer: Pythagoras (144.6 km)
    {"Boussingault", 142, -70.2, 53.7},
    {"Richardson", 141, 30.9, 99.9},
    {"Blackett", 141, -37.5, -115.8},
    {"Avogardo", 139, 63.2, 165.4},  // gazetteer: Avogadro (129.8 km)
    {"Riccioli", 139, -2.9, -74.4},
    {"Balmer", 138, -20.3, 70.2},
    {"Hipparchus", 138, -5.4, 4.9},
    {"Mendel", 138, -48.8, -109.9},
    {"Chaplygin", 137, -5.8, 150.2},
    {"Neper", 137, 8.8, 84.6},
    {"Bolyai", 135, -33.9, 126.1},
    {"Aitken", 135, -16.8, 173.4},
    {"Furnerius", 135, -36.0, 60.5},
    {"Piazzi", 134, -36.2, -68.0},
    {"Brianchon", 134, 74.8, -88.4},
    {"De La Rue", 134, 59.0, 52.8},
    {"Lyot", 132, -50.5, 84.8},
    {"Hirayama", 132, -6.0, 93.6},
    {"Stebbins", 131, 64.4, -142.6},
    {"Vendelinus", 131, -16.5, 61.5},
    {"Meton", 130, 73.6, 19.6},
    {"Gamow", 129, 65.3, 144.6},
    {"Walther (Walter)", 128, -33.2, 0.6},  // gazetteer: Walther (134.2 km)
    {"Poynting", 128, 17.5, -133.4},
    {"Demonax", 128, -78.1, 59.4},
    {"La Gentil", 128, -74.3, -76.0},  // gazetteer: Le Gentil (125.4 km)
    {"Skłodowska (Sklodowska)", 127, -18.0, 96.1},  // gazetteer: Sklodowska (125.6 km)
    {"Langrenus", 127, -8.9, 61.0},
    {"Stofler", 126, -41.2, 5.9},  // gazetteer: Stöfler (129.9 km)
    {"Hommel", 126, -54.7, 32.9},
    {"Roentgen", 126, 32.9, -91.4},  // gazetteer: Röntgen (128.4 km)
    {"Carnot", 126, 52.1, -144.2},
    {"Mee", 126, -43.6, -35.2},
    {"Minnaert", 125, -67.8, 179.6},
    {"Messala", 125, 39.3, 60.1},
    {"Cleomedes", 125, 27.6, 55.5},
    {"Stefan", 125, 46.3, -108.8},
    {"Leeuwenhoek", 125, -29.3, -178.7},
    {"Xenophanes", 125, 57.5, -82.0},
    {"Paschen", 124, -14.1, -140.5},
    {"Michelson", 123, 6.7, -121.5},
    {"Endymion", 123, 53.6, 56.5},
    {"Volta", 123, 53.9, -84.8},
    {"Abel", 122, -34.6, 85.8},
    {"Szilard", 122, 33.7, 105.8},
    {"Phillips", 122, -26.6, 75.7},
    {"Phocylides", 121, -52.8, -57.3},
    {"Levi-Civita", 121, -23.3, 143.1},
    {"Darwin", 120, -19.9, -69.2},
    {"Wiener", 120, 40.9, 146.5},
    {"Klaproth", 119, -69.9, -26.3},
    {"Eddington", 118, 21.5, -72.0},
    {"Blancanus", 117, -63.8, -21.6},
    {"Carol", 117, 8.5, 122.4},  // gazetteer: Carol (6.3 km) - only name match, far from the listed 117 km; doubtful
    {"Thomson", 117, -32.3, 166.0},
    {"Nernst", 116, 35.6, -94.6},
    {"Letronne", 116, -10.5, -42.5},
    {"Purbach", 115, -25.5, -2.0},
    {"Gärtner", 115, 59.2, 34.8},
    {"Kovalevskaja", 115, 30.9, -129.4},  // gazetteer: Kovalevskaya (113.7 km)
    {"Heweliusz (Hevelius)", 115, 2.2, -67.5},  // gazetteer: Hevelius (113.9 km)
    {"Pascal", 115, 74.4, -70.6},
    {"H. G. Wells", 114, 40.8, 122.6},
    {"Albategnius", 114, -11.2, 4.0},
    {"Rayleigh", 114, 29.1, 89.4},
    {"Maurolycus", 114, -41.8, 13.9},
    {"Minkowski", 113, -56.1, -145.8},
    {"Numerov", 113, -70.5, -162.2},
    {"Goldschmidt", 113, 73.0, -3.4},
    {"Gilbert", 112, -3.2, 76.2},
    {"Fracastorius", 112, -21.4, 33.1},
    {"Moretus", 111, -70.6, -5.9},
    {"Fizeau", 111, -58.2, -134.1},
    {"Emden", 111, 63.3, -177.3},
    {"Scheiner", 110, -60.4, -27.8},
    {"Fitzgerald", 110, 27.5, -171.7},
    {"Seyfert", 110, 29.3, 114.3},
    {"Doppler", 110, -12.6, -159.8},
    {"Theophilus", 110, -11.5, 26.3},
    {"Seares", 110, 73.7, 147.2},
    {"Plaskett", 109, 82.1, 174.3},
    {"Anderson", 109, 15.8, 171.1},
    {"Platon", 109, 51.6, -9.4},  // gazetteer: Plato (100.7 km)
    {"Repsold", 109, 51.3, -78.4},
    {"Kondratiuk", 108, -15.3, 115.8},  // gazetteer: Kondratyuk (98.0 km)
    {"Schuster", 108, 4.4, 146.4},
    {"Alphonsus", 108, -13.4, -2.8},
    {"Casatus", 108, -72.7, -30.7},
    {"Weyl", 108, 16.0, -120.5},
    {"Regiomontanus", 108, -28.3, -1.1},
    {"Kutner", 108, -6.9, 78.9},  // gazetteer: Kästner (116.1 km); probable match, name uncertain
    {"Kopernik (Copernicus)", 107, 9.7, -20.1},  // gazetteer: Copernicus (96.1 km); position as listed
    {"Maxwell", 107, 29.9, 98.5},
    {"Kurchatov", 106, 38.3, 141.7},
    {"Lundmark", 106, -38.9, 152.6},
    {"Lamb", 106, -42.7, 100.9},
    {"Pitatus", 106, -29.9, -13.5},
    {"Wilhelm", 106, -43.2, -20.9},
    {"Lamont", 106, 5.1, 23.3},
    {"Fleming", 106, 14.9, 109.3},
    {"Buffon", 106, -40.6, -133.5},
    {"Orontius", 105, -40.4, -4.0},
    {"Barnard", 105, -29.8, 85.9},
    {"South", 104, 57.6, -50.9},
    {"Van del Waals", 104, -43.6, 120.0},  // gazetteer: Van der Waals (113.4 km)
    {"Catharina", 104, -18.0, 23.6},
    {"Nansen", 104, 80.9, 95.3},
    {"Alden", 104, -23.5, 111.1},
    {"Hermite", 104, 86.0, -89.9},
    {"Ostwald", 104, 10.2, 121.9},
    {"Scott", 103, -82.1, 48.5},
    {"Russell", 103, 26.5, -75.5},
    {"Tycho", 102, -43.4, -11.1},
    {"Fridman", 102, -12.5, -126.9},  // gazetteer: Fridman (Friedmann) (101.5 km)
    {"Lebedev", 102, -46.8, 107.9},
    {"Gassendi", 101, -17.6, -40.0},
    {"Milankovic", 101, 76.5, 171.4},  // gazetteer: Milankovič (94.2 km)
    {"Amudsen", 101, -84.3, 85.6},  // gazetteer: Amundsen (103.4 km); position as listed
    {"Neujmin", 101, -26.7, 125.2},
    {"Fra Mauro", 101, -6.1, -17.0},
    {"Lamarck", 100, -23.1, -70.1},
    {"Sternfeld", 100, -19.6, -141.2},
    {"Cabeus", 98, -84.9, -35.5},
    {"Arystoteles", 87, 50.2, 17.4},  // gazetteer: Aristoteles (87.6 km); position as listed
    {"Mersenius", 84, -21.5, -49.2},
    {"Abbe", 66, -57.3, 175.2},
    {"Boyle", 57, -53.1, 177.9},  // listed longitude 187.1 lies off the map; gazetteer longitude 177.9 used (gazetteer: Boyle, 57.1 km; latitude -53.1 as listed, gazetteer -53.3)
    {"Apollonius", 53, 4.5, 61.1},
    {"Agrippa", 44, 4.1, 10.5},
};
// clang-format on

void Show(std::span<const CraterEntry> list, const FeatureDrawer& draw) {
  for (const CraterEntry& crater : list) {
    draw(crater.diameterKm, crater.name, crater.latitudeDeg, crater.longitudeDeg);
  }
}

}  // namespace

std::span<const CraterEntry> CratersOver400() {
  return kCratersOver400;
}
std::span<const CraterEntry> Craters300To400() {
  return kCraters300To400;
}
std::span<const CraterEntry> Craters200To300() {
  return kCraters200To300;
}
std::span<const CraterEntry> Craters100To200() {
  return kCraters100To200;
}

void ShowCratersOver400(const FeatureDrawer& draw) {
  Show(kCratersOver400, draw);
}
void ShowCraters300To400(const FeatureDrawer& draw) {
  Show(kCraters300To400, draw);
}
void ShowCraters200To300(const FeatureDrawer& draw) {
  Show(kCraters200To300, draw);
}
void ShowCraters100To200(const FeatureDrawer& draw) {
  Show(kCraters100To200, draw);
}

}  // namespace kestrune
