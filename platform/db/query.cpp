#include "query.h"

#include <sqlite3.h>

#include <utility>

#include "database.h"
#include "errors.h"

namespace db {

namespace {

struct StatementHandle {
    sqlite3_stmt* stmt = nullptr;
    StatementHandle() = default;
    StatementHandle(const StatementHandle&) = delete;
    StatementHandle& operator=(const StatementHandle&) = delete;
    ~StatementHandle() { sqlite3_finalize(stmt); }
};

// Raises the platform's error for a failed step. The table layer's message
// starts with a context (the files read, when given); given none, it starts
// with ": ", which is dropped, as the query puts its own name in front.
[[noreturn]] void raiseStep(sqlite3* db, int rc, const QStringList& files = {}) {
    if (!files.isEmpty())
        raiseSqlite(db, rc, files.join(QStringLiteral(", ")));
    try {
        raiseSqlite(db, rc, QString());
    } catch (const EKeyViolation& e) {
        throw EKeyViolation(e.Message().mid(2));
    } catch (const EDatabaseError& e) {
        throw EDatabaseError(e.Message().mid(2));
    }
}

void bindValue(sqlite3* db, sqlite3_stmt* stmt, int i, const QVariant& value) {
    int rc;
    if (!value.isValid()) {
        rc = sqlite3_bind_null(stmt, i);
    } else if (value.typeId() == QMetaType::Double) {
        rc = sqlite3_bind_double(stmt, i, value.toDouble());
    } else if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int) {
        rc = sqlite3_bind_int64(stmt, i, value.toLongLong());
    } else {
        const QByteArray text = value.toString().toUtf8();
        rc = sqlite3_bind_text(stmt, i, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK)
        raiseStep(db, rc);
}

// Prepares the rewritten statement and binds its values. `text` is the
// statement as the program wrote it, for messages.
void prepare(sqlite3* db, const RewrittenStatement& statement, const QString& text,
             StatementHandle* out) {
    const QByteArray sql = statement.sql.toUtf8();
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &out->stmt, &tail);
    if (rc != SQLITE_OK) {
        if ((rc & 0xff) != SQLITE_ERROR)
            raiseStep(db, rc, statement.files);
        throw EDatabaseError(QString::fromUtf8(sqlite3_errmsg(db)) + QStringLiteral(" in: ") +
                             text);
    }
    if (!out->stmt)
        throw EDatabaseError(QStringLiteral("No SQL statement given"));
    // The rewriter and SQLite must read the text alike: one statement, one
    // placeholder per value.
    if (!QByteArray(tail).trimmed().isEmpty() ||
        sqlite3_bind_parameter_count(out->stmt) != int(statement.values.size()))
        throw EDatabaseError(QStringLiteral("The statement cannot be read: ") + text);
    for (int i = 0; i < statement.values.size(); ++i)
        bindValue(db, out->stmt, i + 1, statement.values[i]);
}

// The rows of a select and what its columns are.
struct SelectResult {
    QueryRows rows;
    QStringList names;
    std::vector<ColumnInfo> declared;  // ftUnknown where a column is an expression
};

}  // namespace

// The prepared statement a query ran last (a select with its columns, or a
// write), kept for the next run of the same text: the programs run one
// statement again and again with other values, and SQLite need not read and
// plan it again.
struct TQuery::KeptStatement {
    QString sql;
    sqlite3_stmt* stmt = nullptr;
    QStringList names;
    std::vector<ColumnInfo> declared;

    KeptStatement() = default;
    KeptStatement(const KeptStatement&) = delete;
    KeptStatement& operator=(const KeptStatement&) = delete;
    ~KeptStatement() { clear(); }
    void clear() {
        sqlite3_finalize(stmt);
        stmt = nullptr;
        sql.clear();
        names.clear();
        declared.clear();
    }
};

