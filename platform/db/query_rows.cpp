// Encoding of a value: one tag byte, then
//   Null   nothing
//   Whole  a zigzag variable-length integer (integers, and reals that are
//          whole numbers small enough to be exact)
//   Real   the eight bytes of the double
//   Text   a variable-length byte count and the UTF-8 bytes
#include "query_rows.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>

#include "sysutils.h"

namespace db {

namespace {

enum Tag : unsigned char { Null, Whole, Real, Text };

// Reals up to this size that are whole numbers are kept as integers.
constexpr double kExactWhole = 9007199254740992.0;  // 2^53

// Writes v seven bits at a time, lowest first, setting the high bit on every byte but the last:
// 300 becomes 0xAC 0x02, and any value below 128 takes one byte.
void putVarint(std::vector<unsigned char>& out, std::uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<unsigned char>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<unsigned char>(v));
}

// Reverses putVarint and leaves p just past the value's last byte, which decode relies on to step
// to the next value.
std::uint64_t getVarint(const unsigned char*& p) {
    std::uint64_t v = 0;
    int shift = 0;
    while (*p & 0x80) {
        v |= std::uint64_t(*p++ & 0x7f) << shift;
        shift += 7;
    }
    v |= std::uint64_t(*p++) << shift;
    return v;
}

// Maps signed to unsigned so that small negatives stay short: 0 gives 0, -1 gives 1, 1 gives 2 and
// -2 gives 3. The arithmetic shift v >> 63 is all ones for a negative v.
std::uint64_t zigzag(std::int64_t v) {
    return (std::uint64_t(v) << 1) ^ std::uint64_t(v >> 63);
}
std::int64_t unzigzag(std::uint64_t v) {
    return std::int64_t(v >> 1) ^ -std::int64_t(v & 1);
}

// Converts a stored integer to the field's type. A type with no case here, and so a column with no
// field (ftUnknown), reads empty.
QVariant wholeAs(std::int64_t v, TFieldType type) {
    switch (type) {
        case ftFloat:
            return double(v);
        case ftInteger:
            return qint64(v);
        case ftBoolean:
            return v != 0;
        case ftString:
            return QString::number(v);
        default:
            return QVariant();
    }
}

QVariant realAs(double v, TFieldType type) {
    switch (type) {
        case ftFloat:
            return v;
        case ftInteger:
            return qint64(std::llround(v));
        case ftBoolean:
            return v != 0;
        case ftString:
            return FloatToStr(v);
        default:
            return QVariant();
    }
}

QVariant textAs(const char* p, int n, TFieldType type) {
    if (n == 0)
        return QVariant();
    switch (type) {
        case ftString:
            return QString::fromUtf8(p, n);
        case ftDate: {
            // A date is parsed from the text in ISO form; text that does not parse reads empty
            // rather than failing.
            QDate d = QDate::fromString(QString::fromLatin1(p, n), Qt::ISODate);
            return d.isValid() ? QVariant(d) : QVariant();
        }
        default:
            return QVariant();
    }
}

}  // namespace

void QueryRows::reset(int columns) {
    columns_ = columns;
    // Swapping with empty vectors gives their memory back, which clear would keep as capacity.
    std::vector<unsigned char>().swap(data_);
    std::vector<std::uint64_t>().swap(offsets_);
    kinds_.assign(size_t(columns), ColumnKinds());
}

void QueryRows::append(sqlite3_stmt* stmt) {
    // The row's offset is its first byte, taken before its values are written, so count() equals
    // the number of rows appended.
    offsets_.push_back(data_.size());
    for (int c = 0; c < columns_; ++c) {
        ColumnKinds& kinds = kinds_[size_t(c)];
        switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER:
                kinds.integer = true;
                data_.push_back(Whole);
                putVarint(data_, zigzag(sqlite3_column_int64(stmt, c)));
                break;
            case SQLITE_FLOAT: {
                kinds.real = true;
                const double v = sqlite3_column_double(stmt, c);
                // A real that is a whole number no larger than 2^53 is stored like an integer, so
                // 3.0 becomes Whole 3 and reads back as 3.0 in a float field. -0.0 stays Real so
                // that its sign survives.
                if (std::trunc(v) == v && std::fabs(v) <= kExactWhole &&
                    !(v == 0 && std::signbit(v))) {
                    data_.push_back(Whole);
                    putVarint(data_, zigzag(std::int64_t(v)));
                } else {
                    data_.push_back(Real);
                    const size_t at = data_.size();
                    data_.resize(at + sizeof v);
                    std::memcpy(data_.data() + at, &v, sizeof v);
                }
                break;
            }
            case SQLITE_NULL:
                data_.push_back(Null);
                break;
            // Text, and any type not handled above, is read through sqlite3_column_text. The byte
            // count is asked for after it, so it counts the text as converted.
            default: {
                kinds.text = true;
                const auto* p = sqlite3_column_text(stmt, c);
                const int n = sqlite3_column_bytes(stmt, c);
                // UTF-8 never has fewer bytes than characters, so characters are counted only when
                // the byte count exceeds the longest length so far. For example, "é" is 2 bytes
                // but 1 character.
                if (n > kinds.maxLength) {
                    const int chars =
                        int(QString::fromUtf8(reinterpret_cast<const char*>(p), n).toUcs4().size());
                    kinds.maxLength = std::max(kinds.maxLength, chars);
                }
                data_.push_back(Text);
                putVarint(data_, std::uint64_t(n));
                data_.insert(data_.end(), p, p + n);
                break;
            }
        }
    }
}

void QueryRows::finish() {
    // Called once after the last append, so that the two vectors hold no spare room and bytes()
    // reports only what is used.
    data_.shrink_to_fit();
    offsets_.shrink_to_fit();
}

void QueryRows::decode(int row, const std::vector<int>& columnField,
                       const std::vector<TFieldType>& types, Record& record) const {
    const unsigned char* p = data_.data() + offsets_[size_t(row)];
    for (int c = 0; c < columns_; ++c) {
        const int f = columnField[size_t(c)];
        const TFieldType type = f >= 0 ? types[size_t(f)] : ftUnknown;
        QVariant value;
        // Every column's value is read, even one with no field, because the tags and lengths are
        // the only way to reach the next value. A Null tag leaves the value empty.
        switch (*p++) {
            case Whole:
                value = wholeAs(unzigzag(getVarint(p)), type);
                break;
            case Real: {
                double v;
                std::memcpy(&v, p, sizeof v);
                p += sizeof v;
                value = realAs(v, type);
                break;
            }
            case Text: {
                const int n = int(getVarint(p));
                value = textAs(reinterpret_cast<const char*>(p), n, type);
                p += n;
                break;
            }
            default:
                break;
        }
        if (f >= 0)
            record[size_t(f)] = std::move(value);
    }
}

size_t QueryRows::bytes() const {
    // Counts capacity, not size, so room reserved but unused is included until finish.
    return data_.capacity() + offsets_.capacity() * sizeof(std::uint64_t);
}

}  // namespace db
