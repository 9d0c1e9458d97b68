// The Sun's selenographic position: published values, an independent computation over 1900-2100,
// the range of supported instants, the colongitude and the model of Delta T.

#include <QDateTime>
#include <QTest>
#include <cmath>
#include <cstdint>
#include <limits>

#include "astronomy/IndependentSubsolarPoint.h"
#include "astronomy/SubsolarPoint.h"
#include "astronomy/TimeScales.h"

namespace {

// What SubsolarPoint.h states, in degrees: against J. Meeus's physical ephemeris (chapter 53),
// which the independent method of IndependentSubsolarPoint.h follows, and against the
// mean-Earth frame of JPL DE421 as NASA's Scientific Visualization Studio tabulates it. Tight
// enough that a sign error of a small correction (the aberration, up to 0.006 degree, or a
// periodic term of the Moon's rotation of 0.004 degree) shows.
struct Tolerance {
  double longitudeDeg;
  double latitudeDeg;
};
constexpr Tolerance kMeeusTolerance{0.006, 0.03};
constexpr Tolerance kDe421Tolerance{0.005, 0.005};
// Half the last digit of a published value, added for its rounding.
constexpr Tolerance Rounded(Tolerance tolerance, double lastDigitDeg) {
  return {tolerance.longitudeDeg + lastDigitDeg / 2, tolerance.latitudeDeg + lastDigitDeg / 2};
}
constexpr double kNotPublished = std::numeric_limits<double>::quiet_NaN();

double LongitudeDifferenceDeg(double a, double b) {
  return std::remainder(a - b, 360.0);
}

std::int64_t UnixSeconds(const char* isoUtc) {
  const QDateTime instant = QDateTime::fromString(QString::fromLatin1(isoUtc), Qt::ISODate);
  Q_ASSERT(instant.isValid());
  return instant.toSecsSinceEpoch();
}

// Compares the published values that a row has (NaN where it has none).
void ComparePublished(const kestrune::SubsolarPoint& sun, double longitudeDeg, double latitudeDeg,
                      double colongitudeDeg, Tolerance tolerance) {
  const QByteArray computed = QByteArray("computed longitude ") +
                              QByteArray::number(sun.LongitudeDeg(), 'f', 4) + ", latitude " +
                              QByteArray::number(sun.LatitudeDeg(), 'f', 4) + ", colongitude " +
                              QByteArray::number(sun.ColongitudeDeg(), 'f', 4);
  if (!std::isnan(longitudeDeg)) {
    QVERIFY2(std::abs(LongitudeDifferenceDeg(sun.LongitudeDeg(), longitudeDeg)) <=
                 tolerance.longitudeDeg,
             computed.constData());
  }
  if (!std::isnan(latitudeDeg)) {
    QVERIFY2(std::abs(sun.LatitudeDeg() - latitudeDeg) <= tolerance.latitudeDeg,
             computed.constData());
  }
  QVERIFY2(std::abs(LongitudeDifferenceDeg(sun.ColongitudeDeg(), colongitudeDeg)) <=
               tolerance.longitudeDeg,
           computed.constData());
}

}  // namespace

class SubsolarPointTest : public QObject {
  Q_OBJECT

 private slots:
  // Values published for an instant of dynamical time (TT).
  void publishedAtTerrestrialTime_data() {
    QTest::addColumn<double>("julianDayTt");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("colongitude");
    QTest::addColumn<double>("longitudeTolerance");
    QTest::addColumn<double>("latitudeTolerance");
    const auto meeus = [](const char* name, double julianDayTt, double longitude, double latitude,
                          double colongitude, double lastDigit) {
      const Tolerance tolerance = Rounded(kMeeusTolerance, lastDigit);
      QTest::newRow(name) << julianDayTt << longitude << latitude << colongitude
                          << tolerance.longitudeDeg << tolerance.latitudeDeg;
    };
    // J. Meeus, Astronomical Algorithms, 2nd ed., example 53.a: 1992 April 12, 0h TD.
    meeus("Meeus 53.a, 1992-04-12", 2448724.5, 67.89, 1.46, 22.11, 0.01);
    // F. Espenak, NASA Reference Publication 1349, geocentric ephemeris of the Moon for 2002 at
    // 0h dynamical time: the Sun's colongitude to 0.1 degree, held to the tolerance against
    // Meeus's ephemeris and the rounding.
    // January 1 is two days before last quarter, January 6 a day before new moon.
    meeus("RP 1349, 2002-01-01", 2452275.5, kNotPublished, kNotPublished, 113.2, 0.1);
    meeus("RP 1349, 2002-01-03", 2452277.5, kNotPublished, kNotPublished, 137.5, 0.1);
    meeus("RP 1349, 2002-01-06", 2452280.5, kNotPublished, kNotPublished, 173.9, 0.1);
    meeus("RP 1349, 2002-01-09", 2452283.5, kNotPublished, kNotPublished, 210.4, 0.1);
  }
  void publishedAtTerrestrialTime() {
    QFETCH(double, julianDayTt);
    QFETCH(double, longitude);
    QFETCH(double, latitude);
    QFETCH(double, colongitude);
    QFETCH(double, longitudeTolerance);
    QFETCH(double, latitudeTolerance);
    ComparePublished(kestrune::SunSelenographicPositionAtJulianDayTt(julianDayTt), longitude,
                     latitude, colongitude, {longitudeTolerance, latitudeTolerance});
  }

