#pragma once

#include <QString>

#include "catalog/Language.h"

namespace kestrune {

// A caption in the interface language, from its English and its Polish wording (UTF-8).
inline QString Caption(Language language, const char* english, const char* polish) {
  return QString::fromUtf8(language == Language::English ? english : polish);
}

}  // namespace kestrune
