// TableCursor: the rows of one table file as a table shows them (order,
// master-detail range, filter). Owned by its TTable.
//
// A view is read where it is used, not whole: opening reads its first block
// of row ids and counts its rows, and every other position is read from the
// order's index when it is first needed (from the nearest block read, or by
// skipping from either end). The position of a row is the number of rows
// before it: found among the blocks read, or counted by SQLite from the
// nearest block read or from an end of the view. A filtered view, or one
// ordered on a column that may be empty, is read whole (SQLite scans the
// file for the filter anyway).
//
// The count of a view read a block at a time is taken when it is first
// needed (a table opened and not yet shown, or a detail range moved past,
// counts nothing). The count and the positions hold what the file held when the view was
// last read (opened, refreshed, reordered, filtered), together with the rows
// this program has since added, changed and deleted through the table; rows
// another program adds or deletes show after the next read. Reading again
// reads nothing when neither the view nor the file changed since (SQLite's
// data version of the file tells of other programs, the connection's count
// of its writes to the file of this one). When the file changed since only
// by rows this program added or deleted (through any table or statement,
// each told of by SQLite), the view of the whole file is read again with
// its count carried over: the count before and the net added. Rows are read
// through one open statement while a walk goes forward, else row by row.
#pragma once

#include <QHash>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "database.h"
#include "dataset.h"
#include "view_blocks.h"

namespace db {

class TableCursor {
  public:
    // fieldColumns maps each field of the data set to a column of the file
    // (-1 for fields that are not stored).
    TableCursor(std::shared_ptr<Database> database, std::shared_ptr<const TableSchema> schema,
                std::vector<int> fieldColumns, std::vector<TFieldType> fieldTypes);
    ~TableCursor();

    const TableSchema& schema() const { return *schema_; }
    Database& database() const { return *db_; }

    // The order: columns of the file, each with whether it ignores case.
    void setOrder(const QStringList& columns, const std::vector<bool>& noCase);
    const QStringList& orderColumns() const { return orderColumns_; }
    // The condition of the view: SQL with ? placeholders and its values;
    // filtered when a filter is among it.
    void setCondition(const QString& sql, const QVariantList& values, bool filtered = false);

    // Reads the view again from the file (its first block and its count);
    // nothing when neither the view nor the file changed since it was read,
    // and not the count when only the order changed.
    void rebuild();
    // The rows of the view (counted when first needed).
    int count();
    // Whether the view has a row at pos, without counting the view when
    // the row was read.
    bool hasRow(int pos);
    // The row id at a position of the view (reading its block when needed);
    // ViewBlocks::kMissing for a row gone since the view was read.
    qint64 rowid(int pos);
    // The position of the row in the view, -1 when it is not in it.
    int find(qint64 rowid);
    void fetch(int pos, Record& record);

    qint64 insert(const Record& record);
    void update(qint64 rowid, const Record& record);
    void remove(qint64 rowid);

    // After a write of this table's own has been stored, the view takes it
    // in without being read again, or, when the file changed otherwise since
    // the view was read (another program, another table or statement of this
    // program, a rollback), reads the view again. inserted and updated
    // return the row's position, or -1 when it is not (or no longer) in the
    // view.
    // updated takes kUnplacedRow for a row a search left unplaced, and gives
    // it back while the row kept its key (and so its place).
    int inserted(qint64 rowid);
    int updated(qint64 rowid, int pos);
    void removed(int pos);

    // The first row of the view whose first order columns equal (or, when
    // nearest, equal or follow) the values; -1 when none. A row of a view of
    // the whole file that lies among rows not read yet gives kUnplacedRow:
    // its position is not counted until it is needed (find), and
    // soughtRowid() names it.
    int seek(const QVariantList& values, bool nearest);
    qint64 soughtRowid() const { return unplacedKey_ ? unplacedKey_->rowid : ViewBlocks::kMissing; }
    // Reads the data fields of the row with that id (the row a search read,
    // without reading it again).
    void fetchRow(qint64 rowid, Record& record);

    // lookup support: resultColumn of the first row (of the whole file) whose
    // keyColumn equals key.
    QVariant lookup(int keyColumn, const QVariant& key, int resultColumn);
    // The list of a lookup control, read where it shows: keyColumn and
    // resultColumn of the row at a position of the view, and the position of
    // the first row of the view whose keyColumn equals key (-1 when none).
    std::pair<QVariant, QVariant> listRow(int pos, int keyColumn, int resultColumn);
    int listPosition(int keyColumn, const QVariant& key);
    // The position of the first row of the view at or after from (then,
    // when wrap, from the view's start) whose column value meets matches;
    // -1 when none. The rows are read in one pass in the view's order.
    int listMatch(int column, const std::function<bool(const QVariant&)>& matches, int from,
                  bool wrap);

    // Resets the open statement so that its read lock goes.
    void releaseStream();

  private:
    enum class Direction { Forward, Backward };

    // Statements used on every move or search, prepared once per order and
    // condition: slots of prepared().
    enum Slot { RowById, KeyOfRow, KeyOfViewRow, SeekFirst };
    Statement& prepared(int slot, const std::function<QString()>& sql);

    // SQL pieces.
    QString columnExpression(int i) const;
    QString orderBy(Direction direction, bool sortOnly = false) const;
    QString whereClause(const QString& extra) const;
    QString keyList() const;
    QVariant bindable(int column, const QVariant& value) const;
    void readRow(Statement& stmt, int firstColumn, Record& record) const;
    void bindCondition(Statement& stmt, int& next) const;