  // Hourly values computed from JPL DE421 in the mean-Earth frame by NASA's Scientific
  // Visualization Studio ("Moon Phase and Libration, 2020", columns Slon and Slat), for UT.
  void publishedAtUtc_data() {
    QTest::addColumn<QString>("instant");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("colongitude");
    QTest::newRow("latitude near 0") << "2020-01-01T00:00:00Z" << 114.557 << -0.045 << 335.443;
    QTest::newRow("9 h after full moon") << "2020-01-11T04:00:00Z" << -8.898 << -0.315 << 98.898;
    QTest::newRow("10 h after new moon, near the 180 degree seam")
        << "2020-01-25T08:00:00Z" << 178.833 << -0.751 << 271.167;
    QTest::newRow("latitude near its southern extreme")
        << "2020-03-26T12:00:00Z" << 154.308 << -1.564 << 295.692;
    QTest::newRow("first quarter, far south")
        << "2020-03-31T18:00:00Z" << 90.234 << -1.528 << 359.766;
    QTest::newRow("latitude far north, a day after new moon")
        << "2020-09-18T12:00:00Z" << 165.073 << 1.506 << 284.927;
  }
  void publishedAtUtc() {
    QFETCH(QString, instant);
    QFETCH(double, longitude);
    QFETCH(double, latitude);
    QFETCH(double, colongitude);
    const std::int64_t seconds = UnixSeconds(instant.toLatin1().constData());
    QVERIFY(kestrune::IsSupportedInstant(seconds));
    ComparePublished(kestrune::SunSelenographicPosition(seconds), longitude, latitude, colongitude,
                     Rounded(kDe421Tolerance, 0.001));
  }

  // A few hundred instants spread over the whole range, every phase and libration among them,
  // against the independent computation of IndependentSubsolarPoint.h.
  void agreesWithIndependentMethodFrom1900To2100() {
    const double first = kestrune::JulianDayTt(kestrune::kFirstSupportedUnixSeconds);
    const double last = kestrune::JulianDayTt(kestrune::kEndOfSupportedUnixSeconds - 1);
    constexpr int kInstants = 400;
    // The largest difference as a share of its tolerance, longitude and latitude alike.
    double worstShare = 0.0;
    QByteArray worst;
    for (int i = 0; i <= kInstants; ++i) {
      const double julianDayTt = first + (last - first) * i / kInstants;
      const kestrune::SubsolarPoint sun =
          kestrune::SunSelenographicPositionAtJulianDayTt(julianDayTt);
      const independent::SelenographicDirection reference = independent::SubsolarPoint(julianDayTt);
      const double longitudeError =
          std::abs(LongitudeDifferenceDeg(sun.LongitudeDeg(), reference.longitudeDeg));
      const double latitudeError = std::abs(sun.LatitudeDeg() - reference.latitudeDeg);
      const double share = std::max(longitudeError / kMeeusTolerance.longitudeDeg,
                                    latitudeError / kMeeusTolerance.latitudeDeg);
      if (share > worstShare) {
        worstShare = share;
        worst = "JD(TT) " + QByteArray::number(julianDayTt, 'f', 3) + ": longitude " +
                QByteArray::number(sun.LongitudeDeg(), 'f', 4) + " against " +
                QByteArray::number(reference.longitudeDeg, 'f', 4) + ", latitude " +
                QByteArray::number(sun.LatitudeDeg(), 'f', 4) + " against " +
                QByteArray::number(reference.latitudeDeg, 'f', 4);
      }
    }
    const QByteArray message = "largest difference " + QByteArray::number(worstShare, 'f', 2) +
                               " times its tolerance at " + worst;
    QVERIFY2(worstShare <= 1.0, message.constData());
  }

  void supportedInstants_data() {
    QTest::addColumn<qint64>("unixSeconds");
    QTest::addColumn<bool>("supported");
    QTest::newRow("1900-01-01 00:00:00") << qint64{UnixSeconds("1900-01-01T00:00:00Z")} << true;
    QTest::newRow("a second earlier") << qint64{UnixSeconds("1899-12-31T23:59:59Z")} << false;
    QTest::newRow("2100-12-31 23:59:59") << qint64{UnixSeconds("2100-12-31T23:59:59Z")} << true;
    QTest::newRow("2101-01-01 00:00:00") << qint64{UnixSeconds("2101-01-01T00:00:00Z")} << false;
    QTest::newRow("1970-01-01") << qint64{0} << true;
    QTest::newRow("most negative") << std::numeric_limits<qint64>::min() << false;
    QTest::newRow("most positive") << std::numeric_limits<qint64>::max() << false;
  }
  void supportedInstants() {
    QFETCH(qint64, unixSeconds);
    QFETCH(bool, supported);
    QCOMPARE(kestrune::IsSupportedInstant(unixSeconds), supported);
  }

