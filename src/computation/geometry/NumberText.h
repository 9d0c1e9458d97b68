#pragma once

#include <string_view>
#include <variant>

namespace kestrune {

// Why a typed text is not read as a number; the fields word it in the interface language.
enum class NumberTextProblem {
  kEmpty,       // no character at all
  kGrouping,    // more than one decimal mark, or a grouping character between digits
  kTooLarge,    // beyond the largest double
  kNotANumber,  // anything else: letters, an exponent, a sign alone or after the digits, blanks
};

// The one rule by which every number field of the program reads what the user typed, whatever the
// locale: an optional sign, "+", "-" or U+2212 MINUS SIGN (as the program writes negative
// numbers), then digits with at most one decimal mark, which may be a full stop or a comma, and
// at least one digit: "2.5", "2,5", "−52", "+7.", ".5". The text is UTF-8.
//
// Refused, with the reason:
// - kGrouping for a text with a second decimal mark ("1,000.5", "1.000,5", "2,5,1", "1.2.3") or
//   with a grouping character between two digits: a blank, a no-break, figure, thin or narrow
//   no-break space (U+00A0, U+2007, U+2009, U+202F), an apostrophe or a right single quotation
//   mark (U+2019), an underscore. Digits grouped in threes cannot be told from decimals once one
//   mark stands alone, so a single mark is always the decimal one: "1,000" and "1.000" are 1.
// - kNotANumber for anything else, among them an exponent ("1e3": no field wants one, and a
//   stray "e" is more likely a slip than a power of ten), "inf" and "nan", digits of other
//   scripts, and blanks before or after the number: a field that forgives them trims its text
//   first.
// - kEmpty for an empty text, kTooLarge for a value beyond the largest double. A value below the
//   smallest one reads as zero of its sign.
//
// The value is the double nearest the decimal value written.
std::variant<double, NumberTextProblem> ReadTypedNumber(std::string_view text);

}  // namespace kestrune
