// Where a telescope is sent for a point of the Moon, and the refusals in their order with their
// words: no observer's place, the Moon below the lowest altitude allowed, a point out of sight.

#include <QTest>
#include <variant>

#include "astronomy/LunarPointInTheSky.h"
#include "pointing/SlewTarget.h"
#include "pointingtext/SlewRefusalText.h"

using kestrune::EquatorialPlace;
using kestrune::Language;
using kestrune::SlewRefusal;

Q_DECLARE_METATYPE(SlewRefusal::Reason)

namespace {

constexpr qint64 k2027January3At2000 = 1'799'006'400;  // the Moon 62.5° below Warsaw's horizon
constexpr qint64 k2027March15At2000 = 1'805'140'800;   // the Moon 46.4° above it

kestrune::ObserverPlace Warsaw() {
  return std::get<kestrune::GeodeticPlace>(kestrune::GeodeticPlace::Make(52.23, 21.01, 100.0));
}

}  // namespace

class SlewTargetTest : public QObject {
  Q_OBJECT

 private slots:
  // The point's own place in the sky, when the Moon is high enough; the lowest altitude's own value
  // is high enough.
  void sentToThePoint() {
    const kestrune::MoonView view = kestrune::ObserveMoon(k2027March15At2000, Warsaw());
    const kestrune::SelenographicPlace plato{51.6, -9.3};
    const auto target =
        kestrune::SlewTargetFor(view, plato, kestrune::kDefaultLowestMoonAltitudeDeg);
    QVERIFY(std::holds_alternative<EquatorialPlace>(target));
    const EquatorialPlace expected = *kestrune::LunarPointInTheSky(view, plato);
    QCOMPARE(std::get<EquatorialPlace>(target).rightAscensionDeg, expected.rightAscensionDeg);
    QCOMPARE(std::get<EquatorialPlace>(target).declinationDeg, expected.declinationDeg);
    QVERIFY(std::holds_alternative<EquatorialPlace>(
        kestrune::SlewTargetFor(view, plato, view.local->moon.altitudeDeg)));
  }

  void refused_data() {
    QTest::addColumn<qint64>("instant");
    QTest::addColumn<bool>("fromAPlace");
    QTest::addColumn<double>("latitudeDeg");
    QTest::addColumn<double>("lowestDeg");
    QTest::addColumn<SlewRefusal::Reason>("reason");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("polish");
    using R = SlewRefusal::Reason;
    QTest::newRow("from the Earth's centre, the Moon below too")
        << k2027January3At2000 << false << 51.6 << 5.0 << R::kNoObserverPlace
        << "No observer's place: set it first, the telescope points in the observer's sky."
        << QString::fromUtf8(
               "Brak miejsca obserwatora: ustaw je najpierw, teleskop celuje w niebo obserwatora.");
    QTest::newRow("below the horizon")
        << k2027January3At2000 << true << 51.6 << 5.0 << R::kMoonTooLow
        << QString::fromUtf8(
               "The Moon stands at an altitude of -62.5°, below the lowest allowed, "
               "5.0°: the telescope is not sent.")
        << QString::fromUtf8(
               "Księżyc stoi na wysokości -62.5°, poniżej najniższej dozwolonej, "
               "5.0°: teleskop nie zostaje skierowany.");
    QTest::newRow("up, below the lowest the user set")
        << k2027March15At2000 << true << 51.6 << 50.0 << R::kMoonTooLow
        << QString::fromUtf8(
               "The Moon stands at an altitude of 46.4°, below the lowest allowed, "
               "50.0°")
        << QString();
    QTest::newRow("up, the point beyond the limb")
        << k2027March15At2000 << true << -89.0 << 5.0 << R::kPointOutOfSight
        << "That place is beyond the limb, out of sight: the telescope is not sent."
        << QString::fromUtf8("To miejsce leży za brzegiem tarczy");
  }
  void refused() {
    QFETCH(qint64, instant);
    QFETCH(bool, fromAPlace);
    QFETCH(double, latitudeDeg);
    QFETCH(double, lowestDeg);
    QFETCH(SlewRefusal::Reason, reason);
    QFETCH(QString, english);
    QFETCH(QString, polish);
    const kestrune::MoonView view = kestrune::ObserveMoon(
        instant, fromAPlace ? Warsaw() : kestrune::ObserverPlace::EarthCentre());
    // A point behind the limb: 89° of latitude on the far side of the sub-observer point's.
    const kestrune::SelenographicPlace point{
        latitudeDeg < -80.0 ? view.libration.latitudeDeg - 91.0 : latitudeDeg,
        latitudeDeg < -80.0 ? view.libration.longitudeDeg : -9.3};
    const auto target = kestrune::SlewTargetFor(view, point, lowestDeg);
    QVERIFY(std::holds_alternative<SlewRefusal>(target));
    const SlewRefusal& refusal = std::get<SlewRefusal>(target);
    QCOMPARE(refusal.reason, reason);
    const QString inEnglish =
        QString::fromStdString(kestrune::SlewRefusalText(refusal, Language::English));
    QVERIFY2(inEnglish.startsWith(english), qPrintable(inEnglish));
    QVERIFY(QString::fromStdString(kestrune::SlewRefusalText(refusal, Language::Polish))
                .startsWith(polish));
  }
};

QTEST_APPLESS_MAIN(SlewTargetTest)
#include "test_slew_target.moc"
