/*
 * Words the refusals of thresholds and of the text typed for them, taking the reasons from shared
 * text functions and shaping them into sentences.
 */
#include "whentoobserve/ThresholdsText.h"

#include "controls/NumberFieldText.h"
#include "observingplanstext/PlanRefusalText.h"

namespace kestrune {

std::optional<QString> ThresholdsRefusalText(const ObservingThresholds& thresholds,
                                             Language language) {
  const std::optional<ThresholdsError> error = ThresholdsRefusal(thresholds);
  if (!error) {
    return std::nullopt;
  }
  return QString::fromStdString(AtSentenceStart(ThresholdsErrorText(*error, language)));
}

// The problem's text continues the sentence that the name opens, so only the name goes through
// AtSentenceStart.
QString ThresholdTextRefusal(Threshold threshold, NumberTextProblem problem, Language language) {
  return QString::fromStdString(AtSentenceStart(ThresholdName(threshold, language))) +
         QLatin1Char(' ') + NumberProblemText(problem, language);
}

}  // namespace kestrune
