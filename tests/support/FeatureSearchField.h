#pragma once

// The search field of the features, opened and typed in from the keyboard, and what it lists.

#include <QChar>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "finding/FeatureFinder.h"
#include "finding/FeatureFinding.h"

namespace kestrune_test {

// Opens the search field with Ctrl+F over the window and types a text: key by key where the
// test's keyboard has the keys; other text arrives at once, as an input method gives it. Null
// when no field opened.
inline kestrune::FeatureFinder* FindWith(QWidget& window, const kestrune::FeatureFinding& finding,
                                         const QString& text) {
  QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
  kestrune::FeatureFinder* finder = finding.Finder();
  if (finder != nullptr) {
    bool latin1 = true;
    for (const QChar character : text) {
      latin1 = latin1 && character.unicode() < 0x80;
    }
    if (latin1) {
      QTest::keyClicks(finder->Field(), text);
    } else {
      finder->Field()->insert(text);
    }
  }
  return finder;
}

// The rows the field lists.
inline QStringList Listed(const kestrune::FeatureFinder& finder) {
  QStringList rows;
  for (int row = 0; row < finder.List()->count(); ++row) {
    rows.append(finder.List()->item(row)->text());
  }
  return rows;
}

}  // namespace kestrune_test
