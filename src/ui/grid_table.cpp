#include "ui/grid_table.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <functional>

#include "ui/control_widget.h"
#include "ui/look.h"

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

// Draws a head in its label's area at the leading edge of its section, on the label's ground,
// as the labels were drawn before they stood in a table; the rest of the section stays clear.
void DrawHead(QPainter* painter, const QRect& section, const QVariant& area,
              const QVariant& background, const QVariant& foreground, const QVariant& alignment,
              const QString& text, const QPalette& palette) {
  painter->save();
  painter->fillRect(section, palette.window());
  QRect label = section;
  if (area.canConvert<QSize>()) label.setSize(area.toSize().boundedTo(section.size()));
  if (background.canConvert<QBrush>()) painter->fillRect(label, background.value<QBrush>());
  painter->setPen(foreground.canConvert<QBrush>() ? foreground.value<QBrush>().color()
                                                  : palette.color(QPalette::WindowText));
  const auto flags = alignment.isValid() ? alignment.toInt() : int(Qt::AlignCenter);
  painter->drawText(label, (flags & ~Qt::AlignVertical_Mask) | Qt::AlignVCenter | Qt::TextWordWrap,
                    text);
  painter->restore();
}

class Heads : public QHeaderView {
 public:
  Heads(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsClickable(false);
    setHighlightSections(false);
    setMinimumSectionSize(1);
  }

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int section) const override {
    const auto data = [&](int role) { return model()->headerData(section, orientation(), role); };
    DrawHead(painter, rect, data(Qt::SizeHintRole), data(Qt::BackgroundRole),
             data(Qt::ForegroundRole), data(Qt::TextAlignmentRole),
             data(Qt::DisplayRole).toString(), palette());
  }
};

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

  setHorizontalHeader(new Heads(Qt::Horizontal, this));
  setVerticalHeader(new Heads(Qt::Vertical, this));
  setRowCount(static_cast<int>(tops.size()) - 1);
  setColumnCount(static_cast<int>(lefts.size()) - 1);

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
  verticalHeader()->setFixedWidth(columnRight(0) - columnLeft(0));
  for (std::size_t column = 1; column < lefts.size(); ++column) {
    setColumnWidth(static_cast<int>(column) - 1, columnRight(column) - columnLeft(column));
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
    if (row == 0 && column == 0) {
      corner_ = *item;
      delete item;
    } else if (row == 0) {
      setHorizontalHeaderItem(column - 1, item);
    } else if (column == 0) {
      setVerticalHeaderItem(row - 1, item);
    } else {
      setItem(row - 1, column - 1, item);
      fit(item);
    }
  }
  // The head over the row heads is drawn in the corner the two rows of heads leave.
  if (auto* corner = findChild<QAbstractButton*>()) {
    corner->setEnabled(false);
    corner->installEventFilter(this);
  }
  setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
}

bool GridTable::setLabelText(std::string_view name, const QString& text) {
  const auto place = places_.find(name);
  if (place == places_.end()) return false;
  const auto [row, column] = place->second;
  if (row == 0 && column == 0) {
    corner_.setText(text);
    if (auto* corner = findChild<QAbstractButton*>()) corner->update();
  } else if (row == 0) {
    horizontalHeaderItem(column - 1)->setText(text);
  } else if (column == 0) {
    verticalHeaderItem(row - 1)->setText(text);
  } else {
    QTableWidgetItem* cell = item(row - 1, column - 1);
    cell->setText(text);
    fit(cell);
  }
  return true;
}

// A screen reader told that the table has the keyboard reads the cell it comes to, with its heads.
void GridTable::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
  const QModelIndex current = currentIndex();
  if (!QAccessible::isActive() || !table || !table->tableInterface() || !current.isValid()) return;
  QAccessibleInterface* cell = table->tableInterface()->cellAt(current.row(), current.column());
  if (!cell) return;
  QAccessibleEvent focus(this, QAccessible::Focus);
  focus.setChild(table->indexOfChild(cell));
  QAccessible::updateAccessibility(&focus);
}

bool GridTable::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Paint) return QTableWidget::eventFilter(watched, event);
  auto* corner = static_cast<QWidget*>(watched);
  QPainter painter(corner);
  DrawHead(&painter, corner->rect(), corner_.data(Qt::SizeHintRole),
           corner_.data(Qt::BackgroundRole), corner_.data(Qt::ForegroundRole),
           corner_.data(Qt::TextAlignmentRole), corner_.text(), palette());
  return true;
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