    // A condition on the order columns (besides the view's own) with its
    // values, in the order of the placeholders.
    struct Part {
        QStringList terms;
        std::vector<SortValue> values;
    };
    // Equality with the key on the first columns (an empty value: IS NULL).
    Part equalPrefix(const SortKey& key, int columns) const;
    // column op the key's value in it (its row id past the order columns).
    void addBound(Part& part, const SortKey& key, int column, const QString& op) const;
    // The rows after the key (forward) or before it, as parts nearest first,
    // with the key's own row when withKey; only parts equal to the key on
    // at least from columns.
    std::vector<Part> partsBeside(const SortKey& key, Direction direction, bool withKey,
                                  int from) const;
    int bindPart(Statement& stmt, const Part& part) const;
    // The rows of the view that meet the part; with a limit, at most that
    // many are counted.
    int countPart(const Part& part, int limit = 0);

    // Reading the view.
    void readWhole();
    // Up to limit row ids of the view following (or, backward, preceding)
    // the anchor, after skipping skip of them; from the view's start (or
    // end) without an anchor. Backward rows come nearest first.
    std::vector<qint64> readRun(const SortKey* anchor, Direction direction, int skip, int limit);
    int countView();
    // Counts the view when it has not been counted since it was read.
    void ensureCounted();
    // The rows of the view at or after the key (forward), or before it.
    int countFrom(const SortKey& key, Direction direction);
    // The rows of the view strictly between the keys (low before high); -1
    // when there are limit or more (limit 0: no limit).
    int countBetween(const SortKey& low, const SortKey& high, int limit = 0);
    // Reads a block of the view around a position not read yet.
    void readAround(int pos);

    // Sort keys of rows.
    std::optional<SortKey> keyOf(qint64 rowid);
    // The key of a row that is in the view (meets its condition).
    std::optional<SortKey> keyInView(qint64 rowid);
    const SortKey* blockKey(int index);
    std::optional<SortKey> lastKeyOf(int index);
    int compare(const SortKey& a, const SortKey& b) const;
    // The last block whose first row orders at or before the key, or -1.
    int blockBefore(const SortKey& key);

    // Positions. Unless place, a row among rows not read gives
    // kUnplacedRow instead of being counted.
    int positionOf(const SortKey& key, bool place = true);
    // Where a row with the key, now stored but not counted, belongs.
    int placeFor(const SortKey& key);
    // The number of rows before the key, counted by SQLite, for a key in the
    // gap [first, last) of rows not read (last is the position of the row
    // read after it, or the count); counted says whether the key's row is
    // among the count already (a row of the gap), or not (a new row, which
    // may take the place last too).
    int countedPosition(const SortKey& key, int first, int last, bool counted);
    // Records the row at pos with the rows around it, within [first, last).
    void readAroundKey(const SortKey& key, int pos, int first, int last);
    void changed();

    // What the view was read from.
    struct FileState {
        qint64 version = 0;
        quint64 writes = 0;
        quint64 rollbacks = 0;
        bool operator==(const FileState&) const = default;
    };
    struct ReadState {
        FileState file;
        QString condition;
        QVariantList values;
        bool filtered = false;
        QStringList order;
        std::vector<bool> noCase;
        Database::RowChanges rows;
        // The count is that of the view as read, with the table's own
        // writes taken in since (not one taken after the file changed).
        bool countAsRead = true;
    };
    FileState fileState();
    // Before a write of the table's own: counts the view while it holds
    // what the file holds (unless the write cannot change the count).
    void beforeOwnWrite(bool count = true);
    // After it: true, with the view current again, when that write is the
    // only change of the file since the view was read (and, when
    // countKnown, the view was counted).
    bool takeOwnWrite(bool countKnown = true);
    // Reads the view again whatever it was read from.
    void readAgain();
    // Reads the view again when it or the file changed since it was read
    // (or, when force, whatever it was read from).
    void readView(bool force);
    // Whether a row edited at pos with its new key still lies between the
    // rows read beside it (false when one of them was not read).
    bool keepsPlace(int pos, const SortKey& key);

    void startStream();
    bool streamTo(int pos);
    void pointFetch(qint64 rowid, Record& record);

    std::shared_ptr<Database> db_;
    std::shared_ptr<const TableSchema> schema_;
    std::vector<int> fieldColumns_;
    std::vector<TFieldType> fieldTypes_;
    QString selectList_;  // the stored columns of the fields, in field order
    QStringList orderColumns_;
    std::vector<bool> orderNoCase_;
    std::vector<bool> orderNullable_;  // order columns that may hold NULL
    QString condition_;
    QVariantList conditionValues_;
    bool filtered_ = false;
    bool partial_ = false;  // the view may be read a block at a time

    // The rows of the view; while countPending_, only the rows read so far
    // (the first block and the row after it), fewer than the view holds.
    int count_ = 0;
    bool countPending_ = false;
    ViewBlocks blocks_;
    std::optional<ReadState> read_;
    std::unique_ptr<Statement> stream_;
    int streamPos_ = -1;  // position the next step of the stream returns
    int lastFetched_ = -2;
    std::vector<int> selectFields_;    // fields read by the select list, in its order
    QHash<int, Statement*> prepared_;  // owned by the connection's statement cache
    // The row the last search read, until the table fetches it.
    qint64 sought_ = ViewBlocks::kMissing;
    Record soughtRecord_;
    // The key of the row the last search left unplaced.
    std::optional<SortKey> unplacedKey_;
    QHash<QString, QVariant> lookupCache_;
    quint64 lookupGeneration_ = 0;
};

}  // namespace db
