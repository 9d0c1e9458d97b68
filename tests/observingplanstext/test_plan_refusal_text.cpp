// The planner's refusals in words: every kind, in English and in Polish, word for word as the
// planning windows and the terminal show them, and the names of the thresholds at the head of a
// sentence.

#include <QTest>
#include <cmath>
#include <optional>
#include <string>

#include "observingplanstext/PlanRefusalText.h"
#include "support/PlanRefusalDescription.h"

using kestrune::DaysOutOfRange;
using kestrune::HighestSunNotAboveLowest;
using kestrune::Language;
using kestrune::PeriodOutsideSupportedYears;
using kestrune::PlanAltitude;
using kestrune::Threshold;
using kestrune::ThresholdOutOfRange;
using kestrune::UnsteppableCurve;

Q_DECLARE_METATYPE(kestrune::Language)
Q_DECLARE_METATYPE(kestrune::Threshold)
using ThresholdsErrorCell = kestrune_test::RefusalCell<kestrune::ThresholdsError>;
using PlanRefusalCell = kestrune_test::RefusalCell<kestrune::PlanRefusal>;
using MoonMonthRefusalCell = kestrune_test::RefusalCell<kestrune::MoonMonthRefusal>;
Q_DECLARE_METATYPE(ThresholdsErrorCell)
Q_DECLARE_METATYPE(PlanRefusalCell)
Q_DECLARE_METATYPE(MoonMonthRefusalCell)

namespace {

const char* const kFeatureReason =
    ": below it the feature is in the night, above it its shadows are too short to show relief";
const char* const kFeatureReasonPolish =
    ": niżej obiekt jest w nocy, wyżej jego cienie są za krótkie, by pokazać rzeźbę";
const char* const kMoonReason =
    ": lower, the Moon is below the horizon even with refraction; higher is beyond the zenith";
const char* const kMoonReasonPolish =
    ": niżej Księżyc jest pod horyzontem nawet z refrakcją, wyżej jest już za zenitem";
const char* const kDepressionReason =
    ": less, the Sun is up; beyond 18 degrees the sky is as dark as it gets";
const char* const kDepressionReasonPolish =
    ": mniej oznacza Słońce nad horyzontem, a poza 18° niebo nie robi się już ciemniejsze";
const char* const kYearsReason =
    " the years 1900 to 2100, where the positions of the Sun and the Moon are known well enough";
const char* const kYearsReasonPolish =
    " lata od 1900 do 2100, dla których położenia Słońca i Księżyca są znane dość dokładnie";
const char* const kCurveReason =
    " needs a function and a positive bound on its rate, which the search's steps rely on";
const char* const kCurveReasonPolish =
    " wymaga funkcji i dodatniego ograniczenia tempa zmian, na którym opierają się kroki "
    "wyszukiwania";

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

class PlanRefusalTextTest : public QObject {
  Q_OBJECT

