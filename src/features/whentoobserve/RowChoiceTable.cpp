/*
 * Turns clicks and keys in the table into one signal that carries the row's number.
 */
#include "whentoobserve/RowChoiceTable.h"

#include <QKeyEvent>

namespace kestrune {

RowChoiceTable::RowChoiceTable(QWidget* parent) : QTableWidget(parent) {
  connect(this, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& index) { emit RowChosen(index.row()); });
}

void RowChoiceTable::keyPressEvent(QKeyEvent* event) {
  const int rowBefore = currentRow();
  QTableWidget::keyPressEvent(event);
  const int row = currentRow();
  const bool activation = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Down from row 2 tells 3, Enter on row 2 tells 2, Right within it tells nothing; -1 means no
  // current row.
  if (row >= 0 && (row != rowBefore || activation)) {
    emit RowChosen(row);
  }
}

}  // namespace kestrune
