#pragma once

#include <QString>
#include <vector>

class QTableWidget;

namespace kestrune {

// The rows a command on a table acts on: the selected ones in their order, or every row when
// none is selected.
std::vector<int> ChosenRows(const QTableWidget& table);

// The header and the chosen rows as tab-separated text, one line each ending in a line feed, as
// the table shows them: what Ctrl+C copies for a spreadsheet or an e-mail.
QString ChosenRowsText(const QTableWidget& table);

}  // namespace kestrune
