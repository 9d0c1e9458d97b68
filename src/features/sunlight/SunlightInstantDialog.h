#pragma once

#include <QDialog>
#include <cstdint>

#include "catalog/Language.h"

class QDateTimeEdit;
class QDialogButtonBox;
class QLabel;

namespace kestrune {

// "Sunlight at a date and time…": a small dialog with a date and time in local time, to the
// minute, from 1900 to 2100 (of UTC) only, and the same instant in UTC shown as it changes. OK
// tells the instant chosen; Cancel and Escape close it without a choice.
class SunlightInstantDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SunlightInstantDialog(QWidget* parent);

  // Opens over its parent window, which then takes no input until it closes, in the language,
  // showing the minute of the instant (Unix seconds of UTC) in local time.
  void Open(std::int64_t unixSecondsUtc, Language language);

  // The instant the field holds, in Unix seconds of UTC.
  std::int64_t ChosenInstant() const;

  QDateTimeEdit* Field() const { return field_; }
  QLabel* UtcText() const { return utcText_; }
  QDialogButtonBox* Buttons() const { return buttons_; }

 signals:
  void Chosen(std::int64_t unixSecondsUtc);

 private:
  void ShowUtc();

  QLabel* fieldCaption_;
  QDateTimeEdit* field_;
  QLabel* utcText_;
  QDialogButtonBox* buttons_;
};

}  // namespace kestrune
