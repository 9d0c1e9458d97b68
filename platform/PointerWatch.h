#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QEvent;

class QWindow;

namespace kestrune {

// Watches the pointer over the program's windows without asking the window system anything: the
// motion and crossing events that reach any top-level window of the program (the main window, the
// information dialog) are seen at the application level, before they reach a control, so that a
// disabled control still counts. Nothing runs while the pointer rests.
class PointerWatch : public QObject {
  Q_OBJECT

 public:
  // Watches the application's events from now on.
  explicit PointerWatch(QObject* parent);
  ~PointerWatch() override;

  // Whether the pointer is over one of the program's windows, as the last crossing said.
  bool PointerInside() const { return !windowUnderPointer_.isNull(); }

 signals:
  // The pointer moved over one of the program's windows, to this place on the screen.
  void Moved(QPoint globalPosition);
  // The pointer came over one of the program's windows from outside all of them, to this place.
  void Entered(QPoint globalPosition);
  // The pointer left the program's windows.
  void Left();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWindow> windowUnderPointer_;
};

}  // namespace kestrune
