// The Sun in the sky of a place on the Moon against a computation with vectors, and the next
// sunrise and sunset against a scan of the Sun's altitude minute by minute, at the equator, at
// mid and high latitudes and at the poles, where the Sun may not rise for months.

#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include "astronomy/IndependentLocalSky.h"
#include "astronomy/LightAtPlace.h"
#include "astronomy/SubsolarPoint.h"

namespace {

constexpr std::int64_t kMinuteSeconds = 60;
constexpr std::int64_t kDaySeconds = 86400;
// The scan's minute plus the search's 30-second bracket.
constexpr std::int64_t kCrossingToleranceSeconds = 90;
// 2027-11-07T00:00:00Z, within a day of the Sun's southernmost selenographic latitude (-1.55):
// it stays south of the equator for about 80 days either side.
constexpr std::int64_t kSunFarSouth = 1825545600;

struct Crossings {
  std::optional<std::int64_t> sunrise;
  std::optional<std::int64_t> sunset;
};

// The first minute at which the Sun is up after a minute at which it was down, and the reverse.
Crossings ScanMinuteByMinute(double latitudeDeg, double longitudeDeg, std::int64_t from,
                             std::int64_t until) {
  Crossings found;
  bool wasUp = kestrune::SunOverPlaceAt(latitudeDeg, longitudeDeg, from).altitudeDeg >= 0.0;
  for (std::int64_t t = from + kMinuteSeconds; t <= until && !(found.sunrise && found.sunset);
       t += kMinuteSeconds) {
    const bool up = kestrune::SunOverPlaceAt(latitudeDeg, longitudeDeg, t).altitudeDeg >= 0.0;
    if (up && !wasUp && !found.sunrise) {
      found.sunrise = t;
    }
    if (!up && wasUp && !found.sunset) {
      found.sunset = t;
    }
    wasUp = up;
  }
  return found;
}

void CompareCrossing(const std::optional<std::int64_t>& searched,
                     const std::optional<std::int64_t>& scanned, const char* what) {
  QVERIFY2(searched.has_value() == scanned.has_value(),
           qPrintable(QStringLiteral("%1: search %2, scan %3")
                          .arg(what)
                          .arg(searched ? QString::number(*searched) : QStringLiteral("none"))
                          .arg(scanned ? QString::number(*scanned) : QStringLiteral("none"))));
  if (searched) {
    QVERIFY2(std::llabs(*searched - *scanned) <= kCrossingToleranceSeconds,
             qPrintable(
                 QStringLiteral("%1: search %2, scan %3").arg(what).arg(*searched).arg(*scanned)));
  }
}

}  // namespace

class LightAtPlaceTest : public QObject {
  Q_OBJECT

