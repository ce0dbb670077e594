#include "show.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "db/errors.h"
#include "schema.h"
#include "sqlite_file.h"
#include "table_file.h"

namespace dbtool {

namespace {

// Numbers in general format (up to 15 significant digits), NULL as nothing.
QString cellText(const QVariant& value) {
    if (value.isNull())
        return QString();
    // E.g. 3500.0 prints as 3500, and 0.1 as 0.1 rather than as a long binary expansion.
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

QString alignedLine(const QStringList& cells, const QList<qsizetype>& widths) {
    QStringList padded;
    for (qsizetype i = 0; i < cells.size(); ++i)
        padded << cells[i].leftJustified(widths[i]);
    QString line = padded.join(QStringLiteral("  "));
    // Padding after the last cell is cut, so no line ends in spaces.
    while (line.endsWith(' '))
        line.chop(1);
    return line;
}

QStringList indexLines(const SqliteFile& file, const QString& table) {
    QStringList lines;
    Statement list(file, QStringLiteral("PRAGMA index_list(%1)").arg(quoteIdentifier(table)));
    while (list.step()) {
        // Indexes that SQLite made itself for the primary key or a UNIQUE constraint have another
        // origin and are left out.
        if (list.value(3).toString() != QLatin1String("c"))
            continue;  // made by CREATE INDEX
        const QString name = list.value(1).toString();
        Statement info(file, QStringLiteral("PRAGMA index_xinfo(%1)").arg(quoteIdentifier(name)));
        QStringList columns;
        while (info.step()) {
            if (info.value(5).toInt() == 0)
                continue;  // the row id, not a key column
            QString column = info.value(2).toString();
            if (info.value(4).toString().compare(QLatin1String("NOCASE"), Qt::CaseInsensitive) ==
                0) {
                column += QStringLiteral(" (ignoring case)");
            }
            columns << column;
        }
        lines << QStringLiteral("Index %1: %2").arg(name, columns.join(QStringLiteral(", ")));
    }
    // Every line starts alike, so sorting whole lines orders them by index name, whatever order
    // index_list returns.
    lines.sort();
    return lines;
}

}  // namespace

QString showTable(const QString& directory, const QString& fileName) {
    const QString path = findFileIgnoringCase(directory, fileName);
    if (path.isEmpty()) {
        throw db::EDatabaseError(QStringLiteral("Table file %1 not found in %2")
                                     .arg(fileName, QDir::toNativeSeparators(directory)));
    }
    SqliteFile file(path, SqliteFile::Mode::ReadOnly);
    const QString table = QFileInfo(path).completeBaseName();

    QStringList names;
    QStringList types;
    QList<QPair<int, QString>> keyParts;
    {
        Statement info(file, QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdentifier(table)));
        while (info.step()) {
            names << info.value(1).toString();
            types << info.value(2).toString();
            // Column 5 is the 1-based place in the primary key, and 0 for a column outside it.
            if (info.value(5).toInt() > 0)
                keyParts.append({info.value(5).toInt(), names.last()});
        }
    }
    if (names.isEmpty())
        file.fail(QStringLiteral("holds no table %1").arg(quoteIdentifier(table)));
    // Pairs sort by position first, so a key comes out in key order, not column order.
    std::sort(keyParts.begin(), keyParts.end());
    QStringList key;
    QStringList quotedKey;
    for (const auto& part : keyParts) {
        key << part.second;
        quotedKey << quoteIdentifier(part.second);
    }

    QList<QStringList> rows;
    {
        const QString order = key.isEmpty() ? QStringLiteral("rowid") : quotedKey.join(',');
        Statement select(
            file,
            QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(quoteIdentifier(table), order));
        while (select.step()) {
            QStringList cells;
            // SELECT * gives columns in table_info order, so cell i lines up with names[i] and
            // types[i].
            for (int i = 0; i < select.columnCount(); ++i)
                cells << cellText(select.value(i));
            rows.append(cells);
        }
    }

    QList<qsizetype> widths;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // E.g. a heading Nama over type VARCHAR(40), with no cell longer than 11 characters, gives
        // width 11.
        qsizetype width = std::max(names[i].size(), types[i].size());
        for (const QStringList& row : rows)
            width = std::max(width, row[i].size());
        widths << width;
    }
    QStringList rules;
    for (qsizetype width : widths)
        rules << QString(width, '-');

    QStringList out;
    out << QStringLiteral("%1 (table %2)").arg(QFileInfo(path).fileName(), table);
    out << QStringLiteral("Primary key: %1")
               .arg(key.isEmpty() ? QStringLiteral("none") : key.join(QStringLiteral(", ")));
    out << indexLines(file, table);
    out << QString();
    out << alignedLine(names, widths) << alignedLine(types, widths) << alignedLine(rules, widths);
    for (const QStringList& row : rows)
        out << alignedLine(row, widths);
    // The count line is written even for an empty table, as 0 row(s).
    out << QStringLiteral("%1 row(s)").arg(rows.size());
    return out.join('\n') + '\n';
}

}  // namespace dbtool
