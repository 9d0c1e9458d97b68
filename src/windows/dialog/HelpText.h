#pragma once

#include <span>

#include "catalog/Language.h"

namespace kestrune {

// The information dialog's help text, line by line (UTF-8, leading blanks included).
std::span<const char* const> HelpTextLines(Language language);

}  // namespace kestrune
