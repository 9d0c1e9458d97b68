#include "startup/WindowBufferPrefault.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QWidget>
#include <cstdint>

namespace kestrune {

WindowBufferPrefault::WindowBufferPrefault(QWidget& window) : QObject(&window) {
  window.installEventFilter(this);
}

WindowBufferPrefault::~WindowBufferPrefault() {
  if (faultedIn_.valid()) {
    faultedIn_.wait();
  }
}

bool WindowBufferPrefault::eventFilter(QObject* watched, QEvent* event) {
  auto& window = static_cast<QWidget&>(*watched);
  if (event->type() == QEvent::Resize && window.isVisible()) {
    FaultInBuffer(window);
  } else if (event->type() == QEvent::Paint) {
    window.removeEventFilter(this);
    deleteLater();
  }
  return false;
}

void WindowBufferPrefault::FaultInBuffer(QWidget& window) {
  QBackingStore* store = window.backingStore();
  if (store == nullptr) {
    return;
  }
  if (faultedIn_.valid()) {
    faultedIn_.wait();  // in a buffer of an earlier size, which the new one replaces
  }
  store->resize(window.size());
  // The toolkit repaints the whole window when it finds its buffer of another size; finding it of
  // the right size, it would repaint only what changed, and leave the rest of the new buffer
  // unpainted.
  window.update();
  QPaintDevice* device = store->paintDevice();
  if (device == nullptr || device->devType() != QInternal::Image) {
    return;
  }
  const auto* buffer = static_cast<const QImage*>(device);
  // Only whole pages can be faulted in; the pages at the ends, if shared, the paint faults in.
  const auto pageBytes = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto first = reinterpret_cast<std::uintptr_t>(buffer->constBits());
  const std::uintptr_t start = (first + pageBytes - 1) & ~(pageBytes - 1);
  const std::uintptr_t end =
      (first + static_cast<std::uintptr_t>(buffer->sizeInBytes())) & ~(pageBytes - 1);
  if (end <= start) {
    return;
  }
  // No pixel changes, so the paint may start before the faulting in ends.
  faultedIn_ = std::async(std::launch::async, [start, end] {
    madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
  });
}

}  // namespace kestrune
