/*
 * Turns seconds since the epoch into local dates, clock times and a caption for the time zone. All
 * of them convert through Local, so the date, time and abbreviation of one instant agree across a
 * clock change.
 */
#include "whentoobserve/LocalTimeText.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <QTimeZone>

#include "controls/Captions.h"

namespace kestrune {

namespace {

QDateTime Local(std::int64_t unixSeconds) {
  return QDateTime::fromSecsSinceEpoch(unixSeconds, Qt::LocalTime);
}

}  // namespace

QString LocalDateText(std::int64_t unixSeconds, Language language) {
  const QLocale locale(language == Language::English ? QLocale::English : QLocale::Polish);
  const QDate date = Local(unixSeconds).date();
  return date.toString(Qt::ISODate) + QLatin1Char(' ') +
         locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
}

QString LocalClockText(std::int64_t unixSeconds) {
  return Local(unixSeconds).time().toString(QStringLiteral("HH:mm"));
}

QString TimeZoneText(std::span<const std::int64_t> unixSeconds, Language language) {
  QStringList abbreviations;
  for (const std::int64_t instant : unixSeconds) {
    // Each instant is asked for its own abbreviation and repeats are dropped in order of first
    // appearance: instants in CET, CET and CEST give "(CET, CEST)". Without instants the brackets
    // are left out.
    const QString abbreviation = Local(instant).timeZoneAbbreviation();
    if (!abbreviation.isEmpty() && !abbreviations.contains(abbreviation)) {
      abbreviations.append(abbreviation);
    }
  }
  QString text = Caption(language, "Local time of ", "Czas lokalny strefy ") +
                 QString::fromUtf8(QTimeZone::systemTimeZoneId());
  if (!abbreviations.isEmpty()) {
    text += QStringLiteral(" (") + abbreviations.join(QStringLiteral(", ")) + QLatin1Char(')');
  }
  return text;
}

}  // namespace kestrune
