#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kestrune {

// The numbers that describe an observer's instruments.
enum class InstrumentField {
  kTelescopeFocalLength,
  kAperture,
  kEyepieceFocalLength,
  kApparentField,
  kFactor,
  kSensorWidth,
  kSensorHeight,
  kCameraAngle,
};

// The values a field accepts, ends included.
struct InstrumentRange {
  double minimum;
  double maximum;
};

// Millimetres for lengths, degrees for angles, a plain number for the Barlow's or reducer's factor:
// telescope focal lengths 100-20000, apertures 20-2000, eyepiece focal lengths 1-100, apparent
// fields 20-120, factors 0.2-5, sensor sides 1-100, camera angles 0-360.
InstrumentRange RangeOf(InstrumentField field);

// A value out of its field's range (NaN is out of every range), with that range, for a dialog or
// the command line to tell the user.
struct InstrumentFieldError {
  InstrumentField field;
  double value;
  InstrumentRange range;
};

std::optional<InstrumentFieldError> CheckInstrumentField(InstrumentField field, double value);

struct Telescope {
  std::string name;
  double focalLengthMm = 0.0;
  double apertureMm = 0.0;

  friend bool operator==(const Telescope&, const Telescope&) = default;
};

struct Eyepiece {
  std::string name;
  double focalLengthMm = 0.0;
  double apparentFieldDeg = 0.0;

  friend bool operator==(const Eyepiece&, const Eyepiece&) = default;
};

struct Camera {
  std::string name;
  double sensorWidthMm = 0.0;
  double sensorHeightMm = 0.0;

  friend bool operator==(const Camera&, const Camera&) = default;
};

// What is at the telescope's focus.
enum class Receiver { kEyepiece, kCamera };

// The observer's instruments: the lists, one Barlow or reducer factor (1 for none), and what is in
// use, by its index in its list. The camera's angle is the position angle on the sky of the
// direction from the middle of the sensor's bottom side to the middle of its top side, from the
// celestial north through the east, degrees.
struct InstrumentSet {
  std::vector<Telescope> telescopes;
  std::vector<Eyepiece> eyepieces;
  std::vector<Camera> cameras;
  double factor = 1.0;
  double cameraAngleDeg = 0.0;
  int telescopeInUse = 0;
  Receiver receiver = Receiver::kEyepiece;
  int eyepieceInUse = 0;
  int cameraInUse = 0;

  friend bool operator==(const InstrumentSet&, const InstrumentSet&) = default;
};

// The lists of an InstrumentSet.
enum class InstrumentList { kTelescopes, kEyepieces, kCameras, kSettings };

// Why a set of instruments cannot be used: a value out of range (in the row of a list, or among
// the settings: the factor and the camera's angle), a row without a name, no telescope, or
// nothing in use in the list of what is at the focus.
struct InstrumentSetError {
  enum class Problem { kFieldOutOfRange, kNoName, kNoTelescope, kNothingInUse };
  Problem problem;
  InstrumentList list;
  int row = 0;  // from 0; 0 for the settings
  std::optional<InstrumentFieldError> field = {};
};

// The first problem of the set: the telescopes' rows, the eyepieces', the cameras', then the
// settings, then what is in use.
std::optional<InstrumentSetError> CheckInstrumentSet(const InstrumentSet& set);

// A telescope with an eyepiece or a camera, as used.
struct InstrumentInUse {
  Telescope telescope;
  double factor = 1.0;
  std::variant<Eyepiece, Camera> receiver;
  double cameraAngleDeg = 0.0;
};

// What a set that CheckInstrumentSet accepts has in use; nothing for any other.
std::optional<InstrumentInUse> InUse(const InstrumentSet& set);

// The set a first run starts with: a small refractor and a 200 mm Newtonian, three eyepieces, two
// cameras, no Barlow; the Newtonian with the 25 mm eyepiece in use.
InstrumentSet DefaultInstrumentSet();

}  // namespace kestrune
