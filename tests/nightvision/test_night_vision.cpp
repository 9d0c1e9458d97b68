// Night vision's state: off at full brightness at first, a change told once and remembered for the
// next run, a brightness that is not one of the levels refused. (Every key damaged, and read back
// by the next run, is settings/test_remembered_settings.cpp.)

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include "nightvision/NightVision.h"
#include "support/IsolatedSettings.h"
#include "support/SettingsFileText.h"

using kestrune::NightVision;

class NightVisionTest : public QObject {
  Q_OBJECT

 private:
  const IsolatedSettings isolated_;

 private slots:
  void initTestCase() { QCoreApplication::setOrganizationName(QStringLiteral("KestruneTest")); }
  void init() { QVERIFY(StartSettingsFrom({})); }

  void offAtFullBrightnessAtFirst() {
    const NightVision state;
    QVERIFY(!state.On());
    QCOMPARE(state.BrightnessPercent(), 100);
  }

  // Each change is told once; setting what is already set tells nothing.
  void changedOncePerChange() {
    NightVision state;
    QSignalSpy changed(&state, &NightVision::Changed);
    state.SetOn(true);
    QCOMPARE(changed.size(), 1);
    state.SetOn(true);
    QCOMPARE(changed.size(), 1);
    QVERIFY(state.SetBrightnessPercent(50));
    QCOMPARE(changed.size(), 2);
    QVERIFY(state.SetBrightnessPercent(50));
    QCOMPARE(changed.size(), 2);
    state.SetOn(false);
    QCOMPARE(changed.size(), 3);
    QVERIFY(!state.On());
    QCOMPARE(state.BrightnessPercent(), 50);
  }

  // Only the levels offered are taken.
  void brightnessOutsideTheLevelsRefused_data() {
    QTest::addColumn<int>("percent");
    QTest::newRow("between two levels") << 60;
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -70;
    QTest::newRow("above full") << 130;
  }
  void brightnessOutsideTheLevelsRefused() {
    QFETCH(int, percent);
    NightVision state;
    QVERIFY(state.SetBrightnessPercent(70));
    QSignalSpy changed(&state, &NightVision::Changed);
    QVERIFY(!state.SetBrightnessPercent(percent));
    QCOMPARE(state.BrightnessPercent(), 70);
    QCOMPARE(changed.size(), 0);
    QVERIFY(StartSettingsAgain());
    QCOMPARE(NightVision().BrightnessPercent(), 70);
  }

  // Every level, and on or off, is what the next run starts with.
  void rememberedForTheNextRun_data() {
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("percent");
    for (const int percent : kestrune::kNightBrightnessLevelsPercent) {
      QTest::addRow("on at %d %%", percent) << true << percent;
    }
    QTest::newRow("off at 30 %") << false << 30;
  }
  void rememberedForTheNextRun() {
    QFETCH(bool, on);
    QFETCH(int, percent);
    {
      NightVision state;
      state.SetOn(!on);
      state.SetOn(on);
      QVERIFY(state.SetBrightnessPercent(percent));
    }
    QVERIFY(StartSettingsAgain());
    const NightVision next;
    QCOMPARE(next.On(), on);
    QCOMPARE(next.BrightnessPercent(), percent);
  }
};

QTEST_GUILESS_MAIN(NightVisionTest)
#include "test_night_vision.moc"
