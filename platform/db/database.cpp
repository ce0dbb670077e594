#include "database.h"

#include <sqlite3.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "dataset.h"
#include "errors.h"
#include "super_journals.h"

namespace db {

namespace {

// Milliseconds SQLite keeps retrying a locked file before it reports SQLITE_BUSY; new connections
// take it, and setBusyTimeout changes it on every live one.
int g_busyTimeout = 5000;

// The statement watcher, how often it is asked (in steps of SQLite's
// program), and whether a statement is waiting for its answer.
std::function<bool()>& statementWatcher() {
    // A function-local static is built on first use, so the watcher exists before any connection
    // asks for it.
    static std::function<bool()> watcher;
    return watcher;
}
// SQLite calls the progress handler once per this many virtual-machine steps of a running
// statement.
constexpr int kWatchEverySteps = 1000;
// Set while the watcher runs, so a statement the watcher itself starts is not watched again inside
// it.
bool g_watching = false;

// Keyed by absolute directory path; weak pointers keep the registry from holding a connection
// alive, and the destructor removes an expired entry.
std::map<QString, std::weak_ptr<Database>>& registry() {
    static std::map<QString, std::weak_ptr<Database>> r;
    return r;
}

// Inner double quotes are doubled: a"b becomes "a""b".
QString quoteIdent(const QString& name) {
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// What happened to a table file that left the directory after it was opened,
// and what brings it back.
const QString kMovedWhileRunning = QStringLiteral(
    "the table file was moved or deleted while the program ran; put it back and start the "
    "program again.");

QString errorText(sqlite3* db) {
    // A null handle means SQLite could not even allocate a connection, which it reports as out of
    // memory.
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
}

}  // namespace

[[noreturn]] void raiseSqlite(sqlite3* db, int code, const QString& context) {
    int extended = db ? sqlite3_extended_errcode(db) : code;
    QString detail = errorText(db);
    // Extended codes are switched on, so the low byte gives the primary code:
    // SQLITE_CONSTRAINT_UNIQUE (2067) & 0xff is SQLITE_CONSTRAINT (19); the extended code then
    // picks the case within it.
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            throw EDatabaseError(context +
                                 QStringLiteral(": the table file is in use by another program; "
                                                "try again in a moment."));
        case SQLITE_CONSTRAINT:
            if (extended == SQLITE_CONSTRAINT_PRIMARYKEY || extended == SQLITE_CONSTRAINT_UNIQUE)
                throw EKeyViolation(context + QStringLiteral(": Key violation (a row with this "
                                                             "key is stored already)."));
            if (extended == SQLITE_CONSTRAINT_CHECK) {
                // SQLite reports a failed CHECK as 'CHECK constraint failed: <name>'; the trimmed
                // text after the first colon is taken as the field, so 'CHECK constraint failed:
                // Harga' yields 'Harga'.
                QString column = detail.section(QLatin1Char(':'), 1).trimmed();
                throw EDatabaseError(context + QStringLiteral(": the value of field '") + column +
                                     QStringLiteral("' does not fit the field."));
            }
            // Other constraint kinds, such as NOT NULL, pass on SQLite's own text.
            throw EDatabaseError(context + QStringLiteral(": ") + detail);
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            throw EDatabaseError(context +
                                 QStringLiteral(": the file is damaged or is not a "
                                                "table file (") +
                                 detail + QLatin1Char(')'));
        case SQLITE_CANTOPEN:
            throw EDatabaseError(context + QStringLiteral(": the file cannot be opened (") +
                                 detail + QLatin1Char(')'));
        case SQLITE_READONLY:
            // SQLite finds, as it starts to write, that the path no longer
            // leads to the file it opened.
            if (extended == SQLITE_READONLY_DBMOVED)
                throw EDatabaseError(context + QStringLiteral(": ") + kMovedWhileRunning);
            throw EDatabaseError(context + QStringLiteral(": the file is read-only."));
        case SQLITE_FULL:
            throw EDatabaseError(context + QStringLiteral(": the disk is full."));
        default:
            throw EDatabaseError(context + QStringLiteral(": ") + detail);
    }
}

// ---------------------------------------------------------------- schema

ColumnInfo columnFromDeclaredType(const QString& name, const QString& decl) {
    ColumnInfo c;
    c.name = name;
    // The order of the tests decides ambiguous names: BOOLEAN is boolean and DATETIME is a date
    // before INT is looked for, BIGINT is an integer, NUMERIC(10,2) a float, VARCHAR(30) a string
    // of size 30, and TEXT, with no width, a string of 255.
    QString t = decl.trimmed().toUpper();
    static const QRegularExpression width(QStringLiteral("\\((\\d+)\\)"));
    if (t.startsWith(QLatin1String("BOOL"))) {
        c.type = ftBoolean;
    } else if (t.startsWith(QLatin1String("DATE"))) {
        c.type = ftDate;
    } else if (t.contains(QLatin1String("INT"))) {
        c.type = ftInteger;
    } else if (t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("REAL")) ||
               t.contains(QLatin1String("DOUB")) || t.contains(QLatin1String("NUM")) ||
               t.contains(QLatin1String("DEC"))) {
        c.type = ftFloat;
    } else {
        c.type = ftString;
        auto m = width.match(t);
        c.size = m.hasMatch() ? m.captured(1).toInt() : 255;
    }
    return c;
}

