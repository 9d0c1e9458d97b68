// Every key of the program's settings as the part of the program that reads it reads it: its
// default with no file, its default again whatever damage a file holds in it (missing, not a
// number, out of range, of another kind...), the values written by the program read back from the
// file by the next run in the one encoding, and a file written before in the earlier encodings
// still read.

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QRect>
#include <QSet>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <vector>

#include "chart/ChartSettings.h"
#include "instruments/InstrumentSetText.h"
#include "instruments/Instruments.h"
#include "moonfromearth/FromEarthSettings.h"
#include "nightvision/NightVision.h"
#include "observer/ObserverSettings.h"
#include "observer/ObserverText.h"
#include "settings/SettingsKeys.h"
#include "support/IsolatedSettings.h"
#include "support/SettingsFileText.h"
#include "whentoobserve/PlanningSettings.h"

using kestrune::ObserverPlace;
using kestrune::ObserverSettings;
using kestrune::ObservingThresholds;
namespace key = kestrune::settings_key;

namespace {

using Reading = QMap<QString, QString>;

QString ChoiceText(bool choice) {
  return choice ? QStringLiteral("true") : QStringLiteral("false");
}

// What the program reads for every key, each value as text: the observer's place as the settings
// write it, a size and place as LEFT,TOP WIDTHxHEIGHT or "none", a number to 6 digits, the
// instruments as the settings write them.
Reading WhatTheProgramReads() {
  const kestrune::FromEarthChoices choices = kestrune::RememberedFromEarthChoices();
  const kestrune::FromEarthPlace place = kestrune::RememberedFromEarthPlace();
  const ObservingThresholds thresholds = kestrune::RememberedThresholds();
  const kestrune::ChartChoices chart = kestrune::RememberedChartChoices();
  const std::optional<QRect>& geometry = place.normalGeometry;
  const kestrune::NightVision nightVision;
  return {
      {key::kObserverPlace.name, kestrune::ObserverSettingText(ObserverSettings().Place())},
      {key::kFromEarthGeometry.name, geometry ? QStringLiteral("%1,%2 %3x%4")
                                                    .arg(geometry->left())
                                                    .arg(geometry->top())
                                                    .arg(geometry->width())
                                                    .arg(geometry->height())
                                              : QStringLiteral("none")},
      {key::kFromEarthMaximized.name, ChoiceText(place.maximized)},
      {key::kFromEarthZenithUp.name, ChoiceText(choices.zenithUp)},
      {key::kFromEarthTurned.name, ChoiceText(choices.turned)},
      {key::kFromEarthMirrored.name, ChoiceText(choices.mirrored)},
      {key::kFromEarthGrid.name, ChoiceText(choices.grid)},
      {key::kFromEarthNames.name, ChoiceText(choices.names)},
      {key::kLowestSunOverFeatureDeg.name, QString::number(thresholds.lowestSunOverFeatureDeg)},
      {key::kHighestSunOverFeatureDeg.name, QString::number(thresholds.highestSunOverFeatureDeg)},
      {key::kLowestMoonAltitudeDeg.name, QString::number(thresholds.lowestMoonAltitudeDeg)},
      {key::kLeastSunDepressionDeg.name, QString::number(thresholds.leastSunDepressionDeg)},
      {key::kCalendarFolder.name, kestrune::RememberedCalendarFolder()},
      {key::kChartFolder.name, chart.folder},
      {key::kChartKind.name,
       chart.kind == kestrune::ChartKind::kPng ? QStringLiteral("png") : QStringLiteral("pdf")},
      {key::kChartLandscape.name, ChoiceText(chart.landscape)},
      {key::kChartSidePx.name, QString::number(chart.sidePx)},
      {key::kInstruments.name, kestrune::InstrumentSetText(kestrune::Instruments().Set())},
      {key::kNightVisionOn.name, ChoiceText(nightVision.On())},
      {key::kNightBrightnessPercent.name, QString::number(nightVision.BrightnessPercent())},
  };
}

QString DefaultInstruments() {
  return kestrune::InstrumentSetText(kestrune::DefaultInstrumentSet());
}

// What the program reads for every key, given in the order of kEverySettingsKey: the place, the
// Moon from Earth window's size and place, maximized, zenith up, turned, mirrored, grid and names,
// the four thresholds, the calendar folder, the chart's folder, kind, landscape and side, the
// instruments, night vision on and its brightness.
Reading InKeyOrder(const QStringList& values) {
  Reading reading;
  for (std::size_t i = 0; i < kestrune::kEverySettingsKey.size(); ++i) {
    reading.insert(kestrune::kEverySettingsKey[i], values.value(static_cast<qsizetype>(i)));
  }
  return reading;
}

// The defaults, as a run without settings starts.
Reading Defaults() {
  return InKeyOrder({"centre",
                     "none",
                     "false",
                     "false",
                     "false",
                     "false",
                     "false",
                     "false",
                     "2",
                     "20",
                     "15",
                     "6",
                     QDir::homePath(),
                     QDir::homePath(),
                     "pdf",
                     "false",
                     "2000",
                     DefaultInstruments(),
                     "false",
                     "100"});
}

// A settings file whose lines give the keys these values, as a hand or another program wrote it.
QByteArray FileWith(const std::vector<std::pair<const char*, QByteArray>>& values) {
  QByteArray text;
  for (const auto& [name, value] : values) {
    const QByteArray path(name);
    const qsizetype slash = path.indexOf('/');
    text += "[" + path.left(slash) + "]\n" + path.mid(slash + 1) + "=" + value + "\n";
  }
  return text;
}

struct DamagedRow {
  const char* name;
  std::vector<std::pair<const char*, QByteArray>> values;
};

// Damage of every kind, for every key.
std::vector<DamagedRow> DamagedRows() {
  std::vector<DamagedRow> rows = {
      {"the place, words", {{key::kObserverPlace.name, "Warsaw"}}},
      {"the place, latitude out of range", {{key::kObserverPlace.name, "\"95,21,100\""}}},
      {"the place, not a number", {{key::kObserverPlace.name, "\"52,nan,100\""}}},
      {"the place, two numbers", {{key::kObserverPlace.name, "\"52,21\""}}},
      {"the place, a list without quotes", {{key::kObserverPlace.name, "52,21,100"}}},
      {"the place, empty", {{key::kObserverPlace.name, ""}}},
      {"the place, a rectangle", {{key::kObserverPlace.name, "@Rect(52 21 100 1)"}}},
      {"the geometry, words", {{key::kFromEarthGeometry.name, "garbage"}}},
      {"the geometry, no area", {{key::kFromEarthGeometry.name, "\"40,40,0,300\""}}},
      {"the geometry, no area as a rectangle",
       {{key::kFromEarthGeometry.name, "@Rect(40 40 0 300)"}}},
      {"the geometry, beyond any screen", {{key::kFromEarthGeometry.name, "\"0,0,9999999,300\""}}},
      {"the geometry, a fraction", {{key::kFromEarthGeometry.name, "\"40,40,500.5,300\""}}},
      {"the geometry, a number", {{key::kFromEarthGeometry.name, "12"}}},
      {"the lowest Sun over the feature, not a number",
       {{key::kLowestSunOverFeatureDeg.name, "abc"}}},
      {"the lowest Sun over the feature, out of range",
       {{key::kLowestSunOverFeatureDeg.name, "-5.5"}}},
      {"the highest Sun over the feature, not a number",
       {{key::kHighestSunOverFeatureDeg.name, "abc"}}},
      {"the highest Sun over the feature, empty", {{key::kHighestSunOverFeatureDeg.name, ""}}},
      {"the highest Sun over the feature, out of range",
       {{key::kHighestSunOverFeatureDeg.name, "61"}}},
      {"the highest Sun over the feature, an exponent",
       {{key::kHighestSunOverFeatureDeg.name, "2e1"}}},
      {"the highest Sun over the feature, a rectangle",
       {{key::kHighestSunOverFeatureDeg.name, "@Rect(1 2 3 4)"}}},
      {"the highest Sun over the feature below the lowest",
       {{key::kLowestSunOverFeatureDeg.name, "30"}, {key::kHighestSunOverFeatureDeg.name, "25"}}},
      {"the Moon's altitude, out of range", {{key::kLowestMoonAltitudeDeg.name, "90.5"}}},
      {"the Moon's altitude, a list", {{key::kLowestMoonAltitudeDeg.name, "15,5"}}},
      {"the Sun's depression, out of range", {{key::kLeastSunDepressionDeg.name, "-1"}}},
      {"the Sun's depression, infinite", {{key::kLeastSunDepressionDeg.name, "inf"}}},
      {"the calendar folder, empty", {{key::kCalendarFolder.name, ""}}},
      {"the calendar folder, a list", {{key::kCalendarFolder.name, "/home/ewa/a,b"}}},
      {"the calendar folder, bytes", {{key::kCalendarFolder.name, "@ByteArray(/home/ewa)"}}},
      {"the chart's folder, empty", {{key::kChartFolder.name, ""}}},
      {"the chart's folder, a list", {{key::kChartFolder.name, "/home/ewa/a,b"}}},
      {"the chart's kind, another", {{key::kChartKind.name, "jpeg"}}},
      {"the chart's kind, upper case", {{key::kChartKind.name, "PNG"}}},
      {"the chart's kind, a list", {{key::kChartKind.name, "png,pdf"}}},
      {"the chart's side, not a number", {{key::kChartSidePx.name, "abc"}}},
      {"the chart's side, too small", {{key::kChartSidePx.name, "499"}}},
      {"the chart's side, too large", {{key::kChartSidePx.name, "8001"}}},
      {"the chart's side, a fraction", {{key::kChartSidePx.name, "1500.5"}}},
      {"the chart's side, an exponent", {{key::kChartSidePx.name, "2e3"}}},
      {"the instruments, words", {{key::kInstruments.name, "a Newtonian"}}},
      {"the instruments, cut short", {{key::kInstruments.name, "\"{\\\"telescopes\\\":[\""}}},
      {"the instruments, a telescope's focal length out of range",
       {{key::kInstruments.name,
         "\"{\\\"telescopes\\\":[{\\\"name\\\":\\\"T\\\",\\\"focalLengthMm\\\":50,"
         "\\\"apertureMm\\\":60}]}\""}}},
      {"the instruments, a rectangle", {{key::kInstruments.name, "@Rect(1 2 3 4)"}}},
      {"night vision's brightness, not a level", {{key::kNightBrightnessPercent.name, "60"}}},
      {"night vision's brightness, a fraction", {{key::kNightBrightnessPercent.name, "70.5"}}},
      {"night vision's brightness, out of range", {{key::kNightBrightnessPercent.name, "300"}}},
      {"night vision's brightness, words", {{key::kNightBrightnessPercent.name, "dim"}}},
      {"night vision's brightness, a list", {{key::kNightBrightnessPercent.name, "50,30"}}},
  };
  for (const kestrune::ChoiceKey choice :
       {key::kFromEarthMaximized, key::kFromEarthZenithUp, key::kFromEarthTurned,
        key::kFromEarthMirrored, key::kFromEarthGrid, key::kFromEarthNames, key::kChartLandscape,
        key::kNightVisionOn}) {
    for (const char* damage : {"garbage", "1", "TRUE", "true,false", "@Rect(1 2 3 4)"}) {
      rows.push_back({damage, {{choice.name, damage}}});
    }
  }
  return rows;
}

}  // namespace

