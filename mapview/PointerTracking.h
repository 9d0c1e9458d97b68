#pragma once

#include <QObject>
#include <QPoint>
#include <memory>

#include "geometry/MapFrame.h"

class QTimer;
class QWidget;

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

// When the pointer tick runs. Motion over any of the program's windows is told at once (so a
// click uses the pixel of the last motion before it) and starts the window's tick timer, which
// stops after a few ticks that saw no change; while the pointer is outside the program's windows,
// where the readout is hidden or clipped, a slow poll asks for a tick a few times a second. A
// resting pointer costs no work at all.
class PointerTracking : public QObject {
  Q_OBJECT

 public:
  // `tickTimer` is the window's tick timer, whose ticks this starts and stops.
  PointerTracking(QObject* parent, QTimer& tickTimer);
  ~PointerTracking() override;

  // Asks the window system where the pointer is, in Qt's global coordinates.
  QPoint GlobalPosition();
  // Each tick tells what it depended on; the timer stops after a few unchanged ticks.
  void TickDone(const PointerTickInputs& inputs);

 signals:
  // The pointer moved over one of the program's windows, to this place on the screen. Told
  // before the tick that the motion asks for.
  void Moved(QPoint globalPosition);
  // A tick is wanted now, besides those of the timer: on the first motion after a rest, and on
  // each poll while the pointer is outside.
  void TickWanted();

 private:
  void FollowMotion(QPoint globalPosition);

  QTimer& tickTimer_;
  std::unique_ptr<PointerProbe> probe_;
  PointerWatch* watch_;
  QTimer* outsidePoll_;
  PointerTickInputs lastTickInputs_;
  int stillTicks_ = 0;
};

}  // namespace kestrune
