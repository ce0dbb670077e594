// Database: the one SQLite connection of a program for one database directory.
// Table files of the directory are attached to it as they are opened, so that
// a change of several tables commits atomically. Tables and queries of the
// same directory share one Database (Database::open returns the same object
// while any of them holds it).
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "field.h"

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class TDataSet;

// One column of a table file as its declared type says.
struct ColumnInfo {
    QString name;
    TFieldType type = ftString;
    int size = 0;          // width of a text column
    bool notNull = false;  // declared NOT NULL
};

// Reads a declared column type ("VARCHAR(5)", "FLOAT", "DATE", "BOOLEAN"):
// the field type and, for text, the width (255 when none is declared).
ColumnInfo columnFromDeclaredType(const QString& name, const QString& declaredType);

// A primary key or named index: its columns in order, each with whether it
// compares without regard to case. The name of a primary key is that of the
// index SQLite keeps for it (none for a key that is the rowid).
struct IndexInfo {
    QString name;
    QStringList columns;
    std::vector<bool> noCase;
    bool unique = false;
};

// What the connection knows of one attached table file.
struct TableSchema {
    QString fileName;  // the file's name as it is on disk
    QString filePath;
    QString alias;      // schema name in the connection
    QString tableName;  // the table inside the file
    std::vector<ColumnInfo> columns;
    IndexInfo primaryKey;  // no columns when the file has no key
    std::vector<IndexInfo> indexes;

    // Column index by name ignoring case, -1 when absent.
    int columnIndex(const QString& name) const;
    // Index by name ignoring case, nullptr when absent.
    const IndexInfo* findIndex(const QString& name) const;
    // "alias"."table", for SQL text.
    QString qualifiedName() const;
};

// A prepared statement; finalised when destroyed. Its failures are raised
// with the context in front of the message (the table file it reads or
// writes, so that the user learns which file failed).
class Statement {
  public:
    Statement() = default;
    Statement(sqlite3* db, const QString& sql, const QString& context = QStringLiteral("SQL"));
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool valid() const { return stmt_ != nullptr; }
    sqlite3_stmt* handle() const { return stmt_; }
    // Binds a value to the placeholder i (from 1): null, text, number,
    // date (as 'yyyy-MM-dd') or flag (0/1).
    void bind(int i, const QVariant& value);
    // Steps once; true when a row is there. Raises EDatabaseError on failure.
    bool step();
    void reset();
    int columnCount() const;
    // The value of column i (from 0) read as the given type; an empty text
    // reads as a null value.
    QVariant column(int i, TFieldType type) const;
    // The same, written into out (reusing the storage of a text it holds).
    void columnInto(int i, TFieldType type, QVariant& out) const;
    qint64 columnInt64(int i) const;
    bool columnIsNull(int i) const;

  private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    QString sql_;
    QString context_;
};

class Database {
  public:
    // The connection of the directory (shared while anyone holds it). Fails
    // with EDatabaseError when the directory does not exist.
    static std::shared_ptr<Database> open(const QString& directory);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& directory() const { return directory_; }
    sqlite3* handle() const { return db_; }

    // The path of the table file, found in the directory whatever the case of
    // its name. Fails with EDatabaseError naming the file when it is missing;
    // a file attached before is named as it was on disk, as moved or deleted
    // while the program ran.
    QString resolveFile(const QString& fileName) const;
    // The name on disk of the attached table file of that name (ignoring
    // case), or an empty text when none of that name was attached.
    QString attachedFileName(const QString& fileName) const;
    // Attaches the table file (once) and returns what it holds. Fails with
    // EDatabaseError naming the file when it is missing, damaged or holds no
    // table.
    std::shared_ptr<const TableSchema> attach(const QString& fileName);
    // The attached table files.
    std::vector<std::shared_ptr<const TableSchema>> attached() const;

    // Explicit transactions: every post of every table of the directory
    // between StartTransaction and Commit is stored together or not at all.
    // A transaction takes the write lock of every attached table file at
    // once; when another program holds one, StartTransaction fails naming
    // that file. After Rollback every open data set of the directory shows
    // the files again.
    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const { return inTransaction_; }
    // While Rollback shows the files again: whether the explicit transaction
    // rolled back added the row of that id to the file. SQLite may have given
    // it the id of a row the transaction deleted, which is back now.
    bool addedByRolledBackTransaction(const TableSchema& schema, qint64 rowid) const;

    // Runs the work as one atomic write: its own transaction, or a savepoint
    // inside an explicit transaction. Undoes everything on failure and passes
    // the error on. Outside an explicit transaction the work must start with
    // a write: only the files it writes are locked.
    void writeAtomically(const std::function<void()>& work);

    // Counts the writes made through this connection; caches of looked-up
    // values are dropped when it moves.
    quint64 generation() const { return generation_; }
    void bumpGeneration() { ++generation_; }

