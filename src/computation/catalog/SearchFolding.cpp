/*
 * Reduces a text to a plain form in which case, diacritics and apostrophe style no longer matter,
 * so that names and queries folded alike can be compared byte by byte. The text is decoded one
 * code point at a time, and each is dropped, replaced by ASCII or written back as UTF-8. Malformed
 * bytes become U+FFFD instead of stopping the work, so any input gives valid UTF-8.
 */
#include "catalog/SearchFolding.h"

#include <array>
#include <cstdint>

namespace kestrune {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kFirstFoldedLatin = 0xC0;

// The ASCII forms of U+00C0 to U+017F (Latin-1 Supplement letters and Latin Extended-A); empty
// for the two signs among them (multiplication and division), which stay as they are.
constexpr std::array<std::string_view, 192> kLatinFolds = {
    "a", "a", "a",  "a",  "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",   // U+00C0
    "d", "n", "o",  "o",  "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss",  // U+00D0
    "a", "a", "a",  "a",  "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",   // U+00E0
    "d", "n", "o",  "o",  "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y",   // U+00F0
    "a", "a", "a",  "a",  "a", "a", "c",  "c", "c", "c", "c", "c", "c", "c", "d",  "d",   // U+0100
    "d", "d", "e",  "e",  "e", "e", "e",  "e", "e", "e", "e", "e", "g", "g", "g",  "g",   // U+0110
    "g", "g", "g",  "g",  "h", "h", "h",  "h", "i", "i", "i", "i", "i", "i", "i",  "i",   // U+0120
    "i", "i", "ij", "ij", "j", "j", "k",  "k", "k", "l", "l", "l", "l", "l", "l",  "l",   // U+0130
    "l", "l", "l",  "n",  "n", "n", "n",  "n", "n", "n", "n", "n", "o", "o", "o",  "o",   // U+0140
    "o", "o", "oe", "oe", "r", "r", "r",  "r", "r", "r", "s", "s", "s", "s", "s",  "s",   // U+0150
    "s", "s", "t",  "t",  "t", "t", "t",  "t", "u", "u", "u", "u", "u", "u", "u",  "u",   // U+0160
    "u", "u", "u",  "u",  "w", "w", "y",  "y", "y", "z", "z", "z", "z", "z", "z",  "s",   // U+0170
};

// Reads one code point at `pos` and moves past it; a malformed or overlong sequence, a
// surrogate or a value past U+10FFFF reads as U+FFFD and moves one byte on.
char32_t DecodeNext(std::string_view text, std::size_t& pos) {
  // Plain char may be signed, and a byte such as 0xC5 would then compare as negative in the range
  // tests below.
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  std::size_t length = 0;
  char32_t value = 0;
  std::uint8_t secondMin = 0x80;
  std::uint8_t secondMax = 0xBF;
  // 0xC0 and 0xC1 could only begin overlong forms, so they keep length 0 and are rejected below,
  // as are stray continuation bytes.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
    secondMin = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
    secondMax = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
    secondMin = lead == 0xF0 ? 0x90 : 0x80;  // no overlong forms
    secondMax = lead == 0xF4 ? 0x8F : 0xBF;  // nothing past U+10FFFF
  }
  // The order matters: the length test must come before byte(pos + 1) is read, or a sequence cut
  // off at the end would be read past the text.
  if (length == 0 || text.size() - pos < length || byte(pos + 1) < secondMin ||
      byte(pos + 1) > secondMax) {
    ++pos;
    return kReplacementCharacter;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const std::uint8_t continuation = byte(pos + i);
    if ((continuation & 0xC0) != 0x80) {
      ++pos;
      return kReplacementCharacter;
    }
    // For "ł", bytes C5 82, the lead leaves 5, and 5 * 64 + 2 = 322, which is U+0142.
    value = (value << 6) | (continuation & 0x3F);
  }
  pos += length;
  return value;
}

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

bool IsCombiningMark(char32_t c) {
  return c >= 0x300 && c <= 0x36F;
}

bool IsApostrophe(char32_t c) {
  return c == 0x2018 || c == 0x2019 || c == 0x02BC;
}

}  // namespace

std::string FoldForSearch(std::string_view utf8) {
  std::string folded;
  // Only a first guess at the size: one malformed byte grows to the three bytes of U+FFFD.
  folded.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t c = DecodeNext(utf8, pos);
    if (c >= 'A' && c <= 'Z') {
      folded += static_cast<char>(c - 'A' + 'a');
    } else if (c < 0x80 && !IsControl(c)) {
      folded += static_cast<char>(c);
    } else if (IsControl(c) || IsCombiningMark(c)) {
      // Dropping combining marks makes "e" followed by U+0301 fold like "é". Dropping controls
      // keeps NUL out of the result, which FeatureSearchIndex relies on to separate names. A text
      // of nothing else folds to empty.
      continue;
    } else if (IsApostrophe(c)) {
      folded += '\'';
    } else if (c >= kFirstFoldedLatin && c < kFirstFoldedLatin + kLatinFolds.size() &&
               !kLatinFolds[c - kFirstFoldedLatin].empty()) {
      // Capitals and small letters share lower-case folds, so no separate case step is needed: "ł"
      // is entry 322 - 192 = 130, "l", and "Ł" at 129 gives the same.
      folded += kLatinFolds[c - kFirstFoldedLatin];
    } else {
      // Other scripts arrive here unchanged, so their case and built-in accents still count in a
      // comparison.
      AppendUtf8(c, folded);
    }
  }
  return folded;
}

}  // namespace kestrune
