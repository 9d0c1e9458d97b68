#pragma once

#include <span>

namespace kestrune {

enum class Language { English, Polish };

// The exact text the hidden language label of the main window holds for English; any other
// text means Polish.
inline constexpr const char* kEnglishStateText = "angielski";
inline constexpr const char* kPolishStateText = "polski";

// The information dialog's help text, line by line (UTF-8, leading blanks included).
std::span<const char* const> HelpTextLines(Language language);

// One caption that has two wordings: which window, which control (by its design name; an empty
// name is the window's title, which is followed by the program version), and its two texts.
// The dialog's help text (Memo1) is a row of its own, with no texts here.
enum class Window { Main, Dialog };
struct CaptionRow {
  Window window;
  const char* control;
  const char* english;
  const char* polish;
};

// Every caption the language flags rewrite, in the order they rewrite them.
std::span<const CaptionRow> CaptionRows();

}  // namespace kestrune
