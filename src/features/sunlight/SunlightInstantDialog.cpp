/*
 * Asks for an instant in local time and hands it on as Unix seconds. Open loads the field, each
 * change of the field refreshes the UTC line, and accepting emits Chosen with what the field
 * holds. The dialog is reusable: Open sets its texts anew, so the language may differ each time.
 */
#include "sunlight/SunlightInstantDialog.h"

#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

#include "astronomy/TimeScales.h"
#include "controls/Captions.h"
#include "sunlight/SunlightCaption.h"

namespace kestrune {

namespace {

constexpr std::int64_t kSecondsPerMinute = 60;
constexpr int kMinimumWidthPx = 340;

// Rounds down to the minute also before 1970, where % gives a negative remainder: for -30 the sum
// is -30 + 60 = 30, and -30 - 30 = -60 is the minute's start.
QDateTime LocalMinuteOf(std::int64_t unixSecondsUtc) {
  const std::int64_t intoMinute =
      (unixSecondsUtc % kSecondsPerMinute + kSecondsPerMinute) % kSecondsPerMinute;
  return QDateTime::fromSecsSinceEpoch(unixSecondsUtc - intoMinute, Qt::LocalTime);
}

}  // namespace

SunlightInstantDialog::SunlightInstantDialog(QWidget* parent)
    : QDialog(parent),
      fieldCaption_(new QLabel(this)),
      field_(new QDateTimeEdit(this)),
      utcText_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
  setObjectName(QStringLiteral("SunlightInstantDialog"));
  // Wide enough for the window manager to show the title whole.
  setMinimumWidth(kMinimumWidthPx);
  field_->setTimeSpec(Qt::LocalTime);
  field_->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
  field_->setCalendarPopup(true);
  // The astronomy's years, 1900 to 2100 of UTC, in local time; the last whole minute of 2100 is
  // the latest the field can hold.
  field_->setDateTimeRange(LocalMinuteOf(kFirstSupportedUnixSeconds),
                           LocalMinuteOf(kEndOfSupportedUnixSeconds - kSecondsPerMinute));
  auto* layout = new QFormLayout(this);
  layout->addRow(fieldCaption_, field_);
  layout->addRow(QStringLiteral("UTC:"), utcText_);
  layout->addRow(buttons_);
  fieldCaption_->setBuddy(field_);
  connect(field_, &QDateTimeEdit::dateTimeChanged, this, &SunlightInstantDialog::ShowUtc);
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Tied to accepted alone, so Cancel and Escape emit nothing.
  connect(this, &QDialog::accepted, this, [this] { emit Chosen(ChosenInstant()); });
}

void SunlightInstantDialog::Open(std::int64_t unixSecondsUtc, Language language) {
  setWindowTitle(Caption(language, "Sunlight at a date and time", "Oświetlenie w wybranej chwili"));
  fieldCaption_->setText(Caption(language, "&Local time:", "&Czas lokalny:"));
  buttons_->button(QDialogButtonBox::Ok)->setText(Caption(language, "OK", "OK"));
  buttons_->button(QDialogButtonBox::Cancel)->setText(Caption(language, "Cancel", "Anuluj"));
  field_->setDateTime(LocalMinuteOf(unixSecondsUtc));
  // Called directly because setDateTime emits no change when the field already holds that minute,
  // which would leave the UTC line empty on a first opening.
  ShowUtc();
  open();
  field_->setFocus();
}

std::int64_t SunlightInstantDialog::ChosenInstant() const {
  return field_->dateTime().toSecsSinceEpoch();
}

void SunlightInstantDialog::ShowUtc() {
  utcText_->setText(UtcMinuteText(ChosenInstant()));
}

}  // namespace kestrune
