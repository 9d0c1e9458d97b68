// The one rule of every number field: a decimal comma or full stop, a sign that may be the minus
// sign the program writes, and digit grouping refused rather than swallowed.

#include <QTest>
#include <cmath>
#include <string>
#include <variant>

#include "geometry/NumberText.h"

using kestrune::NumberTextProblem;

Q_DECLARE_METATYPE(NumberTextProblem)

namespace {

// The reading's value, or NaN when the text is refused.
double ValueOf(const std::variant<double, NumberTextProblem>& reading) {
  const double* value = std::get_if<double>(&reading);
  return value != nullptr ? *value : std::nan("");
}

}  // namespace

class NumberTextTest : public QObject {
  Q_OBJECT

 private slots:
  void accepted_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("decimal comma") << QByteArray("2,5") << 2.5;
    QTest::newRow("full stop") << QByteArray("2.5") << 2.5;
    QTest::newRow("decimal comma, latitude") << QByteArray("52,5") << 52.5;
    QTest::newRow("minus sign U+2212") << QByteArray("\u221252") << -52.0;
    QTest::newRow("hyphen-minus") << QByteArray("-52") << -52.0;
    QTest::newRow("minus sign with a comma") << QByteArray("\u22120,25") << -0.25;
    QTest::newRow("plus, mark last") << QByteArray("+7.") << 7.0;
    QTest::newRow("mark first") << QByteArray(",5") << 0.5;
    QTest::newRow("whole number") << QByteArray("110") << 110.0;
    QTest::newRow("one mark before three digits is decimal") << QByteArray("1,000") << 1.0;
    QTest::newRow("nearest double") << QByteArray("0.1") << 0.1;
    QTest::newRow("many decimals") << QByteArray("52.229700") << 52.2297;
    QTest::newRow("below the smallest double")
        << QByteArray::fromStdString("0." + std::string(400, '0') + "1") << 0.0;
  }
  void accepted() {
    QFETCH(QByteArray, text);
    QFETCH(double, value);
    const auto reading = kestrune::ReadTypedNumber(text.toStdString());
    QVERIFY2(std::holds_alternative<double>(reading), text.constData());
    QCOMPARE(ValueOf(reading), value);
  }

  void negativeZeroKeepsItsSign() {
    const double zero = ValueOf(kestrune::ReadTypedNumber("\u22120"));
    QCOMPARE(zero, 0.0);
    QVERIFY(std::signbit(zero));
  }

  void refused_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<NumberTextProblem>("problem");
    QTest::newRow("empty") << QByteArray("") << NumberTextProblem::kEmpty;
    QTest::newRow("comma groups, full stop decimal")
        << QByteArray("1,000.5") << NumberTextProblem::kGrouping;
    QTest::newRow("full stop groups, comma decimal")
        << QByteArray("1.000,5") << NumberTextProblem::kGrouping;
    QTest::newRow("two commas") << QByteArray("2,5,1") << NumberTextProblem::kGrouping;
    QTest::newRow("two full stops") << QByteArray("1.2.3") << NumberTextProblem::kGrouping;
    QTest::newRow("grouping blank") << QByteArray("1 000") << NumberTextProblem::kGrouping;
    QTest::newRow("no-break space") << QByteArray("1\u00A0000,5") << NumberTextProblem::kGrouping;
    QTest::newRow("narrow no-break space")
        << QByteArray("\u22121\u202F000") << NumberTextProblem::kGrouping;
    QTest::newRow("thin space") << QByteArray("1\u2009000") << NumberTextProblem::kGrouping;
    QTest::newRow("apostrophe") << QByteArray("1'000") << NumberTextProblem::kGrouping;
    QTest::newRow("right single quotation mark")
        << QByteArray("1\u2019000") << NumberTextProblem::kGrouping;
    QTest::newRow("blanks around: the field trims")
        << QByteArray(" 2.5 ") << NumberTextProblem::kNotANumber;
    QTest::newRow("blank before the mark") << QByteArray("1 ,5") << NumberTextProblem::kNotANumber;
    QTest::newRow("letters") << QByteArray("abc") << NumberTextProblem::kNotANumber;
    QTest::newRow("exponent") << QByteArray("1e3") << NumberTextProblem::kNotANumber;
    QTest::newRow("infinity") << QByteArray("inf") << NumberTextProblem::kNotANumber;
    QTest::newRow("nan") << QByteArray("nan") << NumberTextProblem::kNotANumber;
    QTest::newRow("sign alone") << QByteArray("\u2212") << NumberTextProblem::kNotANumber;
    QTest::newRow("mark alone") << QByteArray(",") << NumberTextProblem::kNotANumber;
    QTest::newRow("two signs") << QByteArray("--5") << NumberTextProblem::kNotANumber;
    QTest::newRow("sign after the digits") << QByteArray("5-") << NumberTextProblem::kNotANumber;
    QTest::newRow("digits of another script")
        << QByteArray("\u0663") << NumberTextProblem::kNotANumber;
    QTest::newRow("fullwidth digit") << QByteArray("\uFF15") << NumberTextProblem::kNotANumber;
    QTest::newRow("malformed UTF-8") << QByteArray("5\xFF") << NumberTextProblem::kNotANumber;
    QTest::newRow("letters and two marks")
        << QByteArray("1,000.5 m") << NumberTextProblem::kNotANumber;
    QTest::newRow("beyond the largest double")
        << QByteArray::fromStdString("1" + std::string(400, '0')) << NumberTextProblem::kTooLarge;
  }
  void refused() {
    QFETCH(QByteArray, text);
    QFETCH(NumberTextProblem, problem);
    const auto reading = kestrune::ReadTypedNumber(text.toStdString());
    QVERIFY2(std::holds_alternative<NumberTextProblem>(reading),
             qPrintable(QString::number(ValueOf(reading))));
    QCOMPARE(std::get<NumberTextProblem>(reading), problem);
  }
};

QTEST_APPLESS_MAIN(NumberTextTest)
#include "test_number_text.moc"
