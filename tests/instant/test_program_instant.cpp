// The program's one instant: following the clock with one wake-up a minute only while watched,
// fixed within 1900-2100, and stepped by hours and days from the instant shown.

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cstdint>

#include "astronomy/TimeScales.h"
#include "instant/ProgramInstant.h"

using kestrune::ProgramInstant;

namespace {

// Reference instants, from the calendar: 2000-01-01T12:00:00Z and the last hour of 2100.
constexpr std::int64_t k2000January1Noon = 946'728'000;
constexpr std::int64_t k2100December31At2330 = 4'133'979'000;
constexpr std::int64_t k1900January1At0030 = -2'208'987'000;

}  // namespace

class ProgramInstantTest : public QObject {
  Q_OBJECT

 private slots:
  // At first it follows the clock, and with nobody watching no timer runs.
  void followsTheClockWithoutTimerUntilWatched() {
    ProgramInstant instant;
    QVERIFY(instant.FollowsClock());
    QVERIFY(std::abs(instant.UnixSecondsUtc() - QDateTime::currentSecsSinceEpoch()) <= 1);
    QVERIFY(!instant.Clock().isActive());

    const QObject window;
    const QObject sunlight;
    instant.Watch(window);
    instant.Watch(sunlight);
    QVERIFY(instant.Clock().isActive());
    QVERIFY(instant.Clock().isSingleShot());
    QCOMPARE(instant.Clock().timerType(), Qt::VeryCoarseTimer);
    // The wake-up comes after the minute turns, within the coarse timer's whole seconds.
    const qint64 wakeMs = QDateTime::currentMSecsSinceEpoch() + instant.Clock().remainingTime();
    QVERIFY2(wakeMs % 60000 >= 900 && wakeMs % 60000 <= 3100,
             qPrintable(QString::number(wakeMs % 60000)));
    instant.Unwatch(window);
    instant.Unwatch(window);
    QVERIFY(instant.Clock().isActive());
    instant.Unwatch(sunlight);
    QVERIFY(!instant.Clock().isActive());

    // A watcher destroyed without unwatching stops watching; so does nothing when the instant
    // goes first.
    auto* closed = new QObject;
    instant.Watch(*closed);
    QVERIFY(instant.Clock().isActive());
    delete closed;
    QVERIFY(!instant.Clock().isActive());
    const QObject outliving;
    {
      ProgramInstant shortLived;
      shortLived.Watch(outliving);
    }
  }

  // The wake-up reads the clock, tells of the change and sets itself again.
  void wakeUpReadsTheClock() {
    ProgramInstant instant;
    const QObject window;
    instant.Watch(window);
    const std::int64_t before = instant.UnixSecondsUtc();
    QTest::qWait(1100);
    QSignalSpy changed(&instant, &ProgramInstant::Changed);
    instant.Clock().start(0);
    QVERIFY(changed.wait(5000));
    QVERIFY(instant.UnixSecondsUtc() > before);
    QVERIFY(instant.FollowsClock());
    QVERIFY(instant.Clock().isActive());
  }

  void fix_data() {
    QTest::addColumn<qint64>("instant");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("2000") << qint64{k2000January1Noon} << true;
    QTest::newRow("first second of 1900") << qint64{kestrune::kFirstSupportedUnixSeconds} << true;
    QTest::newRow("last second of 2100")
        << qint64{kestrune::kEndOfSupportedUnixSeconds - 1} << true;
    QTest::newRow("last second of 1899")
        << qint64{kestrune::kFirstSupportedUnixSeconds - 1} << false;
    QTest::newRow("first second of 2101") << qint64{kestrune::kEndOfSupportedUnixSeconds} << false;
  }
  // A fixed instant stops the wake-up; one outside 1900-2100 changes nothing.
  void fix() {
    QFETCH(qint64, instant);
    QFETCH(bool, accepted);
    ProgramInstant programInstant;
    const QObject window;
    programInstant.Watch(window);
    const std::int64_t before = programInstant.UnixSecondsUtc();
    QSignalSpy changed(&programInstant, &ProgramInstant::Changed);
    QCOMPARE(programInstant.Fix(instant), accepted);
    QCOMPARE(programInstant.FollowsClock(), !accepted);
    QCOMPARE(programInstant.UnixSecondsUtc(), accepted ? instant : before);
    QCOMPARE(changed.size(), accepted ? 1 : 0);
    QCOMPARE(programInstant.Clock().isActive(), !accepted);
    // The same instant again is no change.
    programInstant.Fix(instant);
    QCOMPARE(changed.size(), accepted ? 1 : 0);
  }

  void step_data() {
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<qint64>("expected");  // the instant shown after the step
    QTest::newRow("hour on") << qint64{k2000January1Noon} << qint64{3600}
                             << qint64{k2000January1Noon + 3600};
    QTest::newRow("hour back") << qint64{k2000January1Noon} << qint64{-3600}
                               << qint64{946'724'400};  // 2000-01-01T11:00:00Z
    QTest::newRow("day on") << qint64{k2000January1Noon} << qint64{86400}
                            << qint64{946'814'400};  // 2000-01-02T12:00:00Z
    QTest::newRow("day back") << qint64{k2000January1Noon} << qint64{-86400}
                              << qint64{946'641'600};  // 1999-12-31T12:00:00Z
    QTest::newRow("hour past 2100 refused")
        << qint64{k2100December31At2330} << qint64{3600} << qint64{k2100December31At2330};
    QTest::newRow("hour before 1900 refused")
        << qint64{k1900January1At0030} << qint64{-3600} << qint64{k1900January1At0030};
  }
  void step() {
    QFETCH(qint64, from);
    QFETCH(qint64, seconds);
    QFETCH(qint64, expected);
    ProgramInstant instant;
    QVERIFY(instant.Fix(from));
    QCOMPARE(instant.Step(seconds), expected != from);
    QCOMPARE(instant.UnixSecondsUtc(), expected);
    QVERIFY(!instant.FollowsClock());
  }

  // A step while following the clock fixes the instant a step from now, with one change told
  // (the clock having moved on since it was last read); following the clock again reads it and
  // wakes each minute again.
  void stepFromNowAndBackToTheClock() {
    ProgramInstant instant;
    const QObject window;
    instant.Watch(window);
    QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentSecsSinceEpoch() > instant.UnixSecondsUtc(), 5000);
    QSignalSpy stepped(&instant, &ProgramInstant::Changed);
    QVERIFY(instant.Step(-86400));
    QCOMPARE(stepped.size(), 1);
    QVERIFY(!instant.FollowsClock());
    QVERIFY(std::abs(instant.UnixSecondsUtc() + 86400 - QDateTime::currentSecsSinceEpoch()) <= 1);
    QVERIFY(!instant.Clock().isActive());
    QSignalSpy changed(&instant, &ProgramInstant::Changed);
    instant.FollowClock();
    QCOMPARE(changed.size(), 1);
    QVERIFY(instant.FollowsClock());
    QVERIFY(std::abs(instant.UnixSecondsUtc() - QDateTime::currentSecsSinceEpoch()) <= 1);
    QVERIFY(instant.Clock().isActive());
    instant.FollowClock();
    QCOMPARE(changed.size(), 1);
  }
};

QTEST_GUILESS_MAIN(ProgramInstantTest)
#include "test_program_instant.moc"
