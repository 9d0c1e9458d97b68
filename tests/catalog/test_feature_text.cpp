// How features are named to the user: the name in each language, the diameter, the description.

#include <QTest>
#include <clocale>

#include "catalog/FeatureText.h"

using kestrune::FeatureKind;
using kestrune::IndexedFeature;
using kestrune::Language;

namespace {

// The label repeats the IAU name, which the description must print once.
const IndexedFeature kTycho{"Tycho",  "",       "",     "Tycho", FeatureKind::Crater,
                            -43.2958, -11.2153, 85.2938};
const IndexedFeature kCopernicus{"Copernicus",        "",     "",       "Kopernik (Copernicus)",
                                 FeatureKind::Crater, 9.6209, -20.0795, 96.0652};
// With a name in each language and no label, the description adds the IAU name in parentheses.
const IndexedFeature kCrisium{"Mare Crisium",    "Sea of Crisis", "Morze Przesileń", "",
                              FeatureKind::Mare, 16.1774,         59.1037,           555.921};
const IndexedFeature kSatellite{"Tycho C", "",       "",     "", FeatureKind::SatelliteCrater,
                                -44.1226,  -13.4559, 7.17123};
// Has no IAU name and no extent, so the label alone must carry the description.
const IndexedFeature kApollo12{"",      "",       "", "Apollo 12", FeatureKind::ApolloLandingSite,
                               -3.0124, -23.4216, 0.0};

}  // namespace

// The rows hold pointers to the constants above, which live as long as the program, so no feature
// is copied into the table.
Q_DECLARE_METATYPE(const IndexedFeature*)
Q_DECLARE_METATYPE(Language)

class FeatureTextTest : public QObject {
  Q_OBJECT

 private slots:
  void descriptions_data() {
    QTest::addColumn<const IndexedFeature*>("feature");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("description");
    QTest::newRow("crater") << &kTycho << Language::English << "Tycho, crater, 85 km";
    QTest::newRow("crater, Polish") << &kTycho << Language::Polish << "Tycho, krater, 85 km";
    // The label already contains "Copernicus", so it must not be appended again as "Kopernik
    // (Copernicus) (Copernicus)".
    QTest::newRow("label holds the IAU name")
        << &kCopernicus << Language::English << "Kopernik (Copernicus), crater, 96 km";
    QTest::newRow("sea, English") << &kCrisium << Language::English
                                  << "Sea of Crisis (Mare Crisium), mare, 556 km";
    QTest::newRow("sea, Polish") << &kCrisium << Language::Polish
                                 << "Morze Przesileń (Mare Crisium), morze, 556 km";
    QTest::newRow("small satellite crater")
        << &kSatellite << Language::English << "Tycho C, satellite crater, 7.2 km";
    // With a diameter of zero the last part goes together with its comma.
    QTest::newRow("no extent") << &kApollo12 << Language::Polish
                               << "Apollo 12, miejsce lądowania Apollo";
  }
  void descriptions() {
    QFETCH(const IndexedFeature*, feature);
    QFETCH(Language, language);
    QFETCH(QString, description);
    QCOMPARE(QString::fromStdString(kestrune::FeatureDescription(*feature, language)), description);
  }

  void diameters_data() {
    QTest::addColumn<double>("km");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole from 10") << 10.0 << "10 km";
    // 84.5 is exact in binary, so rounding half to even would give 84; the row pins rounding
    // upwards.
    QTest::newRow("rounded half up") << 84.5 << "85 km";
    QTest::newRow("tenths below 10") << 9.94 << "9.9 km";
    QTest::newRow("smallest tenth") << 0.1 << "0.1 km";
    // The unit is chosen before rounding: 0.0999 km is below a tenth, becomes 99.9 m and rounds to
    // 100 m, not to 0.1 km.
    QTest::newRow("metres below a tenth") << 0.0999 << "100 m";
    QTest::newRow("tens of metres") << 0.04 << "40 m";
    QTest::newRow("metres") << 0.009 << "9 m";
    // 0.0001 km is 0.1 m and would round to "0 m", so a positive diameter is raised to one metre.
    QTest::newRow("at least a metre") << 0.0001 << "1 m";
    QTest::newRow("none") << 0.0 << "";
    QTest::newRow("not a number") << std::nan("") << "";
  }
  void diameters() {
    QFETCH(double, km);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(kestrune::DiameterText(km)), text);
  }

  // The program runs under the user's locale, which may write a decimal comma.
  void diametersKeepTheFullStopUnderAnyLocale() {
    // Both locales must be installed where the test runs; otherwise setlocale returns null and the
    // check fails with the locale's name.
    for (const char* locale : {"pl_PL.UTF-8", "de_DE.UTF-8"}) {
      QVERIFY2(std::setlocale(LC_ALL, locale) != nullptr, locale);
      // 6.25 is exact in binary as well: the half goes up to 6.3, where printf's usual rounding
      // gives 6.2.
      QCOMPARE(QString::fromStdString(kestrune::DiameterText(6.25)), QString("6.3 km"));
      QCOMPARE(QString::fromStdString(kestrune::FeatureDescription(kSatellite, Language::Polish)),
               QString("Tycho C, krater satelitarny, 7.2 km"));
    }
    // The locale belongs to the whole process, so it is put back for whatever runs next.
    std::setlocale(LC_ALL, "C");
  }
};

// Runs without an application object, which on Unix would adopt the user's locale when
// constructed.
QTEST_APPLESS_MAIN(FeatureTextTest)
#include "test_feature_text.moc"
