/*
 * Reads a typed number in two stages. The text is decoded to code points and sorted into whole and
 * fraction digits, which settles whether its form is accepted. Only then is a plain ASCII number
 * rebuilt from those digits and converted, so the conversion never sees a comma, a plus sign or an
 * exponent.
 */
#include "geometry/NumberText.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

namespace kestrune {

namespace {

constexpr char32_t kMinusSign = U'\u2212';
constexpr char32_t kInvalidCodePoint = 0xFFFFFFFF;

// The characters that group digits in the numbers of some locale or habit.
constexpr char32_t kGroupingCharacters[] = {U' ',      U'\u00A0', U'\u2007', U'\u2009',
                                            U'\u202F', U'\'',     U'\u2019', U'_'};

bool IsDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}

bool IsDecimalMark(char32_t c) {
  return c == U'.' || c == U',';
}

bool IsGroupingCharacter(char32_t c) {
  return std::find(std::begin(kGroupingCharacters), std::end(kGroupingCharacters), c) !=
         std::end(kGroupingCharacters);
}

// The text's code points; a malformed UTF-8 sequence gives kInvalidCodePoint, which no rule
// accepts.
std::u32string CodePoints(std::string_view text) {
  std::u32string points;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // Bytes 0x80 to 0xC1 and above 0xF4 never start a sequence. The length test keeps the loop
    // below from reading past the end of a text cut off inside a character.
    if (lead >= 0x80 && (lead < 0xC2 || lead > 0xF4 || i + length > text.size())) {
      points.push_back(kInvalidCodePoint);
      ++i;
      continue;
    }
    // The shift leaves the lead byte's payload bits: for E2 88 92 the mask is 0x0F, and 0x2, 0x08
    // and 0x12 join to U+2212.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    bool whole = true;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      whole = whole && (next & 0xC0) == 0x80;
      point = (point << 6) | (next & 0x3F);
    }
    points.push_back(whole ? point : kInvalidCodePoint);
    i += whole ? length : 1;
  }
  return points;
}

}  // namespace

std::variant<double, NumberTextProblem> ReadTypedNumber(std::string_view text) {
  if (text.empty()) {
    return NumberTextProblem::kEmpty;
  }
  // A text that is not empty yields at least one code point, so points[0] exists.
  const std::u32string points = CodePoints(text);
  std::size_t begin = 0;
  bool negative = false;
  if (points[0] == U'+' || points[0] == U'-' || points[0] == kMinusSign) {
    negative = points[0] != U'+';
    begin = 1;
  }
  // The digits before and after the decimal mark, as from_chars reads them.
  std::string wholeDigits;
  std::string fractionDigits;
  int decimalMarks = 0;
  bool grouped = false;
  for (std::size_t i = begin; i < points.size(); ++i) {
    const char32_t c = points[i];
    if (IsDigit(c)) {
      (decimalMarks == 0 ? wholeDigits : fractionDigits) += static_cast<char>(c);
    } else if (IsDecimalMark(c)) {
      ++decimalMarks;
    } else if (IsGroupingCharacter(c) && i > begin && IsDigit(points[i - 1]) &&
               i + 1 < points.size() && IsDigit(points[i + 1])) {
      // Only noted here, as a later character may still make the text no number at all: "1 000" is
      // kGrouping, but "1 000x" is kNotANumber.
      grouped = true;
    } else {
      return NumberTextProblem::kNotANumber;
    }
  }
  if (wholeDigits.empty() && fractionDigits.empty()) {
    return NumberTextProblem::kNotANumber;
  }
  if (grouped || decimalMarks > 1) {
    return NumberTextProblem::kGrouping;
  }
  // from_chars accepts a minus sign but no plus, so only the minus is written: "+7." becomes "7"
  // and "-,5" becomes "-0.5".
  const std::string number = (negative ? "-" : "") + (wholeDigits.empty() ? "0" : wholeDigits) +
                             (fractionDigits.empty() ? "" : "." + fractionDigits);
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Beyond the largest double only with a whole part; a fraction alone is below the smallest.
    if (wholeDigits.find_first_not_of('0') != std::string::npos) {
      return NumberTextProblem::kTooLarge;
    }
    return negative ? -0.0 : 0.0;
  }
  return value;
}

}  // namespace kestrune
