// How a table cursor reads its view: blocks of row ids from the order's
// index, counts, sort keys of rows, and the positions of rows found or
// written (table_cursor.h tells the whole of it).
#include "table_cursor.h"

#include <algorithm>

#include "errors.h"

namespace db {

namespace {

constexpr int kBlock = ViewBlocks::kBlockRows;
constexpr qint64 kMissing = ViewBlocks::kMissing;
// The position of a row not read yet is the number of rows before it, which
// SQLite counts. Counting the rows before a key makes it compare every index
// entry with the key; counting those from the key to the end of the index
// does not, and costs about a third as much per row.
constexpr int kBoundedCountCost = 3;
// Rows counted from a block read before anything else is tried.
constexpr int kNearRows = 8192;
// The cache a scan of a whole table file reads through, in KiB.
constexpr int kScanCacheKiB = 2048;

}  // namespace

// ---------------------------------------------------------------- reading the view

TableCursor::FileState TableCursor::fileState() {
    return FileState{db_->dataVersion(*schema_), db_->writeCount(*schema_), db_->rollbackCount()};
}

void TableCursor::rebuild() {
    readView(false);
}

void TableCursor::readView(bool force) {
    changed();
    lookupCache_.clear();
    // What the view was read from is still what the file holds when no
    // write of this program (but the table's own, taken in as they were
    // made) and no other program's commit reached the file since.
    const FileState now = fileState();
    const Database::RowChanges rowsNow = db_->rowChanges(*schema_);
    const bool sameFile = !force && read_ && read_->file == now;
    const bool sameRows = sameFile && read_->condition == condition_ &&
                          read_->values == conditionValues_ && read_->filtered == filtered_;
    const bool sameOrder =
        sameRows && read_->order == orderColumns_ && read_->noCase == orderNoCase_;
    if (sameOrder)
        return;
    int knownCount = count_;
    const bool knownPending = countPending_;
    const bool knownAsRead = !read_ || read_->countAsRead;
    // A view of the whole file whose count was known, on a file that only
    // this program changed since, by rows SQLite told of as they were added
    // or deleted: it holds as many rows as it did and the net added, which
    // need not be counted again.
    const bool ownRowsOnly =
        !sameRows && read_ && !knownPending && knownAsRead && read_->condition.isEmpty() &&
        condition_.isEmpty() && read_->file.version == now.version &&
        read_->file.rollbacks == now.rollbacks && read_->rows.unreported == rowsNow.unreported &&
        read_->rows.undone == rowsNow.undone;
    if (ownRowsOnly)
        knownCount += int(rowsNow.net - read_->rows.net);
    blocks_.clear();
    unplacedKey_.reset();
    count_ = 0;
    countPending_ = false;
    read_ = ReadState{now,           condition_,   conditionValues_, filtered_,
                      orderColumns_, orderNoCase_, rowsNow};
    // A view is read a block at a time when SQLite can continue it from any
    // row by its order's index: no filter, and order columns that are never
    // empty (a NULL has no place in such a continuation).
    partial_ = !filtered_;
    for (const QString& column : orderColumns_) {
        const int c = schema_->columnIndex(column);
        partial_ = partial_ && c >= 0 && schema_->columns[size_t(c)].notNull;
    }
    if (!partial_) {
        readWhole();
        return;
    }
    std::vector<qint64> first = readRun(nullptr, Direction::Forward, 0, kBlock + 1);
    if (first.size() <= size_t(kBlock)) {
        count_ = int(first.size());
        blocks_.add(0, first);
        return;
    }
    first.resize(size_t(kBlock));
    blocks_.add(0, first);
    // Only the order changed, or only this program's own rows: the count
    // is known. Else the rows are counted when first needed.
    if (sameRows || ownRowsOnly) {
        count_ = knownCount;
        countPending_ = knownPending;
        read_->countAsRead = knownAsRead;
    } else {
        count_ = kBlock;
        countPending_ = true;
    }
}

int TableCursor::count() {
    ensureCounted();
    return count_;
}

bool TableCursor::hasRow(int pos) {
    if (pos < 0)
        return false;
    if (pos < count_)
        return true;
    return countPending_ && pos < count();
}

void TableCursor::ensureCounted() {
    if (!countPending_)
        return;
    countPending_ = false;
    int total = countView();
    // The file changed since the view's first block was read: the rows up
    // to the block's last row count as the block holds them (the rows the
    // file holds there now show after the next read), the rows after it as
    // the file holds them now, which is how they are read.
    const ViewBlocks::Block& first = blocks_.blocks().front();
    if (fileState() != read_->file) {
        // The count holds rows written since the read: it can no longer be
        // carried over by the rows this program adds and deletes.
        read_->countAsRead = false;
        for (auto it = first.rowids.rbegin(); it != first.rowids.rend(); ++it) {
            if (*it == kMissing)
                continue;
            if (const std::optional<SortKey> last = keyOf(*it)) {
                total += first.end() - countFrom(*last, Direction::Backward) - 1;
                break;
            }
        }
    }
    count_ = std::max(total, first.end());
}

void TableCursor::readWhole() {
    // SQLite scans the whole file for the rows of the view: its pages are
    // read once, through a small cache, and take no memory of their own.
    QString alias = schema_->alias;
    alias.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    const QString cacheSize =
        QStringLiteral("PRAGMA \"") + alias + QStringLiteral("\".cache_size = -");
    db_->exec(cacheSize + QString::number(kScanCacheKiB));
    struct Restore {
        Database& db;
        QString sql;
        ~Restore() {
            try {
                db.exec(sql);
            } catch (const EDatabaseError&) {
            }
        }
    } restore{*db_, cacheSize + QString::number(Database::kFileCacheKiB)};
    Statement stmt(db_->handle(),
                   QStringLiteral("SELECT rowid FROM ") + schema_->qualifiedName() +
                       whereClause(QString()) + orderBy(Direction::Forward, filtered_),
                   schema_->fileName);
    int next = 1;
    bindCondition(stmt, next);
    std::vector<qint64> rowids;
    while (stmt.step())
        rowids.push_back(stmt.columnInt64(0));
    count_ = int(rowids.size());
    blocks_.add(0, rowids);
}

TableCursor::Part TableCursor::equalPrefix(const SortKey& key, int columns) const {
    Part part;
    for (int i = 0; i < columns; ++i) {
        const SortValue& value = key.values[size_t(i)];
        if (value.kind == SortValue::Null) {
            part.terms << columnExpression(i) + QStringLiteral(" IS NULL");
        } else {
            part.terms << columnExpression(i) + QStringLiteral(" = ?");
            part.values.push_back(value);
        }
    }
    return part;
}

void TableCursor::addBound(Part& part, const SortKey& key, int column, const QString& op) const {
    if (column == int(orderColumns_.size())) {
        part.terms << QStringLiteral("rowid ") + op + QStringLiteral(" ?");
        SortValue id;
        id.kind = SortValue::Number;
        id.isInteger = true;
        id.integer = key.rowid;
        part.values.push_back(id);
        return;
    }
    // An empty value (NULL) orders before every other, as in the index.
    const QString c = columnExpression(column);
    const SortValue& value = key.values[size_t(column)];
    const bool below = op.startsWith(QLatin1Char('<'));
    if (value.kind == SortValue::Null) {
        part.terms << (below ? QStringLiteral("0") : c + QStringLiteral(" IS NOT NULL"));
        return;
    }
    if (below && orderNullable_[size_t(column)])
        part.terms << QStringLiteral("(") + c + QStringLiteral(" IS NULL OR ") + c +
                          QStringLiteral(" < ?)");
    else
        part.terms << c + QLatin1Char(' ') + op + QStringLiteral(" ?");
    part.values.push_back(value);
}

std::vector<TableCursor::Part> TableCursor::partsBeside(const SortKey& key, Direction direction,
                                                        bool withKey, int from) const {
    // Nearest first: the rows equal to the key on every order column with a
    // later (earlier) row id, then those equal on fewer columns with a later
    // (earlier) value in the next one.
    const bool forward = direction == Direction::Forward;
    const int k = int(orderColumns_.size());
    std::vector<Part> parts;
    for (int equal = k; equal >= from; --equal) {
        Part part = equalPrefix(key, equal);
        const QString op =
            forward ? (equal == k && withKey ? QStringLiteral(">=") : QStringLiteral(">"))
                    : QStringLiteral("<");
        addBound(part, key, equal, op);
        parts.push_back(std::move(part));
    }
    return parts;
}

int TableCursor::bindPart(Statement& stmt, const Part& part) const {
    int next = 1;
    bindCondition(stmt, next);
    for (const SortValue& v : part.values)
        if (int rc = bindSortValue(stmt.handle(), next++, v))
            db_->raise(rc, schema_->fileName);
    return next;
}

int TableCursor::countPart(const Part& part, int limit) {
    const QString where = whereClause(part.terms.join(QStringLiteral(" AND ")));
    const QString sql =
        limit > 0 ? QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM ") +
                        schema_->qualifiedName() + where + QStringLiteral(" LIMIT ?)")
                  : QStringLiteral("SELECT count(*) FROM ") + schema_->qualifiedName() + where;
    Statement& stmt = db_->cached(sql, schema_->fileName);
    const int next = bindPart(stmt, part);
    if (limit > 0)
        stmt.bind(next, limit);
    const int n = stmt.step() ? int(stmt.columnInt64(0)) : 0;
    stmt.reset();
    return n;
}

std::vector<qint64> TableCursor::readRun(const SortKey* anchor, Direction direction, int skip,
                                         int limit) {
    std::vector<qint64> out;
    if (limit <= 0)
        return out;
    const QString select = QStringLiteral("SELECT rowid FROM ") + schema_->qualifiedName();
    const QString page = orderBy(direction) + QStringLiteral(" LIMIT ? OFFSET ?");
    const std::vector<Part> parts =
        anchor ? partsBeside(*anchor, direction, false, 0) : std::vector<Part>{Part()};
    for (const Part& part : parts) {
        if (limit <= 0)
            break;
        Statement& stmt =
            db_->cached(select + whereClause(part.terms.join(QStringLiteral(" AND "))) + page,
                        schema_->fileName);
        int next = bindPart(stmt, part);
        stmt.bind(next++, limit);
        stmt.bind(next++, skip);
        int got = 0;
        while (stmt.step()) {
            out.push_back(stmt.columnInt64(0));
            ++got;
        }
        stmt.reset();
        if (got > 0) {
            limit -= got;
            skip = 0;
        } else if (skip > 0) {
            // The part held no more rows than were to be skipped.
            skip -= countPart(part);
        }
    }
    return out;
}

int TableCursor::countView() {
    // A view of the whole file takes the count another table of this
    // program made of the file in the state it is in now.
    const bool wholeFile = condition_.isEmpty() && !filtered_;
    if (!wholeFile)
        return countPart(Part());
    const FileState now = fileState();
    if (const std::optional<int> known =
            db_->knownRowCount(*schema_, now.version, now.writes, now.rollbacks))
        return *known;
    const int rows = countPart(Part());
    db_->noteRowCount(*schema_, {now.version, now.writes, now.rollbacks, rows});
    return rows;
}

int TableCursor::countFrom(const SortKey& key, Direction direction) {
    int total = 0;
    for (const Part& part : partsBeside(key, direction, true, 0))
        total += countPart(part);
    return total;
}

int TableCursor::countBetween(const SortKey& low, const SortKey& high, int limit) {
    const int k = int(orderColumns_.size());
    int common = 0;
    while (common < k && compareSortValues(low.values[size_t(common)], high.values[size_t(common)],
                                           orderNoCase_[size_t(common)]) == 0)
        ++common;
    // The rows that share the keys' common first columns and lie between
    // them in the next one (or by row id), then those equal to the low key
    // further on and after it, and those equal to the high key further on
    // and before it.
    Part middle = equalPrefix(low, common);
    addBound(middle, low, common, QStringLiteral(">"));
    addBound(middle, high, common, QStringLiteral("<"));
    int total = countPart(middle, limit);
    if (limit > 0 && total >= limit)
        return -1;
    if (common < k) {
        for (const Part& part : partsBeside(low, Direction::Forward, false, common + 1))
            total += countPart(part);
        for (const Part& part : partsBeside(high, Direction::Backward, false, common + 1))
            total += countPart(part);
    }
    return total;
}

void TableCursor::readAround(int pos) {
    ensureCounted();
    const auto [first, last] = blocks_.gapAround(pos, count_);
    if (first == last)
        return;
    // A block of positions [start, end) in the gap holding pos, next to
    // what was read where it can be.
    int start = 0;
    int end = 0;
    if (pos - first < kBlock) {
        start = first;
        end = std::min(last, first + kBlock);
    } else if (last - pos <= kBlock) {
        end = last;
        start = std::max(first, last - kBlock);
    } else {
        start = pos - kBlock / 2;
        end = start + kBlock;
    }
    // Read from the row before the gap (or the view's start), or back from
    // the row after it (or the view's end), whichever skips fewer rows.
    std::optional<SortKey> before;
    std::optional<SortKey> after;
    int forwardSkip = start - first;
    int backwardSkip = last - end;
    if (first > 0) {
        const qint64 id = blocks_.rowidAt(first - 1).value_or(kMissing);
        if (id != kMissing)
            before = keyOf(id);
        if (!before)
            forwardSkip = start;
    }
    if (last < count_) {
        const qint64 id = blocks_.rowidAt(last).value_or(kMissing);
        if (id != kMissing)
            after = keyOf(id);
        if (!after)
            backwardSkip = count_ - end;
    }
    const size_t size = size_t(end - start);
    std::vector<qint64> rows;
    if (forwardSkip <= backwardSkip) {
        rows = readRun(before ? &*before : nullptr, Direction::Forward, forwardSkip, int(size));
        rows.resize(size, kMissing);
    } else {
        rows = readRun(after ? &*after : nullptr, Direction::Backward, backwardSkip, int(size));
        rows.resize(size, kMissing);
        std::reverse(rows.begin(), rows.end());
    }
    blocks_.add(start, rows);
}

qint64 TableCursor::rowid(int pos) {
    if (!hasRow(pos))
        return kMissing;
    std::optional<qint64> id = blocks_.rowidAt(pos);
    if (!id) {
        readAround(pos);
        id = blocks_.rowidAt(pos);
    }
    return id.value_or(kMissing);
}

// ---------------------------------------------------------------- sort keys

std::optional<SortKey> TableCursor::keyOf(qint64 rowid) {
    Statement& stmt = prepared(KeyOfRow, [this] {
        return QStringLiteral("SELECT ") + keyList() + QStringLiteral(" FROM ") +
               schema_->qualifiedName() + QStringLiteral(" WHERE rowid = ?");
    });
    stmt.bind(1, rowid);
    std::optional<SortKey> key;
    if (stmt.step())
        key = SortKey{readSortValues(stmt.handle(), 1, int(orderColumns_.size())), rowid};
    stmt.reset();
    return key;
}

std::optional<SortKey> TableCursor::keyInView(qint64 rowid) {
    if (condition_.isEmpty())
        return keyOf(rowid);
    Statement& stmt = prepared(KeyOfViewRow, [this] {
        return QStringLiteral("SELECT ") + keyList() + QStringLiteral(" FROM ") +
               schema_->qualifiedName() + whereClause(QStringLiteral("rowid = ?"));
    });
    int next = 1;
    bindCondition(stmt, next);
    stmt.bind(next, rowid);
    std::optional<SortKey> key;
    if (stmt.step())
        key = SortKey{readSortValues(stmt.handle(), 1, int(orderColumns_.size())), rowid};
    stmt.reset();
    return key;
}

const SortKey* TableCursor::blockKey(int index) {
    ViewBlocks::Block& block = blocks_.blocks()[size_t(index)];
    if (!block.firstKey) {
        for (qint64 id : block.rowids) {
            if (id == kMissing)
                continue;
            block.firstKey = keyOf(id);
            break;
        }
    }
    return block.firstKey ? &*block.firstKey : nullptr;
}

std::optional<SortKey> TableCursor::lastKeyOf(int index) {
    const ViewBlocks::Block& block = blocks_.blocks()[size_t(index)];
    for (auto it = block.rowids.rbegin(); it != block.rowids.rend(); ++it)
        if (*it != kMissing)
            return keyOf(*it);
    return std::nullopt;
}

int TableCursor::compare(const SortKey& a, const SortKey& b) const {
    return compareSortKeys(a, b, orderNoCase_);
}

int TableCursor::blockBefore(const SortKey& key) {
    int low = 0;
    int high = int(blocks_.blocks().size());
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const SortKey* first = blockKey(middle);
        if (!first || compare(*first, key) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low - 1;
}

// ---------------------------------------------------------------- positions

int TableCursor::countedPosition(const SortKey& key, int first, int last, bool counted) {
    const int liveRows = count_ + (counted ? 0 : 1);
    const int highest = counted ? last - 1 : last;
    // Next to a block read (the row a search found a moment ago, most
    // often): counted from there when it is near.
    std::optional<SortKey> before;
    std::optional<SortKey> after;
    if (first > 0)
        before = keyOf(rowid(first - 1));
    if (last < count_)
        after = keyOf(rowid(last));
    if (before) {
        const int between = countBetween(*before, key, kNearRows);
        if (between >= 0)
            return std::clamp(first + between, first, highest);
    }
    if (after) {
        const int between = countBetween(key, *after, kNearRows);
        if (between >= 0)
            return std::clamp(last - between - (counted ? 1 : 0), first, highest);
    }
    // Else from the view's start or its end, whichever SQLite is expected
    // to count faster for a row in the middle of the gap.
    const int middle = first + (last - first) / 2;
    const int position = (long long)kBoundedCountCost * middle < liveRows - middle
                             ? countFrom(key, Direction::Backward)
                             : liveRows - countFrom(key, Direction::Forward);
    return std::clamp(position, first, highest);
}

void TableCursor::readAroundKey(const SortKey& key, int pos, int first, int last) {
    const int wantBefore = std::min(kBlock / 2, pos - first);
    const int wantAfter = std::min(kBlock / 2 - 1, last - pos - 1);
    const std::vector<qint64> before = readRun(&key, Direction::Backward, 0, wantBefore);
    const std::vector<qint64> after = readRun(&key, Direction::Forward, 0, wantAfter);
    std::vector<qint64> rows(before.rbegin(), before.rend());
    rows.push_back(key.rowid);
    rows.insert(rows.end(), after.begin(), after.end());
    blocks_.add(pos - int(before.size()), rows);
}

int TableCursor::positionOf(const SortKey& key, bool place) {
    const int i = blockBefore(key);
    const auto& blocks = blocks_.blocks();
    int first = 0;
    if (i >= 0) {
        const int found = ViewBlocks::find(blocks[size_t(i)], key.rowid);
        if (found >= 0)
            return found;
        first = blocks[size_t(i)].end();
    }
    if (!place) {
        // Among the rows of a block, or between rows read next to each
        // other, the row was not in the view when it was read; else it lies
        // among rows not read, where it would have to be counted.
        if (i >= 0) {
            const std::optional<SortKey> lastRead = lastKeyOf(i);
            if (lastRead && compare(key, *lastRead) < 0)
                return -1;
        }
        const bool gap = size_t(i + 1) < blocks.size() ? blocks[size_t(i + 1)].start > first
                                                       : countPending_ || first < count_;
        return gap ? kUnplacedRow : -1;
    }
    ensureCounted();
    const int last = size_t(i + 1) < blocks.size() ? blocks[size_t(i + 1)].start : count_;
    // Between rows read next to each other, or among the rows of a block:
    // the row was not in the view when it was read.
    if (first >= last)
        return -1;
    if (i >= 0) {
        const std::optional<SortKey> lastRead = lastKeyOf(i);
        if (lastRead && compare(key, *lastRead) < 0)
            return -1;
    }
    const int pos = countedPosition(key, first, last, true);
    readAroundKey(key, pos, first, last);
    return pos;
}

int TableCursor::placeFor(const SortKey& key) {
    ensureCounted();
    const int i = blockBefore(key);
    const auto& blocks = blocks_.blocks();
    int first = 0;
    if (i >= 0) {
        const std::optional<SortKey> lastRead = lastKeyOf(i);
        if (lastRead && compare(key, *lastRead) < 0) {
            // Within the block: before its first row that follows the key.
            const std::vector<qint64>& rowids = blocks[size_t(i)].rowids;
            const int start = blocks[size_t(i)].start;
            int low = 1;
            int high = int(rowids.size()) - 1;
            while (low < high) {
                const int middle = low + (high - low) / 2;
                const std::optional<SortKey> k = rowids[size_t(middle)] == kMissing
                                                     ? std::nullopt
                                                     : keyOf(rowids[size_t(middle)]);
                if (!k || compare(*k, key) < 0)
                    low = middle + 1;
                else
                    high = middle;
            }
            return start + low;
        }
        first = blocks[size_t(i)].end();
    }
    const int last = size_t(i + 1) < blocks.size() ? blocks[size_t(i + 1)].start : count_;
    if (first >= last)
        return first;
    return countedPosition(key, first, last, false);
}

int TableCursor::find(qint64 rowid) {
    if (rowid == kMissing)
        return -1;
    const std::optional<SortKey> key = keyInView(rowid);
    if (!key)
        return blocks_.findAnywhere(rowid);  // gone from the file: where the view had it
    return positionOf(*key);
}

void TableCursor::beforeOwnWrite(bool count) {
    changed();
    // The view takes the write in by itself only when it holds what the file
    // holds: then its count must be known before the row is added or taken
    // away, or the row would be counted twice (or not at all).
    if (count && read_ && fileState() == read_->file)
        ensureCounted();
}

bool TableCursor::takeOwnWrite(bool countKnown) {
    // One row written by this table and nothing else since the view was read
    // (no other program's commit, no other write of this program to the
    // file, no rollback).
    if (!read_ || (countKnown && countPending_))
        return false;
    FileState expected = read_->file;
    ++expected.writes;
    if (fileState() != expected)
        return false;
    read_->file = expected;
    read_->rows = db_->rowChanges(*schema_);
    return true;
}

void TableCursor::readAgain() {
    readView(true);
}

int TableCursor::inserted(qint64 rowid) {
    changed();
    if (!takeOwnWrite()) {
        // The file changed besides this write: the view is read again, so
        // that the row just stored is where the file has it.
        readAgain();
        return find(rowid);
    }
    const std::optional<SortKey> key = keyInView(rowid);
    if (!key)
        return -1;
    const int pos = placeFor(*key);
    blocks_.insert(pos, rowid);
    ++count_;
    return pos;
}

int TableCursor::updated(qint64 rowid, int pos) {
    changed();
    if (pos == kUnplacedRow) {
        // The row a search found among rows not read: while it kept its key
        // it kept its place, not counted, and every other row kept its own.
        const std::optional<SortKey> before = std::exchange(unplacedKey_, std::nullopt);
        const std::optional<SortKey> key = keyInView(rowid);
        if (before && before->rowid == rowid && key && compare(*key, *before) == 0 &&
            takeOwnWrite(false)) {
            unplacedKey_ = key;
            return kUnplacedRow;
        }
        readAgain();
        return find(rowid);
    }
    if (!takeOwnWrite()) {
        readAgain();
        return find(rowid);
    }
    if (blocks_.rowidAt(pos).value_or(kMissing) != rowid)
        pos = blocks_.findAnywhere(rowid);
    if (pos < 0) {
        // Not among the rows read: where it was cannot be told any more.
        readAgain();
        return find(rowid);
    }
    const std::optional<SortKey> key = keyInView(rowid);
    if (key && keepsPlace(pos, *key)) {
        blocks_.keyChanged(pos);
        return pos;
    }
    // Taken out of the view and placed again by its new key, as a new row
    // would be: the rows around it are then compared with nothing stale.
    blocks_.remove(pos);
    --count_;
    if (!key)
        return -1;
    const int place = placeFor(*key);
    blocks_.insert(place, rowid);
    ++count_;
    return place;
}

bool TableCursor::keepsPlace(int pos, const SortKey& key) {
    // Only rows read beside it count: reading one now would start from the
    // edited row, whose key in the file is already the new one.
    auto besideOrders = [&](int at, bool before) {
        const qint64 id = blocks_.rowidAt(at).value_or(kMissing);
        if (id == kMissing)
            return false;
        const std::optional<SortKey> beside = keyOf(id);
        return beside && (before ? compare(*beside, key) < 0 : compare(key, *beside) < 0);
    };
    return (pos == 0 || besideOrders(pos - 1, true)) &&
           (pos + 1 >= count_ || besideOrders(pos + 1, false));
}

void TableCursor::removed(int pos) {
    changed();
    if (!takeOwnWrite()) {
        readAgain();
        return;
    }
    if (pos < 0 || pos >= count_)
        return;
    blocks_.remove(pos);
    --count_;
}

}  // namespace db
