/*
 * SqliteFile opens one file with flags chosen by mode and routes every SQLite failure through fail
 * or failWithSqlite into db::EDatabaseError. Statement keeps a reference to its connection so that
 * its errors carry that connection's latest message. bind and value translate between QVariant
 * types and SQLite storage classes.
 */
#include "sqlite_file.h"

#include <QFile>
#include <QFileInfo>

#include "db/errors.h"

namespace dbtool {

namespace {

// Lets several programs share a directory: a locked file is retried this long.
constexpr int kBusyTimeoutMs = 5000;

}  // namespace

SqliteFile::SqliteFile(const QString& path, Mode mode) : path_(path) {
    // NOMUTEX leaves the connection without its own locking, so a connection and its statements
    // must be used by one thread at a time.
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
        case Mode::ReadOnly:
            flags |= SQLITE_OPEN_READONLY;
            break;
        case Mode::ReadWrite:
            flags |= SQLITE_OPEN_READWRITE;
            break;
        case Mode::Create:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            break;
    }
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, flags, nullptr);
    // The handle is kept even when opening fails, since SQLite may still allocate one that carries
    // the error message and must be closed.
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        throw db::EDatabaseError(QStringLiteral("Cannot open table file %1: %2")
                                     .arg(path, raw ? QString::fromUtf8(sqlite3_errmsg(raw))
                                                    : QString::fromUtf8(sqlite3_errstr(rc))));
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    if (mode == Mode::Create) {
        // Only a new file gets these settings: DELETE mode keeps a separate -journal file during a
        // write and removes it at commit, and FULL syncs at each commit.
        exec(QStringLiteral("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL"));
    }
}

void SqliteFile::exec(const QString& sql) {
    char* message = nullptr;
    // sqlite3_exec runs each ;-separated statement in turn and stops at the first error, so
    // earlier statements may already have taken effect.
    int rc = sqlite3_exec(db_.get(), sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        QString text = message ? QString::fromUtf8(message) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_free(message);
        fail(text);
    }
}

void SqliteFile::fail(const QString& what) const {
    throw db::EDatabaseError(QFileInfo(path_).fileName() + QStringLiteral(": ") + what);
}

void SqliteFile::failWithSqlite() const {
    fail(QString::fromUtf8(sqlite3_errmsg(db_.get())));
}

Statement::Statement(const SqliteFile& file, const QString& sql) : file_(file) {
    sqlite3_stmt* raw = nullptr;
    QByteArray text = sql.toUtf8();
    int rc = sqlite3_prepare_v2(file.handle(), text.constData(), int(text.size()), &raw, nullptr);
    statement_.reset(raw);
    // On failure prepare leaves the pointer null, so statement_ holds nothing to finalise.
    if (rc != SQLITE_OK)
        file_.failWithSqlite();
}

void Statement::bind(int index, const QVariant& value) {
    sqlite3_stmt* s = statement_.get();
    int rc = SQLITE_OK;
    if (value.isNull()) {
        rc = sqlite3_bind_null(s, index);
    } else {
        switch (value.typeId()) {
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(s, index, value.toDouble());
                break;
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
                // A bool binds as 0 or 1, the values a flag column's check allows.
                rc = sqlite3_bind_int64(s, index, value.toLongLong());
                break;
            default: {
                QByteArray text = value.toString().toUtf8();
                rc = sqlite3_bind_text(s, index, text.constData(), int(text.size()),
                                       SQLITE_TRANSIENT);
                break;
            }
        }
    }
    if (rc != SQLITE_OK)
        file_.failWithSqlite();
}

bool Statement::step() {
    int rc = sqlite3_step(statement_.get());
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Any other code, such as a CHECK refusal or a lock held past the busy timeout, throws;
    // failWithSqlite never returns.
    file_.failWithSqlite();
}

void Statement::reset() {
    sqlite3_reset(statement_.get());
    // Clearing the bindings after reset means a parameter left unbound on the next run is NULL.
    sqlite3_clear_bindings(statement_.get());
}

int Statement::columnCount() const {
    return sqlite3_column_count(statement_.get());
}

QVariant Statement::value(int column) const {
    sqlite3_stmt* s = statement_.get();
    switch (sqlite3_column_type(s, column)) {
        case SQLITE_NULL:
            return QVariant();
        case SQLITE_INTEGER:
            return QVariant(qint64(sqlite3_column_int64(s, column)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(s, column));
        default:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, column)),
                                     sqlite3_column_bytes(s, column));
    }
}

}  // namespace dbtool
