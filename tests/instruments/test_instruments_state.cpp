// The program's one object of the observer's instruments: remembered between runs as text, a
// damaged text read as the default set, a refused set changing nothing, each change told once, and
// the eyepieces stepped round their list.

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include "instruments/InstrumentSetText.h"
#include "instruments/Instruments.h"
#include "settings/SettingsKeys.h"
#include "support/IsolatedSettings.h"
#include "support/SettingsFileText.h"

using kestrune::Instruments;
using kestrune::InstrumentSet;
using kestrune::Receiver;

class InstrumentsStateTest : public QObject {
  Q_OBJECT

 private:
  const IsolatedSettings isolated_;

 private slots:
  void initTestCase() { QCoreApplication::setOrganizationName(QStringLiteral("KestruneTest")); }
  void init() { QVERIFY(StartSettingsFrom({})); }

  // Every member of the set survives the text, names in any script and with quotes among them.
  void textReadBack() {
    InstrumentSet set = kestrune::DefaultInstrumentSet();
    set.telescopes[0].name = "Maksutov \"Ewa\", żółty — 望远镜";
    set.cameras.push_back({"Camera 2", 12.5, 9.25});
    set.factor = 2.5;
    set.cameraAngleDeg = 271.25;
    set.receiver = Receiver::kCamera;
    set.cameraInUse = 2;
    set.eyepieceInUse = 1;
    set.telescopeInUse = 0;
    const std::optional<InstrumentSet> read =
        kestrune::ReadInstrumentSetText(kestrune::InstrumentSetText(set));
    QVERIFY(read);
    QVERIFY(*read == set);
  }

  // Text that is not a set the program accepts reads as nothing.
  void damagedText_data() {
    QTest::addColumn<QString>("text");
    const QString good = kestrune::InstrumentSetText(kestrune::DefaultInstrumentSet());
    QTest::newRow("empty") << QString();
    QTest::newRow("words") << QStringLiteral("a Newtonian");
    QTest::newRow("cut short") << good.left(good.size() / 2);
    QTest::newRow("an array") << QStringLiteral("[1,2]");
    QTest::newRow("a number as text") << QString(good).replace(QStringLiteral("\"factor\":1"),
                                                               QStringLiteral("\"factor\":\"1\""));
    QTest::newRow("factor out of range")
        << QString(good).replace(QStringLiteral("\"factor\":1"), QStringLiteral("\"factor\":9"));
    QTest::newRow("row in use a fraction") << QString(good).replace(
        QStringLiteral("\"telescopeInUse\":1"), QStringLiteral("\"telescopeInUse\":0.5"));
    QTest::newRow("row in use beyond the list") << QString(good).replace(
        QStringLiteral("\"telescopeInUse\":1"), QStringLiteral("\"telescopeInUse\":7"));
    QTest::newRow("unknown receiver")
        << QString(good).replace(QStringLiteral("\"eyepiece\""), QStringLiteral("\"binoculars\""));
    QTest::newRow("a name missing")
        << QString(good).replace(QStringLiteral("\"name\":\"Refractor 80/600\""),
                                 QStringLiteral("\"title\":\"Refractor 80/600\""));
  }
  void damagedText() {
    QFETCH(QString, text);
    QVERIFY(!kestrune::ReadInstrumentSetText(text));
    // And the program's object starts from the default set.
    QVERIFY(StartSettingsFrom("[instruments]\nset=" + QByteArray("\"") +
                              text.toUtf8().replace("\\", "\\\\").replace("\"", "\\\"") + "\"\n"));
    QVERIFY(Instruments().Set() == kestrune::DefaultInstrumentSet());
  }

  // A set taken is told once and read by the next run.
  void takenSetRemembered() {
    InstrumentSet set = kestrune::DefaultInstrumentSet();
    set.factor = 2.0;
    {
      Instruments instruments;
      QSignalSpy changed(&instruments, &Instruments::Changed);
      QVERIFY(!instruments.Replace(set));
      QCOMPARE(changed.size(), 1);
      // The same set again is no change.
      QVERIFY(!instruments.Replace(set));
      QCOMPARE(changed.size(), 1);
    }
    QVERIFY(StartSettingsAgain());
    QVERIFY(Instruments().Set() == set);
  }

  // A refused set changes nothing, tells nothing and is not remembered.
  void refusedSetKeepsTheOld() {
    Instruments instruments;
    QSignalSpy changed(&instruments, &Instruments::Changed);
    InstrumentSet bad = kestrune::DefaultInstrumentSet();
    bad.eyepieces[0].focalLengthMm = 0.5;
    const auto error = instruments.Replace(bad);
    QVERIFY(error);
    QCOMPARE(error->field->field, kestrune::InstrumentField::kEyepieceFocalLength);
    QCOMPARE(changed.size(), 0);
    QVERIFY(instruments.Set() == kestrune::DefaultInstrumentSet());
    QVERIFY(StartSettingsAgain());
    QVERIFY(Instruments().Set() == kestrune::DefaultInstrumentSet());
  }

  // Forwards and back round the list; from a camera, the eyepiece last in use comes back.
  void eyepiecesStepped() {
    Instruments instruments;
    QSignalSpy changed(&instruments, &Instruments::Changed);
    const int count = static_cast<int>(instruments.Set().eyepieces.size());
    QCOMPARE(count, 3);
    for (const auto& [step, expected] : {std::pair{1, 1}, {1, 2}, {1, 0}, {-1, 2}, {-1, 1}}) {
      instruments.StepEyepiece(step);
      QCOMPARE(instruments.Set().eyepieceInUse, expected);
    }
    QCOMPARE(changed.size(), 5);
    InstrumentSet camera = instruments.Set();
    camera.receiver = Receiver::kCamera;
    QVERIFY(!instruments.Replace(camera));
    instruments.StepEyepiece(1);
    QCOMPARE(instruments.Set().receiver, Receiver::kEyepiece);
    QCOMPARE(instruments.Set().eyepieceInUse, 1);
    QCOMPARE(std::get<kestrune::Eyepiece>(instruments.InUse().receiver).focalLengthMm, 10.0);
  }
};

QTEST_GUILESS_MAIN(InstrumentsStateTest)
#include "test_instruments_state.moc"
