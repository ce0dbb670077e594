// TQuery: one statement of the local SQL over the table files of a database
// directory, run on the directory's one connection (shared with its tables).
// A select is opened and read like a table, read-only: its rows are read in
// full when it opens and kept by the query, so no read lock stays behind. An
// INSERT, UPDATE or DELETE is run with ExecSQL as one atomic write. The query
// owns its rows and its fields; the connection is shared.
#pragma once

#include <memory>

#include "database.h"
#include "dataset.h"
#include "errors.h"
#include "query_rows.h"
#include "sql_rewrite.h"
#include "strings.h"

namespace db {

class TQuery : public TDataSet {
  public:
    explicit TQuery(QObject* owner = nullptr, const QString& name = QString());
    ~TQuery() override;

    // The statement, as lines of text (Clear, Add, Text). A change takes
    // effect at the next Open, Prepare or ExecSQL.
    TStringList SQL;

    // The database directory. Set while closed.
    QString DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const QString& directory);

    // Checks the statement as Open or ExecSQL would and changes nothing:
    // no rows are read, nothing is written, the query keeps its state.
    // Fails as they would.
    void Prepare();
    // Runs an INSERT, UPDATE or DELETE as one atomic write (inside an
    // explicit transaction of the directory, as part of it). On failure
    // nothing of it is stored and the error is raised. An open result stays
    // as it is.
    void ExecSQL();
    // Rows changed by the last ExecSQL (0 before one).
    int RowsAffected() const { return rowsAffected_; }

    // The result of a select cannot be edited.
    bool CanModify() const override { return false; }

    struct KeptStatement;

  protected:
    // Runs the select; fails with EDatabaseError naming the query when the
    // statement is refused or is not a select.
    void internalOpen() override;
    void internalClose() override;
    int internalRowCount() override;
    void internalFetch(int pos, Record& record) override;
    qint64 internalBookmark(int pos) override;
    int internalFindBookmark(qint64 bookmark) override;
    // Runs the select again (Refresh, and after a rollback of the directory).
    void internalRebuild() override;

  private:
    Database& database();
    void rewrite(RewrittenStatement* out);
    void makeFields();
    void mapFields();
    // Raises the error again with the query's name (and the file written)
    // in front of its message, keeping its class.
    [[noreturn]] void raiseFor(const Exception& error, const TableSchema* target) const;
    QString prefix() const;
    // The statement as the program wrote it, without the blanks around it.
    QString statementText() const;

    QString databaseName_;
    std::shared_ptr<Database> database_;
    RewrittenStatement statement_;  // the select of the open result
    QString text_;                  // its text as the program wrote it
    QueryRows rows_;
    QStringList columnNames_;
    std::vector<ColumnInfo> columnTypes_;  // declared types; ftUnknown for expressions
    std::vector<int> columnField_;
    std::vector<TFieldType> fieldTypes_;
    int rowsAffected_ = 0;
    std::unique_ptr<KeptStatement> kept_;       // the last select
    std::unique_ptr<KeptStatement> keptWrite_;  // the last write
};

}  // namespace db
