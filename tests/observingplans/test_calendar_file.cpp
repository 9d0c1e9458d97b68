// The iCalendar text of the windows, parsed back the way a calendar program reads it: lines end
// in CR LF, none is longer than 75 octets or cut inside a UTF-8 character, unfolded and
// unescaped the properties give back the feature's name, the times in UTC and the Sun's altitude.

#include <QTest>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "observingplans/CalendarFile.h"

using kestrune::FeatureLight;
using kestrune::ObservingWindow;

namespace {

using Properties = std::vector<std::pair<std::string, std::string>>;

bool IsWholeUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUtf8() ==
             QByteArray(text.data(), static_cast<qsizetype>(text.size())) &&
         !QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
              .contains(QChar::ReplacementCharacter);
}

std::string Unescaped(const std::string& value) {
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\') {
      text += value[i];
      continue;
    }
    const char next = value.at(++i);
    text += next == 'n' || next == 'N' ? '\n' : next;
  }
  return text;
}

// Whether a TEXT value, as written, escapes what RFC 5545 (3.3.11) wants escaped: a backslash,
// a semicolon and a comma each behind a backslash, a line feed as "\n", and no other escape.
bool IsEscapedText(const std::string& value) {
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\') {
      if (++i == value.size() || std::string_view("\\;,nN").find(value[i]) == std::string::npos) {
        return false;
      }
    } else if (value[i] == ';' || value[i] == ',' || value[i] == '\n') {
      return false;
    }
  }
  return true;
}

// The content lines, each checked for its ending, length and encoding, unfolded and split at the
// first colon (this text uses no property parameters); the values unescaped, or as written.
Properties Parse(const std::string& text, bool unescape = true) {
  Properties properties;
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t end = text.find("\r\n", begin);
    if (end == std::string::npos) {
      qWarning("text after the last CR LF");
      return {};
    }
    const std::string line = text.substr(begin, end - begin);
    if (line.size() > 75 || line.find('\n') != std::string::npos || !IsWholeUtf8(line)) {
      qWarning("bad line: %s", line.c_str());
      return {};
    }
    if (line.starts_with(' ')) {
      lines.back() += line.substr(1);
    } else {
      lines.push_back(line);
    }
    begin = end + 2;
  }
  for (const std::string& line : lines) {
    const std::size_t colon = line.find(':');
    const std::string value = line.substr(colon + 1);
    properties.emplace_back(line.substr(0, colon), unescape ? Unescaped(value) : value);
  }
  return properties;
}

std::vector<std::string> ValuesOf(const Properties& properties, const std::string& name) {
  std::vector<std::string> values;
  for (const auto& [key, value] : properties) {
    if (key == name) {
      values.push_back(value);
    }
  }
  return values;
}

ObservingWindow Window(std::int64_t start, std::int64_t end, double sunAtStart, double sunAtEnd,
                       FeatureLight light) {
  ObservingWindow window;
  window.startUnixSeconds = start;
  window.endUnixSeconds = end;
  window.sunOverFeatureAtStartDeg = sunAtStart;
  window.sunOverFeatureAtEndDeg = sunAtEnd;
  window.light = light;
  return window;
}

// 2027-01-01T00:00:00Z.
constexpr std::int64_t kNewYear2027 = 1798761600;

}  // namespace

class CalendarFileTest : public QObject {
  Q_OBJECT

