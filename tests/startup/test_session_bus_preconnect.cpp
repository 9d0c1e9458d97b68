// The session-bus connection made on another thread is the one the interface thread (and the
// toolkit's accessibility bridge with it) then gets: the program holds one connection to the bus.
// Runs its own session bus, started before the application object.

#include <signal.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "startup/SessionBusPreconnect.h"

namespace {

// A private bus daemon, its address put in the environment for this process.
struct PrivateSessionBus {
  long pid = 0;

  bool Start() {
    FILE* daemon = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
    if (daemon == nullptr) {
      return false;
    }
    char address[512] = {};
    const bool read = std::fscanf(daemon, "%511s %ld", address, &pid) == 2;
    pclose(daemon);
    return read && setenv("DBUS_SESSION_BUS_ADDRESS", address, 1) == 0;
  }

  ~PrivateSessionBus() {
    if (pid > 0) {
      kill(static_cast<pid_t>(pid), SIGTERM);
    }
  }
};

// The bus's names of connections from this process.
QStringList OwnConnections(const QDBusConnection& bus) {
  QStringList own;
  const qint64 self = QCoreApplication::applicationPid();
  const QStringList names = bus.interface()->registeredServiceNames().value();
  for (const QString& name : names) {
    if (name.startsWith(u':') && bus.interface()->servicePid(name).value() == self) {
      own << name;
    }
  }
  return own;
}

}  // namespace

class TestSessionBusPreconnect : public QObject {
  Q_OBJECT

 private slots:
  void theInterfaceThreadGetsTheConnectionMade() {
    const kestrune::SessionBusPreconnect preconnect;
    QVERIFY(preconnect.Connected());

    const QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY(bus.isConnected());
    QCOMPARE(OwnConnections(bus), QStringList{bus.baseService()});
  }
};

int main(int argc, char* argv[]) {
  PrivateSessionBus bus;
  if (!bus.Start()) {
    std::fputs("test_session_bus_preconnect: cannot start dbus-daemon\n", stderr);
    return 1;
  }
  QCoreApplication application(argc, argv);
  TestSessionBusPreconnect test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_session_bus_preconnect.moc"
