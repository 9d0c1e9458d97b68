// An observer's place: the ranges of its fields and what an error says.

#include <QTest>
#include <cmath>
#include <limits>
#include <variant>

#include "astronomy/ObserverPlace.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

Q_DECLARE_METATYPE(kestrune::PlaceField)

class ObserverPlaceTest : public QObject {
  Q_OBJECT

 private slots:
  void validPlaces_data() {
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("height");
    QTest::newRow("Warsaw") << 52.23 << 21.01 << 100.0;
    QTest::newRow("north pole, lowest") << 90.0 << 0.0 << -500.0;
    QTest::newRow("south pole, highest") << -90.0 << 0.0 << 9000.0;
    QTest::newRow("date line from the west") << 0.0 << -180.0 << 0.0;
    QTest::newRow("date line from the east") << 0.0 << 180.0 << 0.0;
  }
  void validPlaces() {
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(double, height);
    const auto made = kestrune::GeodeticPlace::Make(latitude, longitude, height);
    const auto* place = std::get_if<kestrune::GeodeticPlace>(&made);
    QVERIFY(place != nullptr);
    QCOMPARE(place->LatitudeDeg(), latitude);
    QCOMPARE(place->LongitudeDeg(), longitude);
    QCOMPARE(place->HeightM(), height);
    const kestrune::ObserverPlace observer = *place;
    QVERIFY(!observer.IsEarthCentre());
    QCOMPARE(observer.Surface()->LatitudeDeg(), latitude);
  }

  // The first field out of range is named, with its range; the message names field and range.
  void invalidPlaces_data() {
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("height");
    QTest::addColumn<kestrune::PlaceField>("field");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<QString>("message");
    using kestrune::PlaceField;
    QTest::newRow("latitude past the pole")
        << 90.5 << 0.0 << 0.0 << PlaceField::kLatitude << -90.0 << 90.0
        << "latitude 90.5 is out of range: it must be from -90 to 90 degrees";
    QTest::newRow("latitude NaN")
        << kNaN << 0.0 << 0.0 << PlaceField::kLatitude << -90.0 << 90.0
        << "latitude nan is out of range: it must be from -90 to 90 degrees";
    QTest::newRow("longitude past the date line")
        << 0.0 << -180.01 << 0.0 << PlaceField::kLongitude << -180.0 << 180.0
        << "longitude -180.01 is out of range: it must be from -180 to 180 degrees";
    QTest::newRow("longitude 0 to 360")
        << 0.0 << 200.0 << 0.0 << PlaceField::kLongitude << -180.0 << 180.0
        << "longitude 200 is out of range: it must be from -180 to 180 degrees";
    QTest::newRow("height below the Dead Sea")
        << 0.0 << 0.0 << -501.0 << PlaceField::kHeight << -500.0 << 9000.0
        << "height -501 is out of range: it must be from -500 to 9000 metres";
    QTest::newRow("height in kilometres by mistake")
        << 0.0 << 0.0 << 10000.0 << PlaceField::kHeight << -500.0 << 9000.0
        << "height 10000 is out of range: it must be from -500 to 9000 metres";
    QTest::newRow("infinite height")
        << 0.0 << 0.0 << kInfinity << PlaceField::kHeight << -500.0 << 9000.0
        << "height inf is out of range: it must be from -500 to 9000 metres";
    QTest::newRow("latitude is named before longitude")
        << -91.0 << 181.0 << 0.0 << PlaceField::kLatitude << -90.0 << 90.0
        << "latitude -91 is out of range: it must be from -90 to 90 degrees";
  }
  void invalidPlaces() {
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(double, height);
    QFETCH(kestrune::PlaceField, field);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(QString, message);
    const auto made = kestrune::GeodeticPlace::Make(latitude, longitude, height);
    const auto* error = std::get_if<kestrune::PlaceFieldError>(&made);
    QVERIFY(error != nullptr);
    QCOMPARE(error->field, field);
    QCOMPARE(error->minimum, minimum);
    QCOMPARE(error->maximum, maximum);
    QCOMPARE(QString::fromStdString(kestrune::DescribePlaceFieldError(*error)), message);
    // The field alone fails the same way.
    const double value = field == kestrune::PlaceField::kLatitude    ? latitude
                         : field == kestrune::PlaceField::kLongitude ? longitude
                                                                     : height;
    QVERIFY(kestrune::GeodeticPlace::CheckField(field, value).has_value());
  }

  void earthCentreHasNoSurface() {
    const kestrune::ObserverPlace centre = kestrune::ObserverPlace::EarthCentre();
    QVERIFY(centre.IsEarthCentre());
    QVERIFY(!centre.Surface().has_value());
  }
};

QTEST_APPLESS_MAIN(ObserverPlaceTest)
#include "test_observer_place.moc"
