#include "table_cursor.h"

#include <algorithm>

#include <sqlite3.h>

#include "errors.h"

namespace db {

namespace {

QString quoteIdent(const QString& name) {
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// Row lookups by id are faster through a sorted index than through a scan
// once the view is larger than this.
constexpr int kLinearFindLimit = 64;
// A stream moves forward over at most this many rows to reach a position.
constexpr int kStreamSkipLimit = 8;

}  // namespace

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
    selectList_ = cols.isEmpty() ? QStringLiteral("rowid") : cols.join(QStringLiteral(", "));
}

TableCursor::~TableCursor() {
    releaseStream();
}

void TableCursor::setOrder(const QStringList& columns, const std::vector<bool>& noCase) {
    orderColumns_ = columns;
    orderNoCase_ = noCase;
    orderNoCase_.resize(columns.size(), false);
}

void TableCursor::setCondition(const QString& sql, const QVariantList& values, bool filtered) {
    condition_ = sql;
    conditionValues_ = values;
    filtered_ = filtered;
}

QString TableCursor::orderClause(bool sortOnly) const {
    QStringList parts;
    for (int i = 0; i < orderColumns_.size(); ++i)
        parts << (sortOnly ? QStringLiteral("+") : QString()) + quoteIdent(orderColumns_[i]) +
                     (orderNoCase_[i] ? QStringLiteral(" COLLATE NOCASE") : QString());
    parts << QStringLiteral("rowid");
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

QVariant TableCursor::bindable(int column, const QVariant& value) const {
    const ColumnInfo& c = schema_->columns[column];
    if (!value.isValid() || value.isNull())
        return c.type == ftString ? QVariant(QString(QLatin1String(""))) : QVariant();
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

void TableCursor::readRow(Statement& stmt, int firstColumn, Record& record) const {
    for (size_t k = 0; k < selectFields_.size(); ++k) {
        int f = selectFields_[k];
        stmt.columnInto(firstColumn + int(k), fieldTypes_[f], record[f]);
    }
}

void TableCursor::releaseStream() {
    if (stream_) {
        stream_->reset();
        stream_.reset();
        db_->unregisterReader(this);
    }
    streamPos_ = -1;
}

void TableCursor::rebuild() {
    releaseStream();
    lastFetched_ = -2;
    byRowid_.clear();
    lookupCache_.clear();
    rowids_.clear();
    Statement stmt(db_->handle(),
                   QStringLiteral("SELECT rowid FROM ") + schema_->qualifiedName() +
                       whereClause(QString()) + orderClause(filtered_),
                   schema_->fileName);
    for (int i = 0; i < conditionValues_.size(); ++i)
        stmt.bind(i + 1, conditionValues_[i]);
    while (stmt.step())
        rowids_.push_back(stmt.columnInt64(0));
}

int TableCursor::find(qint64 rowid) {
    if (rowids_.size() <= size_t(kLinearFindLimit)) {
        auto it = std::find(rowids_.begin(), rowids_.end(), rowid);
        return it == rowids_.end() ? -1 : int(it - rowids_.begin());
    }
    if (byRowid_.empty()) {
        byRowid_.reserve(rowids_.size());
        for (size_t i = 0; i < rowids_.size(); ++i)
            byRowid_.emplace_back(rowids_[i], int(i));
        std::sort(byRowid_.begin(), byRowid_.end());
    }
    auto it = std::lower_bound(byRowid_.begin(), byRowid_.end(), std::make_pair(rowid, -1));
    if (it == byRowid_.end() || it->first != rowid)
        return -1;
    return it->second;
}

void TableCursor::fetch(int pos, Record& record) {
    if (pos < 0 || pos >= count())
        return;
    // A walk from the start reads through one statement; the statement holds
    // a read lock on the file, so it starts only once a walk is under way and
    // ends at the last row (or when control returns to the event loop).
    const bool walking = pos == lastFetched_ + 1;
    lastFetched_ = pos;
    if (!stream_ && walking && pos <= kStreamSkipLimit) {
        stream_ = std::make_unique<Statement>(
            db_->handle(),
            QStringLiteral("SELECT rowid, ") + selectList_ + QStringLiteral(" FROM ") +
                schema_->qualifiedName() + whereClause(QString()) + orderClause(filtered_),
            schema_->fileName);
        for (int i = 0; i < conditionValues_.size(); ++i)
            stream_->bind(i + 1, conditionValues_[i]);
        streamPos_ = 0;
        db_->registerReader([this] { releaseStream(); }, this);
    }
    if (stream_ && pos >= streamPos_ && pos - streamPos_ <= kStreamSkipLimit) {
        bool ok = true;
        while (ok && streamPos_ < pos) {
            ok = stream_->step();
            ++streamPos_;
        }
        if (ok && stream_->step()) {
            ++streamPos_;
            if (stream_->columnInt64(0) == rowids_[pos]) {
                readRow(*stream_, 1, record);
                if (pos == count() - 1)
                    releaseStream();
                return;
            }
        }
        releaseStream();
    }
    Statement& point =
        db_->cached(QStringLiteral("SELECT ") + selectList_ + QStringLiteral(" FROM ") +
                        schema_->qualifiedName() + QStringLiteral(" WHERE rowid = ?"),
                    schema_->fileName);
    point.bind(1, rowids_[pos]);
    if (point.step()) {
        readRow(point, 0, record);
    } else {
        // Deleted by another program since the view was read.
        for (int f : selectFields_)
            record[f] = QVariant();
    }
    point.reset();
}

qint64 TableCursor::insert(const Record& record) {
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
    return sqlite3_last_insert_rowid(db_->handle());
}

void TableCursor::update(qint64 rowid, const Record& record) {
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
    if (sqlite3_changes(db_->handle()) == 0)
        throw EDatabaseError(schema_->fileName +
                             QStringLiteral(": the record was deleted by another program."));
}

void TableCursor::remove(qint64 rowid) {
    Statement& stmt = db_->cached(QStringLiteral("DELETE FROM ") + schema_->qualifiedName() +
                                      QStringLiteral(" WHERE rowid = ?"),
                                  schema_->fileName);
    stmt.bind(1, rowid);
    stmt.step();
    stmt.reset();
}

int TableCursor::seek(const QVariantList& values, bool nearest) {
    int k = std::min(int(values.size()), int(orderColumns_.size()));
    if (k == 0)
        return count() > 0 ? 0 : -1;
    QStringList left, marks, equals;
    QVariantList binds;
    for (int i = 0; i < k; ++i) {
        int column = schema_->columnIndex(orderColumns_[i]);
        QString c = quoteIdent(orderColumns_[i]) +
                    (orderNoCase_[i] ? QStringLiteral(" COLLATE NOCASE") : QString());
        left << c;
        marks << QStringLiteral("?");
        equals << c + QStringLiteral(" = ?");
        binds << bindable(column, values[i]);
    }
    QString extra;
    if (!nearest)
        extra = equals.join(QStringLiteral(" AND "));
    else if (k == 1)
        extra = left[0] + QStringLiteral(" >= ?");
    else
        extra = QLatin1Char('(') + left.join(QStringLiteral(", ")) + QStringLiteral(") >= (") +
                marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    Statement& stmt =
        db_->cached(QStringLiteral("SELECT rowid FROM ") + schema_->qualifiedName() +
                        whereClause(extra) + orderClause() + QStringLiteral(" LIMIT 1"),
                    schema_->fileName);
    int n = 1;
    for (const QVariant& v : conditionValues_)
        stmt.bind(n++, v);
    for (const QVariant& v : binds)
        stmt.bind(n++, v);
    qint64 rowid = stmt.step() ? stmt.columnInt64(0) : -1;
    stmt.reset();
    return rowid < 0 ? -1 : find(rowid);
}

QVariant TableCursor::lookup(int keyColumn, const QVariant& key, int resultColumn) {
    if (lookupGeneration_ != db_->generation()) {
        lookupCache_.clear();
        lookupGeneration_ = db_->generation();
    }
    QVariant bound = bindable(keyColumn, key);
    QString cacheKey = QString::number(keyColumn) + QLatin1Char('|') +
                       QString::number(resultColumn) + QLatin1Char('|') + bound.toString();
    if (auto it = lookupCache_.constFind(cacheKey); it != lookupCache_.constEnd())
        return *it;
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

std::vector<std::pair<QVariant, QVariant>> TableCursor::list(int keyColumn, int resultColumn) {
    std::vector<std::pair<QVariant, QVariant>> out;
    Statement stmt(db_->handle(),
                   QStringLiteral("SELECT ") + quoteIdent(schema_->columns[keyColumn].name) +
                       QStringLiteral(", ") + quoteIdent(schema_->columns[resultColumn].name) +
                       QStringLiteral(" FROM ") + schema_->qualifiedName() +
                       whereClause(QString()) + orderClause(),
                   schema_->fileName);
    for (int i = 0; i < conditionValues_.size(); ++i)
        stmt.bind(i + 1, conditionValues_[i]);
    while (stmt.step())
        out.emplace_back(stmt.column(0, schema_->columns[keyColumn].type),
                         stmt.column(1, schema_->columns[resultColumn].type));
    return out;
}

}  // namespace db
