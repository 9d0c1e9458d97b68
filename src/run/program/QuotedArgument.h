#pragma once

#include <QString>
#include <QStringView>

namespace kestrune {

// A word of the command line as a message shows it: between single quotes, with every character
// that a terminal would act on or hide written as an escape (\t, \n, \r, \\ for a backslash,
// \xHH for the other C0 and C1 controls and DEL, \uHHHH or \UHHHHHHHH for the invisible
// formatting characters such as the right-to-left override, the line and paragraph separators and
// a lone surrogate), and cut after 60 shown characters (an escape shows as many as it has), never
// inside an escape, with "…" where it is cut. So a message stays one line of bounded length
// whatever the word holds. Linear in the length shown.
QString QuotedArgument(QStringView word);

}  // namespace kestrune
