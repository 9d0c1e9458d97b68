// The words of the light at a place against an independent Sun: libnova's ephemerides and
// J. Meeus's physical ephemeris give the subsolar point, vectors give the Sun's altitude and
// azimuth over the place, and a search of that altitude gives the sunrise and sunset.

#include <libnova/dynamical_time.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QTest>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "astronomy/IndependentLocalSky.h"
#include "astronomy/IndependentSubsolarPoint.h"
#include "astronomy/TimeScales.h"
#include "placelight/PlaceLightText.h"

namespace {

constexpr std::int64_t kHourSeconds = 3600;
// Far shorter than the half lunar day between a sunrise and a sunset away from the poles.
constexpr std::int64_t kSearchStepSeconds = 6 * kHourSeconds;
constexpr std::int64_t kSearchSeconds = 31 * 86400;
// The accuracy the sunrise and sunset are held to.
constexpr std::int64_t kCrossingToleranceSeconds = 10 * 60;
// The words give tenths of a degree; the two Suns agree within 0.03 degree.
constexpr double kAngleToleranceDeg = 0.1;

// 2027-01-10T00:00:00Z (winter in Warsaw, CET) and 2027-07-14T12:00:00Z (summer, CEST).
constexpr std::int64_t kWinter = 1799539200;
constexpr std::int64_t kSummer = 1815566400;
// 2027-11-07T00:00:00Z, within a day of the Sun's southernmost selenographic latitude (-1.55): it
// stays south of the equator for about 80 days either side, so the poles keep their light.
constexpr std::int64_t kSunFarSouth = 1825545600;

independent::SelenographicDirection IndependentSun(std::int64_t unixSeconds) {
  const double julianDayUtc = static_cast<double>(unixSeconds) / 86400.0 + 2440587.5;
  return independent::SubsolarPoint(ln_get_jde(julianDayUtc));
}

// The Sun in the place's sky at the instant, from the independent subsolar point.
independent::LocalSky IndependentSky(double latitudeDeg, double longitudeDeg,
                                     std::int64_t unixSeconds) {
  const independent::SelenographicDirection subsolar = IndependentSun(unixSeconds);
  return independent::SunInLocalSky(latitudeDeg, longitudeDeg, subsolar.latitudeDeg,
                                    subsolar.longitudeDeg);
}

// The first crossing of the horizon upwards (rising) or downwards after `from`, within the
// search: steps of six hours, then halving the bracket to a second.
std::optional<std::int64_t> IndependentCrossing(double latitudeDeg, double longitudeDeg,
                                                std::int64_t from, bool rising) {
  const auto up = [&](std::int64_t t) {
    return IndependentSky(latitudeDeg, longitudeDeg, t).altitudeDeg >= 0.0;
  };
  std::int64_t before = from;
  bool wasUp = up(from);
  for (std::int64_t t = from + kSearchStepSeconds; t <= from + kSearchSeconds;
       t += kSearchStepSeconds) {
    const bool isUp = up(t);
    if (isUp != wasUp && isUp == rising) {
      std::int64_t after = t;
      while (after - before > 1) {
        const std::int64_t middle = before + (after - before) / 2;
        (up(middle) == rising ? after : before) = middle;
      }
      return after;
    }
    wasUp = isUp;
    before = t;
  }
  return std::nullopt;
}

// "2027-01-10 14:00 CET" read back as an instant, from the abbreviations of Warsaw's zone.
std::optional<std::int64_t> ReadLocalMinute(const QString& text) {
  const QString zone = text.section(QLatin1Char(' '), 2);
  const std::int64_t offsetSeconds = zone == QStringLiteral("CET")    ? kHourSeconds
                                     : zone == QStringLiteral("CEST") ? 2 * kHourSeconds
                                                                      : -1;
  QDateTime utc = QDateTime::fromString(text.section(QLatin1Char(' '), 0, 1),
                                        QStringLiteral("yyyy-MM-dd HH:mm"));
  if (offsetSeconds < 0 || !utc.isValid()) {
    return std::nullopt;
  }
  utc.setTimeSpec(Qt::UTC);
  return utc.toSecsSinceEpoch() - offsetSeconds;
}

struct Words {
  const char* night;
  const char* zenith;
  const char* sky;        // altitude, azimuth
  const char* byDay;      // sets, then rises
  const char* byNight;    // rises, then sets
  const char* neverSets;  // by day
  const char* neverRises;
};

const Words kEnglish{"Night",
                     "Sun in the zenith",
                     R"(^Sun (\d+\.\d)° above the horizon, azimuth (\d+\.\d)°$)",
                     R"(^sets (\S+ \S+ \S+), rises (\S+ \S+ \S+)$)",
                     R"(^Sun rises (\S+ \S+ \S+), sets (\S+ \S+ \S+)$)",
                     "does not set within 31 days",
                     "Sun does not rise within 31 days"};
const Words kPolish{"Noc",
                    "Słońce w zenicie",
                    R"(^Słońce (\d+\.\d)° nad horyzontem, azymut (\d+\.\d)°$)",
                    R"(^zachodzi (\S+ \S+ \S+), wschodzi (\S+ \S+ \S+)$)",
                    R"(^Słońce wschodzi (\S+ \S+ \S+), zachodzi (\S+ \S+ \S+)$)",
                    "nie zachodzi przez 31 dni",
                    "Słońce nie wschodzi przez 31 dni"};

enum class Place {
  Subsolar,
  Antipode,
  MorningTerminator,  // a degree inside the day, the Sun just risen in the east
  EveningTerminator,  // a degree inside the night, the Sun just set
  NorthOfSubsolar,    // 40 degrees north on its meridian: the Sun due south, 50 degrees up
  NorthPole,
  SouthPole,
};

void CompareCrossing(const QString& text, std::optional<std::int64_t> expected, const char* what) {
  QVERIFY2(expected.has_value(), what);
  const std::optional<std::int64_t> read = ReadLocalMinute(text);
  QVERIFY2(read.has_value(), qPrintable(text));
  QVERIFY2(std::llabs(*read - *expected) <= kCrossingToleranceSeconds,
           qPrintable(
               QStringLiteral("%1: %2, independently %3")
                   .arg(what, text,
                        QDateTime::fromSecsSinceEpoch(*expected, Qt::UTC).toString(Qt::ISODate))));
}

}  // namespace

class PlaceLightTextTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    qputenv("TZ", "Europe/Warsaw");
    tzset();
  }

  void wordsOfTheLight_data() {
    QTest::addColumn<int>("place");
    QTest::addColumn<qint64>("instant");
    QTest::addColumn<bool>("polish");
    const auto rows = [](const char* name, Place place, std::int64_t instant) {
      for (const bool polish : {false, true}) {
        QTest::addRow("%s, %s", name, polish ? "Polish" : "English")
            << static_cast<int>(place) << static_cast<qint64>(instant) << polish;
      }
    };
    rows("subsolar point, Sun in the zenith", Place::Subsolar, kWinter);
    rows("antipode of the Sun, night", Place::Antipode, kSummer);
    rows("morning terminator, Sun in the east", Place::MorningTerminator, kWinter);
    rows("evening terminator, just set", Place::EveningTerminator, kSummer);
    rows("north of the subsolar point, Sun due south", Place::NorthOfSubsolar, kSummer);
    rows("north pole in the long night", Place::NorthPole, kSunFarSouth);
    rows("south pole in the long day", Place::SouthPole, kSunFarSouth);
  }
  void wordsOfTheLight() {
    QFETCH(int, place);
    QFETCH(qint64, instant);
    QFETCH(bool, polish);
    const Words& words = polish ? kPolish : kEnglish;
    const independent::SelenographicDirection sun = IndependentSun(instant);
    const auto [latitude, longitude] = [&]() -> std::pair<double, double> {
      switch (static_cast<Place>(place)) {
        case Place::Subsolar:
          return {sun.latitudeDeg, sun.longitudeDeg};
        case Place::Antipode:
          return {-sun.latitudeDeg, sun.longitudeDeg - 180.0};
        case Place::MorningTerminator:
          return {0.0, sun.longitudeDeg - 89.0};
        case Place::EveningTerminator:
          return {0.0, sun.longitudeDeg + 91.0};
        case Place::NorthOfSubsolar:
          return {sun.latitudeDeg + 40.0, sun.longitudeDeg};
        case Place::NorthPole:
          return {90.0, 0.0};
        case Place::SouthPole:
          break;
      }
      return {-90.0, 0.0};
    }();
    // Longitudes as the map gives them, within -180 to 180.
    const double mapLongitude = std::remainder(longitude, 360.0);
    const kestrune::PlaceLightWords light =
        kestrune::PlaceLightAt(latitude, mapLongitude, instant,
                               polish ? kestrune::Language::Polish : kestrune::Language::English);
    QCOMPARE(light.OneLine(), light.sky + QStringLiteral(" · ") + light.coming);

    const independent::LocalSky sky = IndependentSky(latitude, mapLongitude, instant);
    const bool night = sky.altitudeDeg < 0.0;
    if (night) {
      QCOMPARE(light.sky, QString::fromUtf8(words.night));
    } else if (sky.altitudeDeg > 89.95) {
      QCOMPARE(light.sky, QString::fromUtf8(words.zenith));
    } else {
      const QRegularExpressionMatch match =
          QRegularExpression(QString::fromUtf8(words.sky)).match(light.sky);
      QVERIFY2(match.hasMatch(), qPrintable(light.sky));
      QVERIFY2(std::fabs(match.captured(1).toDouble() - sky.altitudeDeg) <= kAngleToleranceDeg,
               qPrintable(light.sky + QStringLiteral(" / %1").arg(sky.altitudeDeg)));
      const double azimuthError =
          std::remainder(match.captured(2).toDouble() - sky.azimuthDeg, 360.0);
      QVERIFY2(std::fabs(azimuthError) <= kAngleToleranceDeg,
               qPrintable(light.sky + QStringLiteral(" / %1").arg(sky.azimuthDeg)));
    }

    const std::optional<std::int64_t> first =
        IndependentCrossing(latitude, mapLongitude, instant, night);
    if (!first) {
      QCOMPARE(light.coming, QString::fromUtf8(night ? words.neverRises : words.neverSets));
      return;
    }
    const std::optional<std::int64_t> second =
        IndependentCrossing(latitude, mapLongitude, *first, !night);
    const QRegularExpressionMatch match =
        QRegularExpression(QString::fromUtf8(night ? words.byNight : words.byDay))
            .match(light.coming);
    QVERIFY2(match.hasMatch(), qPrintable(light.coming));
    CompareCrossing(match.captured(1), first, night ? "sunrise" : "sunset");
    CompareCrossing(match.captured(2), second, night ? "sunset" : "sunrise");
  }

  // The places the rows stand for have the light they are named for, so that no row passes by
  // testing another case than its name says.
  void rowsStandForTheirCases() {
    const independent::SelenographicDirection sun = IndependentSun(kWinter);
    QVERIFY(IndependentSky(0.0, sun.longitudeDeg - 89.0, kWinter).azimuthDeg < 180.0);
    QVERIFY(IndependentSky(-90.0, 0.0, kSunFarSouth).altitudeDeg > 1.0);
    QVERIFY(IndependentSky(90.0, 0.0, kSunFarSouth).altitudeDeg < -1.0);
  }

  // Outside the supported years there is no Sun to tell of: no words at all.
  void unsupportedInstantsHaveNoWords_data() {
    QTest::addColumn<qint64>("instant");
    QTest::newRow("before 1900") << static_cast<qint64>(kestrune::kFirstSupportedUnixSeconds - 1);
    QTest::newRow("2101") << static_cast<qint64>(kestrune::kEndOfSupportedUnixSeconds);
  }
  void unsupportedInstantsHaveNoWords() {
    QFETCH(qint64, instant);
    const kestrune::PlaceLightWords light =
        kestrune::PlaceLightAt(10.0, 20.0, instant, kestrune::Language::English);
    QVERIFY(light.sky.isEmpty());
    QVERIFY(light.coming.isEmpty());
    QVERIFY(light.OneLine().isEmpty());
  }
};

QTEST_GUILESS_MAIN(PlaceLightTextTest)
#include "test_place_light_text.moc"
