#pragma once

#include <QObject>

#include "astronomy/ObserverPlace.h"

namespace kestrune {

// The observer's place, remembered between runs in the program's settings under
// settings_key::kObserverPlace (observer/ObserverText.h writes it): the Earth's centre until the
// user sets one. A value that names no place (a damaged file) is ignored, the Earth's centre
// taken, and written over on the next change.
class ObserverSettings : public QObject {
  Q_OBJECT

 public:
  // Reads the remembered place.
  explicit ObserverSettings(QObject* parent = nullptr);

  const ObserverPlace& Place() const { return place_; }
  // Sets and remembers the place; tells of a change.
  void SetPlace(const ObserverPlace& place);
  // Sets the place for this run only (the command line's), leaving the remembered one as it is.
  void UseForThisRun(const ObserverPlace& place);

 signals:
  void Changed();

 private:
  ObserverPlace place_;
};

}  // namespace kestrune