class RememberedSettingsTest : public QObject {
  Q_OBJECT

 private:
  const IsolatedSettings isolated_;

 private slots:
  void initTestCase() { QCoreApplication::setOrganizationName(QStringLiteral("KestruneTest")); }

  void defaults() {
    QVERIFY(StartSettingsFrom({}));
    QCOMPARE(WhatTheProgramReads(), Defaults());
  }

  // A damaged value is its key's default, and leaves every other key as it is.
  void damagedValue_data() {
    QTest::addColumn<QByteArray>("file");
    for (const DamagedRow& row : DamagedRows()) {
      QTest::addRow("%s: %s", row.values.front().first, row.name) << FileWith(row.values);
    }
  }
  void damagedValue() {
    QFETCH(QByteArray, file);
    QVERIFY(StartSettingsFrom(file));
    QCOMPARE(WhatTheProgramReads(), Defaults());
  }

  // The table above damages every key, and the program reads every key there is.
  void everyKeyDamaged() {
    QSet<QString> damaged;
    for (const DamagedRow& row : DamagedRows()) {
      for (const auto& value : row.values) {
        damaged.insert(value.first);
      }
    }
    QSet<QString> every;
    for (const char* name : kestrune::kEverySettingsKey) {
      every.insert(name);
    }
    QCOMPARE(damaged, every);
    const QList<QString> read = WhatTheProgramReads().keys();
    QCOMPARE(QSet<QString>(read.begin(), read.end()), every);
  }