 private slots:
  void utcTime_data() {
    QTest::addColumn<qint64>("instant");
    QTest::addColumn<QString>("text");
    QTest::newRow("epoch") << qint64{0} << "19700101T000000Z";
    QTest::newRow("2027, mid-afternoon") << qint64{kNewYear2027 + 45296} << "20270101T123456Z";
    QTest::newRow("leap day 2028") << qint64{1835481599} << "20280229T235959Z";
    QTest::newRow("before 1970") << qint64{-2208988800} << "19000101T000000Z";
    QTest::newRow("last second of 2100") << qint64{4133980799} << "21001231T235959Z";
  }
  void utcTime() {
    QFETCH(qint64, instant);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(kestrune::CalendarUtcTime(instant)), text);
  }

  void namesRoundTrip_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Tycho";
    QTest::newRow("Polish letters") << "Zatoka Tęczy (Sinus Iridum)";
    QTest::newRow("every escaped character") << "Mare, Lacus; Palus \\ Sinus\nRima";
    QTest::newRow("a comma") << "Mons Rümker, north";
    QTest::newRow("control characters dropped") << "Pla\rto\x01";
    const QString polish = "Źródło Łąk Żółtych, Ćma; ";
    // Cuts land on every offset within the two-octet letters.
    for (int shift = 0; shift < 4; ++shift) {
      QTest::addRow("long Polish name, shifted by %d", shift)
          << QString(shift, 'x') + polish.repeated(8);
    }
    QTest::newRow("long name of four-octet characters") << QString::fromUtf8("🌑🌒🌓🌔🌕").repeated(12);
  }
  void namesRoundTrip() {
    QFETCH(QString, name);
    const std::string featureName = name.toStdString();
    const ObservingWindow windows[] = {
        Window(kNewYear2027 + 3600, kNewYear2027 + 9000, 2.5, 3.75, FeatureLight::kMorning),
        Window(kNewYear2027 + 15 * 86400, kNewYear2027 + 15 * 86400 + 4000, 19.994, 17.0,
               FeatureLight::kEvening),
    };
    const std::string text =
        kestrune::CalendarText(featureName, windows, kNewYear2027 - 86400 + 61);
    const Properties properties = Parse(text);
    QVERIFY(!properties.empty());
    QCOMPARE(properties.front(), (std::pair<std::string, std::string>("BEGIN", "VCALENDAR")));
    QCOMPARE(properties.back(), (std::pair<std::string, std::string>("END", "VCALENDAR")));
    QCOMPARE(ValuesOf(properties, "VERSION"), std::vector<std::string>{"2.0"});
    QCOMPARE(ValuesOf(properties, "PRODID").size(), std::size_t{1});
    QCOMPARE(ValuesOf(properties, "BEGIN"),
             (std::vector<std::string>{"VCALENDAR", "VEVENT", "VEVENT"}));
    QCOMPARE(ValuesOf(properties, "END"),
             (std::vector<std::string>{"VEVENT", "VEVENT", "VCALENDAR"}));

    // What a reader gets back of the name: everything but the control characters other than the
    // line feed.
    std::string readable;
    for (const char c : featureName) {
      if (static_cast<unsigned char>(c) >= 0x20 || c == '\n') {
        readable += c;
      }
    }
    QCOMPARE(
        ValuesOf(properties, "SUMMARY"),
        (std::vector<std::string>{readable + " in morning light", readable + " in evening light"}));
    QCOMPARE(ValuesOf(properties, "DTSTART"),
             (std::vector<std::string>{"20270101T010000Z", "20270116T000000Z"}));
    QCOMPARE(ValuesOf(properties, "DTEND"),
             (std::vector<std::string>{"20270101T023000Z", "20270116T010640Z"}));
    QCOMPARE(ValuesOf(properties, "DTSTAMP"),
             (std::vector<std::string>{"20261231T000101Z", "20261231T000101Z"}));
    QCOMPARE(ValuesOf(properties, "DESCRIPTION"),
             (std::vector<std::string>{
                 "Sun over the feature: 2.50° at the start, 3.75° at the end (rising)",
                 "Sun over the feature: 19.99° at the start, 17.00° at the end (setting)"}));
    const std::vector<std::string> uids = ValuesOf(properties, "UID");
    QCOMPARE(uids.size(), std::size_t{2});
    QVERIFY(uids[0] != uids[1]);

    // As written, the texts escape every comma, semicolon, backslash and line feed: a reader that
    // splits a TEXT list at its commas gets the whole name back.
    const Properties written = Parse(text, false);
    for (const char* name : {"SUMMARY", "DESCRIPTION"}) {
      for (const std::string& value : ValuesOf(written, name)) {
        QVERIFY2(IsEscapedText(value), value.c_str());
      }
    }
  }

  // The same feature and window give the same UID in a later plan, another feature another one.
  void uidsNameTheFeatureAndTheStart() {
    const ObservingWindow windows[] = {
        Window(kNewYear2027, kNewYear2027 + 600, 5.0, 6.0, FeatureLight::kMorning)};
    const auto uid = [&](const char* name, std::int64_t created) {
      return ValuesOf(Parse(kestrune::CalendarText(name, windows, created)), "UID").at(0);
    };
    QCOMPARE(uid("Plato", kNewYear2027), uid("Plato", kNewYear2027 + 86400));
    QVERIFY(uid("Plato", kNewYear2027) != uid("Platon", kNewYear2027));
  }

  // The values the caller adds appear on lines of their own; an empty plan is a valid calendar.
  void filledSlotsAndEmptyPlan() {
    ObservingWindow window =
        Window(kNewYear2027, kNewYear2027 + 600, -1.005, 1.25, FeatureLight::kMorning);
    window.moonAltitudeDeg = 35.204;
    window.illuminatedFraction = 0.4751;
    window.distanceFromSubObserverPointDeg = 52.5;
    const ObservingWindow windows[] = {window};
    QCOMPARE(ValuesOf(Parse(kestrune::CalendarText("Plato", windows, kNewYear2027)), "DESCRIPTION"),
             std::vector<std::string>{
                 "Sun over the feature: -1.00° at the start, 1.25° at the end (rising)\n"
                 "Moon's altitude: 35.20°\nIlluminated fraction: 0.48\n"
                 "From the sub-observer point: 52.50°"});
    const Properties empty = Parse(kestrune::CalendarText("Plato", {}, kNewYear2027));
    QCOMPARE(ValuesOf(empty, "BEGIN"), std::vector<std::string>{"VCALENDAR"});
    QCOMPARE(ValuesOf(empty, "VERSION"), std::vector<std::string>{"2.0"});
  }
};

QTEST_APPLESS_MAIN(CalendarFileTest)
#include "test_calendar_file.moc"