// Case-insensitive linear search; the first match wins and -1 means no such column.
int TableSchema::columnIndex(const QString& name) const {
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// nullptr when the table has no index of that name, in any case.
const IndexInfo* TableSchema::findIndex(const QString& name) const {
    for (const IndexInfo& index : indexes)
        if (index.name.compare(name, Qt::CaseInsensitive) == 0)
            return &index;
    return nullptr;
}

QString TableSchema::qualifiedName() const {
    // Gives "alias"."table", the form SQL needs to reach the table across several attached files.
    return quoteIdent(alias) + '.' + quoteIdent(tableName);
}

// ---------------------------------------------------------------- statement

Statement::Statement(sqlite3* db, const QString& sql, const QString& context)
    : db_(db), sql_(sql), context_(context) {
    QByteArray text = sql.toUtf8();
    int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt_, nullptr);
    // On failure stmt_ is finalized and cleared before the throw, so the constructor never leaves
    // a half-made Statement behind.
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        raiseSqlite(db, rc, context_);
    }
}

Statement::~Statement() {
    // Finalizing a null statement is a no-op in SQLite, so a moved-from Statement is destroyed
    // without effect.
    sqlite3_finalize(stmt_);
}

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_),
      stmt_(other.stmt_),
      sql_(std::move(other.sql_)),
      context_(std::move(other.context_)) {
    // Only one object may finalize the statement, so the source gives it up.
    other.stmt_ = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        // The statement held until now is finalized before this object takes over the other one.
        sqlite3_finalize(stmt_);
        db_ = other.db_;
        stmt_ = other.stmt_;
        sql_ = std::move(other.sql_);
        context_ = std::move(other.context_);
        other.stmt_ = nullptr;
    }
    return *this;
}

void Statement::bind(int i, const QVariant& value) {
    int rc;
    // Parameters are numbered from 1. Invalid and null values bind NULL; dates go in as ISO text
    // such as 2012-03-15, booleans as 0 or 1, whole numbers as 64-bit integers and everything else
    // as UTF-8 text.
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(stmt_, i);
    } else {
        switch (value.typeId()) {
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(stmt_, i, value.toDouble());
                break;
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::ULongLong:
                rc = sqlite3_bind_int64(stmt_, i, value.toLongLong());
                break;
            case QMetaType::Bool:
                rc = sqlite3_bind_int(stmt_, i, value.toBool() ? 1 : 0);
                break;
            case QMetaType::QDate: {
                QByteArray t = value.toDate().toString(Qt::ISODate).toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the text, since the QByteArray is destroyed
                // at the end of this block.
                rc = sqlite3_bind_text(stmt_, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                QByteArray t = value.toString().toUtf8();
                rc = sqlite3_bind_text(stmt_, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
                break;
            }
        }
    }
    if (rc != SQLITE_OK)
        raiseSqlite(db_, rc, context_);
}

// True when a row is ready and false when the statement has finished; any other result resets the
// statement and throws, so a cached statement can be run again after the error.
bool Statement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    sqlite3_reset(stmt_);
    raiseSqlite(db_, rc, context_);
}

void Statement::reset() {
    sqlite3_reset(stmt_);
    // Bindings are cleared too, so a reused statement starts with every parameter NULL.
    sqlite3_clear_bindings(stmt_);
}

int Statement::columnCount() const {
    return sqlite3_column_count(stmt_);
}

bool Statement::columnIsNull(int i) const {
    return sqlite3_column_type(stmt_, i) == SQLITE_NULL;
}

qint64 Statement::columnInt64(int i) const {
    return sqlite3_column_int64(stmt_, i);
}

