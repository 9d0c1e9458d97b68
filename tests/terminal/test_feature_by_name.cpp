// The feature a typed name stands for, on a small index: one whole name among holding matches,
// either half of a bilingual label, several whole names or several holding matches refused with
// their names, and close names for a text that no name holds.

#include <QTest>
#include <string>
#include <vector>

#include "terminal/FeatureByName.h"

using kestrune::FeatureKind;
using kestrune::IndexedFeature;

namespace {

const IndexedFeature kFeatures[] = {
    {"Plato", "", "", "Platon (Plato)", FeatureKind::Crater, 51.6, -9.4, 101.0},
    {"Plato A", "", "", "", FeatureKind::SatelliteCrater, 47.5, -7.9, 10.0},
    {"Plato B", "", "", "", FeatureKind::SatelliteCrater, 53.0, -17.2, 13.0},
    {"Mare Imbrium", "Sea of Showers", "Morze Deszczów", "", FeatureKind::Mare, 32.8, -15.6,
     1123.0},
    {"Šafařík", "", "", "", FeatureKind::Crater, 10.6, 176.9, 27.0},
    {"Twin", "", "", "", FeatureKind::Crater, 1.0, 1.0, 10.0},
    {"Twin", "", "", "", FeatureKind::Crater, 2.0, 2.0, 12.0},
    {"Twinkle", "", "", "", FeatureKind::Crater, 3.0, 3.0, 5.0},
    {"Alpha", "", "", "", FeatureKind::Crater, 4.0, 4.0, 5.0},
    {"Alphonsus", "", "", "", FeatureKind::Crater, 5.0, 5.0, 5.0},
};

}  // namespace

class FeatureByNameTest : public QObject {
  Q_OBJECT

 private slots:
  void found_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("feature");
    QTest::newRow("a whole name among names that begin with it") << QByteArray("plato") << 0;
    QTest::newRow("the first half of a label") << QByteArray("PLATON") << 0;
    QTest::newRow("a satellite's whole name") << QByteArray("Plato b") << 2;
    QTest::newRow("a name in Polish, accents left out") << QByteArray("morze deszczow") << 3;
    QTest::newRow("the English name") << QByteArray("Sea of Showers") << 3;
    QTest::newRow("a name with diacritics, typed without") << QByteArray("safarik") << 4;
    QTest::newRow("the only feature whose name holds the text") << QByteArray("imbri") << 3;
    QTest::newRow("a whole name that another name begins with") << QByteArray("alpha") << 8;
  }
  void found() {
    QFETCH(QByteArray, name);
    QFETCH(int, feature);
    const kestrune::FeatureSearchIndex index(kFeatures);
    const kestrune::FeatureByName result = kestrune::FindFeatureByName(index, name.toStdString());
    QCOMPARE(result.feature, &kFeatures[feature]);
    QVERIFY(result.closeNames.empty());
  }

  void refused_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("several");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("two features of one whole name")
        << QByteArray("twin") << true << QStringList{"Twin", "Twin"};
    QTest::newRow("several begin with the text")
        << QByteArray("plat") << true << QStringList{"Platon (Plato)", "Plato B", "Plato A"};
    QTest::newRow("no name holds it: the names of its longest beginning that one holds")
        << QByteArray("alphx") << false << QStringList{"Alpha", "Alphonsus"};
    QTest::newRow("a long text that no name holds")
        << QByteArray(std::string(5000, 'q').c_str()) << false << QStringList{};
    QTest::newRow("a text in another alphabet") << QByteArray("ЖЖЖ") << false << QStringList{};
  }
  void refused() {
    QFETCH(QByteArray, name);
    QFETCH(bool, several);
    QFETCH(QStringList, names);
    const kestrune::FeatureSearchIndex index(kFeatures);
    const kestrune::FeatureByName result = kestrune::FindFeatureByName(index, name.toStdString());
    QCOMPARE(result.feature, nullptr);
    QCOMPARE(result.several, several);
    QStringList got;
    for (const std::string& closeName : result.closeNames) {
      got.append(QString::fromStdString(closeName));
    }
    QCOMPARE(got, names);
  }
};

QTEST_APPLESS_MAIN(FeatureByNameTest)
#include "test_feature_by_name.moc"
