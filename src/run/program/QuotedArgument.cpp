#include "program/QuotedArgument.h"

#include <QChar>

namespace kestrune {

namespace {

constexpr qsizetype kLongestShownCharacters = 60;

bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// The escape of a character that a terminal would act on or hide; empty for any other.
QString Escape(char32_t c) {
  switch (c) {
    case U'\t':
      return QStringLiteral("\\t");
    case U'\n':
      return QStringLiteral("\\n");
    case U'\r':
      return QStringLiteral("\\r");
    case U'\\':
      return QStringLiteral("\\\\");
    default:
      break;
  }
  if (IsControl(c)) {
    return QStringLiteral("\\x%1").arg(static_cast<uint>(c), 2, 16, QLatin1Char('0'));
  }
  const QChar::Category category = QChar::category(c);
  if (category == QChar::Other_Format || category == QChar::Separator_Line ||
      category == QChar::Separator_Paragraph || category == QChar::Other_Surrogate) {
    return c > 0xFFFF ? QStringLiteral("\\U%1").arg(static_cast<uint>(c), 8, 16, QLatin1Char('0'))
                      : QStringLiteral("\\u%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
  }
  return {};
}

}  // namespace

QString QuotedArgument(QStringView word) {
  QString quoted = QStringLiteral("'");
  qsizetype shownCharacters = 0;
  for (qsizetype i = 0; i < word.size();) {
    // A character beyond the first plane takes two code units; a lone surrogate is escaped.
    const bool pair =
        word[i].isHighSurrogate() && i + 1 < word.size() && word[i + 1].isLowSurrogate();
    const char32_t c = pair ? QChar::surrogateToUcs4(word[i], word[i + 1]) : word[i].unicode();
    i += pair ? 2 : 1;
    const QString escape = Escape(c);
    // An escape is ASCII, one character per code unit.
    const qsizetype width = escape.isEmpty() ? 1 : escape.size();
    if (shownCharacters + width > kLongestShownCharacters) {
      quoted += QStringLiteral("…");
      break;
    }
    quoted += escape.isEmpty() ? QString::fromUcs4(&c, 1) : escape;
    shownCharacters += width;
  }
  return quoted + QLatin1Char('\'');
}

}  // namespace kestrune
