// The pointer watch: which of the program's windows is under the pointer as the crossing events
// of two windows arrive in the orders the window system sends them, and which window each motion
// reached.

#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <array>

#include "platform/PointerWatch.h"

namespace {

constexpr QPoint kGlobal(40, 30);

}  // namespace

class PointerWatchTest : public QObject {
  Q_OBJECT

 private slots:
  // Events are written "E0" (Enter of window 0), "L1" (Leave of window 1), "M0" (motion over
  // window 0), "H1" (window 1 hidden); what the watch tells as "entered 0", "left", "moved 1".
  void crossings_data() {
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("told");
    QTest::addColumn<int>("under");  // -1: outside the windows
    QTest::newRow("onto a window") << "E0"
                                   << "entered 0" << 0;
    QTest::newRow("off the windows") << "E0 L0"
                                     << "entered 0, left" << -1;
    QTest::newRow("leaving one, then entering another") << "E0 L0 E1"
                                                        << "entered 0, left, entered 1" << 1;
    // Moving from one window to another, the window system may tell the new window first: the
    // old one's leaving after it does not take the pointer out of the program.
    QTest::newRow("entering another before leaving one") << "E0 E1 L0"
                                                         << "entered 0, entered 1" << 1;
    QTest::newRow("back and forth, each leaving late") << "E0 E1 L0 E0 L1"
                                                       << "entered 0, entered 1, entered 0" << 0;
    QTest::newRow("motion tells the window it reached") << "E1 M1 M1"
                                                        << "entered 1, moved 1, moved 1" << 1;
    // A crossing the window system left untold: the motion tells it.
    QTest::newRow("motion where no crossing was told")
        << "E0 L0 M1"
        << "entered 0, left, entered 1, moved 1" << 1;
    QTest::newRow("motion after a late leave") << "E0 E1 L0 M1"
                                               << "entered 0, entered 1, moved 1" << 1;
    QTest::newRow("the window under the pointer hidden") << "E0 H0"
                                                         << "entered 0, left" << -1;
    QTest::newRow("another window hidden") << "E0 H1"
                                           << "entered 0" << 0;
    QTest::newRow("a second enter of the same window") << "E0 E0"
                                                       << "entered 0" << 0;
  }
  void crossings() {
    QFETCH(QString, events);
    QFETCH(QString, told);
    QFETCH(int, under);
    std::array<QWindow, 2> windows;
    for (QWindow& window : windows) {
      window.resize(100, 100);
      window.show();
    }
    kestrune::PointerWatch watch(nullptr);
    QStringList heard;
    const auto indexOf = [&windows](const QWindow* window) {
      return QString::number(window == &windows[0] ? 0 : window == &windows[1] ? 1 : -1);
    };
    connect(&watch, &kestrune::PointerWatch::Entered, this,
            [&](QWindow* window, QPoint) { heard << "entered " + indexOf(window); });
    connect(&watch, &kestrune::PointerWatch::Moved, this, [&](QWindow* window, QPoint global) {
      QCOMPARE(global, kGlobal);
      heard << "moved " + indexOf(window);
    });
    connect(&watch, &kestrune::PointerWatch::Left, this, [&] { heard << "left"; });

    for (const QString& event : events.split(QLatin1Char(' '))) {
      QWindow& window = windows[event.at(1).digitValue()];
      const QPointF local = window.mapFromGlobal(kGlobal);
      switch (event.at(0).toLatin1()) {
        case 'E': {
          QEnterEvent enter(local, local, kGlobal);
          QCoreApplication::sendEvent(&window, &enter);
          break;
        }
        case 'L': {
          QEvent leave(QEvent::Leave);
          QCoreApplication::sendEvent(&window, &leave);
          break;
        }
        case 'M': {
          QMouseEvent move(QEvent::MouseMove, local, local, kGlobal, Qt::NoButton, Qt::NoButton,
                           Qt::NoModifier);
          QCoreApplication::sendEvent(&window, &move);
          break;
        }
        default: {
          QHideEvent hide;
          QCoreApplication::sendEvent(&window, &hide);
          break;
        }
      }
    }
    QCOMPARE(heard.join(QStringLiteral(", ")), told);
    QCOMPARE(watch.WindowUnderPointer(), under < 0 ? nullptr : &windows[under]);
  }
};

QTEST_MAIN(PointerWatchTest)
#include "test_pointer_watch.moc"
