#pragma once

#include <QDoubleSpinBox>
#include <variant>

#include "geometry/NumberText.h"

namespace kestrune {

// A spin box for a decimal value that reads what is typed by the program's one rule for numbers
// (controls/NumberFieldText.h): "2,5" and "2.5" are both 2.5 and "−3" is -3, where a plain spin box
// would take the comma for a group separator and read 25. A text it does not read, or a number
// beyond the box's range, may still be typed: the value stays the last one read, and TypedNumber
// tells the owner what the text holds so that it can say why it is refused. The value follows
// the text as it is typed, and is shown with a full stop whatever the locale.
class DecimalSpinBox : public QDoubleSpinBox {
  Q_OBJECT

 public:
  explicit DecimalSpinBox(QWidget* parent);

  // The number the text holds as it stands, or why it holds none: within the box's range its
  // value, rounded to the box's decimals as the box shows it; beyond the range the number typed.
  std::variant<double, NumberTextProblem> TypedNumber() const;

 signals:
  // The text changed, by typing or by a new value, once the value follows it.
  void TypedTextChanged();

 protected:
  QValidator::State validate(QString& text, int& position) const override;
  double valueFromText(const QString& text) const override;

 private:
  std::variant<double, NumberTextProblem> ReadText(const QString& text) const;
};

}  // namespace kestrune
