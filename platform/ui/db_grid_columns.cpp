// Columns of data grids.
#include "db_grid_columns.h"

#include "db_grid.h"

namespace ui {

// Every setter and list change calls the grid's columnsChanged, so the grid takes up the new
// layout.
void TColumn::SetFieldName(const QString& name) {
    fieldName_ = name;
    grid_->columnsChanged();
}

void TColumn::SetWidth(int width) {
    // A negative width is stored as 0, which asks for the field's display width.
    width_ = std::max(0, width);
    grid_->columnsChanged();
}

void TColumn::SetTitle(const QString& title) {
    title_ = title;
    grid_->columnsChanged();
}

TColumn* TDBGridColumns::Add() {
    columns_.push_back(std::make_unique<TColumn>(grid_));
    grid_->columnsChanged();
    return columns_.back().get();
}

void TDBGridColumns::AddFields(const std::vector<QString>& fieldNames) {
    for (const QString& name : fieldNames)
        Add()->SetFieldName(name);
}

TColumn* TDBGridColumns::Items(int index) const {
    // An index out of range gives nullptr.
    if (index < 0 || index >= Count())
        return nullptr;
    return columns_[size_t(index)].get();
}

void TDBGridColumns::Clear() {
    columns_.clear();
    grid_->columnsChanged();
}

}  // namespace ui