    // What tells a table whether a table file changed since it read it: a
    // count that moves with every row this connection writes to the file
    // (any statement, any table or query of the program) and every write
    // statement that names it; a count of the rollbacks of explicit
    // transactions; and SQLite's data version of the file, which moves when
    // another program commits a change to it.
    quint64 writeCount(const TableSchema& schema) const;
    quint64 rollbackCount() const { return rollbacks_; }
    qint64 dataVersion(const TableSchema& schema);
    // The number of rows of the whole file as a table of this connection
    // last counted it, while the file is in the state it was counted in (the
    // same data version, write count and rollback count), so that another
    // table on the file need not count it again.
    struct FileRowCount {
        qint64 version = 0;
        quint64 writes = 0;
        quint64 rollbacks = 0;
        int rows = 0;
    };
    std::optional<int> knownRowCount(const TableSchema& schema, qint64 version, quint64 writes,
                                     quint64 rollbacks) const;
    void noteRowCount(const TableSchema& schema, const FileRowCount& count);
    // Counts a write statement to the file. rowsReported says that SQLite
    // told of every row it added or deleted (an INSERT or UPDATE without
    // REPLACE): a DELETE may empty the table without telling, and REPLACE
    // deletes the rows it replaces without telling.
    void noteWrite(const TableSchema& schema, bool rowsReported = false);

    // How the number of rows of a file moved through this connection: the
    // rows it added less the rows it deleted, as SQLite told of them, with
    // counts of the writes that may have changed rows without telling (a
    // statement that did not report its rows, a write or transaction undone
    // after SQLite told of its rows). While neither count moved and no other
    // program committed to the file, the file holds the rows it held before
    // plus net.
    struct RowChanges {
        qint64 net = 0;
        quint64 unreported = 0;
        quint64 undone = 0;
        bool operator==(const RowChanges&) const = default;
    };
    RowChanges rowChanges(const TableSchema& schema) const;

    // A statement prepared once and kept (reset before it is handed out);
    // context names what it reads or writes in its errors.
    Statement& cached(const QString& sql, const QString& context);
    // Runs a statement without results. Raises EDatabaseError.
    void exec(const QString& sql);

    // What chooseKeyOrder learnt of selects whose plan does not hang on the
    // values bound: whether SQLite would walk the key's whole index, by the
    // statement's text. Only a choice of speed: both forms give the same
    // rows.
    std::map<QString, bool>& keyOrderPlans() { return keyOrderPlans_; }

    // The most each table file keeps of the pages read, in KiB.
    static constexpr int kFileCacheKiB = 32768;

    // Data sets on this connection, refreshed after a rollback.
    void registerDataSet(TDataSet* dataSet);
    void unregisterDataSet(TDataSet* dataSet);
    // Read statements left open hold a read lock on their files; the
    // connection resets them when control returns to the event loop.
    void registerReader(std::function<void()> release, const void* owner);
    void unregisterReader(const void* owner);
    void releaseReaders();

    // How long a write waits for another program's lock (all connections).
    static void setBusyTimeout(int milliseconds);
    static int busyTimeout();

    // Long statements: while a watcher is set, every statement of every
    // connection asks it every few thousand steps of SQLite's program whether
    // to go on. When it answers false the statement stops and fails with
    // EDatabaseError ("...: interrupted"). The watcher may let the program's
    // windows repaint, but must not use a connection itself. Returns the
    // watcher it replaces (an empty one for none).
    static std::function<bool()> setStatementWatcher(std::function<bool()> watcher);
    // True while a statement waits for the watcher's answer.
    static bool watching();

    // Turns an SQLite failure into the platform's error and raises it.
    [[noreturn]] void raise(int code, const QString& context) const;

    // The file that holds the connection's main database: beside the table
    // files, so that what SQLite needs to finish or undo a commit across
    // several of them after a crash survives a reboot.
    static constexpr const char* kConnectionFileName = ".tokoku-connection";

  private:
    explicit Database(const QString& directory);
    static void rowWritten(void* self, int operation, const char* schema, const char* table,
                           long long rowid);
    // SQLite's progress callback while a statement watcher is set.
    static int watchStatement(void* self);
    void applyStatementWatcher();
    void scheduleRelease();
    // The attached table file that another program holds a write lock on,
    // or an empty text when none does (any more).
    QString lockedFile() const;

    QString directory_;
    sqlite3* db_ = nullptr;
    bool inTransaction_ = false;
    quint64 generation_ = 0;
    std::map<std::string, quint64> writeCounts_;     // by schema alias
    std::map<std::string, FileRowCount> rowCounts_;  // by schema alias
    std::map<std::string, qint64> netRows_;          // rows added less deleted, by schema alias
    std::map<std::string, quint64> unreported_;      // by schema alias
    quint64 undone_ = 0;                             // writes undone, of any file
    quint64 rollbacks_ = 0;
    // Rows added during the explicit transaction, by schema alias; past
    // kMaxAddedRows a file counts as having had every row added.
    static constexpr size_t kMaxAddedRows = 100000;
    std::map<std::string, std::set<qint64>> addedInTransaction_;
    std::map<std::string, std::set<qint64>> rolledBackAdds_;
    std::map<QString, std::shared_ptr<TableSchema>> schemas_;  // by lower-case path
    // Paths that resolveFile found by listing the directory, by the lower-case
    // name asked for.
    mutable std::map<QString, QString> foundFiles_;
    std::map<QString, bool> keyOrderPlans_;
    std::map<QString, std::unique_ptr<Statement>> cache_;
    std::vector<TDataSet*> dataSets_;
    std::vector<std::pair<const void*, std::function<void()>>> readers_;
    bool releaseScheduled_ = false;
};

// Raises the platform's error for an SQLite failure on the connection.
[[noreturn]] void raiseSqlite(sqlite3* db, int code, const QString& context);

}  // namespace db
