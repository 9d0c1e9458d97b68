#pragma once

// A table's rows as the user reads them, and a click that chooses one.

#include <QRect>
#include <QStringList>
#include <QTableWidget>
#include <QTest>

namespace kestrune_test {

// A click in the middle of a row's first cell.
inline void ClickRow(QTableWidget& table, int row) {
  table.scrollToItem(table.item(row, 0));
  const QRect cell = table.visualItemRect(table.item(row, 0));
  QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
}

inline QStringList RowTexts(const QTableWidget& table, int row) {
  QStringList texts;
  for (int column = 0; column < table.columnCount(); ++column) {
    texts.append(table.item(row, column)->text());
  }
  return texts;
}

inline QStringList HeaderTexts(const QTableWidget& table) {
  QStringList texts;
  for (int column = 0; column < table.columnCount(); ++column) {
    texts.append(table.horizontalHeaderItem(column)->text());
  }
  return texts;
}

}  // namespace kestrune_test
