// TableCursor: the rows of one table file as a table shows them. It holds the
// row ids of the view (order, range, filter) and reads the rows they name:
// in a run of positions through one open statement, elsewhere row by row.
// Owned by its TTable.
#pragma once

#include <QHash>
#include <QString>
#include <QVariantList>
#include <memory>
#include <vector>

#include "database.h"
#include "dataset.h"

namespace db {

class TableCursor {
  public:
    // fieldColumns maps each field of the data set to a column of the file
    // (-1 for fields that are not stored).
    TableCursor(std::shared_ptr<Database> database, std::shared_ptr<const TableSchema> schema,
                std::vector<int> fieldColumns, std::vector<TFieldType> fieldTypes);
    ~TableCursor();

    const TableSchema& schema() const { return *schema_; }
    Database& database() const { return *db_; }

    // The order: columns of the file, each with whether it ignores case.
    void setOrder(const QStringList& columns, const std::vector<bool>& noCase);
    const QStringList& orderColumns() const { return orderColumns_; }
    // The condition of the view: SQL with ? placeholders and its values.
    // With a filter among it, the view is read by scanning the file and
    // sorting what the filter keeps, which beats walking the order's index
    // and reading every row it names.
    void setCondition(const QString& sql, const QVariantList& values, bool filtered = false);

    // Reads the row ids of the view again.
    void rebuild();
    int count() const { return int(rowids_.size()); }
    qint64 rowid(int pos) const { return rowids_[pos]; }
    int find(qint64 rowid);
    void fetch(int pos, Record& record);

    qint64 insert(const Record& record);
    void update(qint64 rowid, const Record& record);
    void remove(qint64 rowid);

    // The first row of the view whose first order columns equal (or, when
    // nearest, equal or follow) the values; -1 when none.
    int seek(const QVariantList& values, bool nearest);

    // lookup support: resultColumn of the first row (of the whole file) whose
    // keyColumn equals key.
    QVariant lookup(int keyColumn, const QVariant& key, int resultColumn);
    std::vector<std::pair<QVariant, QVariant>> list(int keyColumn, int resultColumn);

    // Resets the open statement so that its read lock goes.
    void releaseStream();

  private:
    // The ORDER BY clause; sortOnly keeps SQLite from walking an index for
    // the order.
    QString orderClause(bool sortOnly = false) const;
    QString whereClause(const QString& extra) const;
    QVariant bindable(int column, const QVariant& value) const;
    void readRow(Statement& stmt, int firstColumn, Record& record) const;

    std::shared_ptr<Database> db_;
    std::shared_ptr<const TableSchema> schema_;
    std::vector<int> fieldColumns_;
    std::vector<TFieldType> fieldTypes_;
    QString selectList_;  // the stored columns of the fields, in field order
    QStringList orderColumns_;
    std::vector<bool> orderNoCase_;
    QString condition_;
    QVariantList conditionValues_;
    bool filtered_ = false;

    std::vector<qint64> rowids_;
    std::vector<std::pair<qint64, int>> byRowid_;  // sorted, built on demand
    std::unique_ptr<Statement> stream_;
    int streamPos_ = -1;  // position the next step of the stream returns
    int lastFetched_ = -2;
    std::vector<int> selectFields_;  // fields read by the select list, in its order
    QHash<QString, QVariant> lookupCache_;
    quint64 lookupGeneration_ = 0;
};

}  // namespace db