 private slots:
  // As the planning window words the thresholds it refuses: a sentence of its own.
  void thresholdsErrors_data() {
    QTest::addColumn<ThresholdsErrorCell>("error");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("sentence");
    const double nan = std::nan("");
    const ThresholdOutOfRange lowestSun{Threshold::kLowestSunOverFeature, 61.0, -5.0, 60.0};
    const ThresholdOutOfRange highestSun{Threshold::kHighestSunOverFeature, -5.5, -5.0, 60.0};
    const ThresholdOutOfRange moon{Threshold::kLowestMoonAltitude, 90.5, -5.0, 90.0};
    const ThresholdOutOfRange noMoon{Threshold::kLowestMoonAltitude, nan, -5.0, 90.0};
    const ThresholdOutOfRange depression{Threshold::kLeastSunDepression, -0.5, 0.0, 18.0};
    const HighestSunNotAboveLowest crossed{20.0, 2.0};
    QTest::newRow("lowest Sun")
        << ThresholdsErrorCell{lowestSun} << Language::English
        << QString("The lowest Sun over the feature, 61 degrees, is outside -5 to 60 degrees") +
               kFeatureReason;
    QTest::newRow("lowest Sun, Polish")
        << ThresholdsErrorCell{lowestSun} << Language::Polish
        << QString("Najniższe Słońce nad obiektem, 61°, jest poza zakresem od -5 do 60°") +
               kFeatureReasonPolish;
    QTest::newRow("highest Sun")
        << ThresholdsErrorCell{highestSun} << Language::English
        << QString("The highest Sun over the feature, -5.5 degrees, is outside -5 to 60 degrees") +
               kFeatureReason;
    QTest::newRow("highest Sun, Polish")
        << ThresholdsErrorCell{highestSun} << Language::Polish
        << QString("Najwyższe Słońce nad obiektem, -5.5°, jest poza zakresem od -5 do 60°") +
               kFeatureReasonPolish;
    QTest::newRow("highest Sun not above the lowest")
        << ThresholdsErrorCell{crossed} << Language::English
        << QString(
               "The lowest Sun over the feature must be below the highest, or no instant meets "
               "both");
    QTest::newRow("highest Sun not above the lowest, Polish")
        << ThresholdsErrorCell{crossed} << Language::Polish
        << QString(
               "Najniższe Słońce nad obiektem musi być poniżej najwyższego, inaczej żadna chwila "
               "nie spełnia obu warunków");
    QTest::newRow("Moon")
        << ThresholdsErrorCell{moon} << Language::English
        << QString(
               "The lowest Moon over the observer's horizon, 90.5 degrees, is outside -5 to 90 "
               "degrees") +
               kMoonReason;
    QTest::newRow("Moon, Polish")
        << ThresholdsErrorCell{moon} << Language::Polish
        << QString(
               "Najniższy Księżyc nad horyzontem obserwatora, 90.5°, jest poza zakresem od -5 do "
               "90°") +
               kMoonReasonPolish;
    QTest::newRow("Moon not a number")
        << ThresholdsErrorCell{noMoon} << Language::English
        << QString(
               "The lowest Moon over the observer's horizon, nan degrees, is outside -5 to 90 "
               "degrees") +
               kMoonReason;
    QTest::newRow("Moon not a number, Polish")
        << ThresholdsErrorCell{noMoon} << Language::Polish
        << QString(
               "Najniższy Księżyc nad horyzontem obserwatora, nan°, jest poza zakresem od -5 do "
               "90°") +
               kMoonReasonPolish;
    QTest::newRow("Sun's depression")
        << ThresholdsErrorCell{depression} << Language::English
        << QString(
               "The Sun's depression below the observer's horizon, -0.5 degrees, is outside 0 to "
               "18 degrees") +
               kDepressionReason;
    QTest::newRow("Sun's depression, Polish")
        << ThresholdsErrorCell{depression} << Language::Polish
        << QString(
               "Zniżenie Słońca pod horyzontem obserwatora, -0.5°, jest poza zakresem od 0 do "
               "18°") +
               kDepressionReasonPolish;
  }
  void thresholdsErrors() {
    QFETCH(ThresholdsErrorCell, error);
    QFETCH(Language, language);
    QFETCH(QString, sentence);
    QCOMPARE(Text(kestrune::AtSentenceStart(kestrune::ThresholdsErrorText(*error.value, language))),
             sentence);
    // A plan refused for its thresholds says the same after its heading, in lower case.
    const QString clause =
        Text(kestrune::PlanRefusalText(kestrune::AsPlanRefusal(*error.value), language));
    QCOMPARE(clause, sentence.left(1).toLower() + sentence.mid(1));
  }

  // As the terminal and the planning window word a refused plan after "--when: " and "No plan: ",
  // or "Brak planu: ": its length, its period and its curves.
  void planRefusals_data() {
    QTest::addColumn<PlanRefusalCell>("refusal");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("clause");
    QTest::newRow("no days") << PlanRefusalCell{DaysOutOfRange{0, 1, 366}} << Language::English
                             << "the plan's length, 0 days, is outside 1 to 366 days: a plan "
                                "covers at least a day and at most a year";
    QTest::newRow("no days, Polish")
        << PlanRefusalCell{DaysOutOfRange{0, 1, 366}} << Language::Polish
        << "długość planu, 0 dni, jest poza zakresem od 1 do 366 dni: plan obejmuje co najmniej "
           "dzień i najwyżej rok";
    QTest::newRow("more than a year")
        << PlanRefusalCell{DaysOutOfRange{367, 1, 366}} << Language::English
        << "the plan's length, 367 days, is outside 1 to 366 days: a plan covers at least a day "
           "and at most a year";
    QTest::newRow("outside the years")
        << PlanRefusalCell{PeriodOutsideSupportedYears{1900, 2100}} << Language::English
        << QString("the plan's period reaches outside") + kYearsReason;
    QTest::newRow("outside the years, Polish")
        << PlanRefusalCell{PeriodOutsideSupportedYears{1900, 2100}} << Language::Polish
        << QString("okres planu wykracza poza") + kYearsReasonPolish;
    QTest::newRow("Sun over the feature")
        << PlanRefusalCell{UnsteppableCurve{PlanAltitude::kSunOverFeature}} << Language::English
        << QString("the altitude of the Sun over the feature") + kCurveReason;
    QTest::newRow("Sun over the feature, Polish")
        << PlanRefusalCell{UnsteppableCurve{PlanAltitude::kSunOverFeature}} << Language::Polish
        << QString("wysokość Słońca nad obiektem") + kCurveReasonPolish;
    QTest::newRow("Moon over the observer")
        << PlanRefusalCell{UnsteppableCurve{PlanAltitude::kMoonAtObserver}} << Language::English
        << QString("the altitude of the Moon over the observer") + kCurveReason;
    QTest::newRow("Moon over the observer, Polish")
        << PlanRefusalCell{UnsteppableCurve{PlanAltitude::kMoonAtObserver}} << Language::Polish
        << QString("wysokość Księżyca nad obserwatorem") + kCurveReasonPolish;
    QTest::newRow("Sun over the observer")
        << PlanRefusalCell{UnsteppableCurve{PlanAltitude::kSunAtObserver}} << Language::English
        << QString("the altitude of the Sun over the observer") + kCurveReason;
    QTest::newRow("Sun over the observer, Polish")
        << PlanRefusalCell{UnsteppableCurve{PlanAltitude::kSunAtObserver}} << Language::Polish
        << QString("wysokość Słońca nad obserwatorem") + kCurveReasonPolish;
  }
  void planRefusals() {
    QFETCH(PlanRefusalCell, refusal);
    QFETCH(Language, language);
    QFETCH(QString, clause);
    QCOMPARE(Text(kestrune::PlanRefusalText(*refusal.value, language)), clause);
  }