namespace {

// Makes kept hold the statement prepared with its values bound: the one it
// holds when its text is the same (true), or a new one.
bool keep(sqlite3* db, const RewrittenStatement& statement, const QString& text,
          TQuery::KeptStatement* kept) {
    if (kept->stmt && kept->sql == statement.sql) {
        sqlite3_reset(kept->stmt);
        sqlite3_clear_bindings(kept->stmt);
        for (int i = 0; i < statement.values.size(); ++i)
            bindValue(db, kept->stmt, i + 1, statement.values[i]);
        return true;
    }
    kept->clear();
    StatementHandle handle;
    prepare(db, statement, text, &handle);
    kept->sql = statement.sql;
    kept->stmt = std::exchange(handle.stmt, nullptr);
    return false;
}

bool sameColumns(sqlite3_stmt* stmt, const QStringList& names) {
    if (sqlite3_column_count(stmt) != names.size())
        return false;
    for (int c = 0; c < names.size(); ++c)
        if (names[c] != QString::fromUtf8(sqlite3_column_name(stmt, c)))
            return false;
    return true;
}

void runSelect(sqlite3* db, const RewrittenStatement& statement, const QString& text,
               TQuery::KeptStatement* kept, SelectResult* out) {
    const bool reused = keep(db, statement, text, kept);
    if (!reused) {
        if (!sqlite3_stmt_readonly(kept->stmt)) {
            kept->clear();
            throw EDatabaseError(QStringLiteral("A select cannot change the tables: ") + text);
        }
        const int columns = sqlite3_column_count(kept->stmt);
        for (int c = 0; c < columns; ++c) {
            const QString name = QString::fromUtf8(sqlite3_column_name(kept->stmt, c));
            const char* declared = sqlite3_column_decltype(kept->stmt, c);
            kept->names << name;
            kept->declared.push_back(declared
                                         ? columnFromDeclaredType(name, QString::fromUtf8(declared))
                                         : ColumnInfo{name, ftUnknown, 0});
        }
    }
    sqlite3_stmt* stmt = kept->stmt;
    out->names = kept->names;
    out->declared = kept->declared;
    const int columns = int(kept->names.size());
    out->rows.reset(columns);
    for (bool first = true;; first = false) {
        const int rc = sqlite3_step(stmt);
        if (first && reused && !sameColumns(stmt, kept->names)) {
            // Another program changed the table: SQLite prepared the text
            // again, and its columns are read again too.
            kept->clear();
            *out = SelectResult();
            runSelect(db, statement, text, kept, out);
            return;
        }
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW) {
            try {
                raiseStep(db, rc, statement.files);
            } catch (...) {
                kept->clear();
                throw;
            }
        }
        out->rows.append(stmt);
    }
    // Reset, so that the statement holds no lock while it waits.
    sqlite3_reset(stmt);
    out->rows.finish();
}

// The field type of an expression column, from the values it gave.
ColumnInfo typeFromValues(const QString& name, const QueryRows::ColumnKinds& kinds) {
    if (kinds.text || (!kinds.real && !kinds.integer))
        return ColumnInfo{name, ftString, std::max(kinds.maxLength, 1)};
    return ColumnInfo{name, kinds.real ? ftFloat : ftInteger, 0};
}

}  // namespace

TQuery::TQuery(QObject* owner, const QString& name)
    : TDataSet(owner, name),
      kept_(std::make_unique<KeptStatement>()),
      keptWrite_(std::make_unique<KeptStatement>()) {}

TQuery::~TQuery() {
    abandon();
    if (Active() && database_)
        database_->unregisterDataSet(this);
    kept_->clear();
    keptWrite_->clear();
}

QString TQuery::statementText() const {
    return SQL.Text().trimmed();
}

QString TQuery::prefix() const {
    return Name().isEmpty() ? QStringLiteral("Query") : Name();
}

void TQuery::SetDatabaseName(const QString& directory) {
    if (Active())
        throw EDatabaseError(prefix() +
                             QStringLiteral(": Cannot change the database directory of an "
                                            "open query"));
    if (directory != databaseName_) {
        kept_->clear();
        keptWrite_->clear();
        database_.reset();
    }
    databaseName_ = directory;
}

Database& TQuery::database() {
    if (!database_)
        database_ = Database::open(databaseName_);
    return *database_;
}

void TQuery::rewrite(RewrittenStatement* out) {
    Database& db = database();
    QStringList files;
    const TableResolver resolve = [&db, &files](const QString& name) {
        const QString file =
            name.endsWith(QLatin1String(".db"), Qt::CaseInsensitive) ? name : name + ".db";
        std::shared_ptr<const TableSchema> schema;
        try {
            schema = db.attach(file);
        } catch (const EDatabaseError&) {
            // A file that is there but cannot be attached: the error names it.
            // A file attached before is gone: the error says so, naming it.
            bool found = true;
            try {
                db.resolveFile(file);
            } catch (const EDatabaseError&) {
                found = false;
            }
            if (found || !db.attachedFileName(file).isEmpty())
                throw;
            throw EDatabaseError(QStringLiteral("Table '%1' not found (no file %2 in %3)")
                                     .arg(name, file, db.directory()));
        }
        if (!files.contains(schema->fileName))
            files << schema->fileName;
        return schema;
    };
    rewriteStatement(statementText(), resolve, out);
    out->files = files;
}

[[noreturn]] void TQuery::raiseFor(const Exception& error, const TableSchema* target) const {
    QString message = prefix();
    if (target)
        message += QStringLiteral(" (") + target->fileName + QLatin1Char(')');
    message += QStringLiteral(": ") + error.Message();
    if (dynamic_cast<const EKeyViolation*>(&error))
        throw EKeyViolation(message);
    throw EDatabaseError(message);
}

void TQuery::Prepare() {
    try {
        RewrittenStatement statement;
        rewrite(&statement);
        StatementHandle handle;
        prepare(database().handle(), statement, statementText(), &handle);
    } catch (const Exception& e) {
        raiseFor(e, nullptr);
    }
}

