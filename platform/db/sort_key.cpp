/*
 * Reads the values of a row's order columns from a SQLite statement, binds such values back as
 * statement parameters, and compares them in memory. readSortValues keeps each value in the
 * storage class SQLite reported, and bindSortValue passes that same class back. Values are ordered
 * first by kind, in the order the Kind enum lists them, and then within a kind. compareSortKeys
 * compares the values pair by pair and falls back to the row id, so keys with equal values are
 * still ordered by row.
 */
#include "sort_key.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace db {

namespace {

// The rank is the enum's position, so the enum's order Null, Number, Text, Blob is the order
// between kinds.
int kindRank(SortValue::Kind kind) {
    return int(kind);
}

int compareNumbers(const SortValue& a, const SortValue& b) {
    // Two integers are compared exactly, since doubles cannot tell 2^53 from 2^53 + 1. A mix of
    // integer and real is compared as doubles.
    if (a.isInteger && b.isInteger)
        return a.integer < b.integer ? -1 : (a.integer > b.integer ? 1 : 0);
    const double x = a.isInteger ? double(a.integer) : a.real;
    const double y = b.isInteger ? double(b.integer) : b.real;
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Only ASCII A-Z is folded; other bytes, including those of non-ASCII UTF-8 characters, compare as
// they are.
unsigned char folded(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

int compareBytes(const QByteArray& a, const QByteArray& b, bool noCase) {
    const qsizetype n = std::min(a.size(), b.size());
    const auto* p = reinterpret_cast<const unsigned char*>(a.constData());
    const auto* q = reinterpret_cast<const unsigned char*>(b.constData());
    if (noCase) {
        for (qsizetype i = 0; i < n; ++i) {
            // With noCase, "ABC" against "abd" returns 'c' - 'd', that is -1.
            const int d = int(folded(p[i])) - int(folded(q[i]));
            if (d != 0)
                return d;
        }
    } else if (n > 0) {
        const int d = std::memcmp(p, q, size_t(n));
        if (d != 0)
            return d;
    }
    // When one is a prefix of the other, the shorter orders first: "ab" comes before "abc".
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace

std::vector<SortValue> readSortValues(sqlite3_stmt* stmt, int first, int count) {
    std::vector<SortValue> values(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        SortValue& v = values[size_t(i)];
        const int column = first + i;
        switch (sqlite3_column_type(stmt, column)) {
            case SQLITE_INTEGER:
                v.kind = SortValue::Number;
                v.isInteger = true;
                v.integer = sqlite3_column_int64(stmt, column);
                break;
            case SQLITE_FLOAT:
                v.kind = SortValue::Number;
                v.real = sqlite3_column_double(stmt, column);
                break;
            case SQLITE_TEXT: {
                v.kind = SortValue::Text;
                const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
                v.bytes = QByteArray(p, sqlite3_column_bytes(stmt, column));
                break;
            }
            case SQLITE_BLOB: {
                v.kind = SortValue::Blob;
                const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt, column));
                v.bytes = QByteArray(p, sqlite3_column_bytes(stmt, column));
                break;
            }
            // A NULL column leaves the value at its default, kind Null.
            default:
                break;
        }
    }
    return values;
}

int bindSortValue(sqlite3_stmt* stmt, int index, const SortValue& value) {
    switch (value.kind) {
        case SortValue::Number:
            return value.isInteger ? sqlite3_bind_int64(stmt, index, value.integer)
                                   : sqlite3_bind_double(stmt, index, value.real);
        case SortValue::Text:
            // SQLITE_TRANSIENT makes SQLite copy the bytes, so the value need not outlive the
            // statement's use.
            return sqlite3_bind_text(stmt, index, value.bytes.constData(), int(value.bytes.size()),
                                     SQLITE_TRANSIENT);
        case SortValue::Blob:
            return sqlite3_bind_blob(stmt, index, value.bytes.constData(), int(value.bytes.size()),
                                     SQLITE_TRANSIENT);
        case SortValue::Null:
            break;
    }
    return sqlite3_bind_null(stmt, index);
}

int compareSortValues(const SortValue& a, const SortValue& b, bool noCase) {
    if (a.kind != b.kind)
        return kindRank(a.kind) - kindRank(b.kind);
    switch (a.kind) {
        case SortValue::Null:
            return 0;
        case SortValue::Number:
            return compareNumbers(a, b);
        case SortValue::Text:
            return compareBytes(a.bytes, b.bytes, noCase);
        case SortValue::Blob:
            return compareBytes(a.bytes, b.bytes, false);
    }
    return 0;
}

int compareSortKeys(const SortKey& a, const SortKey& b, const std::vector<bool>& noCase) {
    const size_t n = std::min(a.values.size(), b.values.size());
    for (size_t i = 0; i < n; ++i) {
        // Entries past the end of noCase count as case-sensitive. Only as many values as the
        // shorter key holds are compared before the row ids decide.
        const int d = compareSortValues(a.values[i], b.values[i], i < noCase.size() && noCase[i]);
        if (d != 0)
            return d;
    }
    return a.rowid < b.rowid ? -1 : (a.rowid > b.rowid ? 1 : 0);
}

}  // namespace db