// Text in a numeric, boolean or date column falls through and reads as empty, so an integer column
// holding 'abc' gives an invalid QVariant. A date column takes only ISO text. A string column
// reads any value as text, so an integer 5 gives "5", and an empty text reads as null.
QVariant Statement::column(int i, TFieldType type) const {
    int t = sqlite3_column_type(stmt_, i);
    if (t == SQLITE_NULL)
        return QVariant();
    switch (type) {
        case ftFloat:
            if (t == SQLITE_TEXT)
                break;
            return sqlite3_column_double(stmt_, i);
        case ftInteger:
            if (t == SQLITE_TEXT)
                break;
            return qint64(sqlite3_column_int64(stmt_, i));
        case ftBoolean:
            if (t == SQLITE_TEXT)
                break;
            return sqlite3_column_int64(stmt_, i) != 0;
        case ftDate:
            if (t == SQLITE_TEXT) {
                auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
                QDate d = QDate::fromString(QString::fromUtf8(p, sqlite3_column_bytes(stmt_, i)),
                                            Qt::ISODate);
                return d.isValid() ? QVariant(d) : QVariant();
            }
            break;
        default:
            break;
    }
    if (t == SQLITE_TEXT || type == ftString) {
        auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
        int n = sqlite3_column_bytes(stmt_, i);
        if (n == 0)
            return QVariant();
        QString s = QString::fromUtf8(p, n);
        if (type == ftString)
            return s;
        return QVariant();  // a value the column's type cannot hold reads as empty
    }
    return QVariant();
}

void Statement::columnInto(int i, TFieldType type, QVariant& out) const {
    // Takes the fast path only for text read into a QVariant that already holds a QString; any
    // other case goes through column().
    if (type == ftString && sqlite3_column_type(stmt_, i) == SQLITE_TEXT &&
        out.typeId() == QMetaType::QString) {
        // Walks read a row into the same record again and again: reuse the
        // text's storage instead of making a new one per value.
        auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
        int n = sqlite3_column_bytes(stmt_, i);
        if (n == 0) {
            out = QVariant();
            return;
        }
        QString& text = *static_cast<QString*>(out.data());
        bool ascii = true;
        // Any byte of 0x80 or above means a multi-byte UTF-8 sequence, which needs a real
        // decoding; pure ASCII is copied one byte per character into the string's storage.
        for (int j = 0; j < n && ascii; ++j)
            ascii = static_cast<unsigned char>(p[j]) < 0x80;
        if (!ascii) {
            text = QString::fromUtf8(p, n);
            return;
        }
        text.resize(n);
        QChar* chars = text.data();
        for (int j = 0; j < n; ++j)
            chars[j] = QLatin1Char(p[j]);
        return;
    }
    out = column(i, type);
}

// ---------------------------------------------------------------- database

Database::Database(const QString& directory) : directory_(directory) {
    // The main database of the connection is an empty file of its own beside
    // the table files: SQLite commits several attached files atomically only
    // when the main database is a real file, and the super-journal of such a
    // commit is written next to it. There it survives a reboot (the temporary
    // folder may not), so that after a crash the next program to open a
    // table file finishes or undoes the commit as a whole. Every connection
    // to the directory shares the one file; nothing is ever stored in it.
    const QByteArray path = QDir(directory).filePath(QLatin1String(kConnectionFileName)).toUtf8();
    int rc =
        sqlite3_open_v2(path.constData(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // A directory the program cannot write: nothing in it can be
        // changed either, so a connection without a file of its own does.
        sqlite3_close(db_);
        db_ = nullptr;
        rc =
            sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    }
    if (rc != SQLITE_OK) {
        QString message = errorText(db_);
        sqlite3_close(db_);
        db_ = nullptr;
        throw EDatabaseError(QStringLiteral("Cannot open a connection for ") + directory + ": " +
                             message);
    }
    // Extended result codes let raiseSqlite tell the kinds of constraint apart and recognise
    // SQLITE_READONLY_DBMOVED.
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, g_busyTimeout);
    // rowWritten hears of every row inserted, updated or deleted through this connection, with the
    // alias of the file written.
    sqlite3_update_hook(db_, &Database::rowWritten, this);
    exec(QStringLiteral("PRAGMA case_sensitive_like = ON"));
    applyStatementWatcher();
    // What an earlier commit cut short left that nothing needs; again after
    // each file is attached, once SQLite has rolled back its journal.
    removeUnneededSuperJournals(directory_, QLatin1String(kConnectionFileName));
}

Database::~Database() {
    // Cached statements are finalized first, so that the close is not held back by statements
    // still open.
    cache_.clear();
    sqlite3_close_v2(db_);
    QString key = QDir(directory_).absolutePath();
    auto& r = registry();
    auto it = r.find(key);
    // The entry is erased only once it has expired, so a live connection registered under the same
    // key keeps it.
    if (it != r.end() && it->second.expired())
        r.erase(it);
}

