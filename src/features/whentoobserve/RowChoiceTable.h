#pragma once

#include <QTableWidget>

namespace kestrune {

// The planning windows' table, telling when the user chooses a row: a click on it, Return or
// Enter on the current row, or a key that moves to another row. A row that only becomes current
// without the user's choice, as when the table takes the focus (Qt then makes the first row
// current), when the window is activated or when the table is filled, tells nothing.
class RowChoiceTable : public QTableWidget {
  Q_OBJECT

 public:
  explicit RowChoiceTable(QWidget* parent);

 signals:
  void RowChosen(int row);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace kestrune
