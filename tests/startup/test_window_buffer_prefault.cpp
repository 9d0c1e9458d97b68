// The window's buffer faulted in as the window takes its size, before its first paint, and the
// same buffer painted into then.

#include <sys/mman.h>
#include <unistd.h>

#include <QBackingStore>
#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "startup/WindowBufferPrefault.h"

namespace {

constexpr QSize kShownSize(800, 600);
constexpr QSize kLaterSize(900, 700);
const QColor kGray(128, 128, 128);

QImage& Buffer(QWidget& window) {
  return *static_cast<QImage*>(window.backingStore()->paintDevice());
}

// The share of the buffer's whole pages that are in memory.
double ResidentShare(const QImage& buffer) {
  const auto pageBytes = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto first = reinterpret_cast<std::uintptr_t>(buffer.constBits());
  const std::uintptr_t start = (first + pageBytes - 1) & ~(pageBytes - 1);
  const std::uintptr_t end =
      (first + static_cast<std::uintptr_t>(buffer.sizeInBytes())) & ~(pageBytes - 1);
  std::vector<unsigned char> resident((end - start) / pageBytes);
  if (mincore(reinterpret_cast<void*>(start), end - start, resident.data()) != 0) {
    return -1;
  }
  int inMemory = 0;
  for (const unsigned char page : resident) {
    inMemory += page & 1;
  }
  return static_cast<double>(inMemory) / static_cast<double>(resident.size());
}

// Waits without running the event loop, so that nothing paints meanwhile, until the buffer is
// wholly in memory or a second has passed; gives the last share seen.
double ResidentShareAfterWaiting(const QImage& buffer) {
  QElapsedTimer waited;
  waited.start();
  double share = ResidentShare(buffer);
  while (share < 1 && waited.elapsed() < 1000) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    share = ResidentShare(buffer);
  }
  return share;
}

// Notes the window's buffer each time a resize reaches the window, after the prefault has seen
// it (an event filter installed earlier runs later), and what the first paint repaints.
class PaintWatch : public QObject {
 public:
  const uchar* bufferAtResize = nullptr;
  QRegion firstPainted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto& window = static_cast<QWidget&>(*watched);
    if (event->type() == QEvent::Resize && window.isVisible()) {
      bufferAtResize = Buffer(window).constBits();
    } else if (event->type() == QEvent::Paint && firstPainted.isEmpty()) {
      firstPainted = static_cast<QPaintEvent*>(event)->region();
    }
    return false;
  }
};

}  // namespace

class WindowBufferPrefaultTest : public QObject {
  Q_OBJECT

 private slots:
  // The window is shown, then takes its size on the screen (as the window manager gives a
  // maximized window its size): the buffer has that size and is in memory before any paint.
  // Without the prefault the fresh buffer is not (the check's control).
  void bufferInMemoryBeforeTheFirstPaint_data() {
    QTest::addColumn<bool>("prefault");
    QTest::newRow("prefault") << true;
    QTest::newRow("none") << false;
  }
  void bufferInMemoryBeforeTheFirstPaint() {
    QFETCH(bool, prefault);
    QWidget window;
    if (prefault) {
      new kestrune::WindowBufferPrefault(window);
    }
    window.resize(kShownSize);
    window.show();
    window.resize(kLaterSize);
    if (!prefault) {
      window.backingStore()->resize(window.size());
    }
    const QImage& buffer = Buffer(window);
    QCOMPARE(buffer.size(), kLaterSize * window.devicePixelRatio());
    const double share = ResidentShareAfterWaiting(buffer);
    if (prefault) {
      QCOMPARE(share, 1.0);
    } else {
      QVERIFY2(share < 0.5, qPrintable(QString::number(share)));
    }
  }

  // The first paint draws the whole window into the buffer faulted in, not a new one, also
  // where the window was not before it took its size; the watch then ends with the first paint.
  // The size comes from the program, or from the window manager as an event of the window
  // system, after which the toolkit repaints no more than what it has marked to repaint.
  void firstPaintFillsTheBufferFaultedIn_data() {
    QTest::addColumn<bool>("byWindowManager");
    QTest::newRow("the program sizes the window") << false;
    QTest::newRow("the window manager sizes it") << true;
  }
  void firstPaintFillsTheBufferFaultedIn() {
    QFETCH(bool, byWindowManager);
    QWidget window;
    QPalette gray = window.palette();
    gray.setColor(QPalette::Window, kGray);
    window.setPalette(gray);
    window.setAutoFillBackground(true);
    PaintWatch watch;
    window.installEventFilter(&watch);
    new kestrune::WindowBufferPrefault(window);
    window.resize(kShownSize);
    window.show();
    if (byWindowManager) {
      window.windowHandle()->resize(kLaterSize);
    } else {
      window.resize(kLaterSize);
    }
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.findChildren<kestrune::WindowBufferPrefault*>().isEmpty());
    const QImage& painted = Buffer(window);
    QVERIFY(watch.bufferAtResize != nullptr);
    QCOMPARE(painted.constBits(), watch.bufferAtResize);
    // The whole window, not only the part the toolkit had marked before the buffer changed: the
    // pixels alone cannot tell, where the new buffer's memory held an earlier window's pixels.
    QCOMPARE(watch.firstPainted, QRegion(window.rect()));
    QCOMPARE(painted.size(), kLaterSize * window.devicePixelRatio());
    QCOMPARE(painted.pixelColor(0, 0), kGray);
    QCOMPARE(painted.pixelColor(painted.width() - 1, painted.height() - 1), kGray);
  }
};

QTEST_MAIN(WindowBufferPrefaultTest)
#include "test_window_buffer_prefault.moc"
