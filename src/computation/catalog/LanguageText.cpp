#include "catalog/LanguageText.h"

namespace kestrune {

std::string AtSentenceStart(std::string clause) {
  // Not std::toupper, which follows the locale that the toolkit sets from the environment.
  if (!clause.empty() && clause[0] >= 'a' && clause[0] <= 'z') {
    clause[0] = static_cast<char>(clause[0] - 'a' + 'A');
  }
  return clause;
}

}  // namespace kestrune
