// The table model of data grids.
#include "db_grid_model.h"

#include <algorithm>

#include "db/dataset.h"
#include "db_grid.h"

namespace ui {

namespace {
// Shared by every model and read at each reload, so a new size from setWindowRows takes effect for
// any grid reloaded afterwards, not only for grids made later.
int windowSize = DBGridModel::kWindowRows;
}

int DBGridModel::windowRows() {
    return windowSize;
}

void DBGridModel::setWindowRows(int rows) {
    // Clamped to at least one row: asking for 0 or a negative size gives a one-row window, since a
    // window of 0 would show no rows at all.
    windowSize = std::max(1, rows);
}

DBGridModel::DBGridModel(TDBGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

int DBGridModel::dataSetRows() const {
    db::TDataSet* ds = grid_->dataSet();
    if (!ds || !ds->Active())
        return 0;
    // An active data set without rows still counts as one row (the empty row that starts the first
    // record); an absent or closed data set gives 0.
    return std::max(1, ds->displayRowCount());
}

int DBGridModel::boundRows() const {
    return bound_ ? dataSetRows() : 0;
}

int DBGridModel::currentRow() const {
    db::TDataSet* ds = grid_->dataSet();
    // -1 when there is no active data set, so no header matches it; a negative current row is
    // taken as row 0.
    return ds && ds->Active() ? std::max(0, ds->displayRowOfCurrent()) : -1;
}

int DBGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int DBGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QModelIndex DBGridModel::cell(int row, int column) const {
    // Model rows are data set rows minus first_: with first_ 100, data set row 105 is model row 5.
    return holdsRow(row) ? index(row - first_, column) : QModelIndex();
}

QVariant DBGridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    db::TDataSet* ds = grid_->dataSet();
    db::TField* field = grid_->columnField(index.column());
    const int row = rowOf(index);
    // The empty row of an empty data set (row 0 with displayRowCount 0) shows an empty string
    // instead of reading a value.
    if (!ds || !field || row >= ds->displayRowCount())
        return QString();
    return field->displayTextOf(ds->displayValue(row, field));
}

QVariant DBGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return grid_->columnTitle(section);
    // Only the current record's row header is marked: "*" while inserting, "I" while editing, a
    // triangle otherwise.
    if (first_ + section != currentRow())
        return QString();
    switch (grid_->dataSet()->State()) {
        case db::dsInsert:
            return QStringLiteral("*");
        case db::dsEdit:
            return QStringLiteral("I");
        default:
            return QStringLiteral("\u25B6");
    }
}

Qt::ItemFlags DBGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (grid_->columnEditable(index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool DBGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole && role != LookupKeyRole)
        return false;
    // The flag tells writeCell the value is a lookup row's key rather than text typed into the
    // cell.
    return grid_->writeCell(index, value, role == LookupKeyRole);
}

void DBGridModel::reload() {
    beginResetModel();
    total_ = boundRows();
    rows_ = std::min(total_, windowRows());
    // Keeps the window inside the rows: with 10000 rows, 8192 in the window and first_ 5000,
    // first_ becomes 1808; with fewer rows than the window, first_ becomes 0.
    first_ = std::clamp(first_, 0, total_ - rows_);
    columns_ = grid_->columnCount();
    // Remembered so that valuesChanged can repaint the header that loses the mark.
    markedRow_ = rows_ > 0 ? currentRow() : -1;
    endResetModel();
}

int DBGridModel::windowFor(int top, int count) const {
    // Rows already inside the window leave it where it is, so scrolling within it resets nothing.
    if (top >= first_ && top + count <= first_ + rows_)
        return first_;
    // The rows asked for, with as many rows before them as after them.
    return std::clamp(top - (rows_ - count) / 2, 0, total_ - rows_);
}

void DBGridModel::moveWindow(int first) {
    first = std::clamp(first, 0, total_ - rows_);
    if (first == first_)
        return;
    emit layoutAboutToBeChanged();
    const QModelIndexList kept = persistentIndexList();
    // Between the two layout signals each kept index is remapped by its data set row: moving
    // first_ from 0 to 100, model row 150 becomes 50 and model row 50 becomes invalid.
    for (const QModelIndex& index : kept) {
        const int row = first_ + index.row();
        const bool held = row >= first && row < first + rows_;
        changePersistentIndex(index,
                              held ? this->index(row - first, index.column()) : QModelIndex());
    }
    first_ = first;
    emit layoutChanged();
}

void DBGridModel::bind() {
    bound_ = true;
    // Reloads only when the row count the view sees changes, so binding a grid that already holds
    // its rows resets nothing and keeps its editor open.
    if (boundRows() != total_)
        reload();
}

void DBGridModel::unbind() {
    bound_ = false;
    if (total_ != 0)
        reload();
}

void DBGridModel::rowsChanged() {
    // A changed count needs a reset; an unchanged count only needs a repaint.
    if (boundRows() != total_) {
        reload();
        return;
    }
    valuesChanged();
}

void DBGridModel::valuesChanged() {
    if (rows_ == 0 || columns_ == 0)
        return;
    // Repaints every cell of the window, since any value may have changed.
    emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
    // Only the headers of the row that had the mark and of the row that has
    // it now change (the header would visit every row to repaint them all).
    const int row = currentRow();
    // The old or new mark may lie outside the window; markedRow_ -1 is never held because first_
    // is never negative.
    for (int changed : {markedRow_, row})
        if (holdsRow(changed))
            grid_->updateRowHeader(changed - first_);
    markedRow_ = row;
}

}  // namespace ui
