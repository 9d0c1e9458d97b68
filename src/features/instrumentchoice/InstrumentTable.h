#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <vector>

class QPushButton;
class QTableWidget;

namespace kestrune {

// A row of an instruments' list as the table holds it: a name and two numbers, as typed.
struct InstrumentRowText {
  QString name;
  std::array<QString, 2> numbers;
};

// One list of the instruments' dialog: a table of rows of a name and two numbers, editable in
// place, with buttons that add a row (selected for typing its name) and remove the selected one.
// Tells of every change, for the lists of what is in use to follow the names.
class InstrumentTable : public QWidget {
  Q_OBJECT

 public:
  explicit InstrumentTable(QWidget* parent);

  // The columns' headers, the buttons' captions.
  void SetCaptions(const QString& name, const QString& first, const QString& second,
                   const QString& add, const QString& remove);
  void SetRows(const std::vector<InstrumentRowText>& rows);
  std::vector<InstrumentRowText> Rows() const;
  QTableWidget& Table() const { return *table_; }
  QPushButton& AddButton() const { return *add_; }
  QPushButton& RemoveButton() const { return *remove_; }
  // Puts the focus on a cell, for a row the dialog refuses.
  void FocusCell(int row, int column);

 signals:
  void Edited();

 private:
  QTableWidget* table_;
  QPushButton* add_;
  QPushButton* remove_;
};

}  // namespace kestrune
