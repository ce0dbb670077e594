/*
 * Reads the table's column names and declared types once, then binds each inserted row, converted
 * per column kind, into one of two lazily prepared INSERT statements that are reused across rows.
 * The transaction begun in the constructor ends either in commit(), which finalises the statements
 * first, or in the destructor's rollback.
 */
#include "row_writer.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>

#include "schema.h"

namespace dbtool {

RowWriter::RowWriter(const QString& path)
    : file_(path, SqliteFile::Mode::ReadWrite), tableName_(QFileInfo(path).completeBaseName()) {
    {
        Statement info(file_,
                       QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdentifier(tableName_)));
        while (info.step()) {
            columnNames_ << info.value(1).toString();
            const QString type = info.value(2).toString().toUpper();
            // The kind follows the declared type text, e.g. VARCHAR(20) gives Text; any type not
            // matched here falls to Other and its values are bound unchanged.
            kinds_ << (type.startsWith(QLatin1String("VARCHAR")) ? Kind::Text
                       : type == QLatin1String("FLOAT")          ? Kind::Number
                       : type == QLatin1String("DATE")           ? Kind::Date
                       : type == QLatin1String("BOOLEAN")        ? Kind::Flag
                                                                 : Kind::Other);
        }
    }
    if (columnNames_.isEmpty()) {
        file_.fail(QStringLiteral("holds no table %1").arg(quoteIdentifier(tableName_)));
    }
    // IMMEDIATE takes the write lock before any row is added.
    file_.exec(QStringLiteral("BEGIN IMMEDIATE"));
}

RowWriter::~RowWriter() {
    // Statements go before the rollback so that none is left running.
    insert_.reset();
    insertOrSkip_.reset();
    if (!committed_) {
        sqlite3_exec(file_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

Statement& RowWriter::statement(OnDuplicateKey onDuplicate) {
    std::unique_ptr<Statement>& slot =
        onDuplicate == OnDuplicateKey::Skip ? insertOrSkip_ : insert_;
    if (!slot) {
        QStringList names;
        for (const QString& name : columnNames_)
            names << quoteIdentifier(name);
        QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(quoteIdentifier(tableName_), names.join(','),
                               QStringList(columnNames_.size(), QStringLiteral("?")).join(','));
        // ON CONFLICT DO NOTHING skips only a key already present; unlike
        // INSERT OR IGNORE it does not hide a row that a check refuses.
        if (onDuplicate == OnDuplicateKey::Skip)
            sql += QStringLiteral(" ON CONFLICT DO NOTHING");
        slot = std::make_unique<Statement>(file_, sql);
    }
    return *slot;
}

QVariant RowWriter::convert(Kind kind, const QVariant& value) const {
    switch (kind) {
        case Kind::Text:
            // Null becomes '' to meet the column's NOT NULL; any other value goes in as its text,
            // e.g. the double 12.5 as 12.5.
            return value.isNull() ? QString(QLatin1String("")) : value.toString();
        case Kind::Number: {
            if (value.isNull())
                return QVariant();
            bool isNumber = false;
            switch (value.typeId()) {
                case QMetaType::Double:
                case QMetaType::Float:
                case QMetaType::Int:
                case QMetaType::UInt:
                case QMetaType::LongLong:
                case QMetaType::ULongLong:
                    isNumber = true;
                    break;
                default:
                    break;
            }
            // Anything else goes in as it is, for the column's check to refuse.
            return isNumber ? QVariant(value.toDouble()) : value;
        }
        case Kind::Date:
            // A QDate or QDateTime becomes yyyy-MM-dd, the form the column's GLOB and date() check
            // accept; any other value is left for that check to judge.
            if (value.typeId() == QMetaType::QDate)
                return value.toDate().toString(Qt::ISODate);
            if (value.typeId() == QMetaType::QDateTime) {
                return value.toDateTime().date().toString(Qt::ISODate);
            }
            return value;
        case Kind::Flag:
        case Kind::Other:
            return value;
    }
    return value;
}

bool RowWriter::insert(const QVariantList& row, OnDuplicateKey onDuplicate) {
    if (row.size() != columnNames_.size()) {
        file_.fail(QStringLiteral("%1 values given for %2 columns")
                       .arg(row.size())
                       .arg(columnNames_.size()));
    }
    Statement& s = statement(onDuplicate);
    // Clearing the previous row's bindings here means no value carries over into the next row.
    s.reset();
    for (qsizetype i = 0; i < row.size(); ++i)
        s.bind(int(i) + 1, convert(kinds_[i], row[i]));
    s.step();
    // With ON CONFLICT DO NOTHING a skipped key changes no row, so the count is 0 and false is
    // returned.
    return sqlite3_changes(file_.handle()) > 0;
}

void RowWriter::commit() {
    // committed_ is set only after COMMIT succeeds, so a failed commit still ends in the
    // destructor's rollback.
    insert_.reset();
    insertOrSkip_.reset();
    file_.exec(QStringLiteral("COMMIT"));
    committed_ = true;
}

}  // namespace dbtool
