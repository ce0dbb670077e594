// The column list of a data grid: per column the field it shows, its width in
// pixels and its title (the field name unless set). A grid without columns
// shows every field of its data set in declared order.
#pragma once

#include <QString>
#include <memory>
#include <vector>

namespace ui {

class TDBGrid;

class TColumn {
  public:
    explicit TColumn(TDBGrid* grid) : grid_(grid) {}

    QString FieldName() const { return fieldName_; }
    void SetFieldName(const QString& name);
    // Width in pixels; 0 for the width the field's display width asks.
    int Width() const { return width_; }
    void SetWidth(int width);
    QString Title() const { return title_.isEmpty() ? fieldName_ : title_; }
    void SetTitle(const QString& title);

  private:
    TDBGrid* grid_;
    QString fieldName_;
    QString title_;
    int width_ = 0;
};

class TDBGridColumns {
  public:
    explicit TDBGridColumns(TDBGrid* grid) : grid_(grid) {}

    // Adds a column at the right end.
    TColumn* Add();
    // Adds a column for each field name, in order.
    void AddFields(const std::vector<QString>& fieldNames);
    int Count() const { return int(columns_.size()); }
    TColumn* Items(int index) const;
    void Clear();

  private:
    TDBGrid* grid_;
    std::vector<std::unique_ptr<TColumn>> columns_;
};

}  // namespace ui
