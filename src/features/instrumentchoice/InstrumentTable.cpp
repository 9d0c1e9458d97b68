/*
 * Shows rows of text in an editable table and gives them back as text, without judging them.
 * SetRows replaces the contents and Rows reads them, both by position: column 0 is the name,
 * columns 1 and 2 are the numbers. Typing, adding, removing and SetRows all lead to the Edited
 * signal, on which a listener can call Rows for the current state.
 */
#include "instrumentchoice/InstrumentTable.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kestrune {

namespace {

constexpr int kColumns = 3;
constexpr int kVisibleRows = 4;

}  // namespace

InstrumentTable::InstrumentTable(QWidget* parent)
    : QWidget(parent),
      table_(new QTableWidget(0, kColumns, this)),
      add_(new QPushButton(this)),
      remove_(new QPushButton(this)) {
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Leaves room for the header and four rows before scrolling: with a 24 px header and 30 px rows
  // this gives 24 + 4 * 30 + 4 = 148 px.
  table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height() +
                           kVisibleRows * table_->verticalHeader()->defaultSectionSize() + 4);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add_);
  buttons->addWidget(remove_);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(table_);
  layout->addLayout(buttons);
  connect(table_, &QTableWidget::itemChanged, this, &InstrumentTable::Edited);
  connect(add_, &QPushButton::clicked, this, [this] {
    const int row = table_->rowCount();
    table_->insertRow(row);
    // A new row has no items of its own, and editItem below needs one in the name cell.
    for (int column = 0; column < kColumns; ++column) {
      table_->setItem(row, column, new QTableWidgetItem);
    }
    FocusCell(row, 0);
    table_->editItem(table_->item(row, 0));
    emit Edited();
  });
  connect(remove_, &QPushButton::clicked, this, [this] {
    if (const int row = table_->currentRow(); row >= 0) {
      table_->removeRow(row);
      // Removing a row changes no item's text, so itemChanged does not tell of it.
      emit Edited();
    }
  });
}

void InstrumentTable::SetCaptions(const QString& name, const QString& first, const QString& second,
                                  const QString& add, const QString& remove) {
  table_->setHorizontalHeaderLabels({name, first, second});
  add_->setText(add);
  remove_->setText(remove);
}

void InstrumentTable::SetRows(const std::vector<InstrumentRowText>& rows) {
  // No itemChanged gets out while the cells are filled, so no listener reads a half-filled table.
  // The blocker silences the table widget alone, so the single Edited at the end still goes out.
  const QSignalBlocker quiet(table_);
  table_->setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < table_->rowCount(); ++row) {
    const InstrumentRowText& text = rows[static_cast<std::size_t>(row)];
    table_->setItem(row, 0, new QTableWidgetItem(text.name));
    for (int number = 0; number < 2; ++number) {
      auto* item = new QTableWidgetItem(text.numbers[static_cast<std::size_t>(number)]);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table_->setItem(row, number + 1, item);
    }
  }
  table_->resizeColumnsToContents();
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  emit Edited();
}

std::vector<InstrumentRowText> InstrumentTable::Rows() const {
  std::vector<InstrumentRowText> rows;
  const auto text = [this](int row, int column) {
    // A cell that was never given an item has a null pointer here and reads as empty text.
    const QTableWidgetItem* item = table_->item(row, column);
    return item == nullptr ? QString() : item->text();
  };
  for (int row = 0; row < table_->rowCount(); ++row) {
    rows.push_back({text(row, 0), {text(row, 1), text(row, 2)}});
  }
  return rows;
}

void InstrumentTable::FocusCell(int row, int column) {
  table_->setCurrentCell(row, column);
  table_->setFocus();
}

}  // namespace kestrune
