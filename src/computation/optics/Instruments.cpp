/*
 * Holds the limits of the numbers that describe an observer's instruments and checks a whole set
 * against them. The check of a single field is the base: the row checks use it for the three
 * lists, and the set check uses it again for the factor and the camera's angle. Checking stops at
 * the first problem and returns it, so an empty optional means that the set is accepted. A set has
 * to pass before its instruments in use are picked, since the picking indexes the lists with no
 * test of its own.
 */
#include "optics/Instruments.h"

#include <cmath>

namespace kestrune {

// The camera's angle leaves the switch and takes the last return. With no default case, a compiler
// can warn when a new field is missing from the list.
InstrumentRange RangeOf(InstrumentField field) {
  switch (field) {
    case InstrumentField::kTelescopeFocalLength:
      return {100.0, 20'000.0};
    case InstrumentField::kAperture:
      return {20.0, 2'000.0};
    case InstrumentField::kEyepieceFocalLength:
      return {1.0, 100.0};
    case InstrumentField::kApparentField:
      return {20.0, 120.0};
    case InstrumentField::kFactor:
      return {0.2, 5.0};
    case InstrumentField::kSensorWidth:
    case InstrumentField::kSensorHeight:
      return {1.0, 100.0};
    case InstrumentField::kCameraAngle:
      break;
  }
  return {0.0, 360.0};
}

std::optional<InstrumentFieldError> CheckInstrumentField(InstrumentField field, double value) {
  const InstrumentRange range = RangeOf(field);
  // Written so that NaN fails.
  if (value >= range.minimum && value <= range.maximum) {
    return std::nullopt;
  }
  return InstrumentFieldError{field, value, range};
}

namespace {

struct FieldValue {
  InstrumentField field;
  double value;
};

// The first problem of one row: no name, or the first value out of range.
std::optional<InstrumentSetError> CheckRow(InstrumentList list, int row, const std::string& name,
                                           std::initializer_list<FieldValue> values) {
  // An empty name and one made of spaces and tabs alone both give npos. The name comes before the
  // values, so a nameless row with a bad aperture is reported for its name.
  if (name.find_first_not_of(" \t") == std::string::npos) {
    return InstrumentSetError{InstrumentSetError::Problem::kNoName, list, row};
  }
  for (const FieldValue& value : values) {
    if (const auto error = CheckInstrumentField(value.field, value.value)) {
      return InstrumentSetError{InstrumentSetError::Problem::kFieldOutOfRange, list, row, error};
    }
  }
  return std::nullopt;
}

// The first row of the list that CheckRow refuses.
template <typename Item, typename Values>
std::optional<InstrumentSetError> CheckRows(InstrumentList list, const std::vector<Item>& items,
                                            Values values) {
  for (std::size_t row = 0; row < items.size(); ++row) {
    // The pair's order is the order of testing: a telescope with a focal length of 50 mm and an
    // aperture of 10 mm is reported for its focal length alone.
    const auto [first, second] = values(items[row]);
    if (auto error = CheckRow(list, static_cast<int>(row), items[row].name, {first, second})) {
      return error;
    }
  }
  return std::nullopt;
}

// An empty list has no row, not even 0, the index an InstrumentSet starts with.
template <typename Item>
bool HasRow(const std::vector<Item>& items, int row) {
  return row >= 0 && static_cast<std::size_t>(row) < items.size();
}

}  // namespace

std::optional<InstrumentSetError> CheckInstrumentSet(const InstrumentSet& set) {
  using F = InstrumentField;
  if (auto error = CheckRows(InstrumentList::kTelescopes, set.telescopes, [](const Telescope& t) {
        return std::pair{FieldValue{F::kTelescopeFocalLength, t.focalLengthMm},
                         FieldValue{F::kAperture, t.apertureMm}};
      })) {
    return error;
  }
  if (auto error = CheckRows(InstrumentList::kEyepieces, set.eyepieces, [](const Eyepiece& e) {
        return std::pair{FieldValue{F::kEyepieceFocalLength, e.focalLengthMm},
                         FieldValue{F::kApparentField, e.apparentFieldDeg}};
      })) {
    return error;
  }
  if (auto error = CheckRows(InstrumentList::kCameras, set.cameras, [](const Camera& c) {
        return std::pair{FieldValue{F::kSensorWidth, c.sensorWidthMm},
                         FieldValue{F::kSensorHeight, c.sensorHeightMm}};
      })) {
    return error;
  }
  for (const FieldValue& setting :
       {FieldValue{F::kFactor, set.factor}, FieldValue{F::kCameraAngle, set.cameraAngleDeg}}) {
    if (const auto error = CheckInstrumentField(setting.field, setting.value)) {
      return InstrumentSetError{InstrumentSetError::Problem::kFieldOutOfRange,
                                InstrumentList::kSettings, 0, error};
    }
  }
  // An empty list passes CheckRows, so a missing telescope has to be caught here. Empty eyepieces
  // or cameras matter only to the test below.
  if (set.telescopes.empty()) {
    return InstrumentSetError{InstrumentSetError::Problem::kNoTelescope,
                              InstrumentList::kTelescopes};
  }
  // Only the list of the current receiver must hold its index: with a camera at the focus, the
  // list of eyepieces may be empty.
  const bool eyepiece = set.receiver == Receiver::kEyepiece;
  const bool inUse =
      HasRow(set.telescopes, set.telescopeInUse) &&
      (eyepiece ? HasRow(set.eyepieces, set.eyepieceInUse) : HasRow(set.cameras, set.cameraInUse));
  // When both the telescope and the receiver are missing, the telescope is the one reported.
  if (!inUse) {
    return InstrumentSetError{
        InstrumentSetError::Problem::kNothingInUse,
        !HasRow(set.telescopes, set.telescopeInUse)
            ? InstrumentList::kTelescopes
            : (eyepiece ? InstrumentList::kEyepieces : InstrumentList::kCameras)};
  }
  return std::nullopt;
}

std::optional<InstrumentInUse> InUse(const InstrumentSet& set) {
  if (CheckInstrumentSet(set)) {
    return std::nullopt;
  }
  // The check above has proved both indexes used here, so the lookups stay in range. Eyepiece{}
  // only fills the variant until the branch below sets the real receiver.
  InstrumentInUse inUse{set.telescopes[static_cast<std::size_t>(set.telescopeInUse)], set.factor,
                        Eyepiece{}, set.cameraAngleDeg};
  if (set.receiver == Receiver::kEyepiece) {
    inUse.receiver = set.eyepieces[static_cast<std::size_t>(set.eyepieceInUse)];
  } else {
    inUse.receiver = set.cameras[static_cast<std::size_t>(set.cameraInUse)];
  }
  return inUse;
}

InstrumentSet DefaultInstrumentSet() {
  InstrumentSet set;
  set.telescopes = {{"Refractor 80/600", 600.0, 80.0}, {"Newtonian 200/1200", 1'200.0, 200.0}};
  set.eyepieces = {
      {"Plössl 25 mm", 25.0, 52.0}, {"Plössl 10 mm", 10.0, 52.0}, {"Wide-field 6 mm", 6.0, 82.0}};
  set.cameras = {{"Planetary camera 7.4 × 5.0 mm", 7.4, 5.0},
                 {"APS-C camera 23.5 × 15.6 mm", 23.5, 15.6}};
  // Indexes count from 0, so 1 is the Newtonian. The receiver and its index keep their defaults,
  // which select the first eyepiece.
  set.telescopeInUse = 1;
  return set;
}

}  // namespace kestrune
