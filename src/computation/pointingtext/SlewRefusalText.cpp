/*
 * Words each reason for not sending the telescope as one full sentence in the chosen language.
 */
#include "pointingtext/SlewRefusalText.h"

#include "catalog/LanguageText.h"
#include "geometry/DecimalText.h"

namespace kestrune {

std::string SlewRefusalText(const SlewRefusal& refusal, Language language) {
  switch (refusal.reason) {
    case SlewRefusal::Reason::kNoObserverPlace:
      return InLanguage(
          language,
          "No observer's place: set it first, the telescope points in the observer's sky.",
          "Brak miejsca obserwatora: ustaw je najpierw, teleskop celuje w niebo "
          "obserwatora.");
    // The only reason that reads the altitudes. Both take one decimal, and the degree sign belongs
    // to the words that follow each number, so 2.3 and 5.0 read "2.3°" and "5.0°".
    case SlewRefusal::Reason::kMoonTooLow:
      return InLanguage(language, "The Moon stands at an altitude of ",
                        "Księżyc stoi na wysokości ") +
             FixedDecimals(refusal.moonAltitudeDeg, 1) +
             InLanguage(language, "°, below the lowest allowed, ",
                        "°, poniżej najniższej dozwolonej, ") +
             FixedDecimals(refusal.lowestAltitudeDeg, 1) +
             InLanguage(language, "°: the telescope is not sent.",
                        "°: teleskop nie zostaje skierowany.");
    // Leaves the switch for the last return, so the function has a sentence to give on every path.
    case SlewRefusal::Reason::kPointOutOfSight:
      break;
  }
  return InLanguage(
      language, "That place is beyond the limb, out of sight: the telescope is not sent.",
      "To miejsce leży za brzegiem tarczy, poza zasięgiem wzroku: teleskop nie zostaje "
      "skierowany.");
}

}  // namespace kestrune
