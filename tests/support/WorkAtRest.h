#pragma once

// What a tree of objects does while nothing happens: the timers it keeps running, and the paints
// a widget receives.

#include <QEvent>
#include <QList>
#include <QObject>
#include <QTimer>
#include <initializer_list>

namespace kestrune_test {

// The timers running among the roots' children, each root's own tree searched.
inline QList<QTimer*> ActiveTimers(std::initializer_list<const QObject*> roots) {
  QList<QTimer*> active;
  for (const QObject* root : roots) {
    for (QTimer* timer : root->findChildren<QTimer*>()) {
      if (timer->isActive() && !active.contains(timer)) {
        active.append(timer);
      }
    }
  }
  return active;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    paints += event->type() == QEvent::Paint ? 1 : 0;
    return false;
  }
};

}  // namespace kestrune_test