  // One damaged threshold is its default; the others stay as remembered.
  void oneDamagedThreshold() {
    QVERIFY(StartSettingsFrom(FileWith({{key::kLowestSunOverFeatureDeg.name, "abc"},
                                        {key::kHighestSunOverFeatureDeg.name, "25.5"},
                                        {key::kLowestMoonAltitudeDeg.name, "10"},
                                        {key::kLeastSunDepressionDeg.name, "12"}})));
    const ObservingThresholds thresholds = kestrune::RememberedThresholds();
    QCOMPARE(thresholds.lowestSunOverFeatureDeg, 2.0);
    QCOMPARE(thresholds.highestSunOverFeatureDeg, 25.5);
    QCOMPARE(thresholds.lowestMoonAltitudeDeg, 10.0);
    QCOMPARE(thresholds.leastSunDepressionDeg, 12.0);
  }

  // What every part of the program remembers is read back by the next run from the file, every
  // value of it text.
  void rememberedAndReadAgain() {
    QVERIFY(StartSettingsFrom({}));
    ObserverSettings().SetPlace(ObserverPlace(std::get<kestrune::GeodeticPlace>(
        kestrune::GeodeticPlace::Make(-33.924868, 18.424055, 15.5))));
    kestrune::RememberFromEarthChoices({true, false, true, true, false});
    kestrune::RememberFromEarthPlace({QRect(-1900, 30, 500, 420), true});
    kestrune::RememberThresholds({-1.5, 35.5, 0.0, 18.0});
    kestrune::RememberCalendarFolder(QString::fromUtf8("/home/ewa/Księżyc, plany"));
    kestrune::RememberChartChoices(
        {QString::fromUtf8("/home/ewa/Księżyc, mapki"), kestrune::ChartKind::kPng, true, 3000});
    kestrune::InstrumentSet instruments = kestrune::DefaultInstrumentSet();
    instruments.telescopes.resize(3);
    instruments.telescopes[2].name = "Maksutov \"Ewa\" 127/1500, żółty";
    instruments.telescopes[2].focalLengthMm = 1500.0;
    instruments.telescopes[2].apertureMm = 127.0;
    instruments.telescopeInUse = 2;
    instruments.receiver = kestrune::Receiver::kCamera;
    instruments.cameraAngleDeg = 12.5;
    QVERIFY(!kestrune::Instruments().Replace(instruments));
    {
      kestrune::NightVision nightVision;
      nightVision.SetOn(true);
      QVERIFY(nightVision.SetBrightnessPercent(30));
    }
    QVERIFY(StartSettingsAgain());
    const Reading expected = InKeyOrder({"-33.924868,18.424055,15.5",
                                         "-1900,30 500x420",
                                         "true",
                                         "true",
                                         "false",
                                         "true",
                                         "true",
                                         "false",
                                         "-1.5",
                                         "35.5",
                                         "0",
                                         "18",
                                         QString::fromUtf8("/home/ewa/Księżyc, plany"),
                                         QString::fromUtf8("/home/ewa/Księżyc, mapki"),
                                         "png",
                                         "true",
                                         "3000",
                                         kestrune::InstrumentSetText(instruments),
                                         "true",
                                         "30"});
    QCOMPARE(WhatTheProgramReads(), expected);
    // Text only: no value in the toolkit's own forms (@Rect, @Variant...).
    QVERIFY2(!SettingsFileText().contains('@'), SettingsFileText().constData());
  }

