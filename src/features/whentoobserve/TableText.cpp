/*
 * Turns a table's chosen rows into tab-separated text, with one lambda that builds both the header
 * line and the row lines from a function giving a column's text.
 */
#include "whentoobserve/TableText.h"

#include <QItemSelectionModel>
#include <QStringList>
#include <QTableWidget>
#include <algorithm>

namespace kestrune {

std::vector<int> ChosenRows(const QTableWidget& table) {
  std::vector<int> rows;
  for (const QModelIndex& index : table.selectionModel()->selectedRows()) {
    rows.push_back(index.row());
  }
  if (rows.empty()) {
    for (int row = 0; row < table.rowCount(); ++row) {
      rows.push_back(row);
    }
  }
  // The selection need not list its rows from top to bottom; sorting makes rows 5 and 2 come out
  // as 2, 5.
  std::sort(rows.begin(), rows.end());
  return rows;
}

QString ChosenRowsText(const QTableWidget& table) {
  const auto line = [&table](auto cellText) {
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column) {
      cells.append(cellText(column));
    }
    return cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
  };
  QString text = line([&table](int column) {
    // A table may have no item at a place; an empty text stands there, so that later columns keep
    // their positions.
    const QTableWidgetItem* header = table.horizontalHeaderItem(column);
    return header != nullptr ? header->text() : QString();
  });
  for (const int row : ChosenRows(table)) {
    text += line([&table, row](int column) {
      const QTableWidgetItem* cell = table.item(row, column);
      return cell != nullptr ? cell->text() : QString();
    });
  }
  return text;
}

}  // namespace kestrune