 private slots:
  void sunOverPlace_data() {
    QTest::addColumn<double>("sunLatitude");
    QTest::addColumn<double>("sunLongitude");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("altitude");  // NaN: only the oracle knows it
    QTest::addColumn<double>("azimuth");   // NaN: undefined or only the oracle knows it
    const double any = std::nan("");
    QTest::newRow("subsolar point") << 1.2 << 30.0 << 1.2 << 30.0 << 90.0 << any;
    QTest::newRow("antipode of the Sun") << 1.2 << 30.0 << -1.2 << -150.0 << -90.0 << any;
    QTest::newRow("evening terminator, Sun in the west")
        << 0.0 << 30.0 << 0.0 << 120.0 << 0.0 << 270.0;
    QTest::newRow("morning terminator, Sun in the east")
        << 0.0 << 30.0 << 0.0 << -60.0 << 0.0 << 90.0;
    QTest::newRow("terminator across the seam") << -1.5 << 170.0 << 0.0 << -100.0 << any << any;
    QTest::newRow("north of the subsolar point, Sun due south")
        << 0.5 << -40.0 << 45.5 << -40.0 << 45.0 << 180.0;
    QTest::newRow("south of the subsolar point, Sun due north")
        << 0.5 << -40.0 << -44.5 << -40.0 << 45.0 << 0.0;
    QTest::newRow("north pole, Sun up") << 1.5 << 20.0 << 90.0 << 0.0 << 1.5 << any;
    QTest::newRow("north pole, Sun down") << -1.5 << 20.0 << 90.0 << 77.0 << -1.5 << any;
    QTest::newRow("south pole") << -1.5 << 20.0 << -90.0 << -3.0 << 1.5 << any;
    QTest::newRow("Tycho, low morning Sun") << -1.3 << -100.0 << -43.3 << -11.2 << any << any;
    QTest::newRow("far side, high south") << 0.9 << 150.0 << -71.0 << 170.0 << any << any;
  }
  void sunOverPlace() {
    QFETCH(double, sunLatitude);
    QFETCH(double, sunLongitude);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(double, altitude);
    QFETCH(double, azimuth);
    const kestrune::SubsolarPoint sun(sunLatitude, sunLongitude);
    const kestrune::SunInLocalSky sky = kestrune::SunOverPlace(latitude, longitude, sun);
    const independent::LocalSky oracle =
        independent::SunInLocalSky(latitude, longitude, sunLatitude, sunLongitude);
    const QByteArray computed = "altitude " + QByteArray::number(sky.altitudeDeg, 'f', 6) +
                                ", azimuth " + QByteArray::number(sky.azimuthDeg, 'f', 6) +
                                "; oracle " + QByteArray::number(oracle.altitudeDeg, 'f', 6) +
                                ", " + QByteArray::number(oracle.azimuthDeg, 'f', 6);
    // acos and asin lose digits next to +-1: 1e-5 degree is what double precision leaves there.
    QVERIFY2(std::abs(sky.altitudeDeg - oracle.altitudeDeg) < 1e-5, computed.constData());
    if (!std::isnan(altitude)) {
      QVERIFY2(std::abs(sky.altitudeDeg - altitude) < 1e-5, computed.constData());
    }
    QCOMPARE(sky.IsNight(), sky.altitudeDeg < 0.0);
    QVERIFY(sky.azimuthDeg >= 0.0 && sky.azimuthDeg < 360.0);
    if (std::abs(oracle.altitudeDeg) < 89.99) {
      QVERIFY2(std::abs(std::remainder(sky.azimuthDeg - oracle.azimuthDeg, 360.0)) < 1e-6,
               computed.constData());
    }
    if (!std::isnan(azimuth)) {
      QVERIFY2(std::abs(std::remainder(sky.azimuthDeg - azimuth, 360.0)) < 1e-6,
               computed.constData());
    }
  }

  void nightAndDay() {
    const kestrune::SubsolarPoint sun(0.0, 0.0);
    QVERIFY(kestrune::SunOverPlace(0.0, 90.5, sun).IsNight());
    QVERIFY(!kestrune::SunOverPlace(0.0, 89.5, sun).IsNight());
    QVERIFY(kestrune::SunOverPlace(0.0, 180.0, sun).IsNight());
  }

  // The altitude's change over ten minutes, every ten minutes of a lunar day, stays within the
  // bound the searches step by, and comes near it: a loose bound would only cost probes, a tight
  // one would step over sunrises.
  void altitudeRateBound_data() {
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<qint64>("from");
    QTest::newRow("equator") << 0.0 << 10.0 << qint64{1798761600};
    QTest::newRow("45 south") << -45.0 << -60.0 << qint64{1801234567};
    QTest::newRow("70 north") << 70.0 << 120.0 << qint64{1798761600};
    QTest::newRow("Amundsen, 84 south") << -84.44 << 82.91 << qint64{kSunFarSouth};
    QTest::newRow("89.67 north, Sun's latitude changing fastest")
        << 89.67 << 0.0 << qint64{kSunFarSouth - 86 * kDaySeconds};
  }
  void altitudeRateBound() {
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(qint64, from);
    constexpr std::int64_t kStepSeconds = 600;
    const double boundDegPerHour = kestrune::SunAltitudeMaxRateDegPerHour(latitude);
    double fastestDegPerHour = 0.0;
    double previous = kestrune::SunOverPlaceAt(latitude, longitude, from).altitudeDeg;
    for (std::int64_t t = from + kStepSeconds; t <= from + 30 * kDaySeconds; t += kStepSeconds) {
      const double altitude = kestrune::SunOverPlaceAt(latitude, longitude, t).altitudeDeg;
      fastestDegPerHour =
          std::max(fastestDegPerHour, std::abs(altitude - previous) * 3600.0 / kStepSeconds);
      previous = altitude;
    }
    const QByteArray rates = "fastest " + QByteArray::number(fastestDegPerHour, 'g', 6) +
                             ", bound " + QByteArray::number(boundDegPerHour, 'g', 6);
    QVERIFY2(fastestDegPerHour <= boundDegPerHour, rates.constData());
    QVERIFY2(fastestDegPerHour >= 0.5 * boundDegPerHour, rates.constData());
  }

