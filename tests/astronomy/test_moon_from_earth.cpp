// The Moon seen from the Earth: J. Meeus's worked examples, an independent computation for places
// and instants across 1900-2100, and the standard refraction.

#include <libnova/refraction.h>

#include <QTest>
#include <algorithm>
#include <cmath>
#include <variant>

#include "astronomy/IndependentMoon.h"
#include "astronomy/MoonFromEarth.h"
#include "astronomy/Refraction.h"
#include "astronomy/TimeScales.h"

namespace {

constexpr double kSecondsPerDay = 86400.0;
// The goal for the libration and the axis, degrees.
constexpr double kLibrationToleranceDeg = 0.05;
// The goal for the illuminated fraction, relative.
constexpr double kIlluminatedFractionRelativeTolerance = 0.005;

double AngleDifferenceDeg(double a, double b) {
  return std::remainder(a - b, 360.0);
}

kestrune::GeodeticPlace PlaceAt(double latitudeDeg, double longitudeDeg, double heightM) {
  return std::get<kestrune::GeodeticPlace>(
      kestrune::GeodeticPlace::Make(latitudeDeg, longitudeDeg, heightM));
}

// Angle between two directions given by altitude and azimuth, degrees.
double HorizonSeparationDeg(double altitudeA, double azimuthA, double altitudeB, double azimuthB) {
  double a[3];
  double b[3];
  eraS2c(-azimuthA * independent::kRadPerDeg, altitudeA * independent::kRadPerDeg, a);
  eraS2c(-azimuthB * independent::kRadPerDeg, altitudeB * independent::kRadPerDeg, b);
  return eraSepp(a, b) / independent::kRadPerDeg;
}

// The largest difference of one quantity over many instants, and where it happened.
class WorstDifference {
 public:
  WorstDifference(const char* name, double toleranceDeg) : name_(name), tolerance_(toleranceDeg) {}

  void Add(double difference, double julianDayTt) {
    if (std::abs(difference) > std::abs(worst_)) {
      worst_ = difference;
      at_ = julianDayTt;
    }
  }
  bool Passes() const { return std::abs(worst_) <= tolerance_; }
  QByteArray Report() const {
    return QByteArray(name_) + ": largest difference " + QByteArray::number(worst_, 'f', 5) +
           " (tolerance " + QByteArray::number(tolerance_) + ") at JD(TT) " +
           QByteArray::number(at_, 'f', 4);
  }

 private:
  const char* name_;
  double tolerance_;
  double worst_ = 0.0;
  double at_ = 0.0;
};

}  // namespace

class MoonFromEarthTest : public QObject {
  Q_OBJECT

 private slots:
  // J. Meeus, Astronomical Algorithms, 2nd ed., 1992 April 12 at 0h TD, geocentric: example 47.a
  // (apparent right ascension and declination, distance, equatorial horizontal parallax),
  // example 48.a (phase angle, illuminated fraction, bright limb) and example 53.a (libration and
  // axis).
  void meeusWorkedExamples_data() {
    QTest::addColumn<double>("computed");
    QTest::addColumn<double>("published");
    QTest::addColumn<double>("tolerance");
    const kestrune::MoonView view =
        kestrune::ObserveMoonAtJulianDayTt(2448724.5, kestrune::ObserverPlace::EarthCentre());
    // The library's Moon (eraMoon98) is Meeus's own truncated series: arcseconds, kilometres.
    QTest::newRow("47.a right ascension") << view.moon.rightAscensionDeg << 134.688470 << 0.001;
    QTest::newRow("47.a declination") << view.moon.declinationDeg << 13.768368 << 0.001;
    QTest::newRow("47.a distance") << view.moon.distanceKm << 368409.7 << 1.0;
    QTest::newRow("47.a parallax") << view.horizontalParallaxDeg << 0.991990 << 0.00001;
    QTest::newRow("48.a phase angle") << view.phaseAngleDeg << 69.0756 << 0.01;
    QTest::newRow("48.a illuminated fraction")
        << view.illuminatedFraction << 0.6786 << 0.6786 * kIlluminatedFractionRelativeTolerance;
    QTest::newRow("48.a bright limb") << view.brightLimbPositionAngleDeg << 285.0 << 0.1;
    QTest::newRow("53.a libration in longitude")
        << view.libration.longitudeDeg << -1.23 << kLibrationToleranceDeg;
    QTest::newRow("53.a libration in latitude")
        << view.libration.latitudeDeg << 4.20 << kLibrationToleranceDeg;
    QTest::newRow("53.a axis") << view.axisPositionAngleDeg << 15.08 << kLibrationToleranceDeg;
    QTest::newRow("53.a colongitude")
        << view.sun.ColongitudeDeg() << 22.11 << kLibrationToleranceDeg;
  }
  void meeusWorkedExamples() {
    QFETCH(double, computed);
    QFETCH(double, published);
    QFETCH(double, tolerance);
    const QByteArray message = "computed " + QByteArray::number(computed, 'f', 6);
    QVERIFY2(std::abs(computed - published) <= tolerance, message.constData());
  }

