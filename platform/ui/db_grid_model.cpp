// The table model of data grids.
#include "db_grid_model.h"

#include "db/dataset.h"
#include "db_grid.h"

namespace ui {

DBGridModel::DBGridModel(TDBGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

int DBGridModel::dataSetRows() const {
    db::TDataSet* ds = grid_->dataSet();
    if (!ds || !ds->Active())
        return 0;
    return std::max(1, ds->displayRowCount());
}

int DBGridModel::boundRows() const {
    return bound_ ? dataSetRows() : 0;
}

int DBGridModel::currentRow() const {
    db::TDataSet* ds = grid_->dataSet();
    return ds && ds->Active() ? std::max(0, ds->displayRowOfCurrent()) : -1;
}

int DBGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int DBGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant DBGridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    db::TDataSet* ds = grid_->dataSet();
    db::TField* field = grid_->columnField(index.column());
    if (!ds || !field || index.row() >= ds->displayRowCount())
        return QString();
    return field->displayTextOf(ds->displayValue(index.row(), field));
}

QVariant DBGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return grid_->columnTitle(section);
    if (section != currentRow())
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
    return grid_->writeCell(index, value, role == LookupKeyRole);
}

void DBGridModel::reload() {
    beginResetModel();
    rows_ = boundRows();
    columns_ = grid_->columnCount();
    markedRow_ = rows_ > 0 ? currentRow() : -1;
    endResetModel();
}

void DBGridModel::bind() {
    bound_ = true;
    if (boundRows() != rows_)
        reload();
}

void DBGridModel::unbind() {
    bound_ = false;
    if (rows_ != 0)
        reload();
}

void DBGridModel::rowsChanged() {
    if (boundRows() != rows_) {
        reload();
        return;
    }
    valuesChanged();
}

void DBGridModel::valuesChanged() {
    if (rows_ == 0 || columns_ == 0)
        return;
    emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
    // Only the headers of the row that had the mark and of the row that has
    // it now change (the header would visit every row to repaint them all).
    const int row = currentRow();
    for (int changed : {markedRow_, row})
        if (changed >= 0 && changed < rows_)
            grid_->updateRowHeader(changed);
    markedRow_ = row;
}

}  // namespace ui
