/*
 * Turns a question from the command line into a table or a refusal. A question about nights goes
 * from the typed name to one feature, then to whether the Earth ever sees that place, then to the
 * plan, and the first step that fails ends it; the almanac has only its own period to pass. An
 * answer fills the standard output with status 0, a refusal only the standard error.
 */
#include "terminal/TerminalAnswers.h"

#include "astronomy/SeenFromEarth.h"
#include "geometry/DecimalText.h"
#include "observingplans/FeatureNights.h"
#include "observingplans/MoonMonth.h"
#include "observingplanstext/PlanRefusalText.h"
#include "resources/EmbeddedFeatureIndex.h"
#include "terminal/FeatureByName.h"
#include "terminal/TerminalTables.h"

namespace kestrune {

namespace {

TerminalAnswer Refusal(const std::string& reason) {
  return {kTerminalRefusalStatus, {}, reason + '\n'};
}

// Why a feature on the far side has no nights.
std::string NeverSeenText(const IndexedFeature& feature) {
  return "--when: " + std::string(feature.iauName) + " lies " +
         FixedDecimals(AngleFromMeanDiscCentreDeg(feature.latitudeDeg, feature.longitudeDeg), 0) +
         " degrees from the middle of the Moon's disc as the Earth sees it on average, on the far "
         "side: the Moon's librations never turn a place more than " +
         FixedDecimals(kFarthestEverSeenFromEarthDeg, 1) +
         " degrees from it towards the Earth, so it can never be seen from the Earth.";
}

}  // namespace

TerminalAnswer AnswerNights(std::string_view featureName, const GeodeticPlace& observer,
                            std::int64_t fromUnixSeconds, int days) {
  const FeatureSearchIndex index(EmbeddedFeatureIndex());
  const FeatureByName found = FindFeatureByName(index, featureName);
  // Null for a name that fits nothing and for one that fits several; NoFeatureText words the two
  // cases apart by found.several.
  if (found.feature == nullptr) {
    return Refusal(NoFeatureText("--when", found));
  }
  // Tested before planning, so that a far-side feature is refused with its angle as the reason.
  if (!EverSeenFromEarth(found.feature->latitudeDeg, found.feature->longitudeDeg)) {
    return Refusal(NeverSeenText(*found.feature));
  }
  const ObservingPlan plan =
      PlanFeatureNights(found.feature->latitudeDeg, found.feature->longitudeDeg, observer,
                        ObservingThresholds{}, fromUnixSeconds, days);
  if (plan.refusal) {
    return Refusal("--when: " + PlanRefusalText(*plan.refusal, Language::English) + '.');
  }
  // A plan without windows is still an answer: the header line alone, with status 0.
  return {0, NightsTableText(plan.windows), {}};
}

TerminalAnswer AnswerAlmanac(const GeodeticPlace& observer, std::int64_t fromUnixSeconds,
                             int days) {
  const MoonMonth month = MoonMonthAt(observer, fromUnixSeconds, days);
  if (month.refusal) {
    return Refusal("--almanac: " + MoonMonthRefusalText(*month.refusal, Language::English) + '.');
  }
  return {0, AlmanacTableText(month), {}};
}

}  // namespace kestrune