  // A file as the program wrote it before every value was text: the size and place as the
  // toolkit's rectangle, the thresholds as the toolkit writes a double, the place to 1e-6 degree.
  void earlierEncodingsRead() {
    QVERIFY(
        StartSettingsFrom("[fromEarth]\n"
                          "geometry=@Rect(40 30 500 420)\n"
                          "grid=true\n"
                          "maximized=false\n"
                          "mirrored=true\n"
                          "names=false\n"
                          "turned=false\n"
                          "zenithUp=true\n"
                          "\n"
                          "[observer]\n"
                          "place=\"52.229700,21.012200,110.0\"\n"
                          "\n"
                          "[planning]\n"
                          "calendarFolder=\"/home/ewa/a,b\"\n"
                          "highestSunOverFeatureDeg=25.5\n"
                          "leastSunDepressionDeg=12\n"
                          "lowestMoonAltitudeDeg=10\n"
                          "lowestSunOverFeatureDeg=-1.5\n"));
    const Reading expected = InKeyOrder({"52.2297,21.0122,110",
                                         "40,30 500x420",
                                         "false",
                                         "true",
                                         "false",
                                         "true",
                                         "true",
                                         "false",
                                         "-1.5",
                                         "25.5",
                                         "10",
                                         "12",
                                         "/home/ewa/a,b",
                                         QDir::homePath(),
                                         "pdf",
                                         "false",
                                         "2000",
                                         DefaultInstruments(),
                                         "false",
                                         "100"});
    QCOMPARE(WhatTheProgramReads(), expected);
  }

  // The command line's place is the run's, and never remembered: the next run has the place
  // set before it.
  void placeForTheRunNotRemembered() {
    QVERIFY(StartSettingsFrom(FileWith({{key::kObserverPlace.name, "\"50,20,200\""}})));
    {
      ObserverSettings settings;
      QSignalSpy changed(&settings, &ObserverSettings::Changed);
      settings.UseForThisRun(ObserverPlace(
          std::get<kestrune::GeodeticPlace>(kestrune::GeodeticPlace::Make(52.23, 21.01, 110))));
      QCOMPARE(changed.size(), 1);
      QCOMPARE(kestrune::ObserverSettingText(settings.Place()), QString("52.23,21.01,110"));
    }
    QVERIFY(StartSettingsAgain());
    QCOMPARE(WhatTheProgramReads().value(key::kObserverPlace.name), QString("50,20,200"));
  }
};

QTEST_GUILESS_MAIN(RememberedSettingsTest)
#include "test_remembered_settings.moc"
