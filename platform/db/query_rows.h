// QueryRows: the rows of a select, read once and kept in a compact form of
// their own (a byte string per row: a tag and the value, numbers that are
// whole as variable-length integers), so that a million rows take some tens of
// megabytes instead of a QVariant per value. A row is decoded into a record
// only when the data set fetches it. Owned by its TQuery.
#pragma once

#include <QVariant>
#include <cstdint>
#include <vector>

#include "dataset.h"
#include "field.h"

struct sqlite3_stmt;

namespace db {

class QueryRows {
  public:
    // What the values of one column were, for typing a column that is an
    // expression rather than a declared column.
    struct ColumnKinds {
        bool integer = false;
        bool real = false;
        bool text = false;
        int maxLength = 0;  // characters of the longest text
    };

    // Starts an empty store of rows with that many columns (the memory of
    // the rows before is given back).
    void reset(int columns);
    // Appends the row the statement stands on.
    void append(sqlite3_stmt* stmt);
    // Gives back the room reserved for more rows.
    void finish();

    int count() const { return int(offsets_.size()); }
    int columns() const { return columns_; }
    const ColumnKinds& kinds(int column) const { return kinds_[size_t(column)]; }

    // Fills the record from the row: columnField maps each column to the
    // field it fills (-1 for none), types gives each field's type. A value
    // the field's type cannot hold (a text in a number field) reads empty, as
    // does an empty text.
    void decode(int row, const std::vector<int>& columnField, const std::vector<TFieldType>& types,
                Record& record) const;

    // Bytes held, for checks of the memory used.
    size_t bytes() const;

  private:
    int columns_ = 0;
    std::vector<unsigned char> data_;
    std::vector<std::uint64_t> offsets_;
    std::vector<ColumnKinds> kinds_;
};

}  // namespace db
