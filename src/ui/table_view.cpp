#include "ui/table_view.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "ui/control_widget.h"
#include "ui/look.h"

namespace mirvalen {

namespace {

// A text too wide for its column at the window's font is drawn a little smaller, down to a
// floor that stays legible, before it wraps onto another line; a row is as tall as its lines.
class FittingCells : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem fitted = option;
    initStyleOption(&fitted, index);
    const QFontMetrics metrics(fitted.font);
    const QRect laid =
        metrics.boundingRect(QRect(0, 0, room(fitted), 1 << 16), Qt::TextWordWrap, fitted.text);
    return {option.rect.width(), std::max(laid.height(), metrics.height()) + 2};
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // The view hands a text's line breaks over as line separators.
    const QStringList lines = QString(option->text).replace(QChar::LineSeparator, '\n').split('\n');
    const int width = room(*option);
    const auto fits = [&] {
      const QFontMetrics metrics(option->font);
      return std::ranges::all_of(
          lines, [&](const QString& line) { return metrics.horizontalAdvance(line) <= width; });
    };
    while (option->font.pixelSize() > kSmallestPixels && !fits()) {
      option->font.setPixelSize(option->font.pixelSize() - 1);
    }
  }

 private:
  // The width a cell's text has: its column's, less the margins the view keeps on each side
  // and the few pixels a line needs beyond its advance.
  static int room(const QStyleOptionViewItem& option) {
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget);
    return std::max(1, option.rect.width() - 2 * (margin + 1) - kSlack);
  }
};

// A table's heads, each filling its section on the table's heads' colours.
class TableHeads : public QHeaderView {
 public:
  TableHeads(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsClickable(false);
    setHighlightSections(false);
    setMinimumSectionSize(1);
  }

 protected:
  void paintSection(QPainter* painter, const QRect& section, int index) const override {
    const auto data = [&](int role) { return model()->headerData(index, orientation(), role); };
    painter->save();
    const QVariant ground = data(Qt::BackgroundRole);
    painter->fillRect(section,
                      ground.canConvert<QBrush>() ? ground.value<QBrush>() : palette().window());
    const QVariant ink = data(Qt::ForegroundRole);
    painter->setPen(ink.canConvert<QBrush>() ? ink.value<QBrush>().color()
                                             : palette().color(QPalette::WindowText));
    painter->drawText(section, Qt::AlignCenter | Qt::TextWordWrap,
                      data(Qt::DisplayRole).toString());
    painter->restore();
  }
};

}  // namespace

RowsModel::RowsModel(const Form& form, const ControlSpec& table, QObject* parent)
    : QAbstractTableModel(parent), form_(form), table_(table), shown_(form.rows(table.name)) {}

int RowsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int RowsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.columns.size());
}

QVariant RowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const auto& row = shown_[static_cast<std::size_t>(index.row())];
  const auto column = static_cast<std::size_t>(index.column());
  switch (role) {
    case Qt::DisplayRole:
      return column < row.size() ? Q(row[column]) : QString();
    case Qt::TextAlignmentRole:
      // A cell of a row of several lines keeps its one line at the top, beside the first line
      // of its neighbours.
      return static_cast<int>(
          (AlignmentOf(table_.columns[column].align) & Qt::AlignHorizontal_Mask) |
          Qt::AlignAbsolute | Qt::AlignTop);
    default:
      return {};
  }
}

QVariant RowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return Q(table_.columns[static_cast<std::size_t>(section)].head);
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
      const QColor colour =
          ColourOf(role == Qt::BackgroundRole ? table_.background : table_.foreground, QPalette());
      return colour.isValid() ? QVariant(QBrush(colour)) : QVariant();
    }
    default:
      return {};
  }
}

void RowsModel::reload() {
  const Form::TableRows& rows = form_.rows(table_.name);
  if (rows.size() == shown_.size()) {
    shown_ = rows;
    if (!shown_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    return;
  }
  beginResetModel();
  shown_ = rows;
  endResetModel();
}

TableView::TableView(const Form& form, const ControlSpec& table, QWidget* parent)
    : QTableView(parent), rows_(new RowsModel(form, table, this)), lastInSight_(table.lastInSight) {
  setObjectName(QString::fromUtf8(table.name.data(), static_cast<qsizetype>(table.name.size())));
  setHorizontalHeader(new TableHeads(Qt::Horizontal, this));
  setModel(rows_);
  setItemDelegate(new FittingCells(this));
  // No row heads: the rows' own first cells name them.
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  for (std::size_t column = 0; column < table.columns.size(); ++column) {
    setColumnWidth(static_cast<int>(column), Pixels(table.columns[column].width));
  }
  // The last column gives up the room a scroll bar takes; the heads take a line, as a row does.
  horizontalHeader()->setStretchLastSection(true);
  horizontalHeader()->setFixedHeight(fontMetrics().height() + 3);
  setGeometry(PixelRect(table.geometry));

  // Drawn as the window's labels are: no frame, no grid lines, on the window's ground; a long
  // text wraps within its column and its row grows.
  setFrameShape(QFrame::NoFrame);
  setShowGrid(false);
  setWordWrap(true);
  setTextElideMode(Qt::ElideNone);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  QPalette colours = palette();
  colours.setColor(QPalette::Base, colours.color(QPalette::Window));
  setPalette(colours);

  // Read-only: the arrows move from cell to cell, Tab leaves the table.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setTabKeyNavigation(false);
  setFocusPolicy(Qt::StrongFocus);
  reload();
}

void TableView::growWithRows(int least) {
  least_ = least;
  fitRows();
}

void TableView::fitRows() {
  if (least_ == 0) return;
  int height = horizontalHeader()->height() + 2 * frameWidth();
  for (int row = 0; row < rows_->rowCount(); ++row) height += rowHeight(row);
  setFixedHeight(std::clamp(height, least_, 3 * least_));
}

void TableView::reload() {
  const QModelIndex current = currentIndex();
  rows_->reload();
  resizeRowsToContents();
  fitRows();
  if (rows_->rowCount() == 0) return;
  const int last = rows_->rowCount() - 1;
  const int row = lastInSight_ ? last : current.isValid() ? std::min(current.row(), last) : 0;
  setCurrentIndex(rows_->index(row, current.isValid() ? current.column() : 0));
  scrollTo(currentIndex());
}

// A screen reader told that the table has the keyboard reads the cell it comes to, with its heads.
// The cell's news follows the table's own: the toolkit tells of the table only once this returns,
// and a screen reader keeps to the last it heard.
void TableView::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  QMetaObject::invokeMethod(this, &TableView::tellCurrentCell, Qt::QueuedConnection);
}

// Qt tells a screen reader the current cell has the keyboard whenever it changes, even as rows
// are written while the user is at another control; only the table with the keyboard tells so.
void TableView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  if (hasFocus()) {
    QTableView::currentChanged(current, previous);
  } else {
    QAbstractItemView::currentChanged(current, previous);
  }
}

void TableView::tellCurrentCell() {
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

}  // namespace mirvalen
