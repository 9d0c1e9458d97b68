#include "planning/ThresholdsText.h"

#include "controls/NumberFieldText.h"
#include "planner/DecimalText.h"

namespace kestrune {

namespace {

// The thresholds' names at the head of a sentence, in English and in Polish.
constexpr const char* kThresholdNames[][2] = {
    {"The lowest Sun over the feature", "Najniższe Słońce nad obiektem"},
    {"The highest Sun over the feature", "Najwyższe Słońce nad obiektem"},
    {"The lowest Moon over the observer's horizon", "Najniższy Księżyc nad horyzontem obserwatora"},
    {"The Sun's depression below the observer's horizon",
     "Zniżenie Słońca pod horyzontem obserwatora"}};

const char* PolishName(Threshold threshold) {
  return kThresholdNames[static_cast<int>(threshold)][1];
}

std::optional<QString> PolishRangeRefusal(const char* name, double value, double lowest,
                                          double highest, const char* reason) {
  if (value >= lowest && value <= highest) {
    return std::nullopt;
  }
  return QString::fromUtf8(name) + QStringLiteral(", ") +
         QString::fromStdString(ShortestDecimal(value)) +
         QString::fromUtf8("°, jest poza zakresem od ") +
         QString::fromStdString(ShortestDecimal(lowest)) + QStringLiteral(" do ") +
         QString::fromStdString(ShortestDecimal(highest)) + QString::fromUtf8("°: ") +
         QString::fromUtf8(reason);
}

// The checks of ThresholdsRefusal, in its order, worded in Polish.
std::optional<QString> PolishRefusal(const ObservingThresholds& thresholds) {
  constexpr const char* kFeatureReason =
      "niżej obiekt jest w nocy, wyżej jego cienie są za krótkie, by pokazać rzeźbę";
  if (auto refusal = PolishRangeRefusal(
          PolishName(Threshold::kLowestSunOverFeature), thresholds.lowestSunOverFeatureDeg,
          kSunOverFeatureLowestAllowedDeg, kSunOverFeatureHighestAllowedDeg, kFeatureReason)) {
    return refusal;
  }
  if (auto refusal = PolishRangeRefusal(
          PolishName(Threshold::kHighestSunOverFeature), thresholds.highestSunOverFeatureDeg,
          kSunOverFeatureLowestAllowedDeg, kSunOverFeatureHighestAllowedDeg, kFeatureReason)) {
    return refusal;
  }
  if (!(thresholds.lowestSunOverFeatureDeg < thresholds.highestSunOverFeatureDeg)) {
    return QString::fromUtf8(
        "Najniższe Słońce nad obiektem musi być poniżej najwyższego, inaczej żadna chwila nie "
        "spełnia obu warunków");
  }
  if (auto refusal = PolishRangeRefusal(
          PolishName(Threshold::kLowestMoonAltitude), thresholds.lowestMoonAltitudeDeg,
          kMoonAltitudeLowestAllowedDeg, kMoonAltitudeHighestAllowedDeg,
          "niżej Księżyc jest pod horyzontem nawet z refrakcją, wyżej jest już za zenitem")) {
    return refusal;
  }
  return PolishRangeRefusal(
      PolishName(Threshold::kLeastSunDepression), thresholds.leastSunDepressionDeg,
      kSunDepressionLowestAllowedDeg, kSunDepressionHighestAllowedDeg,
      "mniej oznacza Słońce nad horyzontem, a poza 18° niebo nie robi się już ciemniejsze");
}

}  // namespace

std::optional<QString> ThresholdsRefusalText(const ObservingThresholds& thresholds,
                                             Language language) {
  const std::optional<std::string> refusal = ThresholdsRefusal(thresholds);
  if (!refusal) {
    return std::nullopt;
  }
  if (language == Language::English) {
    QString sentence = QString::fromStdString(*refusal);
    sentence[0] = sentence[0].toUpper();
    return sentence;
  }
  // Should the two ever disagree on a refusal, the English sentence still says why.
  return PolishRefusal(thresholds).value_or(QString::fromStdString(*refusal));
}

QString ThresholdTextRefusal(Threshold threshold, NumberTextProblem problem, Language language) {
  const auto& names = kThresholdNames[static_cast<int>(threshold)];
  return QString::fromUtf8(names[language == Language::English ? 0 : 1]) + QLatin1Char(' ') +
         NumberProblemText(problem, language);
}

}  // namespace kestrune
