#pragma once

#include <QRect>
#include <QString>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "settings/SettingsKeys.h"

namespace kestrune {

// The program's settings, remembered between runs through QSettings in the user's configuration
// (~/.config/Brelvane/Kestrune.conf once the application's and the maker's names are set), every
// key of them in settings/SettingsKeys.h. Every value is written in one encoding, as text:
// - a choice: "true" or "false";
// - a number: in fixed notation with a full stop whatever the user's locale, with the fewest
//   digits that read back as the same double: "20", "-5", "52.2297";
// - several numbers: those texts separated by commas, such as a size and place in pixels,
//   LEFT,TOP,WIDTH,HEIGHT;
// - a text: as it is.
// Numbers are read back by the program's one rule for numbers (geometry/NumberText.h), which
// reads exactly what was written. Every read gives its default for a value that is missing, of
// another kind (a list, a rectangle, ...), not in this encoding, or out of its range: a damaged
// or hand-edited file is never an error, and the next write of the key puts it right.

bool RememberedChoice(ChoiceKey key, bool defaultChoice);
void RememberChoice(ChoiceKey key, bool choice);

// The number remembered, when it lies within [lowest, highest]; else the default.
double RememberedNumber(NumberKey key, double defaultValue, double lowest, double highest);
void RememberNumber(NumberKey key, double value);

// Beyond this from the origin no screen's pixel lies, and a rectangle's edges would no longer
// fit an int: a size or place beyond it is damaged.
inline constexpr int kLargestGeometryPx = 1 << 20;

// A window's size and place: nothing unless a rectangle of positive width and height with every
// number within kLargestGeometryPx. Read also as it was written before it was text: the
// toolkit's rectangle, "@Rect(LEFT TOP WIDTH HEIGHT)" in the file.
std::optional<QRect> RememberedGeometry(GeometryKey key);
void RememberGeometry(GeometryKey key, const QRect& geometry);

// The text remembered, unless empty; else the default.
QString RememberedText(TextKey key, const QString& defaultText);
void RememberText(TextKey key, const QString& text);

// The encoding of several numbers, for a key whose text holds them (the observer's place).
QString NumbersSettingText(std::span<const double> numbers);
// The numbers of such a text; nothing unless it holds exactly `count` numbers.
std::optional<std::vector<double>> ReadNumbersSetting(const QString& text, std::size_t count);

}  // namespace kestrune
