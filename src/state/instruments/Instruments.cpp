/*
 * Holds the program's set of instruments, remembered in the settings. After construction the set
 * changes only through Replace, which StepEyepiece also uses.
 */
#include "instruments/Instruments.h"

#include "instruments/InstrumentSetText.h"
#include "settings/ProgramSettings.h"

namespace kestrune {

Instruments::Instruments(QObject* parent)
    : QObject(parent),
      set_(ReadInstrumentSetText(RememberedText(settings_key::kInstruments, QString()))
               .value_or(DefaultInstrumentSet())) {}

InstrumentInUse Instruments::InUse() const {
  // The set is always one that CheckInstrumentSet accepts.
  return *kestrune::InUse(set_);
}

std::optional<InstrumentSetError> Instruments::Replace(const InstrumentSet& set) {
  if (auto error = CheckInstrumentSet(set)) {
    return error;
  }
  if (set == set_) {
    return std::nullopt;
  }
  // Stored and remembered before the signal, so that listeners find the new set in place.
  set_ = set;
  RememberText(settings_key::kInstruments, InstrumentSetText(set_));
  emit Changed();
  return std::nullopt;
}

void Instruments::StepEyepiece(int step) {
  const int count = static_cast<int>(set_.eyepieces.size());
  if (count == 0) {
    return;
  }
  InstrumentSet stepped = set_;
  // From the camera, a step only returns to the eyepiece last in use.
  if (stepped.receiver == Receiver::kCamera) {
    stepped.receiver = Receiver::kEyepiece;
  } else {
    // The added count keeps a backward step in range: with 3 eyepieces, -1 from row 0 gives -1,
    // then 2.
    stepped.eyepieceInUse = ((stepped.eyepieceInUse + step) % count + count) % count;
  }
  Replace(stepped);
}

}  // namespace kestrune