  // Whatever the Sun does at the start (up or down), the next sunrise and sunset are the first
  // crossings of the horizon upwards and downwards that a minute-by-minute scan finds.
  void nextSunriseAndSunset_data() {
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<qint64>("from");
    QTest::newRow("equator, prime meridian") << 0.0 << 0.0 << qint64{1798761600};
    QTest::newRow("Tycho") << -43.3 << -11.2 << qint64{1800000000};
    QTest::newRow("Plato, far north") << 51.6 << -9.4 << qint64{1801234567};
    QTest::newRow("80 north on the far side") << 80.0 << 175.0 << qint64{1810000000};
    QTest::newRow("near the south pole, Sun far south") << -88.5 << 40.0 << qint64{kSunFarSouth};
  }
  void nextSunriseAndSunset() {
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(qint64, from);
    const std::int64_t until = from + kestrune::kLunarSunSearchSeconds;
    const Crossings scanned = ScanMinuteByMinute(latitude, longitude, from, until);
    QVERIFY(scanned.sunrise && scanned.sunset);
    CompareCrossing(kestrune::NextSunrise(latitude, longitude, from), scanned.sunrise, "sunrise");
    CompareCrossing(kestrune::NextSunset(latitude, longitude, from), scanned.sunset, "sunset");
  }

  // With the Sun 1.5 degrees south of the equator for weeks, the north pole stays dark and the
  // south pole lit for the whole search.
  void poleWithoutSunriseOrSunset_data() {
    QTest::addColumn<double>("latitude");
    QTest::newRow("north pole, dark") << 90.0;
    QTest::newRow("south pole, lit") << -90.0;
    QTest::newRow("89.5 north, dark") << 89.5;
  }
  void poleWithoutSunriseOrSunset() {
    QFETCH(double, latitude);
    const std::int64_t until = kSunFarSouth + kestrune::kLunarSunSearchSeconds;
    const Crossings scanned = ScanMinuteByMinute(latitude, 0.0, kSunFarSouth, until);
    QVERIFY(!scanned.sunrise && !scanned.sunset);
    QCOMPARE(kestrune::NextSunrise(latitude, 0.0, kSunFarSouth), std::nullopt);
    QCOMPARE(kestrune::NextSunset(latitude, 0.0, kSunFarSouth), std::nullopt);
  }

  // Searched far enough, the dark north pole sees the Sun rise when its selenographic latitude
  // turns north. The Sun's altitude there is its latitude, which moves by hundredths of a degree
  // a day: an hourly scan brackets the crossing and a minute-by-minute one finds it.
  void poleSunriseMonthsAhead() {
    const std::int64_t searchSeconds = 200 * kDaySeconds;
    std::int64_t hour = kSunFarSouth;
    while (kestrune::SunOverPlaceAt(90.0, 0.0, hour + 3600).altitudeDeg < 0.0 &&
           hour < kSunFarSouth + searchSeconds) {
      hour += 3600;
    }
    const Crossings scanned = ScanMinuteByMinute(90.0, 0.0, hour, hour + 3600);
    QVERIFY(scanned.sunrise);
    QVERIFY(*scanned.sunrise - kSunFarSouth > 60 * kDaySeconds);
    CompareCrossing(kestrune::NextSunrise(90.0, 0.0, kSunFarSouth, searchSeconds), scanned.sunrise,
                    "sunrise");
  }

  // The search stops at the end of the supported instants instead of asking for the Sun after
  // it: on the equator just past the evening terminator on the last day of 2100, the next sunrise
  // would come some two weeks into 2101.
  void searchStopsAtTheEndOfSupportedInstants() {
    constexpr std::int64_t kLastDayOf2100 = 4133894400;
    const double longitude =
        kestrune::SunSelenographicPosition(kLastDayOf2100).LongitudeDeg() + 95.0;
    QVERIFY(kestrune::SunOverPlaceAt(0.0, longitude, kLastDayOf2100).IsNight());
    QCOMPARE(kestrune::NextSunrise(0.0, longitude, kLastDayOf2100, 400 * kDaySeconds),
             std::nullopt);
    const std::int64_t monthEarlier = kLastDayOf2100 - 30 * kDaySeconds;
    QVERIFY(kestrune::NextSunrise(0.0, longitude, monthEarlier, 400 * kDaySeconds).has_value());
  }
};

QTEST_APPLESS_MAIN(LightAtPlaceTest)
#include "test_light_at_place.moc"