  // Places from the equator to 60 degrees and a mountain top, and the Earth's centre, each at a few
  // hundred instants spread over 1900-2100 (every phase, libration, declination and hour angle
  // among them), against IndependentMoon.h.
  void agreesWithIndependentMethod_data() {
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("earthCentre");
    QTest::newRow("Earth's centre") << 0.0 << 0.0 << 0.0 << true;
    QTest::newRow("equator, Quito") << -0.22 << -78.51 << 2850.0 << false;
    QTest::newRow("Warsaw") << 52.23 << 21.01 << 100.0 << false;
    QTest::newRow("60 north, 150 west") << 60.0 << -150.0 << 0.0 << false;
    QTest::newRow("60 south, 170 east") << -60.0 << 170.0 << 0.0 << false;
    QTest::newRow("Mauna Kea") << 19.82 << -155.47 << 4205.0 << false;
    QTest::newRow("Dead Sea shore") << 31.5 << 35.5 << -430.0 << false;
  }
  void agreesWithIndependentMethod() {
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(double, height);
    QFETCH(bool, earthCentre);
    const kestrune::ObserverPlace place =
        earthCentre ? kestrune::ObserverPlace::EarthCentre()
                    : kestrune::ObserverPlace(PlaceAt(latitude, longitude, height));
    const independent::Place referencePlace{latitude, longitude, height, earthCentre};

    // Arc seconds: the two lunar theories differ by a few.
    WorstDifference rightAscension("right ascension x cos declination", 0.003);
    WorstDifference declination("declination", 0.003);
    WorstDifference distance("distance, km", 15.0);
    WorstDifference moonHorizon("Moon's true altitude and azimuth (separation)", 0.005);
    WorstDifference sunHorizon("Sun's true altitude and azimuth (separation)", 0.01);
    WorstDifference parallacticAngle("parallactic angle", 0.01);
    WorstDifference librationLongitude("libration in longitude", kLibrationToleranceDeg);
    WorstDifference librationLatitude("libration in latitude", kLibrationToleranceDeg);
    WorstDifference axis("axis", kLibrationToleranceDeg);
    // The library takes the apparent Sun, the reference the geometric one: 20 arcseconds.
    WorstDifference phaseAngle("phase angle", 0.02);
    WorstDifference illuminated("illuminated fraction, relative",
                                kIlluminatedFractionRelativeTolerance);
    WorstDifference brightLimb("bright limb", 0.05);

    constexpr int kInstants = 200;
    const std::int64_t first = kestrune::kFirstSupportedUnixSeconds;
    const std::int64_t last = kestrune::kEndOfSupportedUnixSeconds - 1;
    for (int i = 0; i <= kInstants; ++i) {
      // A step that is no whole number of days, so the hour angle goes round too.
      const std::int64_t instant = first + (last - first) / kInstants * i;
      const double julianDayUt = kestrune::JulianDayUtc(instant);
      const double julianDayTt = kestrune::JulianDayTt(instant);
      const kestrune::MoonView view = kestrune::ObserveMoon(instant, place);
      const independent::MoonSeenFromPlace reference =
          independent::SeenFrom(referencePlace, julianDayUt, julianDayTt);

      rightAscension.Add(
          AngleDifferenceDeg(view.moon.rightAscensionDeg, reference.rightAscensionDeg) *
              std::cos(reference.declinationDeg * independent::kRadPerDeg),
          julianDayTt);
      declination.Add(view.moon.declinationDeg - reference.declinationDeg, julianDayTt);
      distance.Add(view.moon.distanceKm - reference.distanceKm, julianDayTt);
      librationLongitude.Add(
          AngleDifferenceDeg(view.libration.longitudeDeg, reference.libration.longitudeDeg),
          julianDayTt);
      librationLatitude.Add(view.libration.latitudeDeg - reference.libration.latitudeDeg,
                            julianDayTt);
      axis.Add(AngleDifferenceDeg(view.axisPositionAngleDeg, reference.axisPositionAngleDeg),
               julianDayTt);
      phaseAngle.Add(view.phaseAngleDeg - reference.phaseAngleDeg, julianDayTt);
      const double referenceIlluminated =
          (1.0 + std::cos(reference.phaseAngleDeg * independent::kRadPerDeg)) / 2.0;
      illuminated.Add(
          (view.illuminatedFraction - referenceIlluminated) / std::max(referenceIlluminated, 0.01),
          julianDayTt);
      // The bright limb's direction is lost near full and new moon.
      if (reference.phaseAngleDeg > 5.0 && reference.phaseAngleDeg < 175.0) {
        brightLimb.Add(AngleDifferenceDeg(view.brightLimbPositionAngleDeg,
                                          reference.brightLimbPositionAngleDeg),
                       julianDayTt);
      }
      QCOMPARE(view.local.has_value(), !earthCentre);
      if (!view.local) {
        continue;
      }
      moonHorizon.Add(
          HorizonSeparationDeg(view.local->moonTrueAltitudeDeg, view.local->moon.azimuthDeg,
                               reference.altitudeDeg, reference.azimuthDeg),
          julianDayTt);
      QCOMPARE(view.local->moon.altitudeDeg,
               view.local->moonTrueAltitudeDeg +
                   kestrune::StandardRefractionDeg(view.local->moonTrueAltitudeDeg));
      // The Sun's altitude comes with refraction only.
      sunHorizon.Add(
          HorizonSeparationDeg(
              view.local->sun.altitudeDeg, view.local->sun.azimuthDeg,
              reference.sunAltitudeDeg + kestrune::StandardRefractionDeg(reference.sunAltitudeDeg),
              reference.sunAzimuthDeg),
          julianDayTt);
      // The parallactic angle is lost near the zenith.
      if (reference.altitudeDeg < 85.0) {
        parallacticAngle.Add(
            AngleDifferenceDeg(view.local->parallacticAngleDeg, reference.parallacticAngleDeg),
            julianDayTt);
      }
    }
    const WorstDifference* quantities[] = {
        &rightAscension, &declination,      &distance,           &moonHorizon,
        &sunHorizon,     &parallacticAngle, &librationLongitude, &librationLatitude,
        &axis,           &phaseAngle,       &illuminated,        &brightLimb};
    for (const WorstDifference* quantity : quantities) {
      qInfo("%s", quantity->Report().constData());
    }
    for (const WorstDifference* quantity : quantities) {
      QVERIFY2(quantity->Passes(), quantity->Report().constData());
    }
  }

