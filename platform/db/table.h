// TTable: a data set over one table file of a database directory. The view is
// the file's rows in the order of the current index, limited to the range of
// a master-detail link and to the filter. The table reads the view where it
// is used (table_cursor.h), so that opening, moving, searching and posting
// stay fast on a million rows.
#pragma once

#include <QStringList>
#include <QVariantList>
#include <memory>

#include "dataset.h"

namespace db {

class Database;
class TDataSource;
class TableCursor;

class TTable : public TDataSet {
  public:
    explicit TTable(QObject* owner = nullptr, const QString& name = QString());
    ~TTable() override;

    // The database directory and the table file ("Barang.db"); the file is
    // found in the directory whatever the case of its name. Set while closed.
    QString DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const QString& directory);
    QString TableName() const { return tableName_; }
    void SetTableName(const QString& fileName);

    // The order: an empty IndexName is the primary key (or the order rows
    // were added when the file has none); a name chooses a secondary index.
    // Changing it leaves the current record first and keeps it current.
    QString IndexName() const { return indexName_; }
    void SetIndexName(const QString& name);
    // The order as field names separated by ';' (used by master-detail links).
    QString IndexFieldNames() const { return indexFieldNames_; }
    void SetIndexFieldNames(const QString& names);

    // Master-detail link: the view holds the rows whose index fields equal
    // MasterFields of the master's current record.
    TDataSource* MasterSource() const;
    void SetMasterSource(TDataSource* source);
    QString MasterFields() const { return masterFields_; }
    void SetMasterFields(const QString& names);

    // Filter: a condition on the fields ("KodeCust='C0000001'"). A text that
    // cannot be read fails with EDatabaseError naming it; a date that cannot
    // be read fails with EConvertError. Switching the filter on or off, and
    // changing the text while it is on, make the first record current.
    QString Filter() const { return filter_; }
    void SetFilter(const QString& text);
    bool Filtered() const { return filtered_; }
    void SetFiltered(bool on);

    // Key search on the current index with one value per index field given:
    // makes the matching record current and returns true; returns false and
    // stays when none matches.
    bool FindKey(const QVariantList& values);
    // Makes the first record whose index fields equal or follow the values
    // current (the last record when none does).
    void FindNearest(const QVariantList& values);

    QVariant lookupValue(const QString& keyField, const QVariant& key,
                         const QString& resultField) override;
    int lookupCount() override;
    std::pair<QVariant, QVariant> lookupRow(int pos, const QString& keyField,
                                            const QString& resultField) override;
    int lookupPosition(const QString& keyField, const QVariant& key) override;
    int lookupMatch(const QString& resultField, const std::function<bool(const QVariant&)>& matches,
                    int from, bool wrap) override;

    // The connection of the database directory (open tables only).
    Database* database() const;

  protected:
    void internalOpen() override;
    void internalClose() override;
    int internalRowCount() override;
    bool internalHasRow(int pos) override;
    void internalFetch(int pos, Record& record) override;
    void internalFetchBookmark(qint64 bookmark, Record& record) override;
    qint64 internalBookmark(int pos) override;
    int internalFindBookmark(qint64 bookmark) override;
    void internalRebuild() override;
    int internalPosted(qint64 bookmark, bool inserted, int oldPos) override;
    void internalDeleted(int pos) override;
    bool internalRolledBack(qint64 bookmark) override;
    qint64 internalPost(const Record& record, bool inserting, qint64 bookmark) override;
    void internalDelete(qint64 bookmark) override;
    void internalInitRecord(Record& record) override;

  private:
    class MasterLink;
    friend class MasterLink;
    void masterChanged(bool force = false);
    void applyOrder();
    void applyCondition();
    QStringList rangeFields() const;
    QVariantList masterValues() const;
    QVariantList keyValues(const QVariantList& values) const;
    void compileFilterText(const QString& text, QString* condition, QVariantList* values);

    QString databaseName_;
    QString tableName_;
    QString indexName_;
    QString indexFieldNames_;
    QString masterFields_;
    QString filter_;
    bool filtered_ = false;
    QString filterCondition_;
    QVariantList filterValues_;
    std::unique_ptr<MasterLink> masterLink_;
    std::unique_ptr<TableCursor> cursor_;
};

}  // namespace db
