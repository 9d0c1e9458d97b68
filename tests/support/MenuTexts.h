#pragma once

// The menu open on the screen, and a menu's entries as the user reads them.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QString>
#include <QStringList>

namespace kestrune_test {

// The menu open on the screen, if any.
inline QMenu* OpenMenu() {
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The text of a menu entry without its mnemonic marks and the key named after a tab.
inline QString EntryText(const QAction* entry) {
  QString text = entry->text().section(QLatin1Char('\t'), 0, 0);
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  return text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
}

// The texts of the entries, separators left out.
inline QStringList EntryTexts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* entry : menu.actions()) {
    if (!entry->isSeparator()) {
      texts.append(EntryText(entry));
    }
  }
  return texts;
}

// The letters that Alt with the menu open chooses entries by, one per entry that has one.
inline QStringList MnemonicLetters(const QMenu& menu) {
  QStringList letters;
  for (const QAction* entry : menu.actions()) {
    const QString text = QString(entry->text()).replace(QStringLiteral("&&"), QString());
    const qsizetype mark = text.indexOf(QLatin1Char('&'));
    if (mark >= 0 && mark + 1 < text.size()) {
      letters.append(text.mid(mark + 1, 1).toLower());
    }
  }
  return letters;
}

}  // namespace kestrune_test
