/*
 * Words the refusals of plans and Moon tables in English or Polish, from pairs of literals picked
 * by language. The public functions visit the refusal's variant and pass its data to helpers,
 * which join names, numbers and reasons into one clause. A plan's threshold errors go through
 * ThresholdsErrorText, so they read the same with or without a plan. The tables of names and
 * reasons are indexed by the enums' values, so a change to an enum's order must be made in its
 * tables too.
 */
#include "observingplanstext/PlanRefusalText.h"

#include <string>
#include <variant>

#include "geometry/DecimalText.h"

namespace kestrune {

namespace {

// The same words in English and in Polish.
struct Words {
  // In this code both point to string literals, which last as long as the program, so the tables
  // can be constexpr and In can return a bare pointer.
  const char* english;
  const char* polish;

  // Every language but English gets the Polish words, and the helpers below test for English in
  // the same way, so a further Language value would need its own case in each of them.
  const char* In(Language language) const {
    return language == Language::English ? english : polish;
  }
};

// The thresholds' names, in the order of Threshold.
constexpr Words kThresholdNames[] = {
    {"the lowest Sun over the feature", "najniższe Słońce nad obiektem"},
    {"the highest Sun over the feature", "najwyższe Słońce nad obiektem"},
    {"the lowest Moon over the observer's horizon", "najniższy Księżyc nad horyzontem obserwatora"},
    {"the Sun's depression below the observer's horizon",
     "zniżenie Słońca pod horyzontem obserwatora"}};

// Why each threshold's range is what it is, in the order of Threshold: the two Suns over the
// feature share theirs.
constexpr Words kSunOverFeatureReason = {
    "below it the feature is in the night, above it its shadows are too short to show relief",
    "niżej obiekt jest w nocy, wyżej jego cienie są za krótkie, by pokazać rzeźbę"};
// The shared reason stands twice to keep the Moon at index 2 and the Sun's depression at index 3.
// The 18 degrees in the last text repeat kSunDepressionHighestAllowedDeg and have to change with
// it.
constexpr Words kRangeReasons[] = {
    kSunOverFeatureReason,
    kSunOverFeatureReason,
    {"lower, the Moon is below the horizon even with refraction; higher is beyond the zenith",
     "niżej Księżyc jest pod horyzontem nawet z refrakcją, wyżej jest już za zenitem"},
    {"less, the Sun is up; beyond 18 degrees the sky is as dark as it gets",
     "mniej oznacza Słońce nad horyzontem, a poza 18° niebo nie robi się już ciemniejsze"}};

// Follows the name of the lowest threshold directly, hence the leading space and the missing
// subject.
constexpr Words kHighestNotAboveLowest = {
    " must be below the highest, or no instant meets both",
    " musi być poniżej najwyższego, inaczej żadna chwila nie spełnia obu warunków"};

// The altitudes, in the order of PlanAltitude, as "the altitude of ..." names them.
constexpr Words kAltitudeNames[] = {{"the Sun over the feature", "Słońca nad obiektem"},
                                    {"the Moon over the observer", "Księżyca nad obserwatorem"},
                                    {"the Sun over the observer", "Słońca nad obserwatorem"}};

// Opens with a comma because YearsText sets it straight after the last year.
constexpr Words kSupportedYearsReason = {
    ", where the positions of the Sun and the Moon are known well enough",
    ", dla których położenia Słońca i Księżyca są znane dość dokładnie"};

// Why a number of days is refused: the length named, the days, the range and the reason, the
// same for a plan and a table of days.
struct DaysWords {
  Words length;  // what the number of days is
  // Brings its own leading space, so an empty unit leaves no gap before the punctuation.
  Words unit;    // after the number and the range, or nothing
  Words reason;
};
constexpr DaysWords kPlanDays = {{"the plan's length", "długość planu"},
                                 {" days", " dni"},
                                 {"a plan covers at least a day and at most a year",
                                  "plan obejmuje co najmniej dzień i najwyżej rok"}};
// The length already says that days are counted, so the unit is empty: "the number of days, 0, is
// outside 1 to 366".
constexpr DaysWords kTableDays = {{"the number of days", "liczba dni"},
                                  {"", ""},
                                  {"the table covers at least a day and at most a year",
                                   "tabela obejmuje co najmniej dzień i najwyżej rok"}};

// Each language has a whole branch because the unit is placed differently: English writes the word
// "degrees" after a space, Polish joins the sign to the number. A highest Sun of 75 gives "the
// highest Sun over the feature, 75 degrees, is outside -5 to 60 degrees: ...".
std::string OutOfRangeText(const ThresholdOutOfRange& error, Language language) {
  // Used as a subscript as it stands, so the threshold must be one of the enumerators.
  const int index = static_cast<int>(error.threshold);
  const std::string value = ShortestDecimal(error.valueDeg);
  const std::string lowest = ShortestDecimal(error.lowestAllowedDeg);
  const std::string highest = ShortestDecimal(error.highestAllowedDeg);
  const std::string reason = kRangeReasons[index].In(language);
  if (language == Language::English) {
    return ThresholdName(error.threshold, language) + ", " + value + " degrees, is outside " +
           lowest + " to " + highest + " degrees: " + reason;
  }
  return ThresholdName(error.threshold, language) + ", " + value + "°, jest poza zakresem od " +
         lowest + " do " + highest + "°: " + reason;
}

// Gives the range of years and its reason; the callers put in front what reaches outside it. The
// Polish "lata" is in the accusative that "poza" takes in both callers' openings, so a new opening
// has to call for the same case.
std::string YearsText(const PeriodOutsideSupportedYears& years, Language language) {
  const std::string first = std::to_string(years.firstYear);
  const std::string last = std::to_string(years.lastYear);
  return (language == Language::English ? "the years " + first + " to " + last
                                        : "lata od " + first + " do " + last) +
         kSupportedYearsReason.In(language);
}

// One sentence pattern serves plan and table, with the unit written after the refused number and
// again after the range. With kPlanDays, 400 days come out as "the plan's length, 400 days, is
// outside 1 to 366 days: ...".
std::string DaysText(const DaysWords& words, const DaysOutOfRange& days, Language language) {
  const bool english = language == Language::English;
  // The first operand is made a std::string so that + joins text; two character pointers cannot be
  // added.
  return std::string(words.length.In(language)) + ", " + std::to_string(days.days) +
         words.unit.In(language) + (english ? ", is outside " : ", jest poza zakresem od ") +
         std::to_string(days.shortestDays) + (english ? " to " : " do ") +
         std::to_string(days.longestDays) + words.unit.In(language) + ": " +
         words.reason.In(language);
}

// A visitor of the alternatives named in its overloads.
template <typename... Overloads>
struct Visitor : Overloads... {
  using Overloads::operator()...;
};

}  // namespace

std::string ThresholdName(Threshold threshold, Language language) {
  return kThresholdNames[static_cast<int>(threshold)].In(language);
}

// std::visit needs an overload for each alternative, all returning the same type, so an
// alternative added to ThresholdsError stops the build until it is worded here.
std::string ThresholdsErrorText(const ThresholdsError& error, Language language) {
  return std::visit(Visitor{[language](const ThresholdOutOfRange& outOfRange) {
                              return OutOfRangeText(outOfRange, language);
                            },
                            [language](const HighestSunNotAboveLowest&) {
                              // The two altitudes in the error are not quoted; the clause states
                              // the rule alone: "the lowest Sun over the feature must be below the
                              // highest, or no instant meets both".
                              return ThresholdName(Threshold::kLowestSunOverFeature, language) +
                                     kHighestNotAboveLowest.In(language);
                            }},
                    error);
}

std::string PlanRefusalText(const PlanRefusal& refusal, Language language) {
  const bool english = language == Language::English;
  return std::visit(
      Visitor{
          [language](const ThresholdOutOfRange& error) {
            // The alternative converts implicitly to a ThresholdsError, which holds the same type.
            return ThresholdsErrorText(error, language);
          },
          [language](const HighestSunNotAboveLowest& error) {
            return ThresholdsErrorText(error, language);
          },
          [language](const DaysOutOfRange& days) { return DaysText(kPlanDays, days, language); },
          [language, english](const PeriodOutsideSupportedYears& years) {
            return (english ? "the plan's period reaches outside " : "okres planu wykracza poza ") +
                   YearsText(years, language);
          },
          [language, english](const UnsteppableCurve& curve) {
            // The name that follows is a character pointer, so the opening has to be a
            // std::string; in the period's case YearsText already returns one.
            return (english ? std::string("the altitude of ") : std::string("wysokość ")) +
                   kAltitudeNames[static_cast<int>(curve.altitude)].In(language) +
                   (english ? " needs a function and a positive bound on its rate, which the "
                              "search's steps rely on"
                            : " wymaga funkcji i dodatniego ograniczenia tempa zmian, na "
                              "którym opierają się kroki wyszukiwania");
          }},
      refusal);
}

std::string MoonMonthRefusalText(const MoonMonthRefusal& refusal, Language language) {
  return std::visit(Visitor{[language](const DaysOutOfRange& days) {
                              return DaysText(kTableDays, days, language);
                            },
                            [language](const PeriodOutsideSupportedYears& years) {
                              return (language == Language::English ? "the days reach outside "
                                                                    : "dni wykraczają poza ") +
                                     YearsText(years, language);
                            }},
                    refusal);
}

}  // namespace kestrune
