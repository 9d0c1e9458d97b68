/*
 * Trims a field's text before passing it to the shared number reader, and words the reader's
 * problems as the end of a sentence in either language.
 */
#include "controls/NumberFieldText.h"

#include "controls/Captions.h"

namespace kestrune {

std::variant<double, NumberTextProblem> ReadFieldNumber(const QString& text) {
  return ReadTypedNumber(text.trimmed().toStdString());
}

QString NumberProblemText(NumberTextProblem problem, Language language) {
  // With no default case, a compiler can warn when a new problem has no wording here.
  switch (problem) {
    case NumberTextProblem::kEmpty:
      return Caption(language, "has no value: type a number", "nie ma wartości: wpisz liczbę");
    case NumberTextProblem::kGrouping:
      return Caption(language,
                     "has grouped digits or more than one decimal mark: type the number with one "
                     "decimal mark (a full stop or a comma) and nothing between its digits",
                     "ma pogrupowane cyfry lub więcej niż jeden znak dziesiętny: wpisz liczbę z "
                     "jednym znakiem dziesiętnym (kropką lub przecinkiem), bez niczego między "
                     "cyframi");
    case NumberTextProblem::kTooLarge:
      return Caption(language, "is too large a number", "jest zbyt dużą liczbą");
    case NumberTextProblem::kNotANumber:
      // Leaves the switch for the general wording below, which also gives the function a return
      // value on every path.
      break;
  }
  return Caption(language, "is not a number", "nie jest liczbą");
}

}  // namespace kestrune
