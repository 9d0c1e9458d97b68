// The settings' one encoding: every kind of value written as text and read back exactly from the
// file by the next run, numbers with a full stop whatever the locale; a value that is missing, of
// another kind, not in the encoding or out of its range read as the default; and the size and
// place written before as the toolkit's rectangle still read.

#include <QCoreApplication>
#include <QLocale>
#include <QRect>
#include <QTest>
#include <cmath>
#include <limits>
#include <optional>

#include "settings/ProgramSettings.h"
#include "support/ExactCompare.h"
#include "support/IsolatedSettings.h"
#include "support/SettingsFileText.h"

using kestrune::ChoiceKey;
using kestrune::GeometryKey;
using kestrune::NumberKey;
using kestrune::TextKey;

Q_DECLARE_METATYPE(std::optional<QRect>)

namespace {

constexpr ChoiceKey kChoice{"test/choice"};
constexpr NumberKey kNumber{"test/number"};
constexpr GeometryKey kGeometry{"test/geometry"};
constexpr TextKey kText{"test/text"};
constexpr double kLargest = std::numeric_limits<double>::max();

// A settings file whose test/value line holds `value` as a hand or another program wrote it.
QByteArray FileWith(const char* key, const QByteArray& value) {
  const QByteArray name = QByteArray(key).mid(QByteArray("test/").size());
  return "[test]\n" + name + "=" + value + "\n";
}

}  // namespace

class ProgramSettingsTest : public QObject {
  Q_OBJECT

 private:
  const IsolatedSettings isolated_;

 private slots:
  void initTestCase() {
    QCoreApplication::setOrganizationName(QStringLiteral("KestruneTest"));
    // A locale that writes a decimal comma and groups digits with a blank.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  }
  void init() { QVERIFY(StartSettingsFrom({})); }

  // Written with the fewest digits that read back as the same double, in fixed notation with a
  // full stop; read back exactly by the next run.
  void numbersRoundTrip_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");  // as written; not compared when empty
    QTest::newRow("whole") << 20.0 << "20";
    QTest::newRow("negative") << -5.0 << "-5";
    QTest::newRow("decimals") << 52.2297 << "52.2297";
    QTest::newRow("no short decimal") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::newRow("small, without an exponent") << 1e-7 << "0.0000001";
    QTest::newRow("large, without an exponent") << 1e21 << "1000000000000000000000";
    QTest::newRow("smallest") << std::numeric_limits<double>::denorm_min() << "";
    QTest::newRow("largest") << -kLargest << "";
  }
  void numbersRoundTrip() {
    QFETCH(double, value);
    QFETCH(QString, text);
    kestrune::RememberNumber(kNumber, value);
    QVERIFY(StartSettingsAgain());
    if (!text.isEmpty()) {
      QVERIFY2(SettingsFileText().contains("number=" + text.toLatin1() + "\n"),
               SettingsFileText().constData());
    }
    COMPARE_EXACT(kestrune::RememberedNumber(kNumber, 7.0, -kLargest, kLargest), value);
  }