std::shared_ptr<Database> Database::open(const QString& directory) {
    QDir dir(directory);
    if (directory.isEmpty() || !dir.exists())
        throw EDatabaseError(QStringLiteral("The database directory '") + directory +
                             QStringLiteral("' does not exist."));
    QString key = dir.absolutePath();
    auto& r = registry();
    // r[key] makes an empty weak entry when none exists, and locking it then yields null, so a new
    // connection is built; "dir" and "./dir" share one connection because the key is the absolute
    // path.
    if (auto existing = r[key].lock())
        return existing;
    std::shared_ptr<Database> db(new Database(key));
    r[key] = db;
    return db;
}

void Database::setBusyTimeout(int milliseconds) {
    // Changes the timeout of connections made later and of every live one.
    g_busyTimeout = milliseconds;
    for (auto& [key, weak] : registry())
        if (auto db = weak.lock())
            sqlite3_busy_timeout(db->db_, milliseconds);
}

int Database::busyTimeout() {
    return g_busyTimeout;
}

std::function<bool()> Database::setStatementWatcher(std::function<bool()> watcher) {
    // The previous watcher is returned so a caller can put it back; an empty function turns the
    // progress handler off on every live connection.
    std::function<bool()> previous = std::exchange(statementWatcher(), std::move(watcher));
    for (auto& [key, weak] : registry())
        if (auto db = weak.lock())
            db->applyStatementWatcher();
    return previous;
}

bool Database::watching() {
    return g_watching;
}

void Database::applyStatementWatcher() {
    // Without a watcher SQLite calls nothing, so that statements run at full
    // speed.
    if (statementWatcher())
        sqlite3_progress_handler(db_, kWatchEverySteps, &Database::watchStatement, this);
    else
        sqlite3_progress_handler(db_, 0, nullptr, nullptr);
}

int Database::watchStatement(void*) {
    const std::function<bool()>& watcher = statementWatcher();
    // With no watcher, or while the watcher is already running, the statement simply goes on.
    if (!watcher || g_watching)
        return 0;
    g_watching = true;
    bool goOn = true;
    try {
        goOn = watcher();
    } catch (...) {
        // An exception cannot pass back through SQLite's C frames, so a throwing watcher stops the
        // statement as if it had returned false.
        goOn = false;
    }
    g_watching = false;
    // A nonzero result makes SQLite interrupt the running statement.
    return goOn ? 0 : 1;
}

[[noreturn]] void Database::raise(int code, const QString& context) const {
    raiseSqlite(db_, code, context);
}

void Database::exec(const QString& sql) {
    char* message = nullptr;
    QByteArray text = sql.toUtf8();
    int rc = sqlite3_exec(db_, text.constData(), nullptr, nullptr, &message);
    // The text SQLite returns is freed unread; raiseSqlite takes the message from the connection,
    // with the directory as context.
    sqlite3_free(message);
    if (rc != SQLITE_OK)
        raiseSqlite(db_, rc, directory_);
}

Statement& Database::cached(const QString& sql, const QString& context) {
    // Statements are keyed by their SQL text alone, so the context given when a statement is first
    // prepared is the one it keeps.
    auto it = cache_.find(sql);
    if (it == cache_.end())
        it = cache_.emplace(sql, std::make_unique<Statement>(db_, sql, context)).first;
    // Every caller gets the statement reset, with its bindings cleared; the cache owns it, and the
    // reference lasts until cache_ is cleared.
    it->second->reset();
    return *it->second;
}

// Tries the exact name, then a name matched before in another case while that file is still there,
// then a case-insensitive scan of the directory, so a request for BARANG.DB finds barang.db.
QString Database::resolveFile(const QString& fileName) const {
    QFileInfo direct(QDir(directory_), fileName);
    if (direct.isFile())
        return direct.absoluteFilePath();
    // A name found before in another case is taken again while that file is
    // there, without listing the directory at every statement.
    if (auto found = foundFiles_.find(fileName.toLower()); found != foundFiles_.end()) {
        if (QFileInfo(found->second).isFile())
            return found->second;
        foundFiles_.erase(found);
    }
    QDir dir(directory_);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        if (name.compare(fileName, Qt::CaseInsensitive) == 0) {
            const QString path = dir.absoluteFilePath(name);
            foundFiles_[fileName.toLower()] = path;
            return path;
        }
    }
    const QString attachedName = attachedFileName(fileName);
    // A name that matches an attached file but is no longer found means the file left the
    // directory after it was attached.
    if (!attachedName.isEmpty())
        throw EDatabaseError(QStringLiteral("Table file '%1' was moved or deleted from %2 while "
                                            "the program ran; put it back and start the program "
                                            "again.")
                                 .arg(attachedName, directory_));
    throw EDatabaseError(QStringLiteral("Table file '") + fileName +
                         QStringLiteral("' not found in ") + directory_);
}