  void colongitude_data() {
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("normalizedLongitude");
    QTest::addColumn<double>("colongitude");
    QTest::newRow("first quarter") << 90.0 << 90.0 << 0.0;
    QTest::newRow("just east of 90") << 90.5 << 90.5 << 359.5;
    QTest::newRow("full moon") << 0.0 << 0.0 << 90.0;
    QTest::newRow("last quarter") << -90.0 << -90.0 << 180.0;
    QTest::newRow("new moon") << 180.0 << 180.0 << 270.0;
    QTest::newRow("-180 becomes 180") << -180.0 << 180.0 << 270.0;
    QTest::newRow("a turn too far east") << 450.0 << 90.0 << 0.0;
    QTest::newRow("a turn too far west") << -300.0 << 60.0 << 30.0;
  }
  void colongitude() {
    QFETCH(double, longitude);
    QFETCH(double, normalizedLongitude);
    QFETCH(double, colongitude);
    const kestrune::SubsolarPoint sun(1.0, longitude);
    QCOMPARE(sun.LongitudeDeg(), normalizedLongitude);
    QCOMPARE(sun.ColongitudeDeg(), colongitude);
    QVERIFY(sun.ColongitudeDeg() >= 0.0 && sun.ColongitudeDeg() < 360.0);
  }

  // Delta T against measured values (IERS / USNO, seconds at the start of each year).
  void deltaTAgreesWithMeasurements_data() {
    QTest::addColumn<QString>("instant");
    QTest::addColumn<double>("measuredSeconds");
    // What TimeScales.h states: within about 1 s up to 2010, 2.3 s at 2020.
    QTest::addColumn<double>("toleranceSeconds");
    QTest::newRow("1900") << "1900-01-01T00:00:00Z" << -2.7 << 1.0;
    QTest::newRow("1920") << "1920-01-01T00:00:00Z" << 21.2 << 1.0;
    QTest::newRow("1950") << "1950-01-01T00:00:00Z" << 29.1 << 1.0;
    QTest::newRow("1975") << "1975-01-01T00:00:00Z" << 45.5 << 1.0;
    QTest::newRow("2000") << "2000-01-01T00:00:00Z" << 63.8 << 1.0;
    QTest::newRow("2010") << "2010-01-01T00:00:00Z" << 66.1 << 1.0;
    QTest::newRow("2020") << "2020-01-01T00:00:00Z" << 69.4 << 2.3;
  }
  void deltaTAgreesWithMeasurements() {
    QFETCH(QString, instant);
    QFETCH(double, measuredSeconds);
    QFETCH(double, toleranceSeconds);
    const double julianDay = kestrune::JulianDayUtc(UnixSeconds(instant.toLatin1().constData()));
    const double modelSeconds = kestrune::DeltaTSeconds(julianDay);
    QVERIFY2(std::abs(modelSeconds - measuredSeconds) <= toleranceSeconds,
             QByteArray::number(modelSeconds, 'f', 2).constData());
  }

  // The polynomial pieces meet where the model changes from one to the next, and the forecast
  // keeps growing to 2100.
  void deltaTIsContinuous() {
    constexpr double kDaysPerYear = 365.25;
    constexpr double kJ2000 = 2451545.0;
    for (const double year : {1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2050.0}) {
      const double julianDay = kJ2000 + (year - 2000.0) * kDaysPerYear;
      const double before = kestrune::DeltaTSeconds(julianDay - 1e-6);
      const double after = kestrune::DeltaTSeconds(julianDay + 1e-6);
      QVERIFY2(std::abs(after - before) < 1.0, QByteArray::number(year).constData());
    }
    const double at2050 = kestrune::DeltaTSeconds(kJ2000 + 50 * kDaysPerYear);
    const double at2100 = kestrune::DeltaTSeconds(kJ2000 + 100 * kDaysPerYear);
    QVERIFY(at2100 > at2050 && at2100 < 300.0);
  }

  // TT runs ahead of UTC by Delta T.
  void terrestrialTimeAddsDeltaT() {
    const std::int64_t seconds = UnixSeconds("2000-01-01T12:00:00Z");
    const double utc = kestrune::JulianDayUtc(seconds);
    QCOMPARE(utc, 2451545.0);
    QCOMPARE(kestrune::JulianDayTt(seconds), utc + kestrune::DeltaTSeconds(utc) / 86400.0);
  }
};

QTEST_APPLESS_MAIN(SubsolarPointTest)
#include "test_subsolar_point.moc"
