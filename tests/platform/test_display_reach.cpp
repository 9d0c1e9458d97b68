// Whether the toolkit will find a display, asked before it starts: the window systems chosen as
// the toolkit chooses them (the command line over the environment, lists of them, a Wayland
// session), an X11 display that does not answer, and Wayland sockets that answer or not.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "platform/DisplayReach.h"

namespace {

// The variables the choice reads; each row starts with none of them but XDG_RUNTIME_DIR.
const char* const kDisplayVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
                                         "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"};
// The socket of a stand-in Wayland compositor, in the runtime folder, that accepts connections.
constexpr const char* kListeningSocket = "wayland-listening";
// X11 displays that no server on the machine serves.
constexpr const char* kAbsentDisplay = ":4711";

// Each tried display as "x11:NAME" or "wayland:NAME".
QStringList TriedText(const kestrune::DisplayReach& reach) {
  QStringList tried;
  for (const kestrune::UnreachableDisplay& display : reach.tried) {
    tried.append(
        QLatin1String(display.system == kestrune::WindowSystem::X11 ? "x11:" : "wayland:") +
        QString::fromStdString(display.name));
  }
  return tried;
}

}  // namespace

class DisplayReachTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(runtimeFolder_.isValid());
    listening_ = socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(listening_ >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = runtimeFolder_.filePath(QLatin1String(kListeningSocket)).toLocal8Bit();
    QVERIFY(static_cast<std::size_t>(path.size()) < sizeof address.sun_path);
    std::copy(path.begin(), path.end(), address.sun_path);
    QVERIFY(bind(listening_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
    QVERIFY(listen(listening_, 8) == 0);
  }
  void cleanupTestCase() { close(listening_); }

  void reach_data() {
    QTest::addColumn<QStringList>("environment");  // NAME=VALUE sets, a NAME alone unsets
    QTest::addColumn<QStringList>("arguments");    // after the program's name
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QStringList>("tried");
    const QString absent = QLatin1String(kAbsentDisplay);
    QTest::newRow("no display named")
        << QStringList{} << QStringList{} << false << QStringList{"x11:"};
    QTest::newRow("an X11 display that does not answer")
        << QStringList{"DISPLAY=" + absent} << QStringList{} << false
        << QStringList{"x11:" + absent};
    QTest::newRow("-display on the line over DISPLAY")
        << QStringList{"DISPLAY=:4712"} << QStringList{"-display", absent} << false
        << QStringList{"x11:" + absent};
    QTest::newRow("offscreen in the environment")
        << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{} << true << QStringList{};
    QTest::newRow("offscreen on the line")
        << QStringList{} << QStringList{"-platform", "offscreen"} << true << QStringList{};
    QTest::newRow("the line's xcb over the environment's offscreen")
        << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{"--platform", "xcb"} << false
        << QStringList{"x11:"};
    QTest::newRow("the line's last choice counts")
        << QStringList{"QT_QPA_PLATFORM=xcb"}
        << QStringList{"-platform", "xcb", "-reverse", "-platform", "offscreen"} << true
        << QStringList{};
    QTest::newRow("a list with options, none answering")
        << QStringList{"QT_QPA_PLATFORM=wayland-egl;xcb:nomitshm"} << QStringList{} << false
        << QStringList{"wayland:wayland-0", "x11:"};
    QTest::newRow("a list whose last needs no display")
        << QStringList{"QT_QPA_PLATFORM=xcb;offscreen"} << QStringList{} << true << QStringList{};
    QTest::newRow("an empty QT_QPA_PLATFORM is not a choice")
        << QStringList{"QT_QPA_PLATFORM="} << QStringList{} << false << QStringList{"x11:"};
    QTest::newRow("a Wayland session whose compositor is gone")
        << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-gone",
                       "DISPLAY=" + absent}
        << QStringList{} << false << QStringList{"wayland:wayland-gone", "x11:" + absent};
    QTest::newRow("a Wayland compositor that answers")
        << QStringList{"WAYLAND_DISPLAY=" + QLatin1String(kListeningSocket)} << QStringList{}
        << true << QStringList{};
    QTest::newRow("a Wayland compositor named by its path")
        << QStringList{"WAYLAND_DISPLAY=RUNTIME/" + QLatin1String(kListeningSocket)}
        << QStringList{} << true << QStringList{};
    QTest::newRow("a Wayland socket handed over")
        << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_SOCKET=5"} << QStringList{} << true
        << QStringList{};
    QTest::newRow("Wayland without a runtime folder")
        << QStringList{"WAYLAND_DISPLAY=" + QLatin1String(kListeningSocket), "XDG_RUNTIME_DIR"}
        << QStringList{} << false
        << QStringList{"wayland:" + QLatin1String(kListeningSocket), "x11:"};
  }
  void reach() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(bool, reachable);
    QFETCH(QStringList, tried);
    for (const char* name : kDisplayVariables) {
      qunsetenv(name);
    }
    qputenv("XDG_RUNTIME_DIR", runtimeFolder_.path().toLocal8Bit());
    for (const QString& setting : environment) {
      const qsizetype equals = setting.indexOf(QLatin1Char('='));
      if (equals < 0) {
        qunsetenv(setting.toLocal8Bit().constData());
      } else {
        QString value = setting.mid(equals + 1);
        value.replace(QLatin1String("RUNTIME"), runtimeFolder_.path());
        qputenv(setting.left(equals).toLocal8Bit().constData(), value.toLocal8Bit());
      }
    }
    std::vector<QByteArray> words{"kestrune"};
    for (const QString& argument : arguments) {
      words.push_back(argument.toLocal8Bit());
    }
    std::vector<const char*> argv;
    for (const QByteArray& word : words) {
      argv.push_back(word.constData());
    }
    const kestrune::DisplayReach reach =
        kestrune::ReachDisplay(static_cast<int>(argv.size()), argv.data());
    QCOMPARE(reach.reachable, reachable);
    QCOMPARE(TriedText(reach), tried);
  }

 private:
  QTemporaryDir runtimeFolder_;
  int listening_ = -1;
};

QTEST_APPLESS_MAIN(DisplayReachTest)
#include "test_display_reach.moc"
