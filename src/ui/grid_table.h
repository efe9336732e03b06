#pragma once

#include <QString>
#include <QTableWidget>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "fields/control.h"

namespace mirvalen {

// The labels of a frame that stand in a grid, shown as one read-only table at their places:
// their top row as the column heads, the other labels as the cells, columns from the right where
// reading starts. A screen reader meets a table whose cells it reads with their column's head,
// and a row read whole starts with its first cell, the row's name; the keyboard reaches it and
// the arrows move from cell to cell.
class GridTable : public QTableWidget {
 public:
  using TextOf = std::function<QString(std::string_view name)>;

  // The labels, in any order, and the text each shows now.
  GridTable(const std::vector<const ControlSpec*>& labels, const TextOf& textOf, QWidget* frame);

  // Shows a label's new text; false for a label the table does not hold.
  bool setLabelText(std::string_view name, const QString& text);

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  // Where a label stands: a row and column of the grid, the heads' row and column included.
  struct Place {
    int row;
    int column;
  };

  void fit(QTableWidgetItem* cell);
  void tellCurrentCell();

  std::unordered_map<std::string_view, Place> places_;
};

}  // namespace mirvalen
