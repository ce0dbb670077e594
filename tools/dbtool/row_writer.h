// Adds rows to the one table of a table file, inside one transaction that
// the writer owns: commit() keeps the rows, destroying the writer without a
// commit rolls them back. Values are bound (never put into SQL text) and
// converted by the column's declared type.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

#include "sqlite_file.h"

namespace dbtool {

enum class OnDuplicateKey {
    Fail,
    // A row whose key is already present is left out; every other refusal
    // (a width, type or date check) still fails.
    Skip,
};

class RowWriter {
  public:
    // Opens an existing table file and begins the transaction. The table is
    // the one named after the file's stem. Fails with db::EDatabaseError
    // when the file cannot be opened or holds no such table.
    explicit RowWriter(const QString& path);
    ~RowWriter();
    RowWriter(const RowWriter&) = delete;
    RowWriter& operator=(const RowWriter&) = delete;

    const QStringList& columnNames() const { return columnNames_; }

    // Adds one row with a value per column, in column order. Text columns
    // store a null value as ''; number, date and flag columns store it as
    // NULL. A QDate goes into a date column as ISO text, a bool into a flag
    // as 0 or 1; integers go into number columns as reals. Returns whether
    // the row was added (false only for a key skipped). Fails with
    // db::EDatabaseError carrying SQLite's message, e.g.
    // "Barang.db: CHECK constraint failed: KodeBrg".
    bool insert(const QVariantList& row, OnDuplicateKey onDuplicate = OnDuplicateKey::Fail);

    void commit();

  private:
    enum class Kind { Text, Number, Date, Flag, Other };
    QVariant convert(Kind kind, const QVariant& value) const;
    Statement& statement(OnDuplicateKey onDuplicate);

    SqliteFile file_;
    QString tableName_;
    QStringList columnNames_;
    QList<Kind> kinds_;
    std::unique_ptr<Statement> insert_;
    std::unique_ptr<Statement> insertOrSkip_;
    bool committed_ = false;
};

}  // namespace dbtool