void TQuery::ExecSQL() {
    RewrittenStatement statement;
    try {
        rewrite(&statement);
        if (statement.kind == StatementKind::Select)
            throw EDatabaseError(QStringLiteral("A select returns rows; open it with Open"));
        Database& db = database();
        keep(db.handle(), statement, statementText(), keptWrite_.get());
        sqlite3_stmt* stmt = keptWrite_->stmt;
        int changed = 0;
        try {
            db.writeAtomically([&] {
                int rc;
                while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                }
                if (rc != SQLITE_DONE)
                    raiseStep(db.handle(), rc);
                changed = sqlite3_changes(db.handle());
                sqlite3_reset(stmt);
            });
        } catch (...) {
            keptWrite_->clear();
            throw;
        }
        // A statement that empties a table changes its rows without SQLite
        // telling of each; the write is noted for the file all the same.
        // SQLite tells of every row an INSERT of values or an UPDATE writes,
        // unless REPLACE deletes rows in their way; a DELETE, or rows copied
        // from a select, may be written without telling.
        if (statement.target) {
            const QString sql = statement.sql.toLower();
            const bool rowsReported = (statement.kind == StatementKind::Insert ||
                                       statement.kind == StatementKind::Update) &&
                                      !sql.contains(QLatin1String("replace")) &&
                                      !sql.contains(QLatin1String("select"));
            db.noteWrite(*statement.target, rowsReported);
        }
        rowsAffected_ = changed;
    } catch (const Exception& e) {
        raiseFor(e, statement.target.get());
    }
}

void TQuery::internalOpen() {
    try {
        RewrittenStatement statement;
        rewrite(&statement);
        if (statement.kind != StatementKind::Select)
            throw EDatabaseError(
                QStringLiteral("The statement returns no rows; run it with ExecSQL"));
        chooseKeyOrder(database(), &statement);
        SelectResult result;
        runSelect(database().handle(), statement, statementText(), kept_.get(), &result);
        statement_ = std::move(statement);
        text_ = statementText();
        rows_ = std::move(result.rows);
        columnNames_ = result.names;
        columnTypes_ = result.declared;
        if (hasDynamicFields())
            makeFields();
        mapFields();
    } catch (const Exception& e) {
        rows_.reset(0);
        raiseFor(e, nullptr);
    }
    database_->registerDataSet(this);
}

void TQuery::makeFields() {
    QStringList names;
    for (size_t c = 0; c < columnTypes_.size(); ++c) {
        // Two columns of one name (a select over two tables) are told apart
        // by a number on the second: KodeCust, KodeCust_1.
        QString name = columnNames_[int(c)];
        for (int n = 1; names.contains(name, Qt::CaseInsensitive); ++n)
            name = columnNames_[int(c)] + QLatin1Char('_') + QString::number(n);
        names << name;
        ColumnInfo info = columnTypes_[c];
        if (info.type == ftUnknown)
            info = typeFromValues(name, rows_.kinds(int(c)));
        switch (info.type) {
            case ftFloat:
                new TFloatField(this, name);
                break;
            case ftInteger:
                new TIntegerField(this, name);
                break;
            case ftDate:
                new TDateField(this, name);
                break;
            case ftBoolean:
                new TBooleanField(this, name);
                break;
            default:
                new TStringField(this, name, info.size);
                break;
        }
    }
}

void TQuery::mapFields() {
    columnField_.assign(size_t(rows_.columns()), -1);
    fieldTypes_.clear();
    for (TField* f : Fields()) {
        fieldTypes_.push_back(f->DataType());
        if (f->FieldKind() != fkData)
            continue;
        int c = hasDynamicFields() ? f->Index() : int(columnNames_.indexOf(f->FieldName()));
        if (c < 0) {
            for (int i = 0; i < columnNames_.size() && c < 0; ++i)
                if (columnNames_[i].compare(f->FieldName(), Qt::CaseInsensitive) == 0)
                    c = i;
        }
        if (c < 0 || c >= rows_.columns())
            throw EDatabaseError(QStringLiteral("Field '") + f->FieldName() +
                                 QStringLiteral("' not found"));
        if (columnField_[size_t(c)] < 0)
            columnField_[size_t(c)] = f->Index();
    }
}

void TQuery::internalClose() {
    if (database_)
        database_->unregisterDataSet(this);
    rows_.reset(0);
    statement_ = RewrittenStatement();
}

int TQuery::internalRowCount() {
    return rows_.count();
}

void TQuery::internalFetch(int pos, Record& record) {
    if (pos >= 0 && pos < rows_.count())
        rows_.decode(pos, columnField_, fieldTypes_, record);
}

qint64 TQuery::internalBookmark(int pos) {
    return pos;
}

int TQuery::internalFindBookmark(qint64 bookmark) {
    return bookmark >= 0 && bookmark < rows_.count() ? int(bookmark) : -1;
}

void TQuery::internalRebuild() {
    try {
        SelectResult result;
        runSelect(database().handle(), statement_, text_, kept_.get(), &result);
        if (result.names != columnNames_)
            throw EDatabaseError(
                QStringLiteral("The columns of the tables changed; close and "
                               "open the query again"));
        rows_ = std::move(result.rows);
    } catch (const Exception& e) {
        raiseFor(e, nullptr);
    }
}

}  // namespace db
