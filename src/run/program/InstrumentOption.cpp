/*
 * Turns the text after --instrument= into an instrument, or into one line of refusal. The text is
 * split at its commas, and each piece is read as a number and then checked against the range of
 * the field at the same position. The first piece that fails ends the reading, so a message names
 * one problem only. The instrument is built once every piece has passed.
 */
#include "program/InstrumentOption.h"

#include <QStringList>
#include <optional>

#include "controls/NumberFieldText.h"
#include "geometry/DecimalText.h"
#include "opticstext/InstrumentText.h"
#include "program/QuotedArgument.h"

namespace kestrune {

namespace {

constexpr qsizetype kLeastNumbers = 3;
constexpr qsizetype kMostNumbers = 4;

// The order is that of the numbers in the option: the position of a piece picks its field here and
// its slot in numbers.
const InstrumentField kOptionFields[] = {InstrumentField::kTelescopeFocalLength,
                                         InstrumentField::kEyepieceFocalLength,
                                         InstrumentField::kApparentField, InstrumentField::kFactor};

}  // namespace

std::variant<InstrumentInUse, QString> ReadInstrumentOption(const QString& value) {
  const QString form = QStringLiteral(
      "give TELESCOPE_MM,EYEPIECE_MM,FIELD_DEG or TELESCOPE_MM,EYEPIECE_MM,FIELD_DEG,FACTOR: the "
      "focal lengths of the telescope and the eyepiece in millimetres, the eyepiece's apparent "
      "field in degrees and a Barlow's or reducer's factor, such as 1200,10,52 or 1200,10,52,2.");
  // Empty pieces are kept, so "1200,,52" counts as three and its middle piece goes on to be read
  // as a number.
  const QStringList fields = value.split(QLatin1Char(','));
  if (fields.size() < kLeastNumbers || fields.size() > kMostNumbers) {
    // Both texts go in with one arg() call: with chained calls, a "%2" typed by the user would
    // itself be replaced.
    return QStringLiteral("--instrument: %1 is not an instrument: %2")
        .arg(QuotedArgument(value), form);
  }
  // The last slot starts at 1, the factor that changes nothing, and keeps it when only three
  // numbers are given.
  double numbers[kMostNumbers] = {0.0, 0.0, 0.0, 1.0};
  for (qsizetype i = 0; i < fields.size(); ++i) {
    const InstrumentField field = kOptionFields[i];
    const auto number = ReadFieldNumber(fields[i]);
    if (const auto* problem = std::get_if<NumberTextProblem>(&number)) {
      return QStringLiteral("--instrument: %1 %2 %3: %4")
          .arg(QString::fromStdString(InstrumentFieldName(field, Language::English)),
               QuotedArgument(fields[i]), NumberProblemText(*problem, Language::English), form);
    }
    if (const auto error = CheckInstrumentField(field, std::get<double>(number))) {
      return QStringLiteral("--instrument: %1.")
          .arg(QString::fromStdString(InstrumentFieldErrorText(*error, Language::English)));
    }
    numbers[i] = std::get<double>(number);
  }
  // Only the name is rounded to whole millimetres; the telescope itself keeps the number as read.
  const std::string telescope = FixedDecimals(numbers[0], 0) + " mm telescope";
  const std::string eyepiece = ShortestDecimal(numbers[1]) + " mm eyepiece";
  return InstrumentInUse{Telescope{telescope, numbers[0], 0.0}, numbers[3],
                         Eyepiece{eyepiece, numbers[1], numbers[2]}, 0.0};
}

}  // namespace kestrune
