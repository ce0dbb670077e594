// A connection to one table file and its prepared statements, over the SQLite
// C API. The connection owns its handle and closes it when destroyed; a
// statement finalises itself and must not outlive its connection. Every
// failure raises db::EDatabaseError whose message names the file and carries
// SQLite's own words.
#pragma once

#include <sqlite3.h>

#include <QString>
#include <QVariant>
#include <memory>

namespace dbtool {

class SqliteFile {
  public:
    enum class Mode {
        ReadOnly,
        ReadWrite,
        // Creates the file when missing; journal_mode=DELETE, synchronous=FULL.
        Create,
    };

    // Fails when the file cannot be opened (a missing file, unless created).
    SqliteFile(const QString& path, Mode mode);

    const QString& path() const { return path_; }
    sqlite3* handle() const { return db_.get(); }

    // Runs statements that return no rows.
    void exec(const QString& sql);

    // A failure of this file: "<file name>: <what>".
    [[noreturn]] void fail(const QString& what) const;
    // A failure with SQLite's latest message on this connection.
    [[noreturn]] void failWithSqlite() const;

  private:
    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };
    QString path_;
    std::unique_ptr<sqlite3, Closer> db_;
};

class Statement {
  public:
    Statement(const SqliteFile& file, const QString& sql);

    // Binds by index from 1: a null QVariant binds NULL, a double, integer or
    // flag binds its number, anything else its text.
    void bind(int index, const QVariant& value);
    // Steps once: true when a row is ready, false when the statement is done.
    bool step();
    void reset();

    int columnCount() const;
    // The value of a column of the current row: NULL as a null QVariant,
    // INTEGER as qint64, REAL as double, TEXT as QString.
    QVariant value(int column) const;

  private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    const SqliteFile& file_;
    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

}  // namespace dbtool
