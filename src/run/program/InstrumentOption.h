#pragma once

#include <QString>
#include <variant>

#include "optics/Instruments.h"

namespace kestrune {

// The instrument that --instrument=TELESCOPE_MM,EYEPIECE_MM,FIELD_DEG[,FACTOR] gives: a telescope
// of that focal length (its aperture not given: 0, which the words of the instrument leave out)
// with an eyepiece of that focal length and apparent field, and the Barlow's or reducer's factor
// (1 when not given). The numbers are read by the program's one rule for numbers
// (geometry/NumberText.h) and checked against the instruments' ranges (optics/Instruments.h).
// Either the instrument, or one line saying which number is wrong and why.
std::variant<InstrumentInUse, QString> ReadInstrumentOption(const QString& value);

}  // namespace kestrune