  // An instant given in TT and the same instant in UTC give the same view.
  void terrestrialTimeEntryMatchesUtc() {
    const std::int64_t instant = 1'750'000'000;
    const kestrune::ObserverPlace place = PlaceAt(-33.9, 18.4, 10.0);
    const kestrune::MoonView fromUtc = kestrune::ObserveMoon(instant, place);
    const kestrune::MoonView fromTt =
        kestrune::ObserveMoonAtJulianDayTt(kestrune::JulianDayTt(instant), place);
    // Delta T at TT instead of UT: a change of a millisecond.
    QVERIFY(std::abs(fromUtc.local->moon.altitudeDeg - fromTt.local->moon.altitudeDeg) < 1e-5);
    QVERIFY(std::abs(fromUtc.local->moon.azimuthDeg - fromTt.local->moon.azimuthDeg) < 1e-5);
  }

  // The refraction added to a true altitude is what Bennett's formula for the apparent altitude
  // (libnova, Meeus 16.3) takes off again.
  void refractionInvertsBennett_data() {
    QTest::addColumn<double>("trueAltitude");
    QTest::newRow("horizon") << 0.0;
    QTest::newRow("just below the horizon") << -0.5;
    QTest::newRow("2 degrees") << 2.0;
    QTest::newRow("10 degrees") << 10.0;
    QTest::newRow("45 degrees") << 45.0;
    QTest::newRow("80 degrees") << 80.0;
  }
  void refractionInvertsBennett() {
    QFETCH(double, trueAltitude);
    const double refraction = kestrune::StandardRefractionDeg(trueAltitude);
    const double bennett = ln_get_refraction_adj(trueAltitude + refraction, 1010.0, 10.0);
    const QByteArray message = "refraction " + QByteArray::number(refraction * 60.0, 'f', 3) +
                               "', Bennett " + QByteArray::number(bennett * 60.0, 'f', 3) + "'";
    // Meeus: the two formulas agree to about 0.1 arcminute down to the horizon.
    QVERIFY2(std::abs(refraction - bennett) <= 0.15 / 60.0, message.constData());
  }

  void refractionLimits_data() {
    QTest::addColumn<double>("trueAltitude");
    QTest::addColumn<double>("refraction");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("none at the zenith") << 90.0 << 0.0 << 1e-6;
    QTest::newRow("none far below the horizon") << -6.0 << 0.0 << 0.0;
    QTest::newRow("none just under the lowest altitude")
        << kestrune::kRefractionLowestTrueAltitudeDeg - 0.01 << 0.0 << 0.0;
  }
  void refractionLimits() {
    QFETCH(double, trueAltitude);
    QFETCH(double, refraction);
    QFETCH(double, tolerance);
    QVERIFY(std::abs(kestrune::StandardRefractionDeg(trueAltitude) - refraction) <= tolerance);
  }
};

QTEST_APPLESS_MAIN(MoonFromEarthTest)
#include "test_moon_from_earth.moc"