QString Database::attachedFileName(const QString& fileName) const {
    for (const auto& [key, schema] : schemas_)
        if (schema->fileName.compare(fileName, Qt::CaseInsensitive) == 0)
            return schema->fileName;
    return QString();
}

std::shared_ptr<const TableSchema> Database::attach(const QString& fileName) {
    QString path = resolveFile(fileName);
    QString key = path.toLower();
    // The key is the resolved path in lower case, so attaching the same file again under any case
    // returns the schema read the first time.
    if (auto it = schemas_.find(key); it != schemas_.end())
        return it->second;

    auto schema = std::make_shared<TableSchema>();
    schema->filePath = path;
    schema->fileName = QFileInfo(path).fileName();
    QString stem = QFileInfo(path).completeBaseName();
    // The alias is the file's stem in lower case with every character outside a-z, 0-9 and _ made
    // _, so jual1.db gives jual1 and "my file.db" gives my_file.
    QString alias = stem.toLower();
    alias.replace(QRegularExpression(QStringLiteral("[^a-z0-9_]")), QStringLiteral("_"));
    // main and temp are SQLite's own schema names and an empty stem would be no name, so these
    // take the prefix t_.
    if (alias.isEmpty() || alias == QLatin1String("main") || alias == QLatin1String("temp"))
        alias = QStringLiteral("t_") + alias;
    QString candidate = alias;
    // A taken alias gets 2, then 3 and so on: a second barang becomes barang2.
    for (int n = 2;; ++n) {
        bool used = false;
        for (auto& [k, s] : schemas_)
            used = used || s->alias == candidate;
        if (!used)
            break;
        candidate = alias + QString::number(n);
    }
    schema->alias = candidate;

    // Errors of the file name it (a damaged file, one that is no table file).
    const QString context = schema->fileName;
    {
        // The path is bound as a parameter, but an alias cannot be, so it is quoted into the text.
        Statement attach(db_, QStringLiteral("ATTACH DATABASE ? AS ") + quoteIdent(candidate),
                         context);
        attach.bind(1, path);
        attach.step();
    }
    // Errors of the DETACH are dropped so that the error that made the attach fail is the one
    // reported.
    auto detach = [&] {
        try {
            exec(QStringLiteral("DETACH DATABASE ") + quoteIdent(candidate));
        } catch (const EDatabaseError&) {
        }
    };
    auto run = [&](const QString& sql) {
        Statement pragma(db_, sql, context);
        while (pragma.step()) {
        }
    };
    try {
        QString a = quoteIdent(candidate);
        // DELETE removes the rollback journal after each commit, and FULL syncs the file at every
        // commit.
        run(QStringLiteral("PRAGMA %1.journal_mode = DELETE").arg(a));
        run(QStringLiteral("PRAGMA %1.synchronous = FULL").arg(a));
        // Reads through a memory map skip a copy of every page; writes still
        // go through the journal.
        run(QStringLiteral("PRAGMA %1.mmap_size = 0").arg(a));
        // SQLite keeps the pages it read of the file (up to kFileCacheKiB,
        // taken as they are read): an order's index read once to count or search
        // the view stays at hand for the next count or search and across
        // this program's own writes, instead of being read from the disk
        // again page by page. Another program's commit empties it.
        run(QStringLiteral("PRAGMA %1.cache_size = %2").arg(a).arg(-kFileCacheKiB));
        // The table of the file: the one named after the file's stem, or the
        // only one it holds.
        Statement tables(db_,
                         QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type='table' "
                                        "AND name NOT LIKE 'sqlite_%%' ORDER BY rowid")
                             .arg(a),
                         context);
        QStringList names;
        while (tables.step())
            names << tables.column(0, ftString).toString();
        // A table named like the stem, in any case, wins; only when none matches is a file holding
        // exactly one table taken.
        for (const QString& n : names)
            if (n.compare(stem, Qt::CaseInsensitive) == 0)
                schema->tableName = n;
        if (schema->tableName.isEmpty() && names.size() == 1)
            schema->tableName = names.first();
        if (schema->tableName.isEmpty())
            throw EDatabaseError(schema->fileName +
                                 QStringLiteral(": the file holds no table named ") + stem);

        QString t = quoteIdent(schema->tableName);
        Statement info(db_, QStringLiteral("PRAGMA %1.table_info(%2)").arg(a, t), context);
        std::vector<std::pair<int, QString>> pk;
        // Columns of table_info: 1 the name, 2 the declared type, 3 the not-null flag, 5 the
        // position in the primary key, 0 for a column outside it.
        while (info.step()) {
            QString name = info.column(1, ftString).toString();
            QString decl = info.column(2, ftString).toString();
            schema->columns.push_back(columnFromDeclaredType(name, decl));
            schema->columns.back().notNull = info.columnInt64(3) != 0;
            int pkPos = int(info.columnInt64(5));
            if (pkPos > 0)
                pk.emplace_back(pkPos, name);
        }
        // Sorting by key position puts the key columns in declared key order, for example NoJual
        // then Kdbrg.
        std::sort(pk.begin(), pk.end());
        for (auto& [pos, name] : pk) {
            schema->primaryKey.columns << name;
            // Key columns count as case-sensitive unless the key's own index says otherwise below;
            // a table without such an index keeps false.
            schema->primaryKey.noCase.push_back(false);
        }
        // The primary key is marked unique even when the table declares none and its column list
        // stays empty.
        schema->primaryKey.unique = true;

        Statement list(db_, QStringLiteral("PRAGMA %1.index_list(%2)").arg(a, t), context);
        std::vector<IndexInfo> indexes;
        std::vector<QString> origins;
        // Columns of index_list: 1 the index name, 2 the unique flag, 3 the origin, which is c for
        // CREATE INDEX, u for a UNIQUE constraint and pk for the primary key.
        while (list.step()) {
            IndexInfo index;
            index.name = list.column(1, ftString).toString();
            index.unique = list.columnInt64(2) != 0;
            origins.push_back(list.column(3, ftString).toString());
            indexes.push_back(index);
        }
        for (size_t i = 0; i < indexes.size(); ++i) {
            IndexInfo& index = indexes[i];
            Statement xinfo(
                db_, QStringLiteral("PRAGMA %1.index_xinfo(%2)").arg(a, quoteIdent(index.name)),
                context);
            while (xinfo.step()) {
                // Columns of index_xinfo: 2 the column name, 4 the collation, 5 the flag that
                // marks a key column rather than an auxiliary one.
                if (xinfo.columnInt64(5) == 0)
                    continue;  // not a key column
                index.columns << xinfo.column(2, ftString).toString();
                index.noCase.push_back(
                    xinfo.column(4, ftString).toString().compare("NOCASE", Qt::CaseInsensitive) ==
                    0);
            }
            // The key's own index only lends its name and collations to primaryKey; indexes made
            // by UNIQUE constraints are kept nowhere.
            if (origins[i] == QLatin1String("pk")) {
                schema->primaryKey.name = index.name;
                schema->primaryKey.noCase = index.noCase;
            } else if (origins[i] == QLatin1String("c")) {
                schema->indexes.push_back(index);
            }
        }
        std::reverse(schema->indexes.begin(), schema->indexes.end());
    } catch (const EDatabaseError& e) {
        // A failed attach is detached again so the alias is free, and the message carries the file
        // name once at its start.
        detach();
        QString message = e.Message();
        if (!message.startsWith(schema->fileName))
            message = schema->fileName + ": " + message;
        throw EDatabaseError(message);
    }
    schemas_[key] = schema;
    removeUnneededSuperJournals(directory_, QLatin1String(kConnectionFileName));
    return schema;
}

