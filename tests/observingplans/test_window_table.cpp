// The windows as tab-separated text: local times with the offset of the time zone in force, in
// zones with whole and half-hour offsets on both sides of UTC, across changes to and from
// daylight saving time, and with the seconds of old local mean times; angles with two decimals and
// a full stop under any locale (the test runs again under Polish and German locales, which write a
// decimal comma).

#include <QTest>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "observingplans/WindowTable.h"
#include "support/ZoneInForce.h"

using kestrune::FeatureLight;
using kestrune::ObservingWindow;

namespace {

// The zones as POSIX TZ rules, which the C library reads without a time zone database:
// Central Europe (daylight time from the last Sunday of March, 01:00 UTC), Newfoundland
// (daylight time from the second Sunday of March, 02:00 local), South Australia (standard time
// again from the first Sunday of April, 03:00 local) and India.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* kNewfoundland = "NST3:30NDT,M3.2.0,M11.1.0";
constexpr const char* kSouthAustralia = "ACST-9:30ACDT,M10.1.0,M4.1.0/3";
constexpr const char* kIndia = "IST-5:30";

// 2027-03-28T01:00:00Z, 2027-03-14T05:30:00Z, 2027-04-03T16:30:00Z: the changes of the year.
constexpr std::int64_t kCentralEuropeSummer = 1806195600;
constexpr std::int64_t kNewfoundlandSummer = 1805002200;
constexpr std::int64_t kSouthAustraliaWinter = 1806769800;

}  // namespace

class WindowTableTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { std::setlocale(LC_ALL, ""); }

  void localTime_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<qint64>("instant");
    QTest::addColumn<QString>("text");
    QTest::newRow("UTC") << QByteArray("UTC0") << qint64{1798761600} << "2027-01-01T00:00:00+00:00";
    QTest::newRow("India, half an hour east, into the new year")
        << QByteArray(kIndia) << qint64{1798740000} << "2026-12-31T23:30:00+05:30";
    QTest::newRow("India, past midnight")
        << QByteArray(kIndia) << qint64{1798761599} << "2027-01-01T05:29:59+05:30";
    QTest::newRow("Central Europe, last second of winter time")
        << QByteArray(kCentralEurope) << qint64{kCentralEuropeSummer - 1}
        << "2027-03-28T01:59:59+01:00";
    QTest::newRow("Central Europe, first second of summer time")
        << QByteArray(kCentralEurope) << qint64{kCentralEuropeSummer}
        << "2027-03-28T03:00:00+02:00";
    QTest::newRow("Newfoundland, half an hour west, standard time")
        << QByteArray(kNewfoundland) << qint64{kNewfoundlandSummer - 1}
        << "2027-03-14T01:59:59-03:30";
    QTest::newRow("Newfoundland, daylight time")
        << QByteArray(kNewfoundland) << qint64{kNewfoundlandSummer} << "2027-03-14T03:00:00-02:30";
    QTest::newRow("South Australia, last second of daylight time")
        << QByteArray(kSouthAustralia) << qint64{kSouthAustraliaWinter - 1}
        << "2027-04-04T02:59:59+10:30";
    QTest::newRow("South Australia, standard time again")
        << QByteArray(kSouthAustralia) << qint64{kSouthAustraliaWinter}
        << "2027-04-04T02:00:00+09:30";
    // Offsets of local mean time, with seconds: Amsterdam's summer time until 1937 and Dublin's
    // mean time until 1916. Without the seconds the time and its offset would name an instant
    // half a minute off.
    QTest::newRow("Amsterdam, 1937, 1 h 19 min 32 s east")
        << QByteArray("NST-1:19:32") << qint64{-1028289600} << "1937-06-01T13:19:32+01:19:32";
    QTest::newRow("Dublin, 1900, 25 min 21 s west")
        << QByteArray("DMT0:25:21") << qint64{-2208945600} << "1900-01-01T11:34:39-00:25:21";
  }
  void localTime() {
    QFETCH(QByteArray, zone);
    QFETCH(qint64, instant);
    QFETCH(QString, text);
    const ZoneInForce inForce(zone.constData());
    QCOMPARE(QString::fromStdString(kestrune::LocalIsoTime(instant)), text);
  }

  // A window across the change to summer time shows both offsets; the caller's values appear
  // where it gave them.
  void table() {
    const ZoneInForce inForce(kCentralEurope);
    ObservingWindow acrossTheChange;
    acrossTheChange.startUnixSeconds = kCentralEuropeSummer - 1800;
    acrossTheChange.endUnixSeconds = kCentralEuropeSummer + 2700;
    acrossTheChange.sunOverFeatureAtStartDeg = 3.14159;
    acrossTheChange.sunOverFeatureAtEndDeg = 19.999;
    acrossTheChange.light = FeatureLight::kMorning;
    ObservingWindow filled;
    filled.startUnixSeconds = 1798761600;
    filled.endUnixSeconds = 1798761600 + 5025;
    filled.sunOverFeatureAtStartDeg = 12.5;
    filled.sunOverFeatureAtEndDeg = -1.25;
    filled.light = FeatureLight::kEvening;
    filled.moonAltitudeDeg = 35.204;
    filled.illuminatedFraction = 0.4751;
    filled.distanceFromSubObserverPointDeg = 52.5;
    const ObservingWindow windows[] = {acrossTheChange, filled};
    QCOMPARE(
        QString::fromStdString(kestrune::WindowTableText(windows)),
        QStringLiteral(
            "start\tend\tsun_start_deg\tsun_end_deg\tlight\tmoon_altitude_deg\t"
            "illuminated_fraction\tsub_observer_distance_deg\n"
            "2027-03-28T01:30:00+01:00\t2027-03-28T03:45:00+02:00\t3.14\t20.00\tmorning\t\t\t\n"
            "2027-01-01T01:00:00+01:00\t2027-01-01T02:23:45+01:00\t12.50\t-1.25\tevening\t"
            "35.20\t0.475\t52.50\n"));
  }

  void emptyTable() {
    QCOMPARE(kestrune::WindowTableText({}),
             std::string("start\tend\tsun_start_deg\tsun_end_deg\tlight\tmoon_altitude_deg\t"
                         "illuminated_fraction\tsub_observer_distance_deg\n"));
  }
};

QTEST_APPLESS_MAIN(WindowTableTest)
#include "test_window_table.moc"
