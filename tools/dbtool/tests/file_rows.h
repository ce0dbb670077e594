// Test helper: every row of some table files of a directory, read with the
// bare SQLite C API (file_query.h) on a connection of its own, and what
// changed between two reads, so that a test can check that an action stored
// exactly the rows it should and left every other row as it was; also table
// files filled with many rows by plain SQLite, for such a test to begin on.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <algorithm>
#include <utility>

#include "dbtool/test_directory.h"
#include "file_query.h"

namespace dbtool::testing {

// One row as text: its values in column order joined by '|', an empty value
// (NULL) as "NULL", a number in its shortest form ("65000", "7500.5").
inline QString rowText(const QVariantList& row) {
    QStringList values;
    for (const QVariant& value : row)
        values << (value.isNull() ? QStringLiteral("NULL") : value.toString());
    return values.join(QLatin1Char('|'));
}

// The rows of table files: per file name, each row's text by its row id.
using FileRows = QMap<QString, QMap<qint64, QString>>;

// Reads every row of each file of the directory (its table is named after the
// file's stem). Throws std::runtime_error with SQLite's message on failure.
inline FileRows readFiles(const QString& dirPath, const QStringList& fileNames) {
    FileRows files;
    for (const QString& fileName : fileNames) {
        QMap<qint64, QString>& rows = files[fileName];
        const QString table = QFileInfo(fileName).completeBaseName();
        for (QVariantList row :
             queryRows(QDir(dirPath).filePath(fileName),
                       QStringLiteral("SELECT rowid, * FROM \"%1\" ORDER BY rowid").arg(table))) {
            const qint64 rowid = row.takeFirst().toLongLong();
            rows.insert(rowid, rowText(row));
        }
    }
    return files;
}

// What differs from before to after, file by file and in row id order:
// "file + row" for a row added, "file - row" for a row gone and
// "file old -> new" for a row whose values changed.
inline QStringList changes(const FileRows& before, const FileRows& after) {
    QStringList out;
    for (auto file = after.cbegin(); file != after.cend(); ++file) {
        const QMap<qint64, QString> old = before.value(file.key());
        const QMap<qint64, QString>& now = file.value();
        for (auto row = old.cbegin(); row != old.cend(); ++row) {
            if (!now.contains(row.key()))
                out << file.key() + " - " + row.value();
            else if (now.value(row.key()) != row.value())
                out << file.key() + ' ' + row.value() + " -> " + now.value(row.key());
        }
        for (auto row = now.cbegin(); row != now.cend(); ++row)
            if (!old.contains(row.key()))
                out << file.key() + " + " + row.value();
    }
    return out;
}

// The first column of every row the statement returns, as text.
inline QStringList firstColumn(const QString& path, const QString& sql) {
    QStringList values;
    for (const QVariantList& row : queryRows(path, sql))
        values << row.value(0).toString();
    return values;
}

// Where a list of values shown parts from the list stored, as text ("row 7:
// shown B0014, stored B0012", "4999 rows shown, 5000 stored"); empty when the
// two are equal.
inline QString firstDifference(const QStringList& shown, const QStringList& stored) {
    for (qsizetype i = 0; i < std::min(shown.size(), stored.size()); ++i)
        if (shown[i] != stored[i])
            return QStringLiteral("row %1: shown %2, stored %3")
                .arg(i + 1)
                .arg(shown[i], stored[i]);
    if (shown.size() != stored.size())
        return QStringLiteral("%1 rows shown, %2 stored").arg(shown.size()).arg(stored.size());
    return QString();
}

// A table file's name and the statement that fills it (see createFilled).
using FileFill = std::pair<QString, QString>;

inline QStringList fileNames(const QList<FileFill>& fills) {
    QStringList names;
    for (const FileFill& fill : fills)
        names << fill.first;
    return names;
}

// Creates each catalogued table file of that kind in the directory and fills
// it with its statement, run over the numbers 0 to count - 1
// (executeOverNumbers). Returns "file: SQLite's message" for the first
// statement that fails, empty when all succeed; throws as
// TestDirectory::create does.
inline QString createFilled(TestDirectory& dir, DirectoryKind kind, const QList<FileFill>& fills,
                            int count) {
    for (const auto& [fileName, statement] : fills) {
        dir.create(kind, fileName);
        const QString error = executeOverNumbers(dir.filePath(fileName), count, statement);
        if (!error.isEmpty())
            return fileName + ": " + error;
    }
    return QString();
}

// Watches the files: each call of next() tells what changed in them since
// the watch began or since the previous call.
class RowChanges {
  public:
    RowChanges(QString dirPath, QStringList fileNames)
        : dirPath_(std::move(dirPath)),
          fileNames_(std::move(fileNames)),
          last_(readFiles(dirPath_, fileNames_)) {}

    QStringList next() {
        FileRows now = readFiles(dirPath_, fileNames_);
        QStringList out = changes(last_, now);
        last_ = std::move(now);
        return out;
    }

  private:
    QString dirPath_;
    QStringList fileNames_;
    FileRows last_;
};

}  // namespace dbtool::testing
