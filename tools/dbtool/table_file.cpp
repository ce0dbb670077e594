#include "table_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include "db/errors.h"
#include "schema.h"
#include "sqlite_file.h"

namespace dbtool {

namespace {

struct FileColumn {
    QString name;
    QString type;
    int keyPosition = 0;  // 1-based place in the primary key, 0 when not in it
};

// The columns of the table as PRAGMA table_info reports them; empty when the
// file holds no such table.
QList<FileColumn> readColumns(const SqliteFile& file, const QString& tableName) {
    Statement info(file, QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdentifier(tableName)));
    QList<FileColumn> columns;
    while (info.step()) {
        // Fields 1, 2 and 5 of table_info are the name, the declared type and the key position.
        columns.append({info.value(1).toString(), info.value(2).toString(), info.value(5).toInt()});
    }
    return columns;
}

QStringList primaryKeyOf(const QList<FileColumn>& columns) {
    QList<const FileColumn*> key;
    for (const FileColumn& c : columns) {
        if (c.keyPosition > 0)
            key.append(&c);
    }
    // E.g. key positions 0, 2, 1 yield the third column's name, then the second's.
    std::sort(key.begin(), key.end(), [](const FileColumn* a, const FileColumn* b) {
        return a->keyPosition < b->keyPosition;
    });
    QStringList names;
    for (const FileColumn* c : key)
        names << c->name;
    return names;
}

QString describe(const QString& name, const QString& type) {
    return quoteIdentifier(name) + ' ' + type;
}

QString describeKey(const QStringList& key) {
    return key.isEmpty() ? QStringLiteral("none") : '(' + key.join(QStringLiteral(", ")) + ')';
}

}  // namespace

QString findFileIgnoringCase(const QString& directory, const QString& fileName) {
    QDir dir(directory);
    // On a case-insensitive file system this already finds any casing, and the returned path keeps
    // the requested spelling.
    if (QFileInfo::exists(dir.filePath(fileName)))
        return dir.filePath(fileName);
    // Hidden and System widen the listing so that no regular file is missed; the first match in
    // entryList order wins.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return QString();
}

QString createTableFile(const QString& directory, const TableDefinition& table) {
    QDir dir(directory);
    // The directory is never created here; initDirectory makes it first.
    if (!QFileInfo(directory).isDir()) {
        throw db::EDatabaseError(QStringLiteral("Database directory %1 does not exist")
                                     .arg(QDir::toNativeSeparators(directory)));
    }
    const QString target = dir.filePath(table.fileName);
    QString existing = findFileIgnoringCase(directory, table.fileName);
    // A file differing only in case counts as existing, so no second copy is made beside it.
    if (!existing.isEmpty()) {
        throw db::EDatabaseError(
            QStringLiteral("Table file %1 already exists").arg(QDir::toNativeSeparators(existing)));
    }
    const QString temporary =
        dir.filePath(QStringLiteral(".%1.%2.tmp")
                         .arg(table.fileName, QUuid::createUuid().toString(QUuid::WithoutBraces)));
    try {
        SqliteFile file(temporary, SqliteFile::Mode::Create);
        // One transaction makes the table and its indexes appear together.
        file.exec(QStringLiteral("BEGIN IMMEDIATE"));
        for (const QString& statement : createStatements(table))
            file.exec(statement);
        file.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        QFile::remove(temporary);
        // The rollback journal that Create mode keeps beside the file is removed too.
        QFile::remove(temporary + QStringLiteral("-journal"));
        throw;
    }
    // QFile::rename never replaces an existing file, so a file that appeared
    // meanwhile stays as it is.
    if (!QFile::rename(temporary, target)) {
        QFile::remove(temporary);
        throw db::EDatabaseError(
            QStringLiteral("Cannot create table file %1").arg(QDir::toNativeSeparators(target)));
    }
    return target;
}

QStringList compareTableFile(const QString& path, const TableDefinition& table) {
    QList<FileColumn> columns;
    try {
        SqliteFile file(path, SqliteFile::Mode::ReadOnly);
        columns = readColumns(file, table.tableName());
    } catch (const db::EDatabaseError& error) {
        // An unreadable file becomes a single difference line, so initDirectory can report it and
        // go on.
        return {QStringLiteral("cannot be read (%1)").arg(error.Message())};
    }
    if (columns.isEmpty()) {
        return {QStringLiteral("holds no table %1").arg(quoteIdentifier(table.tableName()))};
    }
    QStringList differences;
    // Columns are paired by position up to the shorter list, so one column inserted midway makes
    // every later pair differ.
    const qsizetype common = std::min(columns.size(), table.columns.size());
    for (qsizetype i = 0; i < common; ++i) {
        const FileColumn& have = columns[i];
        const ColumnDefinition& want = table.columns[i];
        const QString wantType = declaredType(want);
        // Types match ignoring case and names must match exactly, so kodebrg against KodeBrg is
        // reported.
        if (have.name != want.name || have.type.compare(wantType, Qt::CaseInsensitive) != 0) {
            differences << QStringLiteral("column %1 is %2, expected %3")
                               .arg(i + 1)
                               .arg(describe(have.name, have.type), describe(want.name, wantType));
        }
    }
    for (qsizetype i = common; i < columns.size(); ++i) {
        differences
            << QStringLiteral("extra column %1").arg(describe(columns[i].name, columns[i].type));
    }
    for (qsizetype i = common; i < table.columns.size(); ++i) {
        differences << QStringLiteral("missing column %1")
                           .arg(describe(table.columns[i].name, declaredType(table.columns[i])));
    }
    const QStringList key = primaryKeyOf(columns);
    // Order counts: a key (A, B) against an expected (B, A) is reported.
    if (key != table.primaryKey) {
        differences << QStringLiteral("primary key is %1, expected %2")
                           .arg(describeKey(key), describeKey(table.primaryKey));
    }
    return differences;
}

}  // namespace dbtool
