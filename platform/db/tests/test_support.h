// Helpers for the table layer's tests: a temporary database directory and
// table files made with plain SQL in the layout the table layer expects.
#pragma once

#include <sqlite3.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <stdexcept>
#include <string>

#include "db/format_settings.h"

namespace dbtest {

// Runs SQL on a table file directly (not through the table layer).
inline void execOnFile(const QString& path, const QString& sql) {
    // sqlite3_open creates the file when it is missing, which is how create() makes a new table
    // file.
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path.toStdString());
    char* message = nullptr;
    // sqlite3_exec runs each statement of the text in turn and stops at the first that fails, so a
    // CREATE TABLE and a CREATE INDEX can go in one call.
    int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    // The message is copied before sqlite3_free releases it, so its text can still go into the
    // exception.
    std::string text = message ? message : "";
    sqlite3_free(message);
    // The connection is closed before any throw, so a failing statement does not leave the file
    // open.
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error(text + " in: " + sql.toStdString());
}

// One integer result of a query on a table file.
inline qint64 queryInt(const QString& path, const QString& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr);
    // Stays -1 when the query yields no row or fails to prepare (stmt is then null); a query whose
    // real result is -1 cannot be told apart from that.
    qint64 value = -1;
    if (stmt && sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

// For example, textColumn("KodeBrg", 5) gives a VARCHAR(5) column that is never NULL, defaults to
// '', and carries a check, named like the column, that accepts text of at most 5 characters.
inline QString textColumn(const QString& name, int width) {
    return QStringLiteral(
               "\"%1\" VARCHAR(%2) NOT NULL DEFAULT '' CONSTRAINT \"%1\" CHECK "
               "(typeof(\"%1\")='text' AND length(\"%1\")<=%2)")
        .arg(name)
        .arg(width);
}

// The check accepts only NULL or a value that typeof reports as real.
inline QString floatColumn(const QString& name) {
    return QStringLiteral(
               "\"%1\" FLOAT CONSTRAINT \"%1\" CHECK (\"%1\" IS NULL OR "
               "typeof(\"%1\")='real')")
        .arg(name);
}

// A non-NULL value must be text and must equal what date() makes of it, as '2026-12-01' does.
inline QString dateColumn(const QString& name) {
    return QStringLiteral(
               "\"%1\" DATE CONSTRAINT \"%1\" CHECK (\"%1\" IS NULL OR "
               "(typeof(\"%1\")='text' AND date(\"%1\")=\"%1\"))")
        .arg(name);
}

// The check accepts only NULL, 0 or 1.
inline QString boolColumn(const QString& name) {
    return QStringLiteral(
               "\"%1\" BOOLEAN CONSTRAINT \"%1\" CHECK (\"%1\" IS NULL OR \"%1\" IN "
               "(0,1))")
        .arg(name);
}

// A temporary database directory with English format settings.
class TempDatabase {
  public:
    // dir_ is already made before this body runs, and the format settings are set again by each
    // TempDatabase.
    TempDatabase() { db::setFormatSettings(db::FormatSettings::english()); }
    QString dir() const { return dir_.path(); }
    QString path(const QString& file) const { return QDir(dir_.path()).filePath(file); }
    // Creates the file with one table named after its stem.
    void create(const QString& file, const QString& columnsSql, const QString& extraSql = {}) {
        // The table name is the file name up to its first dot, so "Barang.db" gives Barang and
        // "Jual.DB" gives Jual. extraSql runs after the CREATE TABLE in the same exec call.
        QString stem = file.section(QLatin1Char('.'), 0, 0);
        execOnFile(path(file),
                   QStringLiteral("CREATE TABLE \"%1\" (%2);%3").arg(stem, columnsSql, extraSql));
    }
    void exec(const QString& file, const QString& sql) { execOnFile(path(file), sql); }
    qint64 count(const QString& file) {
        QString stem = file.section(QLatin1Char('.'), 0, 0);
        return queryInt(path(file), QStringLiteral("SELECT count(*) FROM \"%1\"").arg(stem));
    }

    // The store's item table: KodeBrg key, NamaIdx on the name (no case).
    void createItems(const QString& file = QStringLiteral("Barang.db")) {
        QString stem = file.section(QLatin1Char('.'), 0, 0);
        create(file,
               textColumn("KodeBrg", 5) + ", " + textColumn("NamaBrg", 20) + ", " +
                   floatColumn("Stok") + ", " + floatColumn("Harga") + ", " +
                   floatColumn("HargaRata") + ", PRIMARY KEY (\"KodeBrg\")",
               QStringLiteral("CREATE INDEX \"NamaIdx\" ON \"%1\" (\"NamaBrg\" COLLATE NOCASE);")
                   .arg(stem));
    }
    void addItem(const QString& code, const QString& name, double stock, double price,
                 const QString& file = QStringLiteral("Barang.db")) {
        QString stem = file.section(QLatin1Char('.'), 0, 0);
        // The values go into the SQL text as they are, the two strings between quotes. HargaRata
        // is 0.8 of the price, so a price of 2500 stores 2000.
        exec(file, QStringLiteral("INSERT INTO \"%1\" VALUES ('%2','%3',%4,%5,%6)")
                       .arg(stem, code, name)
                       .arg(stock)
                       .arg(price)
                       .arg(price * 0.8));
    }

  private:
    // QTemporaryDir deletes the directory, with every table file in it, when the TempDatabase is
    // destroyed.
    QTemporaryDir dir_;
};

}  // namespace dbtest
