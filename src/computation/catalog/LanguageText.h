#pragma once

#include <string>

#include "catalog/Language.h"

namespace kestrune {

// The words of a text in the language, from their English and their Polish (UTF-8).
inline const char* InLanguage(Language language, const char* english, const char* polish) {
  return language == Language::Polish ? polish : english;
}

// A clause as a sentence's beginning: its first letter a capital, "The lowest Sun over the
// feature", "Zniżenie Słońca". Only a first letter of ASCII is raised; any other first character
// is kept.
std::string AtSentenceStart(std::string clause);

}  // namespace kestrune
