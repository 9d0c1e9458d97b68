/*
 * Holds the help text as two fixed tables of lines, one for each language, and hands out a view of
 * the one asked for. The strings carry their own indentation and bullets.
 */
#include "dialog/HelpText.h"

namespace kestrune {

namespace {

// clang-format off
constexpr const char* kEnglishHelp[] = {
    "First Single-click:",
    "    Displays the selenographic coordinates",
    "    desired location on the surface of the Moon.",
    "",
    "Second Double-click:",
    "     Calculating the distance between two points on the surface of the Moon.",
    "",
    "Ability to view:",
    "  - Selenographic grid",
    "  - According to the diameter of the crater",
    "  - Oceans and Sea Moon",
    "  - Moon Bay and Marshes",
    "  - Moon Lakes",
    "  - Valley of the Moon",
    "  - Apollo Landing Sites",
    "",
    "",
    "Input:",
    "Equatorial radius of the Moon: 1738.14 km",
    "Flattening of the Moon: 0.00125",
    "",
    "The program is Freeware version is completely free",
    "  - It can be freely copied and distributed.",
};

// One line longer than the English table, for the note on where the results appear, so the same
// index need not hold the same sentence in both. The radius and the flattening are written out in
// each table and must be changed in both.
constexpr const char* kPolishHelp[] = {
    "1. Kliknięcie pojedyncze:",
    "   Umożliwia wyświetlenie współrzędnych seleograficznych",
    "   wybranego miejsca na powierzchni Księżyca.",
    "",
    "2. Kliknięcie podwójne:",
    "    Obliczanie odległości między dwoma punktami na powierzchni Księżyca.",
    "   (wyniki w menu po lewej stronie)",
    "",
    "Możliwość wyświetlenia:",
    " - siatki selenograficznej",
    " - kraterów według średnicy",
    " - Oceany / Morza Księżycowe",
    " - Zatoki / Bagna",
    " - Jeziora",
    " - Doliny",
    " - Miejsca lądowania Apollo",
    "",
    "",
    "Dane wejściowe:",
    "Promień równikowy Księżyca: 1738.14 km",
    "Spłaszczenie Księżyca: 0.00125",
    "",
    "Program jest w wersji Freeware, jest całkowicie darmowy",
    " - można go dowolnie kopiować i rozpowszechniać.",
};
// clang-format on

}  // namespace

// The span views static arrays, so it stays valid for the whole run and takes its length from the
// table chosen. A language other than English gets the Polish text.
std::span<const char* const> HelpTextLines(Language language) {
  if (language == Language::English) {
    return kEnglishHelp;
  }
  return kPolishHelp;
}

}  // namespace kestrune
