/*
 * Presents one SQLite table as a view of numbered positions, in the order set by setOrder and
 * limited by the SQL condition from setCondition; positions map to rowids through blocks_. A run
 * of fetches at consecutive positions reads through one streaming statement, and any other
 * position is read by rowid with a prepared statement kept in a slot of prepared_. The slots are
 * cleared whenever the order, or the text of the condition, changes, since their SQL embeds both.
 * seek reads the found row's fields along with its key and parks them in soughtRecord_ under
 * sought_, so the fetch that usually follows costs no second query. Each write calls
 * beforeOwnWrite first, and changed() resets the stream and walk state.
 */
#include "table_cursor.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>

#include "errors.h"

namespace db {

namespace {

// Quotes an SQL identifier by doubling any embedded double quote and wrapping the result, so a"b
// becomes "a""b".
QString quoteIdent(const QString& name) {
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// The marker for "no rowid", compared against every rowid this file reads or looks up.
constexpr qint64 kMissing = ViewBlocks::kMissing;
// A stream moves forward over at most this many rows to reach a position.
constexpr int kStreamSkipLimit = 8;

}  // namespace

// fieldColumns maps each field to a schema column, with a negative entry for a field the table
// lacks. Such fields are left out of selectFields_ and the select list. For example, {2, -1, 0}
// gives selectFields_ {0, 2} and selects column 2, then column 0.
TableCursor::TableCursor(std::shared_ptr<Database> database,
                         std::shared_ptr<const TableSchema> schema, std::vector<int> fieldColumns,
                         std::vector<TFieldType> fieldTypes)
    : db_(std::move(database)),
      schema_(std::move(schema)),
      fieldColumns_(std::move(fieldColumns)),
      fieldTypes_(std::move(fieldTypes)) {
    QStringList cols;
    for (size_t i = 0; i < fieldColumns_.size(); ++i) {
        if (fieldColumns_[i] < 0)
            continue;
        selectFields_.push_back(int(i));
        cols << quoteIdent(schema_->columns[fieldColumns_[i]].name);
    }
    // With no mapped field the list falls back to rowid, so every SELECT built from it stays
    // valid.
    selectList_ = cols.isEmpty() ? QStringLiteral("rowid") : cols.join(QStringLiteral(", "));
}

// Withdraws the reader callback, which captures this, together with the open stream.
TableCursor::~TableCursor() {
    releaseStream();
}

void TableCursor::setOrder(const QStringList& columns, const std::vector<bool>& noCase) {
    orderColumns_ = columns;
    orderNoCase_ = noCase;
    // noCase is padded with false to one flag per column, so columnExpression can index it for
    // every order column.
    orderNoCase_.resize(columns.size(), false);
    orderNullable_.clear();
    for (const QString& column : columns) {
        const int c = schema_->columnIndex(column);
        // A column missing from the schema is treated as nullable.
        orderNullable_.push_back(c < 0 || !schema_->columns[size_t(c)].notNull);
    }
    prepared_.clear();
}

void TableCursor::setCondition(const QString& sql, const QVariantList& values, bool filtered) {
    // Only a new SQL text drops the prepared statements; new values under the same text are bound
    // at each use.
    if (sql != condition_)
        prepared_.clear();
    condition_ = sql;
    conditionValues_ = values;
    filtered_ = filtered;
}

Statement& TableCursor::prepared(int slot, const std::function<QString()>& sql) {
    // A reference into the map, so the assignment below stores the statement in the slot. The SQL
    // callback runs only the first time a slot is used.
    Statement*& stmt = prepared_[slot];
    if (!stmt)
        stmt = &db_->cached(sql(), schema_->fileName);
    return *stmt;
}

// ---------------------------------------------------------------- SQL

QString TableCursor::columnExpression(int i) const {
    // The collation goes into both ORDER BY and the seek comparisons, so searches compare values
    // the same way the view is sorted.
    return quoteIdent(orderColumns_[i]) +
           (orderNoCase_[size_t(i)] ? QStringLiteral(" COLLATE NOCASE") : QString());
}

QString TableCursor::orderBy(Direction direction, bool sortOnly) const {
    // For example, columns Kode (no case) and Nama read backward give ORDER BY "Kode" COLLATE
    // NOCASE DESC, "Nama" DESC, rowid DESC.
    const QString way = direction == Direction::Backward ? QStringLiteral(" DESC") : QString();
    QStringList parts;
    for (int i = 0; i < orderColumns_.size(); ++i)
        parts << (sortOnly ? QStringLiteral("+") : QString()) + columnExpression(i) + way;
    // rowid breaks ties, making the order total so each position names one row.
    parts << QStringLiteral("rowid") + way;
    return QStringLiteral(" ORDER BY ") + parts.join(QStringLiteral(", "));
}

QString TableCursor::whereClause(const QString& extra) const {
    QStringList parts;
    if (!condition_.isEmpty())
        parts << QLatin1Char('(') + condition_ + QLatin1Char(')');
    if (!extra.isEmpty())
        parts << extra;
    if (parts.isEmpty())
        return QString();
    return QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

// rowid first, then the order columns; seek reads them as the sort key.
QString TableCursor::keyList() const {
    QString list = QStringLiteral("rowid");
    for (const QString& column : orderColumns_)
        list += QStringLiteral(", ") + quoteIdent(column);
    return list;
}

void TableCursor::bindCondition(Statement& stmt, int& next) const {
    for (const QVariant& v : conditionValues_)
        stmt.bind(next++, v);
}

QVariant TableCursor::bindable(int column, const QVariant& value) const {
    const ColumnInfo& c = schema_->columns[column];
    // A null on a string column is bound as an empty string; on any other column it stays null.
    if (!value.isValid() || value.isNull())
        return c.type == ftString ? QVariant(QString(QLatin1String(""))) : QVariant();
    // Converts the value to the column's storage type, so "12" on an integer column binds as 12
    // and true on a boolean column binds as 1.
    switch (c.type) {
        case ftString:
            return value.toString();
        case ftFloat:
            return value.toDouble();
        case ftInteger:
            return value.toLongLong();
        case ftBoolean:
            return value.toBool() ? 1 : 0;
        case ftDate:
            return value.typeId() == QMetaType::QDate ? value : QVariant(value.toDate());
        case ftUnknown:
            break;
    }
    return value;
}

// Fields are read from consecutive result columns starting at firstColumn: 1 after the stream's
// rowid, 1 + keys after seek's key list, 0 for a fetch by rowid.
void TableCursor::readRow(Statement& stmt, int firstColumn, Record& record) const {
    for (size_t k = 0; k < selectFields_.size(); ++k) {
        int f = selectFields_[k];
        stmt.columnInto(firstColumn + int(k), fieldTypes_[f], record[f]);
    }
}

// ---------------------------------------------------------------- rows

void TableCursor::releaseStream() {
    // Only a live stream was registered, so only then is it unregistered; streamPos_ is cleared in
    // every case.
    if (stream_) {
        stream_->reset();
        stream_.reset();
        db_->unregisterReader(this);
    }
    streamPos_ = -1;
}

void TableCursor::changed() {
    releaseStream();
    // -2 means no position counts as the next in a walk. fetch(0) therefore reads by rowid, and
    // fetch(1) after it starts the stream.
    lastFetched_ = -2;
    sought_ = kMissing;
}

void TableCursor::startStream() {
    stream_ = std::make_unique<Statement>(db_->handle(),
                                          QStringLiteral("SELECT rowid, ") + selectList_ +
                                              QStringLiteral(" FROM ") + schema_->qualifiedName() +
                                              whereClause(QString()) +
                                              orderBy(Direction::Forward, filtered_),
                                          schema_->fileName);
    int next = 1;
    bindCondition(*stream_, next);
    streamPos_ = 0;
    // Lets the database end this stream through releaseStream, keyed by this.
    db_->registerReader([this] { releaseStream(); }, this);
}

bool TableCursor::streamTo(int pos) {
    // The rows the stream passes are recorded where the view has not been
    // read, and must match where it has.
    while (streamPos_ <= pos) {
        // The statement ran out before reaching pos.
        if (!stream_->step())
            return false;
        const qint64 id = stream_->columnInt64(0);
        const int at = streamPos_++;
        const std::optional<qint64> known = blocks_.rowidAt(at);
        if (!known)
            blocks_.add(at, id);
        else if (*known != id)
            return false;
    }
    return true;
}

// hasRow rules out positions outside the view before any reading.
void TableCursor::fetch(int pos, Record& record) {
    if (!hasRow(pos))
        return;
    // A walk from the start reads through one statement; the statement holds
    // a read lock on the file, so it starts only once a walk is under way and
    // ends at the last row (or when control returns to the event loop).
    const bool walking = pos == lastFetched_ + 1;
    lastFetched_ = pos;
    // The parked search row is taken at most once; any fetch consumes it, whether it is used or
    // not.
    const qint64 sought = std::exchange(sought_, kMissing);
    // A stream starts only for a walk that is still near the start (pos 8 or less).
    if (!stream_ && walking && pos <= kStreamSkipLimit)
        startStream();
    // The stream is used when pos lies at most 8 rows ahead of it: from streamPos_ 5, position 13
    // is stepped to and position 20 is read by rowid.
    if (stream_ && pos >= streamPos_ && pos - streamPos_ <= kStreamSkipLimit) {
        if (streamTo(pos)) {
            readRow(*stream_, 1, record);
            // At the view's last row the stream is ended, unless the count is still pending.
            if (!countPending_ && pos == count_ - 1)
                releaseStream();
            return;
        }
        // The stream ended early or disagreed with the rowids already recorded, so the row is read
        // by rowid instead.
        releaseStream();
    }
    const qint64 id = rowid(pos);
    if (id != kMissing && id == sought) {
        // The row a search has just read.
        for (int f : selectFields_)
            record[f] = std::move(soughtRecord_[size_t(f)]);
        return;
    }
    pointFetch(id, record);
}

void TableCursor::pointFetch(qint64 rowid, Record& record) {
    Statement& point = prepared(RowById, [this] {
        return QStringLiteral("SELECT ") + selectList_ + QStringLiteral(" FROM ") +
               schema_->qualifiedName() + QStringLiteral(" WHERE rowid = ?");
    });
    point.bind(1, rowid);
    // A missing rowid is bound but never stepped.
    if (rowid != kMissing && point.step()) {
        readRow(point, 0, record);
    } else {
        // Deleted by another program since the view was read.
        for (int f : selectFields_)
            record[f] = QVariant();
    }
    // The reset ends the statement, so it keeps no read open between fetches.
    point.reset();
}

// ---------------------------------------------------------------- writes

qint64 TableCursor::insert(const Record& record) {
    // Each write announces itself first; update passes a flag.
    beforeOwnWrite();
    QStringList cols, marks;
    for (int f : selectFields_) {
        cols << quoteIdent(schema_->columns[fieldColumns_[f]].name);
        marks << QStringLiteral("?");
    }
    Statement& stmt = db_->cached(QStringLiteral("INSERT INTO ") + schema_->qualifiedName() +
                                      QStringLiteral(" (") + cols.join(QStringLiteral(", ")) +
                                      QStringLiteral(") VALUES (") +
                                      marks.join(QStringLiteral(", ")) + QLatin1Char(')'),
                                  schema_->fileName);
    int i = 1;
    for (int f : selectFields_)
        stmt.bind(i++, bindable(fieldColumns_[f], record[f]));
    stmt.step();
    stmt.reset();
    // The new row's rowid, which the caller keeps as the record's bookmark.
    return sqlite3_last_insert_rowid(db_->handle());
}

void TableCursor::update(qint64 rowid, const Record& record) {
    // The row a search left unplaced keeps the count whatever it becomes.
    beforeOwnWrite(!unplacedKey_ || unplacedKey_->rowid != rowid);
    QStringList sets;
    for (int f : selectFields_)
        sets << quoteIdent(schema_->columns[fieldColumns_[f]].name) + QStringLiteral(" = ?");
    Statement& stmt =
        db_->cached(QStringLiteral("UPDATE ") + schema_->qualifiedName() + QStringLiteral(" SET ") +
                        sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE rowid = ?"),
                    schema_->fileName);
    int i = 1;
    for (int f : selectFields_)
        stmt.bind(i++, bindable(fieldColumns_[f], record[f]));
    stmt.bind(i, rowid);
    stmt.step();
    stmt.reset();
    // No changed row means no row had this rowid.
    if (sqlite3_changes(db_->handle()) == 0)
        throw EDatabaseError(schema_->fileName +
                             QStringLiteral(": the record was deleted by another program."));
}

void TableCursor::remove(qint64 rowid) {
    beforeOwnWrite();
    Statement& stmt = db_->cached(QStringLiteral("DELETE FROM ") + schema_->qualifiedName() +
                                      QStringLiteral(" WHERE rowid = ?"),
                                  schema_->fileName);
    stmt.bind(1, rowid);
    stmt.step();
    stmt.reset();
}

// ---------------------------------------------------------------- searches

int TableCursor::seek(const QVariantList& values, bool nearest) {
    // Values beyond the number of order columns are ignored.
    const int k = std::min(int(values.size()), int(orderColumns_.size()));
    // With no values the first row of the view is the answer, or -1 on an empty view.
    if (k == 0)
        return hasRow(0) ? 0 : -1;
    // The search reads the row's fields too: the table shows the row next.
    Statement& stmt = prepared(SeekFirst + 2 * k + (nearest ? 1 : 0), [this, k, nearest] {
        QStringList left, marks, equals;
        for (int i = 0; i < k; ++i) {
            const QString c = columnExpression(i);
            left << c;
            marks << QStringLiteral("?");
            equals << c + QStringLiteral(" = ?");
        }
        QString extra;
        // An exact search needs every given column equal.
        if (!nearest)
            extra = equals.join(QStringLiteral(" AND "));
        else if (k == 1)
            extra = left[0] + QStringLiteral(" >= ?");
        else
            extra = QLatin1Char('(') + left.join(QStringLiteral(", ")) + QStringLiteral(") >= (") +
                    marks.join(QStringLiteral(", ")) + QLatin1Char(')');
        return QStringLiteral("SELECT ") + keyList() + QStringLiteral(", ") + selectList_ +
               QStringLiteral(" FROM ") + schema_->qualifiedName() + whereClause(extra) +
               orderBy(Direction::Forward) + QStringLiteral(" LIMIT 1");
    });
    int n = 1;
    bindCondition(stmt, n);
    for (int i = 0; i < k; ++i)
        stmt.bind(n++, bindable(schema_->columnIndex(orderColumns_[i]), values[i]));
    std::optional<SortKey> key;
    // Cleared before the query, so a search that finds nothing leaves no parked row and no
    // unplaced key.
    sought_ = kMissing;
    unplacedKey_.reset();
    if (stmt.step()) {
        const int keys = int(orderColumns_.size());
        // The sort key takes the order columns from result column 1 and the rowid from column 0.
        key = SortKey{readSortValues(stmt.handle(), 1, keys), stmt.columnInt64(0)};
        soughtRecord_.resize(fieldTypes_.size());
        readRow(stmt, 1 + keys, soughtRecord_);
        sought_ = key->rowid;
    }
    stmt.reset();
    if (!key)
        return -1;
    // Only a view of the whole file: there an edit cannot take the row out
    // of it.
    const int pos = positionOf(*key, !condition_.isEmpty());
    // The key is kept so that a later update of the same row passes false to beforeOwnWrite.
    if (pos == kUnplacedRow)
        unplacedKey_ = key;
    return pos;
}

void TableCursor::fetchRow(qint64 rowid, Record& record) {
    // Copied, not moved, so the parked row still serves the fetch that follows.
    if (rowid != kMissing && rowid == sought_) {
        for (int f : selectFields_)
            record[f] = soughtRecord_[size_t(f)];
        return;
    }
    pointFetch(rowid, record);
}

QVariant TableCursor::lookup(int keyColumn, const QVariant& key, int resultColumn) {
    // The cache is dropped whenever the database's generation changes.
    if (lookupGeneration_ != db_->generation()) {
        lookupCache_.clear();
        lookupGeneration_ = db_->generation();
    }
    QVariant bound = bindable(keyColumn, key);
    // Keyed by both columns and the bound key's text, for example "3|5|C0000001". Misses are
    // cached as null values too.
    QString cacheKey = QString::number(keyColumn) + QLatin1Char('|') +
                       QString::number(resultColumn) + QLatin1Char('|') + bound.toString();
    if (auto it = lookupCache_.constFind(cacheKey); it != lookupCache_.constEnd())
        return *it;
    // The search ignores the view's condition and order; among duplicate keys it takes the row
    // added first.
    Statement& stmt =
        db_->cached(QStringLiteral("SELECT ") + quoteIdent(schema_->columns[resultColumn].name) +
                        QStringLiteral(" FROM ") + schema_->qualifiedName() +
                        QStringLiteral(" WHERE ") + quoteIdent(schema_->columns[keyColumn].name) +
                        QStringLiteral(" = ? ORDER BY rowid LIMIT 1"),
                    schema_->fileName);
    stmt.bind(1, bound);
    QVariant value;
    if (stmt.step())
        value = stmt.column(0, schema_->columns[resultColumn].type);
    stmt.reset();
    lookupCache_.insert(cacheKey, value);
    return value;
}

std::pair<QVariant, QVariant> TableCursor::listRow(int pos, int keyColumn, int resultColumn) {
    const qint64 id = rowid(pos);
    // A position without a rowid, or a row no longer in the file, gives an empty pair.
    if (id == kMissing)
        return {};
    const ColumnInfo& key = schema_->columns[keyColumn];
    const ColumnInfo& result = schema_->columns[resultColumn];
    Statement& stmt =
        db_->cached(QStringLiteral("SELECT ") + quoteIdent(key.name) + QStringLiteral(", ") +
                        quoteIdent(result.name) + QStringLiteral(" FROM ") +
                        schema_->qualifiedName() + QStringLiteral(" WHERE rowid = ?"),
                    schema_->fileName);
    stmt.bind(1, id);
    std::pair<QVariant, QVariant> row;
    if (stmt.step())
        row = {stmt.column(0, key.type), stmt.column(1, result.type)};
    stmt.reset();
    return row;
}

int TableCursor::listPosition(int keyColumn, const QVariant& key) {
    // The first row of the view, in view order, whose key column equals key; find turns its rowid
    // into a position, and -1 means none.
    Statement& stmt = db_->cached(
        QStringLiteral("SELECT rowid FROM ") + schema_->qualifiedName() +
            whereClause(quoteIdent(schema_->columns[keyColumn].name) + QStringLiteral(" = ?")) +
            orderBy(Direction::Forward, filtered_) + QStringLiteral(" LIMIT 1"),
        schema_->fileName);
    int next = 1;
    bindCondition(stmt, next);
    stmt.bind(next, bindable(keyColumn, key));
    const qint64 id = stmt.step() ? stmt.columnInt64(0) : kMissing;
    stmt.reset();
    return id == kMissing ? -1 : find(id);
}

int TableCursor::listMatch(int column, const std::function<bool(const QVariant&)>& matches,
                           int from, bool wrap) {
    const ColumnInfo& info = schema_->columns[column];
    // The first row meeting matches among the rows of a part, in order.
    auto firstIn = [&](const Part& part) {
        Statement& stmt = db_->cached(QStringLiteral("SELECT rowid, ") + quoteIdent(info.name) +
                                          QStringLiteral(" FROM ") + schema_->qualifiedName() +
                                          whereClause(part.terms.join(QStringLiteral(" AND "))) +
                                          orderBy(Direction::Forward, filtered_),
                                      schema_->fileName);
        bindPart(stmt, part);
        qint64 found = kMissing;
        // Steps through the part's rows, in view order, until matches accepts one.
        while (found == kMissing && stmt.step())
            if (matches(stmt.column(1, info.type)))
                found = stmt.columnInt64(0);
        stmt.reset();
        return found;
    };
    // from 0 needs no split: the search over the whole view already starts at its first row.
    if (from > 0) {
        const qint64 start = hasRow(from) ? rowid(from) : kMissing;
        // When from has no row or no key, no rows after it are searched, and only a wrap searches
        // from the start.
        if (const std::optional<SortKey> key = start == kMissing ? std::nullopt : keyOf(start))
            for (const Part& part : partsBeside(*key, Direction::Forward, true, 0))
                if (const qint64 found = firstIn(part); found != kMissing)
                    return find(found);
        if (!wrap)
            return -1;
    }
    // From the view's start: the whole view, or (wrapping) its rows before
    // from, since no row from there on matched.
    const qint64 found = firstIn(Part());
    // -1 when no row in the view meets matches.
    return found == kMissing ? -1 : find(found);
}

}  // namespace db
