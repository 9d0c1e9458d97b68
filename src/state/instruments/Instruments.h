#pragma once

#include <QObject>
#include <optional>

#include "optics/Instruments.h"

namespace kestrune {

// The observer's instruments, one object for the whole program: the set (optics/Instruments.h)
// and what of it is in use, remembered between runs in the program's settings
// (instruments/InstrumentSetText.h); a missing or damaged value gives DefaultInstrumentSet().
// Whoever shows a field reads it when it needs it and watches Changed.
class Instruments : public QObject {
  Q_OBJECT

 public:
  explicit Instruments(QObject* parent = nullptr);

  const InstrumentSet& Set() const { return set_; }
  // The telescope with the eyepiece or camera in use.
  InstrumentInUse InUse() const;

  // Takes the set and remembers it, telling of the change once; a set that CheckInstrumentSet
  // refuses changes nothing and gives the reason.
  std::optional<InstrumentSetError> Replace(const InstrumentSet& set);
  // Puts the next eyepiece of the list in use (step +1) or the one before it (-1), round the list,
  // with the eyepiece at the focus rather than a camera: from a camera, the step goes to the
  // eyepiece last in use. Nothing without eyepieces.
  void StepEyepiece(int step);

 signals:
  void Changed();

 private:
  InstrumentSet set_;
};

}  // namespace kestrune
