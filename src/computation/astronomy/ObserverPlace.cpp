/*
 * Checks the numbers that place an observer and words the message for a bad one. RangeOf is the
 * single source of limits, names and units: CheckField compares against it and copies the limits
 * into the error, Make runs CheckField on each number before it constructs a place, and
 * DescribePlaceFieldError takes the name and unit from it again.
 */
#include "astronomy/ObserverPlace.h"

#include <sstream>
#include <utility>

namespace kestrune {

namespace {

// The name and unit point to string literals, so copies of this struct stay valid for the whole
// run.
struct FieldRange {
  double minimum;
  double maximum;
  const char* name;
  const char* unit;
};

FieldRange RangeOf(PlaceField field) {
  switch (field) {
    case PlaceField::kLatitude:
      return {GeodeticPlace::kMinLatitudeDeg, GeodeticPlace::kMaxLatitudeDeg, "latitude",
              "degrees"};
    case PlaceField::kLongitude:
      return {GeodeticPlace::kMinLongitudeDeg, GeodeticPlace::kMaxLongitudeDeg, "longitude",
              "degrees"};
    // Height leaves the switch for the return below it, which gives the function a result on every
    // path.
    case PlaceField::kHeight:
      break;
  }
  return {GeodeticPlace::kMinHeightM, GeodeticPlace::kMaxHeightM, "height", "metres"};
}

}  // namespace

std::string DescribePlaceFieldError(const PlaceFieldError& error) {
  const FieldRange range = RangeOf(error.field);
  std::ostringstream text;
  // The limits come from the error itself, so the text shows the ones the value was checked
  // against.
  text << range.name << ' ' << error.value << " is out of range: it must be from " << error.minimum
       << " to " << error.maximum << ' ' << range.unit;
  return text.str();
}

std::optional<PlaceFieldError> GeodeticPlace::CheckField(PlaceField field, double value) {
  const FieldRange range = RangeOf(field);
  // Written so that NaN fails it.
  if (value >= range.minimum && value <= range.maximum) {
    return std::nullopt;
  }
  return PlaceFieldError{field, value, range.minimum, range.maximum};
}

std::variant<GeodeticPlace, PlaceFieldError> GeodeticPlace::Make(double latitudeDeg,
                                                                 double longitudeDeg,
                                                                 double heightM) {
  // The order of this array decides which error is reported when several numbers are bad: latitude
  // 95 with longitude 200 reports the latitude.
  const std::pair<PlaceField, double> fields[] = {{PlaceField::kLatitude, latitudeDeg},
                                                  {PlaceField::kLongitude, longitudeDeg},
                                                  {PlaceField::kHeight, heightM}};
  for (const auto& [field, value] : fields) {
    if (const std::optional<PlaceFieldError> error = CheckField(field, value)) {
      return *error;
    }
  }
  return GeodeticPlace(latitudeDeg, longitudeDeg, heightM);
}

}  // namespace kestrune
