/*
 * Chooses between Letter and A4 by looking the territory up in a fixed list, with the system's
 * locale supplying the territory for the local paper.
 */
#include "chart/PaperSize.h"

#include <algorithm>
#include <array>

namespace kestrune {

namespace {

// The array's size is deduced, so a territory can be added without changing a count.
constexpr std::array kLetterTerritories = {
    QLocale::UnitedStates, QLocale::Canada,    QLocale::Mexico,
    QLocale::Chile,        QLocale::Colombia,  QLocale::Venezuela,
    QLocale::Philippines,  QLocale::Guatemala, QLocale::Belize,
    QLocale::ElSalvador,   QLocale::Honduras,  QLocale::Nicaragua,
    QLocale::CostaRica,    QLocale::Panama,    QLocale::DominicanRepublic,
    QLocale::PuertoRico,
};

}  // namespace

QPageSize::PageSizeId PaperSizeOf(QLocale::Territory territory) {
  // A territory that is not listed falls to A4: Canada gives Letter, Poland A4.
  return std::find(kLetterTerritories.begin(), kLetterTerritories.end(), territory) !=
                 kLetterTerritories.end()
             ? QPageSize::Letter
             : QPageSize::A4;
}

QPageSize::PageSizeId LocalPaperSize() {
  return PaperSizeOf(QLocale::system().territory());
}

}  // namespace kestrune
