#include "ui/grid_table.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <algorithm>
#include <functional>

#include "ui/control_widget.h"
#include "ui/look.h"
#include "ui/table_view.h"

namespace mirvalen {

namespace {

// The smallest font a cell's text is drawn in when it does not fit at the program font.
constexpr int kSmallestPixels = 9;

// Where a label's text stands, at the top of its area: a cell of a row of several lines keeps
// its one line at the top, beside the first line of its neighbours.
Qt::Alignment CellAlignment(Align align) {
  return (AlignmentOf(align) & Qt::AlignHorizontal_Mask) | Qt::AlignAbsolute | Qt::AlignTop;
}

// Gives a cell or a head the label's colours and place in the grid.
void Dress(QTableWidgetItem* item, const ControlSpec& label, const QPalette& palette) {
  const QColor background = ColourOf(label.background, palette);
  const QColor foreground = ColourOf(label.foreground, palette);
  if (background.isValid()) item->setBackground(background);
  if (foreground.isValid()) item->setForeground(foreground);
  item->setData(Qt::SizeHintRole, PixelRect(label.geometry).size());
}

// The distinct values, in order.
std::vector<int> Distinct(std::vector<int> values, const std::function<bool(int, int)>& before) {
  std::ranges::sort(values, before);
  values.erase(std::unique(values.begin(), values.end()), values.end());
  return values;
}

}  // namespace

GridTable::GridTable(const std::vector<const ControlSpec*>& labels, const TextOf& textOf,
                     QWidget* frame)
    : QTableWidget(frame) {
  std::vector<int> lefts;
  std::vector<int> tops;
  int right = 0;
  for (const ControlSpec* label : labels) {
    lefts.push_back(label->geometry.left);
    tops.push_back(label->geometry.top);
    right = std::max(right, label->geometry.left + label->geometry.width);
  }
  // Columns from the right, where reading starts; rows from the top.
  lefts = Distinct(lefts, std::greater<>());
  tops = Distinct(tops, std::less<>());
  if (lefts.size() < 2 || tops.size() < 2) return;
  const auto indexOf = [](const std::vector<int>& values, int value) {
    return static_cast<int>(std::ranges::find(values, value) - values.begin());
  };
  for (const ControlSpec* label : labels) {
    places_.emplace(label->name, Place{indexOf(tops, label->geometry.top),
                                       indexOf(lefts, label->geometry.left)});
  }

  setHorizontalHeader(new TableHeads(Qt::Horizontal, this));
  // No row heads: the rows' own first cells name them. The hidden heads still set the rows'
  // heights, which may be less than a head's usual least.
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(1);
  setRowCount(static_cast<int>(tops.size()) - 1);
  setColumnCount(static_cast<int>(lefts.size()));

  // A column reaches from its labels' left edge to the next column's, the gap between included,
  // and a row from its labels' top to the next row's; the last row keeps the gap of the first.
  const auto columnLeft = [&](std::size_t column) { return Pixels(lefts[column]); };
  const auto columnRight = [&](std::size_t column) {
    return column == 0 ? Pixels(right) : Pixels(lefts[column - 1]);
  };
  std::vector<int> heights(tops.size(), 0);
  for (const ControlSpec* label : labels) {
    int& height = heights[static_cast<std::size_t>(places_.at(label->name).row)];
    height = std::max(height, Pixels(label->geometry.height));
  }
  const int gap = Pixels(tops[1]) - Pixels(tops[0]) - heights[0];
  const auto rowHeight = [&](std::size_t row) {
    return row + 1 < tops.size() ? Pixels(tops[row + 1]) - Pixels(tops[row]) : heights[row] + gap;
  };
  horizontalHeader()->setFixedHeight(rowHeight(0));
  for (std::size_t column = 0; column < lefts.size(); ++column) {
    setColumnWidth(static_cast<int>(column), columnRight(column) - columnLeft(column));
  }
  int height = 0;
  for (std::size_t row = 0; row < tops.size(); ++row) {
    if (row > 0) setRowHeight(static_cast<int>(row) - 1, rowHeight(row));
    height += rowHeight(row);
  }
  setGeometry(columnLeft(lefts.size() - 1), Pixels(tops[0]),
              Pixels(right) - columnLeft(lefts.size() - 1), height);

  // Drawn as the labels were: no frame, no grid lines, on the window's ground.
  setFrameShape(QFrame::NoFrame);
  setShowGrid(false);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setAutoScroll(false);
  QPalette colours = palette();
  colours.setColor(QPalette::Base, colours.color(QPalette::Window));
  setPalette(colours);

  // Read-only: the arrows move from cell to cell, Tab leaves the table.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setTabKeyNavigation(false);
  setFocusPolicy(Qt::StrongFocus);

  for (const ControlSpec* label : labels) {
    const auto [row, column] = places_.at(label->name);
    auto* item = new QTableWidgetItem(textOf(label->name));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(CellAlignment(label->align));
    Dress(item, *label, colours);
    if (row == 0) {
      setHorizontalHeaderItem(column, item);
    } else {
      setItem(row - 1, column, item);
      fit(item);
    }
  }
  setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
}

bool GridTable::setLabelText(std::string_view name, const QString& text) {
  const auto place = places_.find(name);
  if (place == places_.end()) return false;
  const auto [row, column] = place->second;
  if (row == 0) {
    horizontalHeaderItem(column)->setText(text);
  } else {
    QTableWidgetItem* cell = item(row - 1, column);
    cell->setText(text);
    fit(cell);
  }
  return true;
}

// A screen reader told that the table has the keyboard reads the cell it comes to, with its heads.
// The cell's news follows the table's own: the toolkit tells of the table only once this returns,
// and a screen reader keeps to the last it heard.
void GridTable::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  QMetaObject::invokeMethod(this, &GridTable::tellCurrentCell, Qt::QueuedConnection);
}

void GridTable::tellCurrentCell() {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
  const QModelIndex current = currentIndex();
  if (!hasFocus() || !QAccessible::isActive() || !table || !table->tableInterface() ||
      !current.isValid()) {
    return;
  }
  QAccessibleInterface* cell = table->tableInterface()->cellAt(current.row(), current.column());
  if (!cell) return;
  QAccessibleEvent focus(this, QAccessible::Focus);
  focus.setChild(table->indexOfChild(cell));
  QAccessible::updateAccessibility(&focus);
}

// A text too wide or too tall for its cell at the program font is drawn a little smaller, down
// to a floor that stays legible, rather than losing its last words. Lines break only where the
// text breaks them, as a note does an item a line.
void GridTable::fit(QTableWidgetItem* cell) {
  constexpr int kSlack = 4;  // the few pixels a line needs beyond its advance
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  const QSize room(columnWidth(cell->column()) - 2 * margin - kSlack, rowHeight(cell->row()));
  const QStringList lines = cell->text().split('\n');
  QFont font = this->font();
  const auto fits = [&] {
    const QFontMetrics metrics(font);
    return lines.size() * metrics.lineSpacing() <= room.height() &&
           std::ranges::all_of(lines, [&](const QString& line) {
             return metrics.horizontalAdvance(line) <= room.width();
           });
  };
  while (font.pixelSize() > kSmallestPixels && !fits()) font.setPixelSize(font.pixelSize() - 1);
  cell->setFont(font);
}

}  // namespace mirvalen
