// A temporary database directory for tests: created empty, removed with all
// its files when the object goes. Tests of every folder use it to create
// table files, from the catalogue or from a definition of their own, and to
// put rows into them.
#pragma once

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

#include "catalogue.h"

namespace dbtool {

class TestDirectory {
  public:
    // Fails with db::EDatabaseError when no temporary directory can be made.
    TestDirectory();

    QString path() const { return dir_.path(); }
    QString filePath(const QString& fileName) const { return dir_.filePath(fileName); }

    // Creates the catalogued table file of that name (found ignoring case)
    // and returns its path. Fails with db::EDatabaseError when the catalogue
    // has no such file or it exists already.
    QString create(DirectoryKind kind, const QString& fileName);
    // Creates a table file from an ad-hoc definition.
    QString create(const TableDefinition& table);
    // Creates every table file of the directory kind.
    void createAll(DirectoryKind kind);

    // Adds rows (a value per column, in column order) to the file of that
    // name, found ignoring case, all or none (RowWriter::insert tells how
    // values are stored). Fails with db::EDatabaseError carrying SQLite's
    // message when a row is refused.
    void insert(const QString& fileName, const QList<QVariantList>& rows);

  private:
    QTemporaryDir dir_;
};

}  // namespace dbtool
