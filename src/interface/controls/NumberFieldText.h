#pragma once

#include <QString>
#include <variant>

#include "catalog/Language.h"
#include "geometry/NumberText.h"

namespace kestrune {

// What a number field holds: its text with the blanks around it trimmed, read by the program's one
// rule for numbers (geometry/NumberText.h).
std::variant<double, NumberTextProblem> ReadFieldNumber(const QString& text);

// Why a field's text is not a number, in the language, as what follows the field's name: "is not a
// number", "nie jest liczbą", and for grouped digits or a second decimal mark how to write it.
QString NumberProblemText(NumberTextProblem problem, Language language);

}  // namespace kestrune
