/*
 * Puts instruments, their fields of view and the reasons for refusing them into English or Polish
 * text. Small helpers format the numbers, and one table gives each field's words and unit, so that
 * names and error messages agree. The error texts build on each other: a field's clause is wrapped
 * into the sentence about the set. The two descriptions of an instrument branch on the eyepiece or
 * camera in its variant and compute the view anew from the telescope, the receiver and the factor.
 */
#include "opticstext/InstrumentText.h"

#include <cmath>

#include "catalog/LanguageText.h"
#include "geometry/DecimalText.h"

namespace kestrune {

namespace {

constexpr double kArcminPerDeg = 60.0;
// U+00A0 NO-BREAK SPACE between groups of thousands.
constexpr const char* kThousandsSeparator = "\u00a0";

// Digits with a no-break space between groups of three: "20 000", "1 200", "350".
std::string Grouped(std::string digits) {
  // A leading minus is not counted as a digit, so "-123" gets no separator after its sign. Without
  // a decimal point, find gives npos and the minimum turns it into the end of the text.
  const std::size_t start = digits.starts_with('-') ? 1 : 0;
  const std::size_t point = std::min(digits.find('.'), digits.size());
  // Goes from right to left, so an insertion does not move the places still to be visited. For
  // "1234567" the separators go in at 4 and then at 1, giving "1 234 567". The condition also
  // keeps at - 3 from going below zero.
  for (std::size_t at = point; at > start + 3; at -= 3) {
    digits.insert(at - 3, kThousandsSeparator);
  }
  return digits;
}

std::string Number(double value, int decimals) {
  return Grouped(FixedDecimals(value, decimals));
}

// Two significant digits: 2 873 → "2 900", 347 → "350", 42.4 → "42", 3.14 → "3.1".
std::string TwoDigits(double value) {
  // Zero, negative values and NaN stop here, as the logarithm below needs a positive number.
  if (!(value > 0.0)) {
    return FixedDecimals(value, 0);
  }
  // The power of ten of the first digit: 2873 gives 3, 42.4 gives 1, 3.14 gives 0 and 0.314 gives
  // -1.
  const int magnitude = static_cast<int>(std::floor(std::log10(value)));
  // Below 10 the second digit falls after the point: 3.14 takes 1 decimal, and 0.314 takes 2 and
  // becomes "0.31".
  if (magnitude < 1) {
    return FixedDecimals(value, 1 - magnitude);
  }
  // The step is the worth of the second digit. For 2873 it is 100: 28.73 rounds to 29, which gives
  // 2900.
  const double step = std::pow(10.0, magnitude - 1);
  return Number(std::round(value / step) * step, 0);
}

// The unit carries its own leading space where it needs one: " mm" has it, the degree sign does
// not, and the factor's unit is empty. Callers append it directly to the number.
struct FieldWords {
  const char* english;
  const char* polish;
  const char* unit;
};

FieldWords WordsOf(InstrumentField field) {
  switch (field) {
    case InstrumentField::kTelescopeFocalLength:
      return {"the telescope's focal length", "ogniskowa teleskopu", " mm"};
    case InstrumentField::kAperture:
      return {"the aperture", "apertura", " mm"};
    case InstrumentField::kEyepieceFocalLength:
      return {"the eyepiece's focal length", "ogniskowa okularu", " mm"};
    case InstrumentField::kApparentField:
      return {"the apparent field", "pole pozorne", "°"};
    case InstrumentField::kFactor:
      return {"the Barlow's or reducer's factor", "krotność soczewki Barlowa lub reduktora", ""};
    case InstrumentField::kSensorWidth:
      return {"the sensor's width", "szerokość matrycy", " mm"};
    case InstrumentField::kSensorHeight:
      return {"the sensor's height", "wysokość matrycy", " mm"};
    case InstrumentField::kCameraAngle:
      break;
  }
  return {"the camera's angle", "kąt kamery", "°"};
}

// The settings are not a list of rows, so they have no name and give an empty string.
std::string RowName(InstrumentList list, Language language) {
  switch (list) {
    case InstrumentList::kTelescopes:
      return InLanguage(language, "Telescope", "Teleskop");
    case InstrumentList::kEyepieces:
      return InLanguage(language, "Eyepiece", "Okular");
    case InstrumentList::kCameras:
      return InLanguage(language, "Camera", "Kamera");
    case InstrumentList::kSettings:
      break;
  }
  return {};
}

std::string Arcminutes(double degrees) {
  return Number(degrees * kArcminPerDeg, 1) + "′";
}

// Whether the telescope's aperture is known: 0 stands for one not given.
bool ApertureGiven(const Telescope& telescope) {
  return telescope.apertureMm > 0.0;
}

// The exit pupil after its heading, or nothing when the aperture is not known.
std::string ExitPupil(const Telescope& telescope, const EyepieceView& view, const char* heading) {
  return ApertureGiven(telescope) ? heading + Number(view.exitPupilMm, 1) + " mm" : std::string();
}

}  // namespace

std::string InstrumentFieldName(InstrumentField field, Language language) {
  const FieldWords words = WordsOf(field);
  return InLanguage(language, words.english, words.polish);
}

std::string InstrumentFieldErrorText(const InstrumentFieldError& error, Language language) {
  const FieldWords words = WordsOf(error.field);
  // NaN gets words and no unit. Other values avoid a fixed number of decimals, since an aperture
  // of 19.96 mm rounded to whole millimetres would read as 20, a value within the range.
  const std::string value = std::isnan(error.value)
                                ? std::string(InLanguage(language, "not a number", "nie liczba"))
                                : ShortestDecimal(error.value) + words.unit;
  // A minimum below 1 takes one decimal, as the factor's 0.2 would otherwise read "0"; the
  // camera's angle therefore starts at "0.0".
  return InstrumentFieldName(error.field, language) + ", " + value + ", " +
         InLanguage(language, "is outside ", "jest poza zakresem od ") +
         Number(error.range.minimum, error.range.minimum < 1.0 ? 1 : 0) +
         InLanguage(language, " to ", " do ") + Number(error.range.maximum, 0) + words.unit;
}

std::string InstrumentRowName(InstrumentList list, int row, Language language) {
  return RowName(list, language) + " " + std::to_string(row + 1);
}

std::string InstrumentSetErrorText(const InstrumentSetError& error, Language language) {
  // Built for every problem but used only where a row is to blame. For the settings it is just "
  // 1", which the branch for them below leaves out.
  const std::string row = InstrumentRowName(error.list, error.row, language);
  using Problem = InstrumentSetError::Problem;
  switch (error.problem) {
    case Problem::kFieldOutOfRange: {
      // The optional is read without a test, so an error with this problem must carry its field,
      // as those from CheckInstrumentSet do.
      const std::string clause = InstrumentFieldErrorText(*error.field, language);
      // A setting has no row to name, so its clause opens the sentence itself; elsewhere the row
      // comes first.
      return (error.list == InstrumentList::kSettings ? AtSentenceStart(clause)
                                                      : row + ": " + clause) +
             ".";
    }
    case Problem::kNoName:
      return row + InLanguage(language, " has no name.", " nie ma nazwy.");
    case Problem::kNoTelescope:
      return InLanguage(language, "There is no telescope: add one.",
                        "Brak teleskopu: dodaj jakiś.");
    case Problem::kNothingInUse:
      break;
  }
  // Reached only when nothing is in use; the list then tells which choice is missing.
  switch (error.list) {
    case InstrumentList::kTelescopes:
      return InLanguage(language, "No telescope is in use: choose one.",
                        "Żaden teleskop nie jest w użyciu: wybierz jeden.");
    case InstrumentList::kEyepieces:
      return InLanguage(language, "No eyepiece is in use: add or choose one.",
                        "Żaden okular nie jest w użyciu: dodaj lub wybierz jeden.");
    // Stands for the cameras. CheckInstrumentSet does not pair the settings with this problem.
    default:
      return InLanguage(language, "No camera is in use: add or choose one.",
                        "Żadna kamera nie jest w użyciu: dodaj lub wybierz jedną.");
  }
}

std::string InstrumentDescription(const InstrumentInUse& instrument, Language language) {
  const Telescope& telescope = instrument.telescope;
  std::string text = telescope.name + " (" + Number(telescope.focalLengthMm, 0) + " mm" +
                     (ApertureGiven(telescope) ? ", ⌀ " + Number(telescope.apertureMm, 0) + " mm"
                                               : std::string()) +
                     ")";
  // An exact comparison is enough: 1.0 is the default for no Barlow or reducer and has an exact
  // binary form, while a factor such as 1.01 is still shown.
  if (instrument.factor != 1.0) {
    text += InLanguage(language, " with a factor of ", " z krotnością ") +
            ShortestDecimal(instrument.factor) + "×";
  }
  if (const auto* eyepiece = std::get_if<Eyepiece>(&instrument.receiver)) {
    const EyepieceView view = EyepieceViewOf(telescope, *eyepiece, instrument.factor);
    return text + InLanguage(language, " and ", " i ") + eyepiece->name + ": ×" +
           Number(view.magnification, 0) + InLanguage(language, ", field ", ", pole ") +
           Arcminutes(view.trueFieldDeg) +
           ExitPupil(telescope, view,
                     InLanguage(language, ", exit pupil ", ", źrenica wyjściowa "));
  }
  // The variant holds an eyepiece or a camera, and the eyepiece has returned above, so this get
  // finds its camera.
  const Camera& camera = std::get<Camera>(instrument.receiver);
  const CameraView view = CameraViewOf(telescope, camera, instrument.factor);
  return text + InLanguage(language, " and ", " i ") + camera.name + " (" +
         Number(camera.sensorWidthMm, 1) + " × " + Number(camera.sensorHeightMm, 1) + " mm)" +
         InLanguage(language, ": field ", ": pole ") + Arcminutes(view.widthDeg) + " × " +
         Arcminutes(view.heightDeg) + InLanguage(language, ", turned ", ", obrót ") +
         Number(instrument.cameraAngleDeg, 0) + "°";
}

std::string FieldLine(const InstrumentInUse& instrument, double placeDistanceKm,
                      const std::string& placeName, Language language) {
  // This field gives the tangents of the half width and half height for the spans in kilometres;
  // the views below give the angles and the magnification.
  const SkyField field = SkyFieldOf(instrument);
  const std::string at = InLanguage(language, " at ", " przy ") + placeName;
  // An eyepiece's field is given as one span across, so only the half width is used. A camera
  // needs both sides.
  if (const auto* eyepiece = std::get_if<Eyepiece>(&instrument.receiver)) {
    const EyepieceView view = EyepieceViewOf(instrument.telescope, *eyepiece, instrument.factor);
    return "×" + Number(view.magnification, 0) + InLanguage(language, " · field ", " · pole ") +
           Arcminutes(view.trueFieldDeg) +
           ExitPupil(instrument.telescope, view,
                     InLanguage(language, " · exit pupil ", " · źrenica wyjściowa ")) +
           " · " + TwoDigits(SpanKm(field.halfWidthTan, placeDistanceKm)) +
           InLanguage(language, " km across", " km w poprzek") + at;
  }
  const CameraView view =
      CameraViewOf(instrument.telescope, std::get<Camera>(instrument.receiver), instrument.factor);
  return InLanguage(language, "field ", "pole ") + Arcminutes(view.widthDeg) + " × " +
         Arcminutes(view.heightDeg) + " · " +
         TwoDigits(SpanKm(field.halfWidthTan, placeDistanceKm)) + " × " +
         TwoDigits(SpanKm(field.halfHeightTan, placeDistanceKm)) + " km" + at;
}

}  // namespace kestrune
