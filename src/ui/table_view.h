#pragma once

#include <QAbstractTableModel>
#include <QTableView>

#include "fields/form.h"

namespace mirvalen {

// The rows a form holds for one of its tables, as Qt's views read them.
class RowsModel : public QAbstractTableModel {
 public:
  RowsModel(const Form& form, const ControlSpec& table, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The form's rows were written anew.
  void reload();

 private:
  const Form& form_;
  const ControlSpec& table_;
  Form::TableRows shown_;  // what the views show, until the next reload
};

// A form's table on screen: read-only, drawn on the window's ground, its rows as tall as their
// lines and scrolling when they outgrow its area. The arrows move from cell to cell and Tab
// leaves it; a screen reader reads each cell with its column's head.
class TableView : public QTableView {
 public:
  TableView(const Form& form, const ControlSpec& table, QWidget* parent);

  void reload();
  // In a window laid out by lines: as tall as its rows, from the height it was drawn at up to
  // three times that, beyond which it scrolls.
  void growWithRows(int least);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  void tellCurrentCell();

  void fitRows();

  RowsModel* rows_;
  bool lastInSight_;
  int least_ = 0;  // growing with its rows from this height; 0: of a fixed height
};

}  // namespace mirvalen