  // As the terminal and the planning window word a refused table after "--almanac: " and
  // "No table: ", or "Brak tabeli: ".
  void moonMonthRefusals_data() {
    QTest::addColumn<MoonMonthRefusalCell>("refusal");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("clause");
    QTest::newRow("no days") << MoonMonthRefusalCell{DaysOutOfRange{0, 1, 366}} << Language::English
                             << "the number of days, 0, is outside 1 to 366: the table covers at "
                                "least a day and at most a year";
    QTest::newRow("no days, Polish")
        << MoonMonthRefusalCell{DaysOutOfRange{0, 1, 366}} << Language::Polish
        << "liczba dni, 0, jest poza zakresem od 1 do 366: tabela obejmuje co najmniej dzień i "
           "najwyżej rok";
    QTest::newRow("more than a year")
        << MoonMonthRefusalCell{DaysOutOfRange{367, 1, 366}} << Language::English
        << "the number of days, 367, is outside 1 to 366: the table covers at least a day and at "
           "most a year";
    QTest::newRow("outside the years")
        << MoonMonthRefusalCell{PeriodOutsideSupportedYears{1900, 2100}} << Language::English
        << QString("the days reach outside") + kYearsReason;
    QTest::newRow("outside the years, Polish")
        << MoonMonthRefusalCell{PeriodOutsideSupportedYears{1900, 2100}} << Language::Polish
        << QString("dni wykraczają poza") + kYearsReasonPolish;
  }
  void moonMonthRefusals() {
    QFETCH(MoonMonthRefusalCell, refusal);
    QFETCH(Language, language);
    QFETCH(QString, clause);
    QCOMPARE(Text(kestrune::MoonMonthRefusalText(*refusal.value, language)), clause);
  }

  // The names that open the refusal of a threshold's text that is not a number
  // (whentoobserve/ThresholdsText.h).
  void thresholdNames_data() {
    QTest::addColumn<Threshold>("threshold");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("head");
    QTest::newRow("lowest Sun") << Threshold::kLowestSunOverFeature << Language::English
                                << "The lowest Sun over the feature";
    QTest::newRow("lowest Sun, Polish")
        << Threshold::kLowestSunOverFeature << Language::Polish << "Najniższe Słońce nad obiektem";
    QTest::newRow("highest Sun") << Threshold::kHighestSunOverFeature << Language::English
                                 << "The highest Sun over the feature";
    QTest::newRow("highest Sun, Polish")
        << Threshold::kHighestSunOverFeature << Language::Polish << "Najwyższe Słońce nad obiektem";
    QTest::newRow("Moon") << Threshold::kLowestMoonAltitude << Language::English
                          << "The lowest Moon over the observer's horizon";
    QTest::newRow("Moon, Polish") << Threshold::kLowestMoonAltitude << Language::Polish
                                  << "Najniższy Księżyc nad horyzontem obserwatora";
    QTest::newRow("Sun's depression") << Threshold::kLeastSunDepression << Language::English
                                      << "The Sun's depression below the observer's horizon";
    QTest::newRow("Sun's depression, Polish") << Threshold::kLeastSunDepression << Language::Polish
                                              << "Zniżenie Słońca pod horyzontem obserwatora";
  }
  void thresholdNames() {
    QFETCH(Threshold, threshold);
    QFETCH(Language, language);
    QFETCH(QString, head);
    QCOMPARE(Text(kestrune::AtSentenceStart(kestrune::ThresholdName(threshold, language))), head);
  }

  // Only a small ASCII letter becomes a capital: a capital, another character or nothing stays.
  void sentenceStart_data() {
    QTest::addColumn<QString>("clause");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("small letter") << "zniżenie"
                                  << "Zniżenie";
    QTest::newRow("capital") << "Sun"
                             << "Sun";
    QTest::newRow("letter beyond ASCII") << "źródło"
                                         << "źródło";
    QTest::newRow("digit") << "18 degrees"
                           << "18 degrees";
    QTest::newRow("nothing") << ""
                             << "";
  }
  void sentenceStart() {
    QFETCH(QString, clause);
    QFETCH(QString, sentence);
    QCOMPARE(Text(kestrune::AtSentenceStart(clause.toStdString())), sentence);
  }
};

QTEST_APPLESS_MAIN(PlanRefusalTextTest)
#include "test_plan_refusal_text.moc"
