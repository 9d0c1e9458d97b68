#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QEvent;

class QWindow;

namespace kestrune {

// Watches the pointer over the program's windows without asking the window system anything: the
// motion and crossing events that reach any top-level window of the program (the main window, the
// information dialog, the Moon from Earth, the planning windows) are seen at the application
// level, before they reach a control, so that a disabled control still counts. Each is told with
// the top-level window it reached, so that a window can tell the pointer over itself from the
// pointer over another window in front of it. Nothing runs while the pointer rests.
class PointerWatch : public QObject {
  Q_OBJECT

 public:
  // Watches the application's events from now on.
  explicit PointerWatch(QObject* parent);
  ~PointerWatch() override;

  // The program's top-level window under the pointer, as the last crossing said; null while the
  // pointer is outside all of them.
  QWindow* WindowUnderPointer() const;

 signals:
  // The pointer moved over one of the program's windows, to this place on the screen.
  void Moved(QWindow* window, QPoint globalPosition);
  // The pointer came over one of the program's windows, from outside all of them or from another
  // of them, to this place on the screen. Told before the motion that first shows it there, where
  // no crossing told of it.
  void Entered(QWindow* window, QPoint globalPosition);
  // The pointer left the program's windows, or the window under it was hidden.
  void Left();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The pointer is over one of the windows, as a crossing or a motion tells.
  void Enter(QWindow* window, QPoint globalPosition);

  QPointer<QWindow> windowUnderPointer_;
};

}  // namespace kestrune
