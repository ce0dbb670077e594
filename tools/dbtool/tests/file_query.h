// Test helper: reads a table file with the bare SQLite C API, independently
// of the library under test. Each call opens and closes its own connection.
#pragma once

#include <sqlite3.h>

#include <QFile>
#include <QList>
#include <QString>
#include <QVariantList>
#include <stdexcept>

namespace dbtool::testing {

// The rows a statement returns: NULL as a null QVariant, INTEGER as qint64,
// REAL as double, TEXT as QString. Throws std::runtime_error with SQLite's
// message when the statement fails.
inline QList<QVariantList> queryRows(const QString& path, const QString& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        std::string message = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error(message);
    }
    sqlite3_stmt* statement = nullptr;
    QList<QVariantList> rows;
    int rc = sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        QVariantList row;
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            switch (sqlite3_column_type(statement, i)) {
                case SQLITE_NULL:
                    row << QVariant();
                    break;
                case SQLITE_INTEGER:
                    row << QVariant(qint64(sqlite3_column_int64(statement, i)));
                    break;
                case SQLITE_FLOAT:
                    row << QVariant(sqlite3_column_double(statement, i));
                    break;
                default:
                    row << QVariant(QString::fromUtf8(
                        reinterpret_cast<const char*>(sqlite3_column_text(statement, i))));
            }
        }
        rows << row;
        rc = SQLITE_OK;
    }
    std::string message = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    if (!message.empty())
        throw std::runtime_error(message);
    return rows;
}

// Runs one statement that returns no rows; returns SQLite's error message,
// empty on success.
inline QString execute(const QString& path, const QString& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    char* error = nullptr;
    sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    QString message = error ? QString::fromUtf8(error) : QString();
    sqlite3_free(error);
    sqlite3_close(db);
    return message;
}

// Runs the statement in one transaction with the numbers 0 to count - 1 as
// the rows of a table n(i) it can select from ("INSERT INTO t SELECT ...
// FROM n"), the quick way to fill a table file with many rows. Returns
// SQLite's error message, empty on success.
inline QString executeOverNumbers(const QString& path, int count, const QString& statement) {
    return execute(path, QStringLiteral("BEGIN; WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT "
                                        "i + 1 FROM n WHERE i < %1) %2; COMMIT;")
                             .arg(QString::number(count - 1), statement));
}

inline qint64 rowCount(const QString& path, const QString& table) {
    return queryRows(path, QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table))
        .first()
        .first()
        .toLongLong();
}

}  // namespace dbtool::testing
