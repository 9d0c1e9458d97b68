#pragma once

#include <QObject>
#include <QPoint>
#include <memory>
#include <optional>

#include "geometry/MapFrame.h"

class QTimer;
class QWidget;
class QWindow;

namespace kestrune {

class PointerProbe;
class PointerWatch;

// What a pointer tick depends on: a tick that finds all of it unchanged changes nothing.
struct PointerTickInputs {
  QPoint global;          // the pointer on the screen
  QPoint view;            // the map pixel at the window's client origin
  QPoint windowPosition;  // the window on the screen
  MapFrame map;
  friend bool operator==(const PointerTickInputs&, const PointerTickInputs&) = default;
};

// When the pointer tick of a window runs. Motion over the window is told at once (so a click uses
// the pixel of the last motion before it) and starts the window's tick timer, which stops after a
// few ticks that saw no change; while the pointer is outside the program's windows, where the
// readout is hidden or clipped, a slow poll asks for a tick a few times a second. A resting
// pointer costs no work at all.
//
// While the pointer stands over another of the program's windows, in front of this one, that
// window answers it and this one does not follow: no motion is told, no tick runs, and the tick
// finds no pointer to follow.
class PointerTracking : public QObject {
  Q_OBJECT

 public:
  // `window` is the top-level window followed, `tickTimer` its tick timer, whose ticks this starts
  // and stops.
  PointerTracking(QWidget& window, QTimer& tickTimer);
  ~PointerTracking() override;

  // Asks the window system where the pointer is, in Qt's global coordinates; nothing while the
  // pointer stands over another of the program's windows (over its client area, where the last
  // crossing or motion put it).
  std::optional<QPoint> GlobalPosition();
  // Each tick tells what it depended on; the timer stops after a few unchanged ticks.
  void TickDone(const PointerTickInputs& inputs);

 signals:
  // The pointer moved over the window, to this place on the screen. Told before the tick that
  // the motion asks for.
  void Moved(QPoint globalPosition);
  // A tick is wanted now, besides those of the timer: on the first motion after a rest, and on
  // each poll while the pointer is outside.
  void TickWanted();
  // The pointer is over the window no longer: it went over another of the program's windows, or
  // left them all. Told with the place on the screen of its last motion over the window: a tick
  // that ran after the pointer had left, before the window system told so, is undone by a tick
  // at that place.
  void Left(QPoint lastPositionOverWindow);

 private:
  bool IsFollowed(const QWindow* window) const;
  // The pointer is over the window, at this place on the screen.
  void FollowMotion(QPoint globalPosition);
  // The pointer came over one of the program's windows, or left them all.
  void Enter(QWindow* window, QPoint globalPosition);
  void Leave();

  QWidget& window_;
  QTimer& tickTimer_;
  std::unique_ptr<PointerProbe> probe_;
  PointerWatch* watch_;
  QTimer* outsidePoll_;
  PointerTickInputs lastTickInputs_;
  int stillTicks_ = 0;
  bool overWindow_ = false;  // as the last motion or crossing told
  QPoint lastMotion_;
};

}  // namespace kestrune
