#pragma once

#include <string>

#include "catalog/Language.h"
#include "pointing/SlewTarget.h"

namespace kestrune {

// Why the telescope is not sent, a sentence in the language, numbers with a full stop whatever
// the locale: "No observer's place: set it first, the telescope points in the observer's sky.",
// "The Moon stands at an altitude of 2.3°, below the lowest allowed, 5.0°: the telescope is not
// sent.", "Brak miejsca obserwatora: ...".
std::string SlewRefusalText(const SlewRefusal& refusal, Language language);

}  // namespace kestrune
