#pragma once

#include <QString>
#include <optional>

#include "optics/Instruments.h"

namespace kestrune {

// A set of instruments as the settings keep it: a JSON object with the lists "telescopes"
// ({"name", "focalLengthMm", "apertureMm"}), "eyepieces" ({"name", "focalLengthMm",
// "apparentFieldDeg"}) and "cameras" ({"name", "sensorWidthMm", "sensorHeightMm"}), the numbers
// "factor" and "cameraAngleDeg", the rows in use "telescopeInUse", "eyepieceInUse" and
// "cameraInUse", and "receiver", "eyepiece" or "camera".
QString InstrumentSetText(const InstrumentSet& set);

// The set a text holds; nothing for a text that is not such an object, lacks a member or holds
// one of another type, or holds a set that CheckInstrumentSet refuses.
std::optional<InstrumentSet> ReadInstrumentSetText(const QString& text);

}  // namespace kestrune
