#pragma once

#include <QLocale>
#include <QPageSize>

namespace kestrune {

// The paper the territory uses: Letter in the Americas' territories that keep it (the United
// States, Canada, Mexico, Chile, Colombia, Venezuela, Central America, the Dominican Republic and
// Puerto Rico) and in the Philippines, A4 everywhere else.
QPageSize::PageSizeId PaperSizeOf(QLocale::Territory territory);

// The paper of the system's locale.
QPageSize::PageSizeId LocalPaperSize();

}  // namespace kestrune
