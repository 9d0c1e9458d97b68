#pragma once

#include <string>

#include "catalog/Language.h"
#include "optics/FieldOfView.h"
#include "optics/Instruments.h"

namespace kestrune {

// The instruments and their fields in words, for the instruments' dialog, the Moon-from-Earth
// window, the chart and the terminal: UTF-8, numbers with a full stop whatever the locale
// (geometry/DecimalText.h), thousands set apart by a no-break space ("20 000").

// A field's name with its unit: "the telescope's focal length", "ogniskowa teleskopu".
std::string InstrumentFieldName(InstrumentField field, Language language);

// A row of a list, counted from 1: "Telescope 2", "Okular 1".
std::string InstrumentRowName(InstrumentList list, int row, Language language);

// Why a value is refused, a clause without its full stop: "the telescope's focal length, 50 mm, is
// outside 100 to 20 000 mm", "ogniskowa teleskopu, 50 mm, jest poza zakresem od 100 do 20 000 mm".
std::string InstrumentFieldErrorText(const InstrumentFieldError& error, Language language);

// Why a set of instruments is refused, a sentence: "Telescope 2: the aperture, 10 mm, is outside
// 20 to 2 000 mm.", "Eyepiece 1 has no name.", "There is no telescope.", "No camera is in use."
// (rows counted from 1).
std::string InstrumentSetErrorText(const InstrumentSetError& error, Language language);

// The instrument in use, for a chart's header: "Newtonian 200/1200 (1 200 mm, ⌀ 200 mm) with
// Plössl 10 mm: ×120, field 26.0′, exit pupil 1.7 mm", with the factor when it is not 1, and for
// a camera its sensor, its field and its angle. A telescope's aperture of 0 stands for one not
// given: the aperture and the exit pupil are then left out, here and on the line below.
std::string InstrumentDescription(const InstrumentInUse& instrument, Language language);

// The line under the disk: the magnification, the true field in arcminutes, the exit pupil and
// how many kilometres of the Moon the field spans at the distance of its centre, named by
// `placeName`: "×120 · field 26.0′ · exit pupil 1.7 mm · 2 900 km across at Plato"; for a camera
// "field 21.2′ × 14.3′ · 2 300 × 1 600 km at Plato". Kilometres to two significant digits.
std::string FieldLine(const InstrumentInUse& instrument, double placeDistanceKm,
                      const std::string& placeName, Language language);

}  // namespace kestrune
