// The command line: the help and the version answered without a display, --sunlight and its
// instant, --from-earth, the observer's place, the terminal's tables and the chart, anything else
// refused with a message and status 2 before a window opens.

#include <QProcess>
#include <QTest>
#include <optional>

#include "program/CommandLine.h"

using kestrune::CommandLineRequest;
using Action = CommandLineRequest::Action;

// The map at start: without sunlight, lit by the Sun of now, or by that of an instant.
enum class Sunlight { Off, Now, AtInstant };

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Sunlight)
Q_DECLARE_METATYPE(std::optional<qint64>)

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void requests_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << QStringList{"kestrune"} << Action::Run << "";
    QTest::newRow("--help") << QStringList{"kestrune", "--help"} << Action::ShowHelp
                            << "Usage: kestrune [option]\n";
    QTest::newRow("-h") << QStringList{"kestrune", "-h"} << Action::ShowHelp
                        << "  -v, --version  Shows the version and ends.";
    QTest::newRow("--version") << QStringList{"kestrune", "--version"} << Action::ShowVersion
                               << "Kestrune v1.0\n";
    QTest::newRow("-v") << QStringList{"kestrune", "-v"} << Action::ShowVersion << "Kestrune v1.0";
    QTest::newRow("help wins over the rest")
        << QStringList{"kestrune", "--bogus", "file", "--help"} << Action::ShowHelp << "Usage:";
    QTest::newRow("unknown option")
        << QStringList{"kestrune", "--bogus"} << Action::Refuse << "Unknown option '--bogus'.";
    QTest::newRow("a file") << QStringList{"kestrune", "moon.jpg"} << Action::Refuse
                            << "Kestrune reads no files: unexpected argument 'moon.jpg'.";
    QTest::newRow("a lone dash") << QStringList{"kestrune", "-"} << Action::Refuse
                                 << "unexpected argument '-'.";
    // A single dash starts a one-letter option, never a bundle of letters or a long name.
    QTest::newRow("-xv") << QStringList{"kestrune", "-xv"} << Action::Refuse
                         << "Unknown option '-xv'.";
    QTest::newRow("-hx") << QStringList{"kestrune", "-hx"} << Action::Refuse
                         << "Unknown option '-hx'.";
    QTest::newRow("-vh") << QStringList{"kestrune", "-vh"} << Action::Refuse
                         << "Unknown option '-vh'.";
    QTest::newRow("-help") << QStringList{"kestrune", "-help"} << Action::Refuse
                           << "Unknown option '-help'.";
    QTest::newRow("-sunlight=INSTANT")
        << QStringList{"kestrune", "-sunlight=2026-12-17T00:00:00Z"} << Action::Refuse
        << "Unknown option '-sunlight=2026-12-17T00:00:00Z'.";
    QTest::newRow("--h") << QStringList{"kestrune", "--h"} << Action::Refuse
                         << "Unknown option '--h'.";
    QTest::newRow("--help with a value")
        << QStringList{"kestrune", "--help=all"} << Action::Refuse << "'--help' takes no value.";
    QTest::newRow("-v with a value")
        << QStringList{"kestrune", "-v=1"} << Action::Refuse << "'-v' takes no value.";
    // The toolkit's own options, with their values, are left to QApplication; those it does not
    // take are refused.
    const auto toolkit = [](const char* name, QStringList options) {
      QTest::newRow(name) << QStringList{"kestrune"} + options << Action::Run << "";
    };
    toolkit("-platform NAME", {"-platform", "offscreen"});
    toolkit("--platform NAME", {"--platform", "offscreen"});
    toolkit("a value that looks like an option", {"-qwindowtitle", "--bogus"});
    toolkit("the paths, theme and plugin",
            {"-platformpluginpath", "/usr/lib", "-platformtheme", "gtk3", "-plugin", "evdevmouse"});
    toolkit("the first window", {"-qwindowgeometry", "800x600+0+0", "-qwindowicon", "moon.png"});
    toolkit("X11's display and geometry", {"-display", ":0", "-geometry", "800x600"});
    toolkit("-session", {"-session", "1234"});
    toolkit("-style NAME and -style=NAME", {"-style", "Fusion", "--style=Windows"});
    toolkit("-stylesheet FILE and -stylesheet=FILE", {"-stylesheet", "a.qss", "-stylesheet=b.qss"});
    toolkit("-qmljsdebugger=PORT", {"-qmljsdebugger=port:3768"});
    toolkit("-reverse and --widgetcount", {"-reverse", "--widgetcount"});
    const auto refused = [](const char* name, QStringList options, const char* text) {
      QTest::newRow(name) << QStringList{"kestrune"} + options << Action::Refuse << text;
    };
    refused("-platform without its value", {"-platform"}, "'-platform' needs a value after it.");
    refused("-style without its value", {"-reverse", "-style"}, "'-style' needs a value after it.");
    refused("-platform=NAME", {"-platform=offscreen"}, "Unknown option '-platform=offscreen'.");
    refused("-qmljsdebugger alone", {"-qmljsdebugger"}, "Unknown option '-qmljsdebugger'.");
    refused("-reverse with a value", {"-reverse=yes"}, "Unknown option '-reverse=yes'.");
    refused("X11's own -name", {"-name", "moon"}, "Unknown option '-name'.");
    refused("a letter of a toolkit option", {"-p", "offscreen"}, "Unknown option '-p'.");
    // After "--" nothing is an option.
    refused("--help after --", {"--", "--help"}, "unexpected argument '--help'.");
    refused("a toolkit option after --", {"--", "-reverse"}, "unexpected argument '-reverse'.");
    refused("a second --", {"--", "--"}, "unexpected argument '--'.");
    toolkit("-- ending the line", {"-reverse", "--"});
  }
  void requests() {
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, text);
    const CommandLineRequest request = kestrune::ReadCommandLine(arguments);
    QCOMPARE(request.action, action);
    QVERIFY2(request.text.contains(text), qPrintable(request.text));
    if (action == Action::Refuse) {
      QVERIFY2(request.text.endsWith(text), qPrintable(request.text));
    }
  }

  // A refusal quotes the word with what a terminal would act on or hide escaped, and cuts it
  // after 60 shown characters, never inside an escape.
  void quotedWords_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("quoted");
    const QString a58(58, QLatin1Char('a'));
    QTest::newRow("line break and terminal escape") << "--x\n\x1b[2J\x1b]0;title\x07"
                                                    << R"('--x\n\x1b[2J\x1b]0;title\x07')";
    QTest::newRow("tab, carriage return, DEL, C1 control")
        << QString::fromUtf8("--x\t\r\x7f\u009b1m") << R"('--x\t\r\x7f\x9b1m')";
    QTest::newRow("right-to-left override")
        << QString::fromUtf8("--x\u202egnp.exe") << R"('--x\u202egnp.exe')";
    QTest::newRow("line separator") << QString::fromUtf8("--x\u2028y") << R"('--x\u2028y')";
    QTest::newRow("lone surrogate") << QString("--x") + QChar(0xD800) + "y"
                                    << R"('--x\ud800y')";
    QTest::newRow("backslash") << R"(--x\n)"
                               << R"('--x\\n')";
    QTest::newRow("letters of other alphabets unchanged")
        << QString::fromUtf8("--Šafařík-Луна-🌕") << QString::fromUtf8("'--Šafařík-Луна-🌕'");
    QTest::newRow("60 characters") << "--" + a58 << "'--" + a58 + "'";
    QTest::newRow("61 characters") << "--" + a58 + "b" << QString::fromUtf8("'--") + a58 + "…'";
    QTest::newRow("an escape is not cut") << "--" + a58.left(57) + "\n"
                                          << QString::fromUtf8("'--") + a58.left(57) + "…'";
    QTest::newRow("100,000 characters")
        << "--" + QString(100'000, QLatin1Char('a')) << QString::fromUtf8("'--") + a58 + "…'";
    QTest::newRow("60 characters beyond the first plane")
        << "--" + QString::fromUtf8("🌕").repeated(58)
        << "'--" + QString::fromUtf8("🌕").repeated(58) + "'";
  }
  void quotedWords() {
    QFETCH(QString, word);
    QFETCH(QString, quoted);
    const CommandLineRequest request = kestrune::ReadCommandLine({"kestrune", word});
    QCOMPARE(request.action, Action::Refuse);
    QCOMPARE(request.text, "Unknown option " + quoted + ".");
  }

  // --sunlight alone is the Sun of now; --sunlight=INSTANT takes an ISO 8601 instant with its
  // zone, from the first second of 1900 to the last of 2100 in UTC.
  void sunlight_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<Action>("action");
    QTest::addColumn<Sunlight>("sunlight");
    QTest::addColumn<qint64>("instant");
    QTest::addColumn<QString>("text");
    const auto run = [](const char* name, QStringList options, Sunlight sunlight, qint64 instant) {
      QTest::newRow(name) << options << Action::Run << sunlight << instant << "";
    };
    const auto refuse = [](const char* name, const char* value, const char* why) {
      QTest::newRow(name) << QStringList{QStringLiteral("--sunlight=") + value} << Action::Refuse
                          << Sunlight::Off << qint64(0)
                          << QStringLiteral("--sunlight: '%1' %2").arg(value, why);
    };
    const qint64 december17 = 1797465600;  // 2026-12-17T00:00:00Z
    run("no sunlight", {}, Sunlight::Off, 0);
    run("now", {"--sunlight"}, Sunlight::Now, 0);
    run("UTC", {"--sunlight=2026-12-17T00:00:00Z"}, Sunlight::AtInstant, december17);
    run("an hour east", {"--sunlight=2026-12-17T01:00:00+01:00"}, Sunlight::AtInstant, december17);
    run("five hours west, no seconds", {"--sunlight=2026-12-16T19:00-05:00"}, Sunlight::AtInstant,
        december17);
    run("offset without a colon", {"--sunlight=2026-12-17T05:30:00+0530"}, Sunlight::AtInstant,
        december17);
    run("offset in hours", {"--sunlight=2026-12-17T03:00:00+03"}, Sunlight::AtInstant, december17);
    run("lower case, fraction dropped", {"--sunlight=2026-12-17t00:00:00.999z"},
        Sunlight::AtInstant, december17);
    run("leap day", {"--sunlight=2024-02-29T12:00:00Z"}, Sunlight::AtInstant, 1709208000);
    // Unix seconds of these rows from GNU date(1).
    run("three and a half hours west", {"--sunlight=2026-12-16T20:30:00-03:30"},
        Sunlight::AtInstant, december17);
    run("29 February 2000, a leap day by the 400-year rule", {"--sunlight=2000-02-29T00:00:00Z"},
        Sunlight::AtInstant, 951782400);
    run("1 March 1900", {"--sunlight=1900-03-01T00:00:00Z"}, Sunlight::AtInstant, -2203891200);
    run("1 March 2000", {"--sunlight=2000-03-01T00:00:00Z"}, Sunlight::AtInstant, 951868800);
    run("1 March 2100", {"--sunlight=2100-03-01T00:00:00Z"}, Sunlight::AtInstant, 4107542400);
    run("-- after the option", {"--sunlight", "--"}, Sunlight::Now, 0);
    run("first second of 1900", {"--sunlight=1900-01-01T00:00:00Z"}, Sunlight::AtInstant,
        -2208988800);
    run("last second of 2100", {"--sunlight=2100-12-31T23:59:59Z"}, Sunlight::AtInstant,
        4133980799);
    run("2101 by its offset, 2100 in UTC", {"--sunlight=2101-01-01T00:30:00+01:00"},
        Sunlight::AtInstant, 4133979000);
    run("the last one counts: now", {"--sunlight=1992-04-12T00:00:00Z", "--sunlight"},
        Sunlight::Now, 0);
    run("the last one counts: an instant", {"--sunlight", "--sunlight=1992-04-12T00:00:00Z"},
        Sunlight::AtInstant, 703036800);
    const char* outside = "lies outside the years 1900 to 2100 (UTC)";
    refuse("1899", "1899-12-31T23:59:59Z", outside);
    refuse("1900 by its offset, 1899 in UTC", "1900-01-01T00:30:00+01:00", outside);
    refuse("2101", "2101-01-01T00:00:00Z", outside);
    refuse("2100 by its offset, 2101 in UTC", "2100-12-31T23:30:00-01:00", outside);
    refuse("year 9999", "9999-12-31T23:59:59Z", outside);
    const char* noZone = "has no zone: end it with Z for UTC or with the offset from UTC";
    refuse("no zone", "2026-12-17T00:00:00", noZone);
    refuse("no zone, no seconds", "2026-12-17T00:00", noZone);
    const char* malformed = "is not an ISO 8601 instant such as 2026-12-17T00:00:00Z";
    refuse("empty", "", malformed);
    refuse("words", "tomorrow", malformed);
    refuse("date only", "2026-12-17", malformed);
    refuse("date only with a zone", "2026-12-17Z", malformed);
    refuse("no such day", "2026-02-29T00:00:00Z", malformed);
    refuse("29 February 1900, no leap day by the 100-year rule", "1900-02-29T00:00:00Z", malformed);
    refuse("29 February 2100, no leap day by the 100-year rule", "2100-02-29T00:00:00Z", malformed);
    refuse("no such month", "2026-13-01T00:00:00Z", malformed);
    refuse("hour 24", "2026-12-17T24:00:00Z", malformed);
    refuse("minute 60", "2026-12-17T12:60:00Z", malformed);
    refuse("second 61", "2016-12-31T23:59:61Z", malformed);
    refuse("offset beyond 18 hours", "2026-12-17T00:00:00+19:00", malformed);
    refuse("blank for T", "2026-12-17 00:00:00Z", malformed);
    refuse("two-digit year", "26-12-17T00:00:00Z", malformed);
    refuse("trailing text", "2026-12-17T00:00:00Z tomorrow", malformed);
    // The instant alone: a line break after it is refused as a blank is.
    const char* blank = "has a blank or a line break before or after it: give the instant alone.";
    refuse("a blank after", "2026-12-17T00:00:00Z ", blank);
    refuse("a blank before", " 2026-12-17T00:00:00Z", blank);
    refuse("a no-break space after", "2026-12-17T00:00:00Z\u00a0", blank);
    QTest::newRow("a line break after")
        << QStringList{"--sunlight=2026-12-17T00:00:00Z\n"} << Action::Refuse << Sunlight::Off
        << qint64(0) << QStringLiteral(R"(--sunlight: '2026-12-17T00:00:00Z\n' )") + blank;
    QTest::newRow("a line break before a zone")
        << QStringList{"--sunlight=2026-12-17T00:00:00\nZ"} << Action::Refuse << Sunlight::Off
        << qint64(0) << R"(--sunlight: '2026-12-17T00:00:00\nZ' is not an ISO 8601 instant)";
    const char* leapSecond =
        "is a leap second (second 60), which the program's clock does not count: give the second "
        "before it or the one after.";
    refuse("leap second", "2016-12-31T23:59:60Z", leapSecond);
    refuse("leap second with an offset", "2017-01-01T05:29:60+05:30", leapSecond);
    const char* longYear =
        "has a year of more than four digits: the Sun's position is computed for the years 1900 "
        "to 2100.";
    refuse("five-digit year", "12026-12-17T00:00:00Z", longYear);
    refuse("2026 with a leading zero", "02026-12-17T00:00:00Z", longYear);
    refuse("a year of 30 digits", "999999999999999999999999999999-01-01T00:00:00Z", longYear);
    QTest::newRow("instant as a separate argument")
        << QStringList{"--sunlight", "2026-12-17T00:00:00Z"} << Action::Refuse << Sunlight::Off
        << qint64(0) << "unexpected argument '2026-12-17T00:00:00Z'";
    QTest::newRow("an instant after --")
        << QStringList{"--", "--sunlight=2026-12-17T00:00:00Z"} << Action::Refuse << Sunlight::Off
        << qint64(0) << "unexpected argument '--sunlight=2026-12-17T00:00:00Z'.";
    QTest::newRow("a good instant, an unknown option")
        << QStringList{"--sunlight=2026-12-17T00:00:00Z", "--bogus"} << Action::Refuse
        << Sunlight::Off << qint64(0) << "Unknown option '--bogus'.";
    QTest::newRow("the help wins over a bad instant")
        << QStringList{"--sunlight=bad", "--help"} << Action::ShowHelp << Sunlight::Off << qint64(0)
        << "  --sunlight     Starts with the map lit by the Sun of now;";
  }
  void sunlight() {
    QFETCH(QStringList, options);
    QFETCH(Action, action);
    QFETCH(Sunlight, sunlight);
    QFETCH(qint64, instant);
    QFETCH(QString, text);
    const QStringList arguments = QStringList{"kestrune"} + options;
    const CommandLineRequest request = kestrune::ReadCommandLine(arguments);
    QCOMPARE(request.action, action);
    QVERIFY2(request.text.contains(text), qPrintable(request.text));
    if (action == Action::Run) {
      QCOMPARE(request.sunlight, sunlight != Sunlight::Off);
      QCOMPARE(request.instantUnixSecondsUtc.has_value(), sunlight == Sunlight::AtInstant);
      QCOMPARE(request.instantUnixSecondsUtc.value_or(0), instant);
    }
  }

  // --observer, --when, --almanac, --from, --days and --from-earth: what each sets, the run's one
  // instant, and the refusal of bad values and of options that do not go together.
  void tableOptions_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("text");         // the end of the refusal
    QTest::addColumn<QList<double>>("place");  // latitude, longitude, height; empty for none
    QTest::addColumn<QString>("featureName");
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("fromEarth");
    // The run's instant: where the tables begin, and where the Moon from the Earth opens.
    QTest::addColumn<std::optional<qint64>>("instant");
    QTest::addColumn<bool>("sunlight");
    const qint64 december17 = 1797465600;  // 2026-12-17T00:00:00Z
    const qint64 january3 = 1799006400;    // 2027-01-03T20:00:00Z
    const auto accept = [](const char* name, QStringList options, Action action,
                           QList<double> place, QString featureName, int days, bool fromEarth,
                           std::optional<qint64> instant, bool sunlight = false) {
      QTest::newRow(name) << options << action << QString() << place << featureName << days
                          << fromEarth << instant << sunlight;
    };
    const auto refuse = [](const char* name, QStringList options, QString text) {
      QTest::newRow(name) << options << Action::Refuse << text << QList<double>{} << QString() << 0
                          << false << std::optional<qint64>{} << false;
    };
    accept("the nights, 90 days from now", {"--when=Plato", "--observer=52.23,21.01"},
           Action::PrintNights, {52.23, 21.01, 0.0}, "Plato", 90, false, std::nullopt);
    accept("the almanac, 30 days from an instant, with a height",
           {"--observer=-33.5,-70.25,520", "--almanac", "--from=2026-12-17T01:00:00+01:00"},
           Action::PrintAlmanac, {-33.5, -70.25, 520.0}, "", 30, false, december17);
    accept("a name of two words with accents, 366 days",
           {"--when=Mare Crisium é", "--observer=0,0", "--days=366"}, Action::PrintNights,
           {0.0, 0.0, 0.0}, QString::fromUtf8("Mare Crisium é"), 366, false, std::nullopt);
    accept("a name with blanks and a tab around it, as --observer takes its numbers",
           {"--when= Plato \t", "--observer= 52.23 , 21.01 "}, Action::PrintNights,
           {52.23, 21.01, 0.0}, "Plato", 90, false, std::nullopt);
    accept("the ends of the ranges", {"--almanac", "--observer=-90,180,9000", "--days=1"},
           Action::PrintAlmanac, {-90.0, 180.0, 9000.0}, "", 1, false, std::nullopt);
    accept("the last --observer counts", {"--observer=1,2", "--observer=3,4,5"}, Action::Run,
           {3.0, 4.0, 5.0}, "", 0, false, std::nullopt);
    // Numbers are read as every number field of the program reads them.
    accept("minus signs as the program writes them, a whole number of days with a decimal mark",
           {"--observer=\u221233.5,\u221270.25,520", "--almanac", "--days=30,0"},
           Action::PrintAlmanac, {-33.5, -70.25, 520.0}, "", 30, false, std::nullopt);
    accept("the Moon from the Earth now", {"--from-earth"}, Action::Run, {}, "", 0, true,
           std::nullopt);
    accept("the Moon from the Earth at an instant", {"--from-earth=2026-12-17T00:00:00Z"},
           Action::Run, {}, "", 0, true, december17);
    // The run has one instant: given to one of --sunlight=, --from-earth= and --from=, it holds
    // for all; the same instant given twice, in any zone, is one; two different instants are
    // refused with both options and both instants named. Of one option given twice the last word
    // counts.
    accept("the map's sunlight's instant opens the Moon from the Earth",
           {"--sunlight=2026-12-17T00:00:00Z", "--from-earth"}, Action::Run, {}, "", 0, true,
           december17, true);
    accept("the Moon from the Earth's instant lights the map",
           {"--sunlight", "--from-earth=2027-01-03T20:00:00Z"}, Action::Run, {}, "", 0, true,
           january3, true);
    accept("the same instant twice",
           {"--sunlight=2026-12-17T00:00:00Z", "--from-earth=2026-12-17T00:00:00Z"}, Action::Run,
           {}, "", 0, true, december17, true);
    accept("the same instant in two zones",
           {"--from-earth=2026-12-17T01:00:00+01:00", "--sunlight=2026-12-16T19:00:00-05:00"},
           Action::Run, {}, "", 0, true, december17, true);
    accept("an earlier word of the option gives none",
           {"--sunlight=2026-12-17T00:00:00Z", "--sunlight", "--from-earth=2027-01-03T20:00:00Z"},
           Action::Run, {}, "", 0, true, january3, true);
    accept("a later word of the option gives none",
           {"--sunlight=2026-12-17T00:00:00Z", "--from-earth=2027-01-03T20:00:00Z", "--from-earth"},
           Action::Run, {}, "", 0, true, december17, true);
    accept("where the table begins, the same instant",
           {"--almanac", "--observer=0,0", "--from=2026-12-17T00:00:00Z",
            "--sunlight=2026-12-17T01:00:00+01:00"},
           Action::PrintAlmanac, {0.0, 0.0, 0.0}, "", 30, false, december17, true);
    accept("where the table begins, given to the Moon from the Earth",
           {"--when=Plato", "--observer=0,0", "--from-earth=2027-01-03T20:00:00Z"},
           Action::PrintNights, {0.0, 0.0, 0.0}, "Plato", 90, true, january3, false);
    refuse("two instants", {"--sunlight=2026-12-17T00:00:00Z", "--from-earth=2027-01-03T20:00:00Z"},
           "--sunlight and --from-earth give two different instants, '2026-12-17T00:00:00Z' and "
           "'2027-01-03T20:00:00Z': the run has one instant; give it once, or the same to both.");
    refuse("two instants, named in the order given",
           {"--from-earth=2027-01-03T20:00:00Z", "--sunlight=2026-12-17T00:00:00Z"},
           "--from-earth and --sunlight give two different instants, '2027-01-03T20:00:00Z' and "
           "'2026-12-17T00:00:00Z'");
    refuse("a second apart",
           {"--sunlight=2026-12-17T00:00:00Z", "--from-earth=2026-12-17T00:00:01Z"},
           "give two different instants");
    refuse("where the table begins and the map's sunlight",
           {"--almanac", "--observer=0,0", "--from=2026-12-17T00:00:00Z",
            "--sunlight=2027-01-03T20:00:00Z"},
           "--from and --sunlight give two different instants, '2026-12-17T00:00:00Z' and "
           "'2027-01-03T20:00:00Z'");
    refuse("where the table begins and the Moon from the Earth",
           {"--when=Plato", "--observer=0,0", "--from-earth=2027-01-03T20:00:00Z",
            "--from=2026-12-17T00:00:00Z"},
           "--from-earth and --from give two different instants");
    refuse("a bad instant comes first",
           {"--sunlight=2026-12-17T00:00:00Z", "--from-earth=soon",
            "--from-earth=2027-01-03T20:00:00Z"},
           "--from-earth: 'soon' is not an ISO 8601 instant");
    refuse("latitude out of range", {"--observer=90.5,0"},
           "--observer: '90.5,0': latitude 90.5 is out of range: it must be from -90 to 90 "
           "degrees.");
    refuse("longitude out of range", {"--observer=0,-181"},
           "longitude -181 is out of range: it must be from -180 to 180 degrees.");
    refuse("height out of range", {"--observer=0,0,9001"},
           "height 9001 is out of range: it must be from -500 to 9000 metres.");
    refuse("a longitude that is not a number", {"--observer=52,east"},
           "--observer: the longitude 'east' is not a number: give LAT,LON or LAT,LON,HEIGHT: "
           "degrees north and east, metres above the ellipsoid, such as 52.23,21.01,100.");
    refuse("not a number: nan", {"--observer=nan,0"}, "the latitude 'nan' is not a number");
    refuse("not a number: inf", {"--observer=0,inf"}, "the longitude 'inf' is not a number");
    refuse("grouped digits in the height", {"--observer=0,0,1 000"},
           "--observer: the height '1 000' has grouped digits or more than one decimal mark: "
           "type the number with one decimal mark (a full stop or a comma) and nothing between "
           "its digits: give LAT,LON");
    refuse("an exponent", {"--observer=0,1e1"}, "the longitude '1e1' is not a number");
    refuse("one number", {"--observer=52"}, "--observer: '52' is not a place");
    refuse("four numbers", {"--observer=1,2,3,4"}, "--observer: '1,2,3,4' is not a place");
    refuse("a decimal comma", {"--observer=52,2,21,0"}, "'52,2,21,0' is not a place");
    refuse("--observer without its place", {"--observer"}, "--observer needs the place");
    refuse("--when without the observer", {"--when=Plato"},
           "--when needs --observer=LAT,LON[,HEIGHT]: the Moon's times depend on where it is "
           "seen from.");
    refuse("--almanac without the observer", {"--almanac", "--days=3"},
           "--almanac needs --observer=LAT,LON[,HEIGHT]");
    refuse("--when without a name", {"--when", "--observer=0,0"}, "--when needs a feature's name");
    refuse("--when with a blank name", {"--when= ", "--observer=0,0"},
           "--when needs a feature's name");
    refuse("--almanac with a value", {"--almanac=yes", "--observer=0,0"},
           "'--almanac' takes no value.");
    refuse("both tables", {"--almanac", "--when=Plato", "--observer=0,0"},
           "--when and --almanac cannot go together: ask for one table at a time.");
    refuse("no day", {"--almanac", "--observer=0,0", "--days=0"},
           "--days: '0' is not a whole number of days from 1 to 366.");
    refuse("more than a year", {"--almanac", "--observer=0,0", "--days=367"},
           "--days: '367' is not a whole number of days from 1 to 366.");
    refuse("days not a whole number", {"--almanac", "--observer=0,0", "--days=2.5"},
           "--days: '2.5' is not a whole number");
    refuse("days with grouped digits", {"--almanac", "--observer=0,0", "--days=1.000,0"},
           "--days: '1.000,0' has grouped digits or more than one decimal mark: type the number "
           "with one decimal mark (a full stop or a comma) and nothing between its digits: give a "
           "whole number of days from 1 to 366.");
    refuse("days with a blank", {"--almanac", "--observer=0,0", "--days= 3"},
           "--days: ' 3' is not a whole number");
    refuse("--from after 2100", {"--almanac", "--observer=0,0", "--from=2101-01-01T00:00:00Z"},
           "--from: '2101-01-01T00:00:00Z' lies outside the years 1900 to 2100 (UTC) for which "
           "the Sun's position is computed.");
    refuse("--from without a zone", {"--almanac", "--observer=0,0", "--from=2026-12-17T00:00"},
           "--from: '2026-12-17T00:00' has no zone");
    refuse("--from without a table", {"--from=2026-12-17T00:00:00Z"},
           "--from and --days go with --when=NAME or --almanac.");
    refuse("--days without a table", {"--days=5"},
           "--from and --days go with --when=NAME or --almanac.");
    refuse("--from-earth with a bad instant", {"--from-earth=tomorrow"},
           "--from-earth: 'tomorrow' is not an ISO 8601 instant");
  }
  void tableOptions() {
    QFETCH(QStringList, options);
    QFETCH(Action, action);
    QFETCH(QString, text);
    QFETCH(QList<double>, place);
    QFETCH(QString, featureName);
    QFETCH(int, days);
    QFETCH(bool, fromEarth);
    QFETCH(std::optional<qint64>, instant);
    QFETCH(bool, sunlight);
    const CommandLineRequest request = kestrune::ReadCommandLine(QStringList{"kestrune"} + options);
    QCOMPARE(request.action, action);
    if (action == Action::Refuse) {
      QVERIFY2(request.text.contains(text), qPrintable(request.text));
      return;
    }
    QVERIFY2(request.text.isEmpty(), qPrintable(request.text));
    QCOMPARE(request.sunlight, sunlight);
    QCOMPARE(request.observer.has_value(), !place.isEmpty());
    if (request.observer) {
      QCOMPARE(request.observer->LatitudeDeg(), place[0]);
      QCOMPARE(request.observer->LongitudeDeg(), place[1]);
      QCOMPARE(request.observer->HeightM(), place[2]);
    }
    QCOMPARE(request.featureName, featureName);
    QCOMPARE(request.days, days);
    QCOMPARE(request.fromEarth, fromEarth);
    QCOMPARE(request.instantUnixSecondsUtc.has_value(), instant.has_value());
    if (instant) {
      QCOMPARE(*request.instantUnixSecondsUtc, *instant);
    }
  }

  // --chart=FILE with the Moon from the Earth's instant, and the options that belong to it alone.
  void chartOptions_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("text");  // the end of the refusal
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("orientation");  // up, then t and m when turned and mirrored
    QTest::addColumn<int>("sidePx");           // 0 when not given
    QTest::addColumn<QString>("mark");
    QTest::addColumn<std::optional<qint64>>("instant");
    const qint64 january3 = 1799006400;  // 2027-01-03T20:00:00Z
    const auto accept = [](const char* name, QStringList options, QString path, QString orientation,
                           int sidePx, QString mark, std::optional<qint64> instant) {
      QTest::newRow(name) << options << Action::WriteChart << QString() << path << orientation
                          << sidePx << mark << instant;
    };
    const auto refuse = [](const char* name, QStringList options, const char* text) {
      QTest::newRow(name) << options << Action::Refuse << QString::fromUtf8(text) << QString()
                          << QString() << 0 << QString() << std::optional<qint64>{};
    };
    accept("a PDF at an instant", {"--chart=moon.pdf", "--from-earth=2027-01-03T20:00:00Z"},
           "moon.pdf", "", 0, "", january3);
    accept(
        "a PNG of now, every option",
        {"--from-earth", "--chart=Księżyc.PNG", "--chart-size=8000",
         "--orientation=north,mirrored,turned", "--mark= Mare Imbrium ", "--observer=52.23,21.01"},
        QString::fromUtf8("Księżyc.PNG"), "north t m", 8000, "Mare Imbrium", std::nullopt);
    accept("the smallest PNG, the zenith up",
           {"--chart=mapki/a b/m.png", "--chart-size=500", "--orientation=zenith",
            "--from-earth=2027-01-03T21:00:00+01:00"},
           "mapki/a b/m.png", "zenith", 500, "", january3);
    accept("the last orientation counts",
           {"--chart=m.pdf", "--from-earth", "--orientation=zenith,turned", "--orientation=north"},
           "m.pdf", "north", 0, "", std::nullopt);
    refuse("without the Moon from the Earth", {"--chart=moon.pdf"},
           "--chart needs --from-earth=INSTANT (or --from-earth for now): the chart shows the "
           "Moon from the Earth at that instant.");
    refuse("without a file", {"--chart", "--from-earth"},
           "--chart needs a file after \"=\", such as --chart=moon.pdf or --chart=moon.png.");
    refuse("neither a PDF nor a PNG", {"--chart=moon.jpg", "--from-earth"},
           "--chart: 'moon.jpg' ends in neither .pdf nor .png: name a PDF or a PNG file.");
    refuse("an unknown up", {"--chart=m.pdf", "--from-earth", "--orientation=south"},
           "--orientation: 'south' is not north or zenith: give north or zenith (what is up), "
           "then ,turned and ,mirrored as wanted, such as --orientation=zenith,mirrored.");
    refuse("up in capitals", {"--chart=m.pdf", "--from-earth", "--orientation=North"},
           "--orientation: 'North' is not north or zenith");
    refuse("an unknown turn", {"--chart=m.pdf", "--from-earth", "--orientation=north,flipped"},
           "--orientation: 'flipped' is not turned or mirrored, or is given twice");
    refuse("turned twice", {"--chart=m.pdf", "--from-earth", "--orientation=zenith,turned,turned"},
           "--orientation: 'turned' is not turned or mirrored, or is given twice");
    refuse("no orientation", {"--chart=m.pdf", "--from-earth", "--orientation"},
           "--orientation needs the orientation after \"=\": give north or zenith");
    refuse("a side too small", {"--chart=m.png", "--from-earth", "--chart-size=499"},
           "--chart-size: '499' is not a whole number of pixels from 500 to 8000.");
    refuse("a side too large", {"--chart=m.png", "--from-earth", "--chart-size=8001"},
           "--chart-size: '8001' is not a whole number of pixels from 500 to 8000.");
    refuse("a side not whole", {"--chart=m.png", "--from-earth", "--chart-size=1500.5"},
           "--chart-size: '1500.5' is not a whole number of pixels from 500 to 8000.");
    refuse("a side with grouped digits", {"--chart=m.png", "--from-earth", "--chart-size=2'000"},
           "--chart-size: '2'000' has grouped digits");
    refuse("a side without its number", {"--chart=m.png", "--from-earth", "--chart-size"},
           "--chart-size needs a whole number of pixels from 500 to 8000 after \"=\", such as "
           "--chart-size=2000.");
    refuse("a side for a PDF", {"--chart=m.pdf", "--from-earth", "--chart-size=2000"},
           "--chart-size gives a PNG chart's side: a PDF chart is a page of the locale's paper.");
    refuse("a mark without its name", {"--chart=m.pdf", "--from-earth", "--mark= "},
           "--mark needs a feature's name after \"=\"");
    refuse("the chart's options without a chart", {"--from-earth", "--orientation=zenith"},
           "--orientation, --chart-size, --instrument and --mark go with --chart=FILE.");
    refuse("a mark without a chart", {"--mark=Plato"},
           "--orientation, --chart-size, --instrument and --mark go with --chart=FILE.");
    refuse("an instrument without a chart", {"--from-earth", "--instrument=1200,10,52"},
           "--orientation, --chart-size, --instrument and --mark go with --chart=FILE.");
    refuse("a chart and a table", {"--chart=m.pdf", "--from-earth", "--almanac", "--observer=0,0"},
           "--chart cannot go with --when or --almanac: ask for one answer at a time.");
    refuse("a chart and the map's sunlight", {"--chart=m.pdf", "--from-earth", "--sunlight"},
           "--chart cannot go with --sunlight, which lights the map's window: the chart is "
           "written without a window.");
  }
  void chartOptions() {
    QFETCH(QStringList, options);
    QFETCH(Action, action);
    QFETCH(QString, text);
    QFETCH(QString, path);
    QFETCH(QString, orientation);
    QFETCH(int, sidePx);
    QFETCH(QString, mark);
    QFETCH(std::optional<qint64>, instant);
    const CommandLineRequest request = kestrune::ReadCommandLine(QStringList{"kestrune"} + options);
    QCOMPARE(request.action, action);
    if (action == Action::Refuse) {
      QVERIFY2(request.text.contains(text), qPrintable(request.text));
      return;
    }
    QVERIFY2(request.text.isEmpty(), qPrintable(request.text));
    QCOMPARE(request.chartPath, path);
    QVERIFY(request.fromEarth);
    QCOMPARE(request.orientation.has_value(), !orientation.isEmpty());
    if (request.orientation) {
      const QStringList words = orientation.split(QLatin1Char(' '));
      QCOMPARE(request.orientation->up == kestrune::DrawingUp::kZenith,
               words.front() == QLatin1String("zenith"));
      QCOMPARE(request.orientation->turnedHalfCircle, words.contains(QLatin1String("t")));
      QCOMPARE(request.orientation->mirrored, words.contains(QLatin1String("m")));
    }
    QCOMPARE(request.chartSidePx.value_or(0), sidePx);
    QCOMPARE(request.markName, mark);
    QCOMPARE(request.instantUnixSecondsUtc.has_value(), instant.has_value());
    if (instant) {
      QCOMPARE(*request.instantUnixSecondsUtc, *instant);
    }
  }

  // --instrument: a telescope's and an eyepiece's focal lengths, the apparent field and a factor,
  // each read by the program's rule for numbers and checked against its range.
  void instrumentOption_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("refusal");  // empty when accepted
    QTest::addColumn<double>("telescopeMm");
    QTest::addColumn<double>("eyepieceMm");
    QTest::addColumn<double>("fieldDeg");
    QTest::addColumn<double>("factor");
    const auto accept = [](const char* name, const char* value, double telescope, double eyepiece,
                           double field, double factor) {
      QTest::newRow(name) << QString(value) << QString() << telescope << eyepiece << field
                          << factor;
    };
    const auto refuse = [](const char* name, const char* value, const char* refusal) {
      QTest::newRow(name) << QString(value) << QString::fromUtf8(refusal) << 0.0 << 0.0 << 0.0
                          << 0.0;
    };
    accept("three numbers", "1200,10,52", 1200.0, 10.0, 52.0, 1.0);
    accept("with a factor and a decimal mark", "600, 6.5 ,82,0.5", 600.0, 6.5, 82.0, 0.5);
    accept("the ends of the ranges", "20000,1,120,5", 20000.0, 1.0, 120.0, 5.0);
    refuse("two numbers", "1200,10",
           "--instrument: '1200,10' is not an instrument: give TELESCOPE_MM,EYEPIECE_MM,FIELD_DEG");
    refuse("five numbers", "1200,10,52,2,1", "--instrument: '1200,10,52,2,1' is not an instrument");
    refuse("a focal length too short", "99,10,52",
           "--instrument: the telescope's focal length, 99 mm, is outside 100 to 20\u00a0000 mm.");
    refuse("an apparent field too narrow", "1200,10,5",
           "--instrument: the apparent field, 5°, is outside 20 to 120°.");
    refuse("a factor too large", "1200,10,52,6",
           "--instrument: the Barlow's or reducer's factor, 6, is outside 0.2 to 5.");
    refuse("not a number", "1200,ten,52",
           "--instrument: the eyepiece's focal length 'ten' is not a number");
    refuse("grouped digits", "1'200,10,52",
           "--instrument: the telescope's focal length '1'200' has grouped digits");
    refuse("nothing after =", "", "--instrument: '' is not an instrument");
  }
  void instrumentOption() {
    QFETCH(QString, value);
    QFETCH(QString, refusal);
    const CommandLineRequest request = kestrune::ReadCommandLine(
        {"kestrune", "--chart=m.pdf", "--from-earth", "--instrument=" + value});
    if (!refusal.isEmpty()) {
      QCOMPARE(request.action, Action::Refuse);
      QVERIFY2(request.text.startsWith(refusal), qPrintable(request.text));
      return;
    }
    QFETCH(double, telescopeMm);
    QFETCH(double, eyepieceMm);
    QFETCH(double, fieldDeg);
    QFETCH(double, factor);
    QCOMPARE(request.action, Action::WriteChart);
    QVERIFY(request.instrument);
    QCOMPARE(request.instrument->telescope.focalLengthMm, telescopeMm);
    QCOMPARE(request.instrument->factor, factor);
    const auto& eyepiece = std::get<kestrune::Eyepiece>(request.instrument->receiver);
    QCOMPARE(eyepiece.focalLengthMm, eyepieceMm);
    QCOMPARE(eyepiece.apparentFieldDeg, fieldDeg);
    QCOMPARE(kestrune::ReadCommandLine({"kestrune", "--chart=m.pdf", "--from-earth"}).instrument,
             std::nullopt);
  }

  // The program itself, without any display: the help, the version and every refusal come before
  // the toolkit starts.
  void theProgramAnswers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("error");
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: kestrune [option]"
                          << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "Kestrune v1.0"
                             << "";
    QTest::newRow("help after the toolkit's options")
        << QStringList{"-platform", "offscreen", "-reverse", "-h"} << 0 << "Usage: kestrune"
        << "";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << ""
                                    << "kestrune: Unknown option '--bogus'.\nTry";
    QTest::newRow("a bundle of letters") << QStringList{"-xv"} << 2 << ""
                                         << "kestrune: Unknown option '-xv'.";
    QTest::newRow("a long option with one dash")
        << QStringList{"-sunlight=2026-12-17T00:00:00Z"} << 2 << ""
        << "kestrune: Unknown option '-sunlight=2026-12-17T00:00:00Z'.";
    QTest::newRow("a malformed instant")
        << QStringList{"--sunlight=2026-13-01T00:00Z"} << 2 << ""
        << "kestrune: --sunlight: '2026-13-01T00:00Z' is not an ISO 8601 instant";
    QTest::newRow("an instant without a zone")
        << QStringList{"--sunlight=2026-12-17T00:00"} << 2 << ""
        << "kestrune: --sunlight: '2026-12-17T00:00' has no zone";
    QTest::newRow("toolkit option and an instant after 2100")
        << QStringList{"-platform", "offscreen", "--sunlight=2101-01-01T00:00:00Z"} << 2 << ""
        << "kestrune: --sunlight: '2101-01-01T00:00:00Z' lies outside the years 1900 to 2100";
    QTest::newRow("two instants")
        << QStringList{"--sunlight=2026-12-17T00:00:00Z", "--from-earth=2027-01-03T20:00:00Z"} << 2
        << ""
        << "kestrune: --sunlight and --from-earth give two different instants, "
           "'2026-12-17T00:00:00Z' and '2027-01-03T20:00:00Z': the run has one instant; give it "
           "once, or the same to both.\nTry 'kestrune --help'.";
    QTest::newRow("a good instant and an unknown option")
        << QStringList{"--sunlight=2026-12-17T00:00:00Z", "--bogus"} << 2 << ""
        << "kestrune: Unknown option '--bogus'.";
    QTest::newRow("toolkit option and a file")
        << QStringList{"-platform", "offscreen", "moon.jpg"} << 2 << ""
        << "unexpected argument 'moon.jpg'";
    QTest::newRow("a terminal escape in an instant")
        << QStringList{"--sunlight=\x1b[2J\x1b[31m"} << 2 << ""
        << R"(kestrune: --sunlight: '\x1b[2J\x1b[31m' is not an ISO 8601 instant)";
    QTest::newRow("--when without the observer")
        << QStringList{"--when=Plato"} << 2 << ""
        << "kestrune: --when needs --observer=LAT,LON[,HEIGHT]";
    QTest::newRow("a place out of range")
        << QStringList{"--almanac", "--observer=0,200"} << 2 << ""
        << "kestrune: --observer: '0,200': longitude 200 is out of range";
    QTest::newRow("a terminal escape in a place")
        << QStringList{"--almanac", "--observer=\x1b[2J,0"} << 2 << ""
        << R"(kestrune: --observer: the latitude '\x1b[2J' is not a number)";
    QTest::newRow("a file of 100,000 characters")
        << QStringList{QString(100'000, QLatin1Char('m'))} << 2 << ""
        << QString::fromUtf8("unexpected argument '") + QString(60, QLatin1Char('m')) + "…'.";
  }
  void theProgramAnswers() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, error);
    QProcess program;
    program.setProcessEnvironment(WithoutDisplay());
    program.start(QStringLiteral(KESTRUNE_BINARY), arguments);
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    const QString standardOut = QString::fromUtf8(program.readAllStandardOutput());
    const QString standardError = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitCode(), status);
    QVERIFY2(standardOut.contains(out), qPrintable(standardOut));
    QVERIFY2(standardError.contains(error), qPrintable(standardError));
    // What reaches the terminal is lines of plain text, none of them long.
    for (const QString& line : standardError.split(QLatin1Char('\n'))) {
      QVERIFY2(line.size() <= 240, qPrintable(line.left(240)));
      for (const QChar c : line) {
        QVERIFY2(c.isPrint(), qPrintable(line));
      }
    }
  }

  // The toolkit's options reach QApplication untouched: without a display, -platform offscreen
  // is what lets the program start and keep running instead of aborting.
  void toolkitOptionsReachTheToolkit() {
    QProcess program;
    program.setProcessEnvironment(WithoutDisplay());
    program.start(QStringLiteral(KESTRUNE_BINARY),
                  {"-platform", "offscreen", "-qwindowtitle", "Moon", "--sunlight"});
    QVERIFY(program.waitForStarted());
    const bool ended = program.waitForFinished(5000);
    program.kill();
    program.waitForFinished();
    QVERIFY2(!ended, program.readAllStandardError().constData());
  }

 private:
  static QProcessEnvironment WithoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    return environment;
  }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
