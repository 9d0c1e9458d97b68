#pragma once

#include <optional>
#include <string>
#include <variant>

namespace kestrune {

// The three numbers that place an observer on the Earth.
enum class PlaceField { kLatitude, kLongitude, kHeight };

// A value out of the range its field accepts (NaN is out of every range), with that range, for a
// dialog or the command line to tell the user.
struct PlaceFieldError {
  PlaceField field;
  double value;
  double minimum;
  double maximum;
};

// One line of English naming the field, its unit and its range, e.g. "latitude 95 is out of
// range: it must be from -90 to 90 degrees".
std::string DescribePlaceFieldError(const PlaceFieldError& error);

// A place on or near the Earth's surface: geodetic latitude and longitude on the WGS84 ellipsoid
// (degrees; north and east positive) and height above the ellipsoid (metres). Only the factory
// makes one, so every GeodeticPlace holds values in range.
class GeodeticPlace {
 public:
  static constexpr double kMinLatitudeDeg = -90.0;
  static constexpr double kMaxLatitudeDeg = 90.0;
  static constexpr double kMinLongitudeDeg = -180.0;
  static constexpr double kMaxLongitudeDeg = 180.0;
  // From the shore of the Dead Sea to above the highest summits.
  static constexpr double kMinHeightM = -500.0;
  static constexpr double kMaxHeightM = 9000.0;

  // The place, or the first field that is out of range in the order latitude, longitude, height.
  // The ranges include their ends.
  static std::variant<GeodeticPlace, PlaceFieldError> Make(double latitudeDeg, double longitudeDeg,
                                                           double heightM);
  // One field alone, for a form that checks each entry as it is typed.
  static std::optional<PlaceFieldError> CheckField(PlaceField field, double value);

  double LatitudeDeg() const { return latitudeDeg_; }
  double LongitudeDeg() const { return longitudeDeg_; }
  double HeightM() const { return heightM_; }

 private:
  GeodeticPlace(double latitudeDeg, double longitudeDeg, double heightM)
      : latitudeDeg_(latitudeDeg), longitudeDeg_(longitudeDeg), heightM_(heightM) {}

  double latitudeDeg_;
  double longitudeDeg_;
  double heightM_;
};

// Where the Moon is seen from: a place on the Earth or the Earth's centre (the geocentric view of
// almanacs, free of parallax).
class ObserverPlace {
 public:
  static ObserverPlace EarthCentre() { return ObserverPlace(); }
  // Implicit: a place on the Earth is an observer's place.
  ObserverPlace(const GeodeticPlace& place) : surface_(place) {}

  bool IsEarthCentre() const { return !surface_.has_value(); }
  // The place on the surface; empty for the Earth's centre.
  const std::optional<GeodeticPlace>& Surface() const { return surface_; }

 private:
  ObserverPlace() = default;

  std::optional<GeodeticPlace> surface_;
};

}  // namespace kestrune