std::vector<std::shared_ptr<const TableSchema>> Database::attached() const {
    std::vector<std::shared_ptr<const TableSchema>> out;
    // Listed in the map's order, that of the lower-case paths.
    for (auto& [k, s] : schemas_)
        out.push_back(s);
    return out;
}

// ---------------------------------------------------------------- writes

void Database::StartTransaction() {
    if (inTransaction_)
        throw EDatabaseError(directory_ + QStringLiteral(": a transaction is already active."));
    try {
        // IMMEDIATE takes the write lock at once, so a file in use fails here instead of at some
        // later write of the transaction.
        exec(QStringLiteral("BEGIN IMMEDIATE"));
    } catch (const EDatabaseError&) {
        const int code = sqlite3_errcode(db_);
        if (code != SQLITE_BUSY && code != SQLITE_LOCKED)
            throw;
        // The probe names the file another program holds, and raiseSqlite then gives the usual
        // in-use message under that file's name; when no single file is found busy, the whole
        // directory is blamed.
        const QString file = lockedFile();
        if (!file.isEmpty())
            raiseSqlite(db_, code, file);
        throw EDatabaseError(directory_ +
                             QStringLiteral(": the database directory is in use by another "
                                            "program; try again in a moment."));
    }
    inTransaction_ = true;
    // Rows added in an earlier transaction are forgotten, so only this one's inserts are recorded.
    addedInTransaction_.clear();
}