  // A number within its range is read as every number of the program is read; anything else is
  // the default.
  void boundedNumber_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<double>("read");
    const double fallback = 7.0;  // the default; the range is -5 to 60
    QTest::newRow("within") << QByteArray("25.5") << 25.5;
    QTest::newRow("the lowest") << QByteArray("-5") << -5.0;
    QTest::newRow("the highest") << QByteArray("60") << 60.0;
    QTest::newRow("a minus sign as the program writes it") << QByteArray(
                                                                  "\"\xe2\x88\x92"
                                                                  "2.5\"")
                                                           << -2.5;
    QTest::newRow("a decimal comma, in quotes") << QByteArray("\"2,5\"") << 2.5;
    QTest::newRow("below") << QByteArray("-5.1") << fallback;
    QTest::newRow("above") << QByteArray("60.01") << fallback;
    QTest::newRow("far above") << QByteArray("1") + QByteArray(400, '0') << fallback;
    QTest::newRow("not a number") << QByteArray("abc") << fallback;
    QTest::newRow("empty") << QByteArray("") << fallback;
    QTest::newRow("nan") << QByteArray("nan") << fallback;
    QTest::newRow("inf") << QByteArray("inf") << fallback;
    QTest::newRow("an exponent") << QByteArray("1e1") << fallback;
    QTest::newRow("grouped digits") << QByteArray("\"1,000.5\"") << fallback;
    QTest::newRow("a list: a decimal comma without quotes") << QByteArray("2,5") << fallback;
    QTest::newRow("a rectangle") << QByteArray("@Rect(1 2 3 4)") << fallback;
    QTest::newRow("bytes") << QByteArray("@ByteArray(20)") << fallback;
  }
  void boundedNumber() {
    QFETCH(QByteArray, stored);
    QFETCH(double, read);
    QVERIFY(StartSettingsFrom(FileWith(kNumber.name, stored)));
    COMPARE_EXACT(kestrune::RememberedNumber(kNumber, 7.0, -5.0, 60.0), read);
  }

  void missingNumber() { COMPARE_EXACT(kestrune::RememberedNumber(kNumber, 7.0, -5.0, 60.0), 7.0); }

  // "true" and "false" and nothing else; the default for anything else, whichever it is.
  void choices_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("read");  // 1 true, 0 false, -1 the default
    QTest::newRow("true") << QByteArray("true") << 1;
    QTest::newRow("false") << QByteArray("false") << 0;
    QTest::newRow("upper case") << QByteArray("TRUE") << -1;
    QTest::newRow("a number") << QByteArray("1") << -1;
    QTest::newRow("a word") << QByteArray("garbage") << -1;
    QTest::newRow("empty") << QByteArray("") << -1;
    QTest::newRow("a list") << QByteArray("true,false") << -1;
    QTest::newRow("a rectangle") << QByteArray("@Rect(1 2 3 4)") << -1;
  }
  void choices() {
    QFETCH(QByteArray, stored);
    QFETCH(int, read);
    QVERIFY(StartSettingsFrom(FileWith(kChoice.name, stored)));
    QCOMPARE(kestrune::RememberedChoice(kChoice, false), read == 1);
    QCOMPARE(kestrune::RememberedChoice(kChoice, true), read != 0);
  }

  void choicesRoundTrip() {
    for (const bool choice : {true, false}) {
      kestrune::RememberChoice(kChoice, choice);
      QVERIFY(StartSettingsAgain());
      QVERIFY(SettingsFileText().contains(choice ? "choice=true\n" : "choice=false\n"));
      QCOMPARE(kestrune::RememberedChoice(kChoice, !choice), choice);
    }
  }

  // LEFT,TOP,WIDTH,HEIGHT in whole pixels, or as the toolkit's rectangle was written before; no
  // size and place without a positive width and height, or beyond any screen.
  void geometry_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<std::optional<QRect>>("read");
    const int limit = kestrune::kLargestGeometryPx;
    QTest::newRow("text") << QByteArray("\"40,30,500,420\"")
                          << std::optional(QRect(40, 30, 500, 420));
    QTest::newRow("left of and above the origin")
        << QByteArray("\"-1920,-30,500,420\"") << std::optional(QRect(-1920, -30, 500, 420));
    QTest::newRow("at the limit") << "\"0,-" + QByteArray::number(limit) + "," +
                                         QByteArray::number(limit) + ",420\""
                                  << std::optional(QRect(0, -limit, limit, 420));
    QTest::newRow("as the toolkit's rectangle")
        << QByteArray("@Rect(40 30 500 420)") << std::optional(QRect(40, 30, 500, 420));
    const std::optional<QRect> none;
    QTest::newRow("no width") << QByteArray("\"40,30,0,420\"") << none;
    QTest::newRow("a negative height") << QByteArray("\"40,30,500,-420\"") << none;
    QTest::newRow("no area, as the toolkit's rectangle")
        << QByteArray("@Rect(40 40 0 300)") << none;
    QTest::newRow("a fraction of a pixel") << QByteArray("\"40.5,30,500,420\"") << none;
    QTest::newRow("three numbers") << QByteArray("\"40,30,500\"") << none;
    QTest::newRow("beyond the limit")
        << "\"0,0," + QByteArray::number(limit + 1) + ",420\"" << none;
    QTest::newRow("beyond an int") << QByteArray("\"0,0,4294967296,420\"") << none;
    QTest::newRow("a list without quotes") << QByteArray("40,30,500,420") << none;
    QTest::newRow("a word") << QByteArray("garbage") << none;
  }
  void geometry() {
    QFETCH(QByteArray, stored);
    QFETCH(std::optional<QRect>, read);
    QVERIFY(StartSettingsFrom(FileWith(kGeometry.name, stored)));
    QCOMPARE(kestrune::RememberedGeometry(kGeometry), read);
  }

  void geometryRoundTrip() {
    QCOMPARE(kestrune::RememberedGeometry(kGeometry), std::optional<QRect>());
    const QRect geometry(-1920, 30, 500, 420);
    kestrune::RememberGeometry(kGeometry, geometry);
    QVERIFY(StartSettingsAgain());
    QVERIFY2(SettingsFileText().contains("geometry=\"-1920,30,500,420\"\n"),
             SettingsFileText().constData());
    QCOMPARE(kestrune::RememberedGeometry(kGeometry), std::optional(geometry));
  }

  // Any text comes back as it was written.
  void textsRoundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("a folder with a comma and letters beyond ASCII")
        << QString::fromUtf8("/home/ewa/Księżyc, plany");
    QTest::newRow("an at sign first") << "@Rect(1 2 3 4)";
    QTest::newRow("blanks around") << "  a folder  ";
    QTest::newRow("semicolons, equals signs, quotes") << "a;b=c\"d\"";
    QTest::newRow("a line break") << "first\nsecond";
  }
  void textsRoundTrip() {
    QFETCH(QString, text);
    kestrune::RememberText(kText, text);
    QVERIFY(StartSettingsAgain());
    QCOMPARE(kestrune::RememberedText(kText, QStringLiteral("default")), text);
  }

  void damagedTexts_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("empty") << FileWith(kText.name, "");
    QTest::newRow("a list") << FileWith(kText.name, "a,b");
    QTest::newRow("a rectangle") << FileWith(kText.name, "@Rect(1 2 3 4)");
  }
  void damagedTexts() {
    QFETCH(QByteArray, file);
    QVERIFY(StartSettingsFrom(file));
    QCOMPARE(kestrune::RememberedText(kText, QStringLiteral("default")), QString("default"));
  }

  // The encoding of several numbers that a key's text holds.
  void numbersText() {
    const double numbers[] = {52.2297, -0.5, 110.0};
    QCOMPARE(kestrune::NumbersSettingText(numbers), QString("52.2297,-0.5,110"));
    const auto read = kestrune::ReadNumbersSetting(QStringLiteral("52.2297,-0.5,110"), 3);
    QVERIFY(read && read->size() == 3);
    COMPARE_EXACT((*read)[0], 52.2297);
    COMPARE_EXACT((*read)[1], -0.5);
    COMPARE_EXACT((*read)[2], 110.0);
    QVERIFY(!kestrune::ReadNumbersSetting(QStringLiteral("52.2297,-0.5,110"), 2));
    QVERIFY(!kestrune::ReadNumbersSetting(QStringLiteral("52.2297,,110"), 3));
    QVERIFY(!kestrune::ReadNumbersSetting(QStringLiteral("52.2297, -0.5,110"), 3));
  }
};

QTEST_GUILESS_MAIN(ProgramSettingsTest)
#include "test_program_settings.moc"
