// The run's one instant as the windows start with it: whichever of --sunlight= and --from-earth=
// gives it, the map's sunlight and the Moon from Earth window both show it; without one, the
// program follows the clock.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "dialog/TForm2.h"
#include "instant/ProgramInstant.h"
#include "moonfromearth/MoonFromEarthView.h"
#include "program/CommandLine.h"
#include "program/ProgramWindows.h"
#include "sunlight/Sunlight.h"
#include "support/ProgramWindowsFixture.h"
#include "support/WindowTestMain.h"

Q_DECLARE_METATYPE(std::optional<qint64>)

class StartInstantTest : public QObject {
  Q_OBJECT

 private slots:
  void sharedByTheWindows_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("sunlight");                  // the map's sunlight on
    QTest::addColumn<std::optional<qint64>>("instant");  // empty: following the clock
    QTest::addColumn<QString>("caption");                // how the Moon from Earth's label begins
    const qint64 december17 = 1797465600;                // 2026-12-17T00:00:00Z
    const qint64 january3 = 1799006400;                  // 2027-01-03T20:00:00Z
    QTest::newRow("the map's sunlight's instant")
        << QStringList{"--sunlight=2026-12-17T00:00:00Z", "--from-earth"} << true
        << std::optional(december17) << "2026-12-17 00:00 UTC";
    QTest::newRow("the Moon from the Earth's instant")
        << QStringList{"--sunlight", "--from-earth=2027-01-03T20:00:00+00:00"} << true
        << std::optional(january3) << "2027-01-03 20:00 UTC";
    QTest::newRow("the Moon from the Earth's instant, no sunlight")
        << QStringList{"--from-earth=2027-01-03T21:00:00+01:00"} << false << std::optional(january3)
        << "2027-01-03 20:00 UTC";
    QTest::newRow("now") << QStringList{"--sunlight", "--from-earth"} << true
                         << std::optional<qint64>() << "";
  }
  void sharedByTheWindows() {
    QFETCH(QStringList, options);
    QFETCH(bool, sunlight);
    QFETCH(std::optional<qint64>, instant);
    QFETCH(QString, caption);
    const kestrune::CommandLineRequest request =
        kestrune::ReadCommandLine(QStringList{"kestrune"} + options);
    QCOMPARE(request.action, kestrune::CommandLineRequest::Action::Run);
    kestrune::ProgramWindows windows(request);
    const kestrune::MapFeatures& features = windows.Features();
    QCOMPARE(features.Instant().FollowsClock(), !instant.has_value());
    QCOMPARE(features.SunlightOnMap().IsOn(), sunlight);
    if (instant) {
      QCOMPARE(features.Instant().UnixSecondsUtc(), *instant);
      if (sunlight) {
        QCOMPARE(features.SunlightOnMap().ShownUnixSecondsUtc(), *instant);
      }
    }
    // The Moon from Earth opens as the information dialog is dismissed, at the same instant.
    QVERIFY(kestrune_test::WaitForDialog(windows));
    windows.Dialog().Controls().Button1->click();
    QTRY_VERIFY(features.FromEarth().Window() != nullptr);
    const QString label = features.FromEarth().Window()->Caption().text();
    QVERIFY2(label.startsWith(caption), qPrintable(label));
  }
};

KESTRUNE_WINDOW_TEST_MAIN(StartInstantTest)
#include "test_start_instant.moc"
