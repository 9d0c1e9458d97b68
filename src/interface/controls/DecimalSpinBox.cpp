#include "controls/DecimalSpinBox.h"

#include <QLineEdit>

#include "controls/NumberFieldText.h"

namespace kestrune {

DecimalSpinBox::DecimalSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {
  setLocale(QLocale::c());
  setKeyboardTracking(true);
  // A typed text: connected after the box's own reading of it, so the value has followed it by
  // then. A new value: the box writes its text with the editor's signals blocked.
  connect(lineEdit(), &QLineEdit::textChanged, this, &DecimalSpinBox::TypedTextChanged);
  connect(this, &QDoubleSpinBox::valueChanged, this, &DecimalSpinBox::TypedTextChanged);
}

std::variant<double, NumberTextProblem> DecimalSpinBox::TypedNumber() const {
  const auto number = ReadText(lineEdit()->text());
  const double* typed = std::get_if<double>(&number);
  if (typed != nullptr && *typed >= minimum() && *typed <= maximum()) {
    return value();
  }
  return number;
}

std::variant<double, NumberTextProblem> DecimalSpinBox::ReadText(const QString& text) const {
  QStringView number = QStringView(text).trimmed();
  if (number.startsWith(prefix())) {
    number = number.sliced(prefix().size());
  }
  if (number.endsWith(suffix())) {
    number.chop(suffix().size());
  }
  return ReadFieldNumber(number.toString());
}

QValidator::State DecimalSpinBox::validate(QString& text, int&) const {
  // Never Invalid: a text on its way to a number, or one to be refused with its reason, can be
  // typed.
  const auto number = ReadText(text);
  const double* value = std::get_if<double>(&number);
  return value != nullptr && *value >= minimum() && *value <= maximum() ? QValidator::Acceptable
                                                                        : QValidator::Intermediate;
}

double DecimalSpinBox::valueFromText(const QString& text) const {
  const auto number = ReadText(text);
  const double* value = std::get_if<double>(&number);
  return value != nullptr ? *value : this->value();
}

}  // namespace kestrune
