/*
 * Reads and writes the program's settings as text through short-lived QSettings objects. Writes
 * turn the value into text and pass through StoreText; reads check the stored type first, then the
 * form, then the range, and fall back to a default or to nothing at the first failure. Lists of
 * numbers share one pair of functions, which window geometry uses here too.
 */
#include "settings/ProgramSettings.h"

#include <QLocale>
#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <variant>

#include "geometry/NumberText.h"

namespace kestrune {

namespace {

const QString kTrueText = QStringLiteral("true");
const QString kFalseText = QStringLiteral("false");
constexpr std::size_t kGeometryNumbers = 4;  // left, top, width, height

// The key's value, unless it is missing or not a text.
std::optional<QString> StoredText(const char* key) {
  const QVariant value = QSettings().value(key);
  // A missing key gives an invalid variant, and unquoted commas in an INI file give a list of
  // strings: neither has the type QString.
  if (value.typeId() != QMetaType::QString) {
    return std::nullopt;
  }
  return value.toString();
}

void StoreText(const char* key, const QString& text) {
  QSettings().setValue(key, text);
}

QString NumberText(double number) {
  return QString::number(number, 'f', QLocale::FloatingPointShortest);
}

std::optional<double> ReadNumberText(const QString& text) {
  const auto number = ReadTypedNumber(text.toStdString());
  if (const double* value = std::get_if<double>(&number)) {
    return *value;
  }
  return std::nullopt;
}

bool IsGeometryNumber(double number) {
  // NaN fails the first test, as it equals nothing, and so does 640.5. Infinity passes that one
  // and is stopped by the limit.
  return number == std::trunc(number) && std::abs(number) <= kLargestGeometryPx;
}

}  // namespace

bool RememberedChoice(ChoiceKey key, bool defaultChoice) {
  const std::optional<QString> text = StoredText(key.name);
  // An empty optional equals no text, so a missing key falls through to the default, as does
  // "TRUE", since case counts.
  if (text == kTrueText) {
    return true;
  }
  if (text == kFalseText) {
    return false;
  }
  return defaultChoice;
}

void RememberChoice(ChoiceKey key, bool choice) {
  StoreText(key.name, choice ? kTrueText : kFalseText);
}

double RememberedNumber(NumberKey key, double defaultValue, double lowest, double highest) {
  const std::optional<QString> text = StoredText(key.name);
  const std::optional<double> number = text ? ReadNumberText(*text) : std::nullopt;
  // Out of range means the default, not the nearest limit: with a range of 0 to 100 and a default
  // of 20, a stored 150 gives 20. NaN fails the comparisons too.
  return number && *number >= lowest && *number <= highest ? *number : defaultValue;
}

void RememberNumber(NumberKey key, double value) {
  StoreText(key.name, NumberText(value));
}

std::optional<QRect> RememberedGeometry(GeometryKey key) {
  const QVariant value = QSettings().value(key.name);
  std::optional<std::vector<double>> numbers;
  // The older form is turned into the same four numbers, so that both forms go through the same
  // checks below.
  if (value.typeId() == QMetaType::QRect) {
    const QRect rect = value.toRect();
    numbers.emplace({static_cast<double>(rect.left()), static_cast<double>(rect.top()),
                     static_cast<double>(rect.width()), static_cast<double>(rect.height())});
  } else if (value.typeId() == QMetaType::QString) {
    numbers = ReadNumbersSetting(value.toString(), kGeometryNumbers);
  }
  if (!numbers || !std::all_of(numbers->begin(), numbers->end(), IsGeometryNumber)) {
    return std::nullopt;
  }
  const std::vector<double>& n = *numbers;
  // Zero and negative sizes pass the number check, so "10,20,0,600" is refused only here.
  if (n[2] <= 0 || n[3] <= 0) {
    return std::nullopt;
  }
  return QRect(static_cast<int>(n[0]), static_cast<int>(n[1]), static_cast<int>(n[2]),
               static_cast<int>(n[3]));
}

void RememberGeometry(GeometryKey key, const QRect& geometry) {
  const double numbers[] = {
      static_cast<double>(geometry.left()), static_cast<double>(geometry.top()),
      static_cast<double>(geometry.width()), static_cast<double>(geometry.height())};
  StoreText(key.name, NumbersSettingText(numbers));
}

QString RememberedText(TextKey key, const QString& defaultText) {
  const std::optional<QString> text = StoredText(key.name);
  // An empty text counts as missing, so storing one brings the default back at the next read.
  return text && !text->isEmpty() ? *text : defaultText;
}

void RememberText(TextKey key, const QString& text) {
  StoreText(key.name, text);
}

QString NumbersSettingText(std::span<const double> numbers) {
  QStringList texts;
  for (const double number : numbers) {
    // The numbers carry a full stop and no commas of their own, so the comma can separate them:
    // 52.2297, 21.0122 and 110 give "52.2297,21.0122,110".
    texts.append(NumberText(number));
  }
  return texts.join(QLatin1Char(','));
}

std::optional<std::vector<double>> ReadNumbersSetting(const QString& text, std::size_t count) {
  // The split keeps empty parts, so "1,2,3," makes four texts and is refused when three are asked
  // for.
  const QStringList texts = text.split(QLatin1Char(','));
  if (static_cast<std::size_t>(texts.size()) != count) {
    return std::nullopt;
  }
  std::vector<double> numbers;
  for (const QString& number : texts) {
    const std::optional<double> value = ReadNumberText(number);
    // One unreadable number refuses the whole list, so a caller never gets a partly filled one.
    if (!value) {
      return std::nullopt;
    }
    numbers.push_back(*value);
  }
  return numbers;
}

}  // namespace kestrune