QString Database::lockedFile() const {
    // Each file is asked on a connection of its own, which SQLite keeps from
    // disturbing this connection's locks on the same file.
    for (const auto& [key, schema] : schemas_) {
        // The first file on which a fresh connection cannot begin a write is returned; an empty
        // string means none refused, and the probe handle is closed even when the open failed.
        sqlite3* probe = nullptr;
        const QByteArray path = schema->filePath.toUtf8();
        int rc = sqlite3_open_v2(path.constData(), &probe,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(probe, "BEGIN IMMEDIATE; ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(probe);
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
            return schema->fileName;
    }
    return QString();
}

void Database::Commit() {
    if (!inTransaction_)
        throw EDatabaseError(directory_ + QStringLiteral(": no transaction is active."));
    // A failing COMMIT throws before the flag is cleared, so the transaction still counts as
    // active.
    exec(QStringLiteral("COMMIT"));
    inTransaction_ = false;
    addedInTransaction_.clear();
}

void Database::Rollback() {
    if (!inTransaction_)
        throw EDatabaseError(directory_ + QStringLiteral(": no transaction is active."));
    // Open read statements are released first, so that no reader is left running when ROLLBACK
    // undoes the transaction under it.
    releaseReaders();
    // When SQLite has already left the transaction, autocommit is back on and a ROLLBACK would
    // itself fail.
    if (!sqlite3_get_autocommit(db_))
        exec(QStringLiteral("ROLLBACK"));
    inTransaction_ = false;
    // The counters mark that rows may have gone back, so counts noted before are no longer
    // matched.
    ++generation_;
    ++rollbacks_;
    ++undone_;
    // The rowids this transaction added stay readable through addedByRolledBackTransaction while
    // the data sets resync; Forget clears them on leaving, even when a Resync throws.
    rolledBackAdds_ = std::move(addedInTransaction_);
    addedInTransaction_.clear();
    struct Forget {
        std::map<std::string, std::set<qint64>>& adds;
        ~Forget() { adds.clear(); }
    } forget{rolledBackAdds_};
    // Each data set is resynced from a copy of the list and only while still registered, because a
    // Resync may add or remove data sets.
    std::vector<TDataSet*> sets = dataSets_;
    for (TDataSet* set : sets)
        if (std::find(dataSets_.begin(), dataSets_.end(), set) != dataSets_.end() && set->Active())
            set->Resync();
}

void Database::writeAtomically(const std::function<void()>& work) {
    if (inTransaction_) {
        // Inside an explicit transaction a savepoint holds the work: ROLLBACK TO followed by
        // RELEASE undoes only its writes and keeps the outer transaction open.
        exec(QStringLiteral("SAVEPOINT write_row"));
        try {
            work();
            ++generation_;
        } catch (...) {
            ++undone_;
            exec(QStringLiteral("ROLLBACK TO write_row"));
            exec(QStringLiteral("RELEASE write_row"));
            throw;
        }
        exec(QStringLiteral("RELEASE write_row"));
        return;
    }
    // A deferred transaction: the work's first statement is a write, which
    // takes the write lock of the file it writes (waiting out another
    // program's lock like any other), and no other file is locked. So a post
    // to one table is not held up by another program writing another table
    // file of the directory, and a lock it meets is the lock of its own file.
    exec(QStringLiteral("BEGIN"));
    try {
        work();
        // A failing COMMIT also lands in the catch, which rolls back whatever SQLite has left
        // open.
        exec(QStringLiteral("COMMIT"));
        ++generation_;
    } catch (...) {
        ++undone_;
        if (!sqlite3_get_autocommit(db_)) {
            char* message = nullptr;
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, &message);
            sqlite3_free(message);
        }
        throw;
    }
}

// ---------------------------------------------------------------- changes

void Database::rowWritten(void* self, int operation, const char* schema, const char*,
                          long long rowid) {
    // schema is the alias of the file written, so every count is per file: writes count inserts,
    // updates and deletes, while net goes up by one per insert and down by one per delete.
    auto* db = static_cast<Database*>(self);
    ++db->writeCounts_[schema];
    if (operation == SQLITE_INSERT)
        ++db->netRows_[schema];
    else if (operation == SQLITE_DELETE)
        --db->netRows_[schema];
    if (db->inTransaction_ && operation == SQLITE_INSERT) {
        std::set<qint64>& added = db->addedInTransaction_[schema];
        // Rowids are kept until the set holds one more than kMaxAddedRows; past that none are
        // added, and addedByRolledBackTransaction answers true for every row of that alias.
        if (added.size() <= kMaxAddedRows)
            added.insert(rowid);
    }
}

bool Database::addedByRolledBackTransaction(const TableSchema& schema, qint64 rowid) const {
    auto it = rolledBackAdds_.find(schema.alias.toStdString());
    if (it == rolledBackAdds_.end())
        return false;
    return it->second.size() > kMaxAddedRows || it->second.count(rowid) > 0;
}

quint64 Database::writeCount(const TableSchema& schema) const {
    // An alias never written reads 0.
    auto it = writeCounts_.find(schema.alias.toStdString());
    return it == writeCounts_.end() ? 0 : it->second;
}

std::optional<int> Database::knownRowCount(const TableSchema& schema, qint64 version,
                                           quint64 writes, quint64 rollbacks) const {
    // A noted count stands only while the file's data_version, this connection's write count and
    // its rollback count are all still what they were when it was noted; any difference gives
    // nullopt.
    auto it = rowCounts_.find(schema.alias.toStdString());
    if (it == rowCounts_.end() || it->second.version != version || it->second.writes != writes ||
        it->second.rollbacks != rollbacks)
        return std::nullopt;
    return it->second.rows;
}

void Database::noteRowCount(const TableSchema& schema, const FileRowCount& count) {
    rowCounts_[schema.alias.toStdString()] = count;
}

void Database::noteWrite(const TableSchema& schema, bool rowsReported) {
    const std::string alias = schema.alias.toStdString();
    // Counts a write without the update hook; when rowsReported is false the write is also counted
    // as unreported for rowChanges.
    ++writeCounts_[alias];
    if (!rowsReported)
        ++unreported_[alias];
}

Database::RowChanges Database::rowChanges(const TableSchema& schema) const {
    const std::string alias = schema.alias.toStdString();
    RowChanges changes;
    // undone counts failed or rolled-back writes of the whole connection, while net and unreported
    // belong to this file's alias.
    changes.undone = undone_;
    if (auto it = netRows_.find(alias); it != netRows_.end())
        changes.net = it->second;
    if (auto it = unreported_.find(alias); it != unreported_.end())
        changes.unreported = it->second;
    return changes;
}

qint64 Database::dataVersion(const TableSchema& schema) {
    Statement& stmt = cached(
        QStringLiteral("PRAGMA ") + quoteIdent(schema.alias) + QStringLiteral(".data_version"),
        schema.fileName);
    const qint64 version = stmt.step() ? stmt.columnInt64(0) : -1;
    stmt.reset();
    return version;
}

// ---------------------------------------------------------------- readers

void Database::registerDataSet(TDataSet* dataSet) {
    // A data set registered twice is kept once.
    if (std::find(dataSets_.begin(), dataSets_.end(), dataSet) == dataSets_.end())
        dataSets_.push_back(dataSet);
}

void Database::unregisterDataSet(TDataSet* dataSet) {
    dataSets_.erase(std::remove(dataSets_.begin(), dataSets_.end(), dataSet), dataSets_.end());
}

void Database::registerReader(std::function<void()> release, const void* owner) {
    // An owner registered before keeps its first release callback, but a release is still
    // scheduled.
    for (auto& r : readers_)
        if (r.first == owner) {
            scheduleRelease();
            return;
        }
    readers_.emplace_back(owner, std::move(release));
    scheduleRelease();
}

void Database::unregisterReader(const void* owner) {
    readers_.erase(std::remove_if(readers_.begin(), readers_.end(),
                                  [owner](auto& r) { return r.first == owner; }),
                   readers_.end());
}

void Database::releaseReaders() {
    // The list is moved out first, so a callback that registers or unregisters readers works on a
    // fresh list, and each callback runs once.
    auto readers = std::move(readers_);
    readers_.clear();
    for (auto& r : readers)
        r.second();
}

void Database::scheduleRelease() {
    // Only one release is pending at a time, and without an application object nothing is
    // scheduled, so readers wait for a rollback.
    if (releaseScheduled_ || !QCoreApplication::instance())
        return;
    releaseScheduled_ = true;
    // The timer holds a weak pointer, found by searching the registry, so a connection destroyed
    // before it fires is left alone.
    std::weak_ptr<Database> self;
    for (auto& [k, w] : registry())
        if (auto p = w.lock(); p.get() == this)
            self = p;
    // A zero-delay single shot runs once control returns to the event loop, after the current
    // work.
    QTimer::singleShot(0, QCoreApplication::instance(), [self] {
        if (auto db = self.lock()) {
            db->releaseScheduled_ = false;
            // A statement waiting for the watcher (which lets the windows
            // repaint) must not have others reset under it: later, then.
            if (watching()) {
                db->scheduleRelease();
                return;
            }
            db->releaseReaders();
        }
    });
}

}  // namespace db
