// SortKey: the values of a row's order columns and its row id, compared in
// memory exactly as SQLite orders them in an index (NULL before numbers,
// numbers before text, text before blobs; text by its UTF-8 bytes, or with
// A-Z folded to a-z for NOCASE), so that a table can tell where a row lies
// among rows it has read without asking SQLite again.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <vector>

struct sqlite3_stmt;

namespace db {

struct SortValue {
    enum Kind { Null, Number, Text, Blob };
    Kind kind = Null;
    bool isInteger = false;  // a Number stored as an integer
    qint64 integer = 0;
    double real = 0;
    QByteArray bytes;  // Text (UTF-8) or Blob
};

struct SortKey {
    std::vector<SortValue> values;
    qint64 rowid = 0;
};

// Reads columns first..first+count-1 of the row the statement stands on.
std::vector<SortValue> readSortValues(sqlite3_stmt* stmt, int first, int count);

// Binds the value to placeholder index (from 1) as SQLite stored it.
// Returns SQLite's result code.
int bindSortValue(sqlite3_stmt* stmt, int index, const SortValue& value);

// <0, 0 or >0 as a orders before, with or after b: the values in turn, each
// without regard to case where noCase says so, then the row ids.
int compareSortKeys(const SortKey& a, const SortKey& b, const std::vector<bool>& noCase);

// The same for single values.
int compareSortValues(const SortValue& a, const SortValue& b, bool noCase);

}  // namespace db
