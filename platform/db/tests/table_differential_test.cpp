// The table layer against plain SQL on the same file: random operations on a
// table (moves, searches, posts, cancels, deletes, orders, filters, a master's
// moves, transactions, Refresh, restarts, and writes by another program and by
// this program's statements), each followed by a check of what the table shows
// against what SQLite says the file holds.
//
// While no other writer has touched the file since the table last read its
// view, the table must show exactly the file's rows in its order: the current
// row, RecNo, Bof and Eof after every operation, and (as operations of their
// own, since they read what is not read yet) its count, walks both ways, rows
// at any position and the lookup functions. After another program wrote, the
// table may place that program's rows wrongly until it reads its view again,
// but every row it shows that the other program did not touch holds its
// stored values, and a row this program posts is the current row.
//
// The runs are seeded and print their seeds. A short pass runs by default;
// TABLE_DIFF_SECONDS=n runs random kinds, sizes and seeds for n seconds, and
// TABLE_DIFF_KIND, TABLE_DIFF_SIZE, TABLE_DIFF_SEED and TABLE_DIFF_OPS replay
// one run.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QHash>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "db/database.h"
#include "db/datasource.h"
#include "db/errors.h"
#include "db/query.h"
#include "db/table.h"
#include "db/view_blocks.h"
#include "test_support.h"

using namespace db;

namespace {

// The table's block length in rows. Positions and MoveBy distances below are drawn around its
// multiples, so that moves and posts cross from one block into the next.
constexpr int kBlock = ViewBlocks::kBlockRows;

// Keyed: Daftar.db with a primary key on Kode. Keyless: Catatan.db with the same columns and no
// key. Detail: the keyed file shown as the lines of the Kelompok master, linked on Grp.
enum class Kind { Keyed, Keyless, Detail };

// These names are what report prints and what TABLE_DIFF_KIND accepts. "?" is reached only for a
// value outside the three enumerators.
const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Keyed:
            return "keyed";
        case Kind::Keyless:
            return "keyless";
        case Kind::Detail:
            return "detail";
    }
    return "?";
}

// This is the inverse of kindName, by exact, case-sensitive comparison. "Keyed" gives nullopt,
// which Replay turns into a failed assertion.
std::optional<Kind> kindFromName(const std::string& name) {
    for (Kind k : {Kind::Keyed, Kind::Keyless, Kind::Detail})
        if (name == kindName(k))
            return k;
    return std::nullopt;
}

// One row of the file.
struct Row {
    // The file's rowid. It stays zero in rows read from the table (current()), and sameValues
    // ignores it.
    qint64 rowid = 0;
    QString kode;
    QString nama;
    QString grp;
    QVariant stok;  // null when empty
};

// An order column of plain SQL: its name and whether it ignores case.
struct Column {
    QString name;
    // When set, view() adds COLLATE NOCASE to the ORDER BY, and compareValue folds ASCII letters
    // before comparing.
    bool noCase = false;
};

// The ways the table is ordered: by IndexName or by IndexFieldNames.
struct OrderChoice {
    // The text given to SetIndexName or SetIndexFieldNames; an empty text asks for the default
    // order.
    const char* indexName;
    std::vector<Column> columns;  // of the keyed file; the keyless file has no key
};

// indexName_ indexes this list. Entry 0 is the primary order by Kode, but orderColumns drops it
// for the keyless file, whose default order is then rowid alone. Entry 3 orders by a number, which
// order() keeps from being a detail table's only order.
const std::vector<OrderChoice>& indexNames() {
    static const std::vector<OrderChoice> choices = {
        {"", {{"Kode", false}}},
        {"NamaIdx", {{"Nama", true}}},
        {"GrpNama", {{"Grp", false}, {"Nama", true}}},
        {"StokIdx", {{"Stok", false}}},
    };
    return choices;
}

// indexFieldNames_ indexes this list. A non-empty entry takes precedence over IndexName in
// orderColumns; entry 0 leaves the order to IndexName.
const std::vector<OrderChoice>& indexFieldNames() {
    static const std::vector<OrderChoice> choices = {
        {"", {}},
        {"Grp;Nama", {{"Grp", false}, {"Nama", true}}},
        {"Grp", {{"Grp", false}}},
    };
    return choices;
}

// Filters with the SQL that keeps the same rows (an empty value is the lowest).
struct FilterChoice {
    const char* text;
    const char* sql;
};

// condition() finds the SQL by comparing filterText_ with each text. A filter text not in this
// list would add no condition.
const std::vector<FilterChoice>& filters() {
    static const std::vector<FilterChoice> choices = {
        {"Grp='B'", "Grp = 'B'"},
        {"Stok>=50", "Stok >= 50"},
        {"Stok<20", "(Stok IS NULL OR Stok < 20)"},
        {"Nama='gula'", "Nama = 'gula'"},
    };
    return choices;
}

// Case variants make NOCASE orders tie and give FindKey upper-cased values. The first letters
// cover most of the letters lookups() types, with 'x' matching none.
const QStringList& words() {
    static const QStringList list = {"gula",  "Gula",  "GULA",   "beras", "Beras",  "kopi",
                                     "teh",   "Teh",   "air",    "Air",   "minyak", "Minyak",
                                     "sabun", "garam", "tepung", "susu",  "mie",    "Mie"};
    return list;
}

// Why a run stops: the table disagreed with the file.
struct Mismatch {
    // The message that run() places in report, after the run's parameters and before the recent
    // log.
    std::string what;
};

// What a check expects of the current row after an operation.
struct Expect {
    // With kAny, check takes RecNo-1 as the position and only checks that the row there matches
    // the view. It is -2 so that it differs from -1, which stands for no current row in an empty
    // view.
    static constexpr int kAny = -2;  // any row, as long as it is where the view has it
    // A 0-based index into view(), or -1 when the view has no rows.
    int pos = kAny;
    // An unset bof or eof is not checked.
    std::optional<bool> bof;
    std::optional<bool> eof;
    std::optional<QString> kode;  // the current row's code, also when the view may be off
};

class DifferentialRun {
  public:
    // Every random choice, the file's contents included, is drawn from rng_. The same kind, size,
    // seed and operation count therefore repeat the same sequence of operations.
    DifferentialRun(Kind kind, int size, quint64 seed, int ops)
        : kind_(kind), size_(size), seed_(seed), ops_(ops), rng_(seed) {}

    // Runs the operations; returns an empty text, or what went wrong with the
    // last operations before it.
    std::string run() {
        // Mismatch comes from fail, Exception from the database layer, and std::exception from
        // anything else. Each becomes a report with the last operations; an empty string means the
        // run passed.
        try {
            setUp();
            for (int i = 0; i < ops_; ++i) {
                // step_ numbers the log lines and names the failing operation in report.
                step_ = i;
                operation();
                if (table_ && table_->Active() && !inTransaction_)
                    table_->database()->releaseReaders();  // the event loop's turn
            }
            // A transaction left open by the last operation is committed through transactionEnd,
            // so its check still runs.
            if (inTransaction_)
                transactionEnd(true);
        } catch (const Mismatch& m) {
            return report(m.what);
        } catch (const Exception& e) {
            return report("unexpected error: " + e.Message().toStdString());
        } catch (const std::exception& e) {
            return report(std::string("unexpected exception: ") + e.what());
        }
        return std::string();
    }

  private:
    // ---------------------------------------------------------------- set-up

    QString fileName() const {
        // stem() of these names, "Catatan" or "Daftar", is the SQL table name used in INSERT,
        // DELETE and UPDATE statements.
        return kind_ == Kind::Keyless ? QStringLiteral("Catatan.db") : QStringLiteral("Daftar.db");
    }
    // The text before the first dot of the file name.
    QString stem() const { return fileName().section(QLatin1Char('.'), 0, 0); }

    // The NOCASE collations on Nama in the indexes match the noCase flags in indexNames(), so the
    // model's ORDER BY sorts as the table's index does. Without a PRIMARY KEY the keyless file
    // accepts duplicate codes, which newKode avoids producing.
    void setUp() {
        const QString columns = dbtest::textColumn("Kode", 8) + ", " +
                                dbtest::textColumn("Nama", 12) + ", " +
                                dbtest::textColumn("Grp", 2) + ", " + dbtest::floatColumn("Stok");
        const QString indexes =
            QStringLiteral(
                "CREATE INDEX \"NamaIdx\" ON \"%1\" (\"Nama\" COLLATE NOCASE);"
                "CREATE INDEX \"GrpNama\" ON \"%1\" (\"Grp\", \"Nama\" COLLATE NOCASE);"
                "CREATE INDEX \"StokIdx\" ON \"%1\" (\"Stok\");")
                .arg(stem());
        base_.create(fileName(),
                     kind_ == Kind::Keyless ? columns : columns + ", PRIMARY KEY (\"Kode\")",
                     indexes);
        // The rows are written before other_ and the table open, so both start from the full file.
        fill();
        if (kind_ == Kind::Detail) {
            base_.create("Kelompok.db", dbtest::textColumn("Grp", 2) + ", PRIMARY KEY (\"Grp\")");
            base_.exec("Kelompok.db",
                       "INSERT INTO Kelompok VALUES ('A'),('B'),('C'),('D')");  // D has no rows
        }
        // A second connection that plays another program. otherProgram and restart write through
        // it.
        other_ = openConnection();
        if (kind_ == Kind::Detail) {
            indexFieldNames_ = 1;  // "Grp;Nama", as a line table follows its header
            filterText_ = QString();
        }
        open();
        expectFirstRow();
    }

    // A failed open throws Mismatch, so a set-up failure is reported like any other. The busy
    // timeout of 5000 ms makes writes through this handle wait for locks held by the table's
    // connection instead of failing at once with SQLITE_BUSY.
    sqlite3* openConnection() {
        sqlite3* db = nullptr;
        if (sqlite3_open(base_.path(fileName()).toUtf8().constData(), &db) != SQLITE_OK)
            throw Mismatch{"cannot open the file"};
        sqlite3_busy_timeout(db, 5000);
        return db;
    }

    // Rows in an order unrelated to their codes, with names that tie and
    // differ only in case, and stocks that may be empty.
    void fill() {
        sqlite3* db = openConnection();
        // One transaction around all inserts, so even the large sizes are written in one commit.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* stmt = nullptr;
        const QByteArray sql =
            QStringLiteral("INSERT INTO \"%1\" VALUES (?, ?, ?, ?)").arg(stem()).toUtf8();
        sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
        for (int i = 0; i < size_; ++i) {
            // 7919 is prime, so for any size that is not a multiple of it, i*7919 mod size takes
            // each value 0..size-1 exactly once and the codes are unique. For size 511 and i=1
            // this gives 7919-15*511 = 254.
            const int k = size_ > 1 ? int((qint64(i) * 7919) % size_) : i;
            Row r;
            // Codes step by ten, zero-padded to six digits: k=254 gives K002540. The seven
            // characters leave room in the eight-wide column for newKode to append a letter, and
            // the gaps leave room for codes in between.
            r.kode = QStringLiteral("K%1").arg(k * 10, 6, 10, QLatin1Char('0'));
            r.nama = randomName();
            r.grp = QString(QChar('A' + int(rng_() % 3)));
            // About one row in five gets an empty stock. The others get 0..99, below markStock_.
            if (rng_() % 5 != 0)
                r.stok = double(rng_() % 100);
            bindRow(stmt, r);
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        // The first multiple of ten past every code fill wrote. newKode counts up from here.
        nextCode_ = size_ * 10;
    }

    // SQLITE_TRANSIENT makes SQLite copy each text, so the local byte arrays may go away after the
    // call. An empty stok binds NULL.
    static void bindRow(sqlite3_stmt* stmt, const Row& r) {
        const QByteArray kode = r.kode.toUtf8(), nama = r.nama.toUtf8(), grp = r.grp.toUtf8();
        sqlite3_bind_text(stmt, 1, kode.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, nama.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 3, grp.constData(), -1, SQLITE_TRANSIENT);
        if (r.stok.isNull())
            sqlite3_bind_null(stmt, 4);
        else
            sqlite3_bind_double(stmt, 4, r.stok.toDouble());
    }

    // A word, followed half the time by a space and a number below 40, such as "gula 17". Names
    // tie often, which tests the rowid tie-break of the view order.
    QString randomName() {
        QString name = words()[int(rng_() % words().size())];
        if (rng_() % 2)
            name += QStringLiteral(" %1").arg(rng_() % 40);
        return name;
    }

    // Order, fields, filter and filtered are set from the run's members, so a reopen restores
    // exactly what operations chose. A freshly opened table has read its view, so the run counts
    // as synced, with no touched codes and no cached reads.
    void open() {
        if (kind_ == Kind::Detail) {
            master_ = std::make_unique<TTable>(nullptr, "Tablekelompok");
            master_->SetDatabaseName(base_.dir());
            master_->SetTableName("Kelompok.db");
            masterSource_ = std::make_unique<TDataSource>(nullptr, "Datakelompok", master_.get());
            master_->Open();
        }
        table_ = std::make_unique<TTable>(nullptr, "Tabledaftar");
        table_->SetDatabaseName(base_.dir());
        table_->SetTableName(fileName());
        table_->SetIndexName(indexNames()[size_t(indexName_)].indexName);
        table_->SetIndexFieldNames(indexFieldNames()[size_t(indexFieldNames_)].indexName);
        table_->SetFilter(filterText_);
        table_->SetFiltered(filtered_);
        if (kind_ == Kind::Detail) {
            table_->SetMasterSource(masterSource_.get());
            table_->SetMasterFields("Grp");
        }
        table_->Open();
        synced_ = true;
        touched_.clear();
        forget();
    }

    // The detail table goes first, then the data source that links it, then the master, in the
    // reverse of the order open() made them.
    void close() {
        table_.reset();
        masterSource_.reset();
        master_.reset();
    }

    // ---------------------------------------------------------------- the file

    // The file as the table's connection sees it (with the writes of a
    // transaction in progress).
    template <typename F>
    void query(const QString& sql, F&& eachRow) {
        // Reading through the table's own connection shows the file as the table sees it,
        // uncommitted writes of a transaction included.
        sqlite3* db = table_->database()->handle();
        QString qualified;
        // $T becomes the qualified name of the attached schema whose file matches fileName,
        // ignoring case. If none matches, qualified stays empty and the prepare fails into a
        // Mismatch.
        for (const auto& schema : table_->database()->attached())
            if (schema->fileName.compare(fileName(), Qt::CaseInsensitive) == 0)
                qualified = schema->qualifiedName();
        QString text = sql;
        text.replace(QStringLiteral("$T"), qualified);
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, text.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
            throw Mismatch{"bad model SQL: " + text.toStdString() + ": " + sqlite3_errmsg(db)};
        while (sqlite3_step(stmt) == SQLITE_ROW)
            eachRow(stmt);
        sqlite3_finalize(stmt);
    }

    // The column order is rowid, Kode, Nama, Grp, Stok, as in both SELECTs of this class. A NULL
    // stock leaves stok an invalid QVariant.
    static Row readRow(sqlite3_stmt* stmt) {
        Row r;
        r.rowid = sqlite3_column_int64(stmt, 0);
        r.kode = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
        r.nama = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)));
        r.grp = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
        if (sqlite3_column_type(stmt, 4) != SQLITE_NULL)
            r.stok = sqlite3_column_double(stmt, 4);
        return r;
    }

    // The order the table has now.
    std::vector<Column> orderColumns() const {
        // For example, indexFieldNames_ 0 with indexName_ 2 gives Grp, then Nama ignoring case.
        // indexFieldNames_ 1 gives the same columns whatever IndexName holds.
        const OrderChoice& byFields = indexFieldNames()[size_t(indexFieldNames_)];
        if (!byFields.columns.empty())
            return byFields.columns;
        if (kind_ == Kind::Keyless && indexName_ == 0)
            return {};
        return indexNames()[size_t(indexName_)].columns;
    }

    // The detail's range is modelled as rows whose first order column equals the master's current
    // Grp. With order Grp;Nama, master on B and Filter "Grp='B'" filtered, the result is (Grp =
    // 'B') AND "Grp" = 'B'.
    QString condition() const {
        QStringList parts;
        if (filtered_ && !filterText_.isEmpty())
            for (const FilterChoice& f : filters())
                if (filterText_ == f.text)
                    parts << QStringLiteral("(%1)").arg(f.sql);
        if (kind_ == Kind::Detail) {
            const std::vector<Column> order = orderColumns();
            if (!order.empty()) {
                QString value = master_->FieldByName("Grp")->AsString();
                parts << QStringLiteral("\"%1\" = '%2'").arg(order.front().name, value);
            }
        }
        return parts.join(QStringLiteral(" AND "));
    }

    // The rows of the view in order, as plain SQL reads them.
    const std::vector<Row>& view() {
        // The cache holds until forget(). Every write, order, filter or master change must call
        // forget, or the checks compare against an old view.
        if (viewValid_)
            return view_;
        QStringList order;
        for (const Column& c : orderColumns())
            order << c.name + (c.noCase ? QStringLiteral(" COLLATE NOCASE") : QString());
        // rowid breaks ties last. "gula" and "Gula" compare equal under NOCASE, so the one
        // inserted first comes first.
        order << QStringLiteral("rowid");
        const QString where = condition();
        view_.clear();
        viewPos_.clear();
        // The rows and viewPos_, which maps each rowid to its index, are rebuilt together, so
        // positionOf and view() always agree.
        query(QStringLiteral("SELECT rowid, Kode, Nama, Grp, Stok FROM $T") +
                  (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where) +
                  QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", ")),
              [&](sqlite3_stmt* stmt) {
                  viewPos_.insert(sqlite3_column_int64(stmt, 0), int(view_.size()));
                  view_.push_back(readRow(stmt));
              });
        viewValid_ = true;
        return view_;
    }
    int count() { return int(view().size()); }
    // -1 when the row is outside the filter or the master's range, or no longer in the file.
    int positionOf(qint64 rowid) {
        view();
        return viewPos_.value(rowid, -1);
    }

    // Every row of the file by code.
    std::optional<Row> rowOfKode(const QString& kode) {
        // This covers the whole file, filter and range aside. QHash::insert replaces an earlier
        // row with the same code, so duplicate codes would leave only the last one read.
        if (!fileRowsValid_) {
            fileRows_.clear();
            query(QStringLiteral("SELECT rowid, Kode, Nama, Grp, Stok FROM $T"),
                  [&](sqlite3_stmt* stmt) {
                      Row r = readRow(stmt);
                      fileRows_.insert(r.kode, r);
                  });
            fileRowsValid_ = true;
        }
        auto it = fileRows_.constFind(kode);
        return it == fileRows_.constEnd() ? std::nullopt : std::optional<Row>(*it);
    }

    // What was read of the file is read again when next needed.
    void forget() {
        // The rows already read stay in view_. While the run is not synced, callers read view_
        // directly as the view last seen.
        viewValid_ = false;
        fileRowsValid_ = false;
    }

    // ---------------------------------------------------------------- checks

    [[noreturn]] void fail(const QString& what) { throw Mismatch{what.toStdString()}; }

    // For example "K002540/gula 3/B/17", with "-" for an empty stock.
    static QString describe(const Row& r) {
        return QStringLiteral("%1/%2/%3/%4")
            .arg(r.kode, r.nama, r.grp, r.stok.isNull() ? QStringLiteral("-") : r.stok.toString());
    }

    // The table has no rowid field, so the row's rowid stays zero. check treats an empty Kode as
    // no current row.
    Row current() const {
        Row r;
        r.kode = table_->FieldByName("Kode")->AsString();
        r.nama = table_->FieldByName("Nama")->AsString();
        r.grp = table_->FieldByName("Grp")->AsString();
        if (!table_->FieldByName("Stok")->IsNull())
            r.stok = table_->FieldByName("Stok")->AsFloat();
        return r;
    }

    // Rowids are not compared. Stocks are compared only when both are present, and an empty stock
    // equals only an empty one.
    static bool sameValues(const Row& a, const Row& b) {
        return a.kode == b.kode && a.nama == b.nama && a.grp == b.grp &&
               a.stok.isNull() == b.stok.isNull() &&
               (a.stok.isNull() || a.stok.toDouble() == b.stok.toDouble());
    }

    // A row the table shows while its view may be off: when the other
    // writer did not touch it, it holds what the file holds.
    void checkShownRow(const Row& shown, const QString& where) {
        // An empty code is no row. A touched code may have been changed or removed by the other
        // writer, so its stored values prove nothing.
        if (shown.kode.isEmpty() || touched_.count(shown.kode))
            return;
        const std::optional<Row> stored = rowOfKode(shown.kode);
        if (!stored)
            fail(where + QStringLiteral(": shows ") + describe(shown) +
                 QStringLiteral(", which the file does not hold"));
        if (!sameValues(*stored, shown))
            fail(where + QStringLiteral(": shows ") + describe(shown) +
                 QStringLiteral(", the file holds ") + describe(*stored));
    }

    void check(const Expect& e) {
        const Row shown = current();
        // The code is checked before anything else, so a kode expectation also holds while the
        // view may be off.
        if (e.kode && shown.kode != *e.kode)
            fail(QStringLiteral("current row %1, expected %2").arg(describe(shown), *e.kode));
        // Every operation must leave the table browsing. A pending insert or edit here means a
        // post or cancel did not end it.
        if (table_->State() != dsBrowse)
            fail(QStringLiteral("state %1 after the operation").arg(int(table_->State())));
        // While unsynced, only the current row's stored values are checked; RecNo, Bof and Eof may
        // legitimately differ from the file's order.
        if (!synced_) {
            checkShownRow(shown, QStringLiteral("current row"));
            return;
        }
        const int n = count();
        const int recNo = table_->RecNo();
        int pos = e.pos;
        // With kAny and RecNo 3, pos becomes 2, and the row at index 2 must match. In an empty
        // view pos becomes -1, so RecNo must be 0.
        if (pos == Expect::kAny)
            pos = n == 0 ? -1 : recNo - 1;
        if (recNo != pos + 1)
            fail(QStringLiteral("RecNo %1, expected %2 (of %3 rows; current %4)")
                     .arg(recNo)
                     .arg(pos + 1)
                     .arg(n)
                     .arg(describe(shown)));
        if (pos >= 0) {
            if (pos >= n)
                fail(QStringLiteral("RecNo %1 past the %2 rows").arg(recNo).arg(n));
            if (!sameValues(view()[size_t(pos)], shown))
                fail(QStringLiteral("current row %1 at RecNo %2, the file has %3 there")
                         .arg(describe(shown))
                         .arg(recNo)
                         .arg(describe(view()[size_t(pos)])));
        } else if (!shown.kode.isEmpty()) {
            fail(QStringLiteral("current row %1 in an empty view").arg(describe(shown)));
        }
        // Bof and Eof are compared only when the operation set an expectation for them.
        if (e.bof && table_->Bof() != *e.bof)
            fail(QStringLiteral("Bof %1, expected %2").arg(table_->Bof()).arg(*e.bof));
        if (e.eof && table_->Eof() != *e.eof)
            fail(QStringLiteral("Eof %1, expected %2").arg(table_->Eof()).arg(*e.eof));
    }

    // The position where a post or a search is expected to leave the table:
    // the row's, or (when the row is not in the view) the old one within
    // the rows.
    int placeOrClamp(qint64 rowid, int oldPos) {
        // For example, a row filtered out with oldPos 7 and five rows left gives 4; an empty view
        // gives -1.
        const int p = positionOf(rowid);
        if (p >= 0)
            return p;
        const int n = count();
        return n == 0 ? -1 : std::clamp(oldPos, 0, n - 1);
    }

    void expectFirstRow() {
        // Open, a filter change and a master change all land on the first row with Bof set. Eof is
        // expected only when synced, and then only for an empty view.
        const int n = synced_ ? count() : 0;
        Expect e;
        e.pos = synced_ ? (n ? 0 : -1) : Expect::kAny;
        e.bof = true;
        if (synced_)
            e.eof = n == 0;
        check(e);
    }

    // The current row's id in the file, when it can be known.
    std::optional<qint64> currentRowid() {
        const QString kode = table_->FieldByName("Kode")->AsString();
        // A touched code while unsynced may now name another row or none, so no rowid is given for
        // it.
        if (kode.isEmpty() || (!synced_ && touched_.count(kode)))
            return std::nullopt;
        if (const std::optional<Row> r = rowOfKode(kode))
            return r->rowid;
        return std::nullopt;
    }

    // ---------------------------------------------------------------- choices

    int pick(int n) { return n <= 0 ? 0 : int(rng_() % quint64(n)); }
    // pick(100) is 0..99, so chance(0) is never true and chance(100) always is.
    bool chance(int percent) { return pick(100) < percent; }

    // A position of the view, often at the edge of a block.
    int somePosition(int n) {
        if (n <= 0)
            return 0;
        // Candidates are kBlock*m-1, kBlock*m and kBlock*m+1 for m from 1: the last row of a block
        // and the first two of the next, clamped to the last row.
        if (chance(50) && n > kBlock - 2) {
            const int edge = kBlock * (1 + pick(n / kBlock + 1)) + pick(3) - 1;
            return std::clamp(edge, 0, n - 1);
        }
        if (chance(15))
            return chance(50) ? std::min(n - 1, pick(3)) : std::max(0, n - 1 - pick(3));
        return pick(n);
    }

    // A code not in the file yet (now and then one that is), next to a row
    // at a chosen place of the view when there is one.
    // The file without a key never gets a code twice, so that a code names
    // one row.
    QString newKode() {
        const bool keyed = kind_ != Kind::Keyless;
        const std::vector<Row>& rows = synced_ ? view() : view_;
        // Appending a lowercase letter puts the new code right after its neighbour in Kode order:
        // K002540 gives, say, K002540q. The eight-character limit is the column's width.
        if (!rows.empty() && chance(60)) {
            const Row& near = rows[size_t(somePosition(int(rows.size())))];
            if (near.kode.size() < 8) {
                QString k = near.kode + QChar('a' + pick(26));
                // In the keyed file, one in ten such codes may already exist, to provoke a refused
                // post.
                if ((keyed && chance(10)) || !rowOfKode(k))
                    return k;
            }
        }
        if (keyed && !rows.empty() && chance(8))
            return rows[size_t(pick(int(rows.size())))].kode;  // a key that exists
        for (;;) {
            // nextCode_ rises by 1..7. Half the time a random number below size*10+10 is used
            // instead, and that can hit an existing multiple of ten; the keyless file retries
            // until the code is unused.
            nextCode_ += 1 + pick(7);
            const QString k = QStringLiteral("K%1").arg(pick(2) ? nextCode_ : pick(size_ * 10 + 10),
                                                        6, 10, QLatin1Char('0'));
            if (keyed || !rowOfKode(k))
                return k;
        }
    }

    void writeFields(bool inserting) {
        // An edit changes each field only by chance, so it may change nothing. editRow cancels
        // those edits by checking Modified.
        if (inserting || chance(40))
            table_->FieldByName("Kode")->SetAsString(newKode());
        if (inserting || chance(50))
            table_->FieldByName("Nama")->SetAsString(randomName());
        // A detail insert leaves Grp to the table except for the 20% chance, which may put the row
        // outside the master's range.
        if ((inserting && kind_ != Kind::Detail) || chance(20))
            table_->FieldByName("Grp")->SetAsString(QString(QChar('A' + pick(3))));
        if (inserting || chance(40)) {
            if (chance(20))
                table_->FieldByName("Stok")->Clear();
            else
                table_->FieldByName("Stok")->SetAsFloat(pick(100));
        }
    }

    // Whether the pending row's code is held by another row of the file.
    bool keyTaken(const std::optional<qint64>& own) {
        // A table without a key accepts any code.
        if (kind_ == Kind::Keyless)
            return false;
        // The code is read from the pending field. own excludes the row being edited: editing
        // rowid 5 without changing its code finds rowid 5 and returns false.
        const std::optional<Row> r = rowOfKode(table_->FieldByName("Kode")->AsString());
        return r && (!own || r->rowid != *own);
    }

    // ---------------------------------------------------------------- operations

    void log(const QString& what) {
        // Only the last 40 lines are kept. report prints them.
        log_.push_back(QStringLiteral("%1: %2").arg(step_).arg(what).toStdString());
        if (log_.size() > 40)
            log_.pop_front();
    }

    void operation() {
        // While unsynced, the last read view_ gives the size, with at least one row so RecNo
        // targets stay valid.
        const int n = synced_ ? count() : std::max(1, int(view_.size()));
        // Thresholds on 0..999 give First/Last 6%, MoveBy 14%, RecNo 10%, insert 10%,
        // insertThenEdit 2%, edit 10%, delete 5%, search 9%, Refresh 3%, filter 3%, order 4%, and
        // so on. A roll whose condition fails falls to the next branch: roll 775 is a master move
        // on a detail table and a transaction otherwise.
        const int roll = pick(1000);
        if (roll < 60)
            return moveFirstOrLast(chance(50));
        if (roll < 200)
            return moveBy(chance(50) ? (chance(50) ? 1 : -1) : pick(2 * kBlock + 3) - kBlock - 1);
        if (roll < 300)
            return setRecNo(somePosition(n) + 1);
        if (roll < 400)
            return insertRow();
        if (roll < 420)
            return insertThenEdit();
        if (roll < 520)
            return editRow();
        if (roll < 570)
            return deleteRow();
        if (roll < 660)
            return search();
        if (roll < 690)
            return refresh();
        if (roll < 720)
            return filter();
        if (roll < 760)
            return order();
        if (roll < 790 && kind_ == Kind::Detail)
            return masterMove();
        if (roll < 820)
            return transaction();
        if (roll < 860 && !inTransaction_)
            return otherProgram();
        if (roll < 880)
            return ownStatement();
        if (roll < 900 && !inTransaction_)
            return restart();
        if (roll < 930)
            return checkCount();
        // Walks on the large file are rare because they read every row; rolls that skip a walk
        // become lookups.
        if (roll < 960 && (size_ <= 5000 || chance(10)))
            return walk(chance(50));
        return lookups();
    }

    void moveFirstOrLast(bool first) {
        log(first ? "First" : "Last");
        first ? table_->First() : table_->Last();
        // Last on an empty view expects pos -1, since n-1 is -1.
        const int n = synced_ ? count() : 0;
        Expect e;
        if (synced_) {
            e.pos = first ? (n ? 0 : -1) : n - 1;
            e.bof = first || n == 0;
            e.eof = !first || n == 0;
        }
        check(e);
    }

    void moveBy(int distance) {
        log(QStringLiteral("MoveBy %1").arg(distance));
        // from is -1 in an empty view. That case is checked as pos -1 with both flags set.
        const int from = table_->RecNo() - 1;
        const bool bof = table_->Bof(), eof = table_->Eof();
        const int moved = table_->MoveBy(distance);
        Expect e;
        if (synced_) {
            const int n = count();
            if (n == 0) {
                e.pos = -1;
                e.bof = e.eof = true;
            } else {
                // With 10 rows, from 8 and distance 5, the target is 9, the move is 1 and Eof is
                // set because 1 < 5. With from 1 and distance -3, the move is -1 and Bof is set.
                const int target = std::clamp(from + distance, 0, n - 1);
                e.pos = target;
                if (moved != target - from)
                    fail(QStringLiteral("MoveBy moved %1, expected %2")
                             .arg(moved)
                             .arg(target - from));
                if (distance > 0) {
                    e.bof = false;
                    e.eof = target - from < distance;
                } else if (distance < 0) {
                    e.bof = target - from > distance;
                    e.eof = false;
                } else {
                    // MoveBy(0) keeps both flags as they were.
                    e.bof = bof;
                    e.eof = eof;
                }
            }
        }
        check(e);
    }

    void setRecNo(int recNo) {
        log(QStringLiteral("RecNo := %1").arg(recNo));
        const int before = table_->RecNo();
        table_->SetRecNo(recNo);
        Expect e;
        if (synced_) {
            const int n = count();
            // Past the end the position clamps: with 5 rows, RecNo := 9 lands on index 4 with Eof
            // false. In an empty view the position must not change.
            e.pos = n == 0 ? before - 1 : std::clamp(recNo - 1, 0, n - 1);
            if (n > 0) {
                e.bof = e.pos == 0;
                e.eof = false;
            }
        }
        check(e);
    }

    // After this program's own post or delete the table shows the file's
    // view again, also when another program wrote before.
    void ownWriteStored() {
        // touched_ is cleared and the cached reads dropped, so the checks that follow compare
        // against the full file again.
        synced_ = true;
        touched_.clear();
        forget();
    }

    // Posts the pending row (or leaves it by a move that posts it) and
    // checks where it landed. oldPos is where the data set had it.
    // posBefore is the current position before the row was started.
    void postPending(bool inserting, std::optional<qint64> own, int oldPos, bool appended,
                     int posBefore) {
        const QString kode = table_->FieldByName("Kode")->AsString();
        // keyTaken is read before posting. Afterwards the new row itself would hold the code and
        // an insert would look refused.
        const bool taken = keyTaken(own);
        // Next, Prior and Refresh each post the pending row implicitly. Together they take 30% of
        // the cases.
        const int how = pick(10);  // 0: Next, 1: Prior, 2: Refresh leave the row; else Post
        try {
            if (how == 0)
                table_->Next();
            else if (how == 1)
                table_->Prior();
            else if (how == 2)
                table_->Refresh();
            else
                table_->Post();
        } catch (const EDatabaseError& error) {
            // A refusal is acceptable only for a duplicate key, and the row must stay pending with
            // what was typed, so a cancel can end it.
            if (!taken)
                fail(QStringLiteral("post of %1 refused: %2").arg(kode, error.Message()));
            if (table_->State() != (inserting ? dsInsert : dsEdit))
                fail(QStringLiteral("a refused post left the row pending no more"));
            log(QStringLiteral("refused: %1").arg(error.Message()));
            cancelPending(posBefore);
            return;
        }
        if (taken)
            fail(QStringLiteral("post of %1 stored a key the file holds").arg(kode));
        ownWriteStored();
        const std::optional<Row> stored = rowOfKode(kode);
        if (!stored)
            fail(QStringLiteral("posted %1 is not in the file").arg(kode));
        // A rollback later removes rows added in the transaction; rollbackWhilePending needs to
        // know which they were.
        if (inserting && inTransaction_)
            addedInTransaction_.insert(stored->rowid);
        const int n = count();
        int pos = placeOrClamp(stored->rowid, oldPos);
        // An append made while unsynced has no known append position. If the posted row is not in
        // the view, no position is expected.
        if (appended && positionOf(stored->rowid) < 0 && !appendCountKnown_)
            pos = Expect::kAny;
        Expect e;
        if (how == 0 || how == 1) {
            if (pos == Expect::kAny || n == 0) {
                e.pos = Expect::kAny;
            } else {
                // After the row posts, Next or Prior moves one row from it. If the posted row is
                // last of five (index 4), Next stays on 4 with Eof set; Prior from index 0 stays
                // with Bof set.
                const int target = std::clamp(pos + (how == 0 ? 1 : -1), 0, n - 1);
                e.pos = target;
                e.bof = how == 1 && target == pos;
                e.eof = how == 0 && target == pos;
            }
        } else {
            e.pos = pos;
            e.bof = e.eof = n == 0;
            // The code is expected only when the posted row is in the view. Otherwise the table
            // rests on a neighbour.
            if (positionOf(stored->rowid) >= 0)
                e.kode = kode;
        }
        check(e);
    }

    void cancelPending(int posBefore) {
        log("Cancel");
        table_->Cancel();
        Expect e;
        if (synced_) {
            const int n = count();
            // With posBefore 6 and four rows left the position is 3. In an empty view n-1 is -1.
            e.pos = std::min(posBefore, n - 1);
            e.bof = e.eof = n == 0;
        }
        check(e);
    }

    void insertRow() {
        const bool append = chance(30);
        const int oldPos = table_->RecNo() - 1;
        // An append's position is only known as the count of a synced view.
        appendCountKnown_ = synced_;
        // The append slot lies past the last row, so placeOrClamp puts it on the posted row or
        // clamps it to the last row.
        const int appendPos = synced_ ? count() : 0;
        log(append ? "Append" : "Insert");
        append ? table_->Append() : table_->Insert();
        writeFields(true);
        log(QStringLiteral("  fields %1").arg(describe(current())));
        if (chance(15))
            return cancelPending(oldPos);
        // An insert is expected where the current row was, or at 0 in an empty view; the value
        // matters only when the posted row falls outside the view.
        postPending(true, std::nullopt, append ? appendPos : std::max(oldPos, 0), append, oldPos);
    }

    // What a save does: post a new row, then edit it where it stands.
    void insertThenEdit() {
        log("Insert, Post, Edit, Post");
        const int oldPos = std::max(table_->RecNo() - 1, 0);
        table_->Insert();
        writeFields(true);
        const QString kode = table_->FieldByName("Kode")->AsString();
        // A duplicate key would be refused, and that case is postPending's to test; here the row
        // is cancelled without a check.
        if (keyTaken(std::nullopt)) {
            table_->Cancel();
            return;
        }
        table_->Post();
        ownWriteStored();
        const std::optional<Row> posted = rowOfKode(kode);
        if (!posted)
            fail(QStringLiteral("posted %1 is not in the file").arg(kode));
        if (inTransaction_)
            addedInTransaction_.insert(posted->rowid);
        const int postedAt = positionOf(posted->rowid);
        if (postedAt >= 0) {
            Expect e;
            e.kode = kode;
            e.pos = postedAt;
            check(e);
        } else {
            // A posted row outside the view (filter or range) leaves the table on another row. An
            // edit then would change that row, so the operation stops.
            check(Expect{placeOrClamp(posted->rowid, oldPos), {}, {}, {}});
            return;  // not in the view: the edit would go to another row
        }
        table_->Edit();
        // markStock_ starts at 100 and only rises, while every other write stores stocks below
        // 100. The first call stores 101, so any other row holding it received the edit.
        const int stock = ++markStock_;  // a stock no other row has
        table_->FieldByName("Stok")->SetAsFloat(stock);
        table_->Post();
        // synced_ is already set by the first post; only the cached reads are stale.
        forget();
        const std::optional<Row> stored = rowOfKode(kode);
        if (!stored || stored->stok.isNull() || stored->stok.toDouble() != stock)
            fail(QStringLiteral("the edit of the new row %1 was not stored on it").arg(kode));
        QStringList others;
        query(QStringLiteral("SELECT Kode FROM $T WHERE Stok = %1 AND Kode <> '%2'")
                  .arg(stock)
                  .arg(kode),
              [&](sqlite3_stmt* stmt) {
                  others << QString::fromUtf8(
                      reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
              });
        if (!others.isEmpty())
            fail(QStringLiteral("the edit of the new row %1 was stored on %2")
                     .arg(kode, others.join(',')));
        Expect e;
        e.pos = placeOrClamp(stored->rowid, postedAt);
        if (positionOf(stored->rowid) >= 0)
            e.kode = kode;
        check(e);
    }

    void editRow() {
        // IsEmpty covers both a synced and an unsynced table, so no row is edited from an empty
        // view.
        if (table_->IsEmpty())
            return;
        const std::optional<qint64> own = currentRowid();
        if (!own) {
            // Touched by the other writer since the view was read: what the
            // table holds of it may be gone.
            if (synced_)
                fail(QStringLiteral("the current row %1 is not in the file")
                         .arg(describe(current())));
            return;
        }
        const int oldPos = table_->RecNo() - 1;
        log(QStringLiteral("Edit %1").arg(describe(current())));
        table_->Edit();
        writeFields(false);
        log(QStringLiteral("  fields %1").arg(describe(current())));
        // An edit that changed nothing is cancelled, so only changed rows reach postPending.
        if (chance(15) || !table_->Modified())
            return cancelPending(oldPos);
        postPending(false, own, oldPos, false, oldPos);
    }

    void deleteRow() {
        const int before = table_->RecNo();
        log(QStringLiteral("Delete %1").arg(describe(current())));
        // An empty view must refuse Delete with EDatabaseError; returning normally fails the run.
        if (table_->IsEmpty()) {
            try {
                table_->Delete();
            } catch (const EDatabaseError&) {
                return;
            }
            fail(QStringLiteral("Delete on an empty view did not fail"));
        }
        table_->Delete();
        ownWriteStored();
        const int n = count();
        Expect e;
        // The position stays at the deleted row's index, clamped to the new last row: deleting
        // RecNo 5 of 5 leaves 4 rows at index 3.
        e.pos = n == 0 ? -1 : std::min(before - 1, n - 1);
        e.bof = e.eof = n == 0;
        check(e);
    }

    // In-memory comparison of a row's first order columns with values, as
    // the order compares them (an empty value first).
    static int compareValue(const Row& r, const Column& c, const QVariant& v) {
        if (c.name == QLatin1String("Stok")) {
            // An empty stock sorts before any number: an empty row against 5 gives 0-1 = -1, and
            // two empties give 0.
            if (r.stok.isNull() || v.isNull())
                return int(!r.stok.isNull()) - int(!v.isNull());
            const double a = r.stok.toDouble(), b = v.toDouble();
            return a < b ? -1 : (a > b ? 1 : 0);
        }
        QString a = c.name == QLatin1String("Kode")   ? r.kode
                    : c.name == QLatin1String("Nama") ? r.nama
                                                      : r.grp;
        QString b = v.toString();
        // Only A-Z are folded, as SQLite's NOCASE does. The comparison then goes by code unit,
        // which for these ASCII texts matches SQLite's binary order.
        if (c.noCase) {
            a = foldAscii(a);
            b = foldAscii(b);
        }
        return a.compare(b, Qt::CaseSensitive);
    }
    static QString foldAscii(QString s) {
        for (QChar& ch : s)
            if (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z'))
                ch = QChar(ch.unicode() + 32);
        return s;
    }
    // Only as many columns as values are compared, so a prefix search finds rows by their leading
    // columns: values [B] under Grp;Nama match every row of group B.
    int compareRow(const Row& r, const std::vector<Column>& order, const QVariantList& values) {
        for (int i = 0; i < values.size(); ++i)
            if (const int c = compareValue(r, order[size_t(i)], values[i]))
                return c;
        return 0;
    }

    void search() {
        const std::vector<Column> order = orderColumns();
        // With no order columns, the keyless default order by rowid gives nothing to search on.
        if (order.empty())
            return;
        const bool nearest = chance(50);
        // Values from a row of the view, now and then changed a little.
        const std::vector<Row>& rows = synced_ ? view() : view_;
        QVariantList values;
        // 1 to all of the order's columns take part.
        const int k = 1 + pick(int(order.size()));
        // An empty view gives a default row, whose empty values search for the lowest rows.
        Row source = rows.empty() ? Row{} : rows[size_t(somePosition(int(rows.size())))];
        for (int i = 0; i < k; ++i) {
            const Column& c = order[size_t(i)];
            QVariant v = c.name == QLatin1String("Stok")   ? source.stok
                         : c.name == QLatin1String("Kode") ? QVariant(source.kode)
                         : c.name == QLatin1String("Nama") ? QVariant(source.nama)
                                                           : QVariant(source.grp);
            // One value in four changes. Stocks up to 109 can lie past every row. Upper-casing
            // tests NOCASE, and a name shortened by one or two characters, such as "gul", matches
            // nothing exactly while FindNearest lands on the first name at or after it.
            if (chance(25)) {
                if (c.name == QLatin1String("Stok"))
                    v = double(pick(110));
                else if (chance(50))
                    v = v.toString().toUpper();
                else
                    v = v.toString().left(std::max(1, int(v.toString().size()) - 1 - pick(2)));
            }
            // FindKey gets a number instead of an empty value.
            if (v.isNull() && !nearest)
                v = double(pick(100));
            values << v;
        }
        QStringList shown;
        for (const QVariant& v : values)
            shown << (v.isNull() ? QStringLiteral("<empty>") : v.toString());
        log(QStringLiteral("%1 %2").arg(nearest ? "FindNearest" : "FindKey", shown.join(',')));
        const int before = table_->RecNo();
        const bool bof = table_->Bof(), eof = table_->Eof();
        bool found = true;
        if (nearest)
            table_->FindNearest(values);
        else
            found = table_->FindKey(values);
        // While unsynced, the file's order may differ from the table's, so only the current row's
        // values are checked.
        if (!synced_)
            return check(Expect{});
        const std::vector<Row>& all = view();
        const int n = int(all.size());
        int match = -1;
        // The first row comparing at or above the values for FindNearest, or equal to them for
        // FindKey; the view's order makes it the one the table should reach.
        for (int i = 0; i < n && match < 0; ++i) {
            const int c = compareRow(all[size_t(i)], order, values);
            if (nearest ? c >= 0 : c == 0)
                match = i;
        }
        Expect e;
        // FindNearest on an empty leading value goes to the first row with Bof set.
        if (nearest && (values.first().isNull() || values.first().toString().isEmpty())) {
            e.pos = n ? 0 : -1;
            e.bof = true;
            e.eof = n == 0;
        } else if (match >= 0) {
            if (!found)
                fail(QStringLiteral("FindKey found nothing; the file has it at %1").arg(match + 1));
            e.pos = match;
            // A found row is expected with both flags clear, even when it is the first row.
            e.bof = e.eof = false;
        } else if (nearest) {
            // Values past every row leave FindNearest on the last row with Eof set.
            e.pos = n - 1;
            e.bof = n == 0;
            e.eof = true;
        } else {
            if (found)
                fail(QStringLiteral("FindKey found a row the file does not have"));
            // A missed FindKey leaves the position and both flags as they were.
            e.pos = before - 1;
            e.bof = bof;
            e.eof = eof;
        }
        check(e);
    }

    // Leaving the record as Refresh, a rollback and an order change do:
    // the same row where the view still holds it.
    Expect keptRecord(std::optional<qint64> rowid, int oldPos) {
        Expect e;
        const int n = count();
        // Without a known rowid, for example for a code the other writer touched, any position is
        // accepted.
        e.pos = rowid ? placeOrClamp(*rowid, oldPos) : Expect::kAny;
        e.bof = e.eof = n == 0;
        return e;
    }

    void refresh() {
        log("Refresh");
        // The rowid and position are taken before Refresh. Afterwards the table's row may have
        // moved or gone.
        const std::optional<qint64> rowid = currentRowid();
        const int oldPos = table_->RecNo() - 1;
        table_->Refresh();
        synced_ = true;
        touched_.clear();
        forget();
        check(keptRecord(rowid, oldPos));
    }

    void filter() {
        const int which = pick(int(filters().size()));
        const QString text = filters()[size_t(which)].text;
        // how 0 reopens the table, 1 toggles Filtered, and 2 and 3 set a new Filter text.
        const int how = pick(4);
        if (how == 0) {
            // Set while closed: it holds when the table opens.
            log(QStringLiteral("Close, Filter := %1, Filtered := true, Open").arg(text));
            // Skipped while a transaction is open; the log line is still written.
            if (inTransaction_)
                return;
            close();
            filterText_ = text;
            filtered_ = true;
            open();
            return expectFirstRow();
        }
        if (how == 1) {
            log(QStringLiteral("Filtered := %1").arg(!filtered_));
            table_->SetFiltered(!filtered_);
            filtered_ = !filtered_;
        } else {
            log(QStringLiteral("Filter := %1").arg(text));
            table_->SetFilter(text);
            filterText_ = text;
            // While unfiltered, a new text changes no rows, and the table must stay where it is.
            if (!filtered_)
                return check(Expect{});
        }
        // Filtered may be switched on with an empty text, which keeps all rows, because
        // condition() needs a non-empty text.
        synced_ = true;
        touched_.clear();
        forget();
        expectFirstRow();
    }

    void order() {
        // The row and position are read before the change; after it, keptRecord expects the same
        // row in its new place.
        const std::optional<qint64> rowid = currentRowid();
        const int oldPos = table_->RecNo() - 1;
        if (chance(50)) {
            int choice = pick(int(indexNames().size()));
            // A line table's range cannot follow a header on a number.
            if (kind_ == Kind::Detail && indexFieldNames_ == 0 && choice == 3)
                choice = 2;
            log(QStringLiteral("IndexName := %1").arg(indexNames()[size_t(choice)].indexName));
            table_->SetIndexName(indexNames()[size_t(choice)].indexName);
            indexName_ = choice;
        } else {
            int choice = pick(int(indexFieldNames().size()));
            // Clearing the field names while IndexName is StokIdx would leave a detail ordered by
            // the stock alone, so Grp;Nama is used instead.
            if (kind_ == Kind::Detail && choice == 0 && indexName_ == 3)
                choice = 1;
            log(QStringLiteral("IndexFieldNames := %1")
                    .arg(indexFieldNames()[size_t(choice)].indexName));
            table_->SetIndexFieldNames(indexFieldNames()[size_t(choice)].indexName);
            indexFieldNames_ = choice;
        }
        synced_ = true;
        touched_.clear();
        forget();
        check(keptRecord(rowid, oldPos));
    }

    void masterMove() {
        const QString before = master_->FieldByName("Grp")->AsString();
        // Next, Prior, Last, or FindKey on A..D. D has no rows, so the detail's view becomes
        // empty.
        const int how = pick(4);
        log(QStringLiteral("master %1").arg(how));
        const int recNo = table_->RecNo();
        const bool bof = table_->Bof(), eof = table_->Eof();
        switch (how) {
            case 0:
                master_->Next();
                break;
            case 1:
                master_->Prior();
                break;
            case 2:
                master_->Last();
                break;
            default:
                master_->FindKey({QString(QChar('A' + pick(4)))});
                break;
        }
        // condition() reads the master's Grp, so the cached view must be dropped before anything
        // compares with it.
        forget();
        // If the master stayed on its group, for example Next on the last group, the detail must
        // keep its row and flags.
        if (master_->FieldByName("Grp")->AsString() == before) {
            Expect e;
            if (synced_) {
                e.pos = recNo - 1;
                e.bof = bof;
                e.eof = eof;
            }
            return check(e);
        }
        synced_ = true;
        touched_.clear();
        expectFirstRow();
    }

    void transaction() {
        if (!inTransaction_) {
            log("StartTransaction");
            // Rows added from here on are collected, since a rollback removes them.
            table_->database()->StartTransaction();
            inTransaction_ = true;
            addedInTransaction_.clear();
            // Starting a transaction must not move the table.
            return check(Expect{synced_ ? table_->RecNo() - 1 : Expect::kAny, {}, {}, {}});
        }
        if (chance(25))
            return rollbackWhilePending();
        transactionEnd(chance(50));
    }

    // A save that fails after it posted some rows rolls back while a row is
    // still being entered or edited: the row stays pending, with what was
    // typed, unless the row edited was one the transaction added; a post
    // afterwards stores it.
    void rollbackWhilePending() {
        // An empty view can only insert.
        const bool inserting = chance(50) || table_->IsEmpty();
        const std::optional<qint64> own = inserting ? std::nullopt : currentRowid();
        if (!inserting && !own)
            return;
        log(inserting ? "Insert, Rollback, Post" : "Edit, Rollback, Post");
        inserting ? table_->Insert() : table_->Edit();
        writeFields(inserting);
        const Row typed = current();
        log(QStringLiteral("  fields %1").arg(describe(typed)));
        // The row edited survives the rollback when it was stored before.
        const bool added = !inserting && addedInTransaction_.count(*own);
        // Cleared before the call, so that if Rollback throws, the destructor does not roll back a
        // second time.
        inTransaction_ = false;
        table_->database()->Rollback();
        synced_ = true;
        touched_.clear();
        forget();
        // The row edited goes on being edited where it is still in the view
        // (as stored before the transaction, it may not be).
        const bool survives = inserting || (!added && positionOf(*own) >= 0);
        if (!survives) {
            if (table_->State() != dsBrowse)
                fail(QStringLiteral("the row the rollback took away is still being edited"));
            return check(Expect{});
        }
        if (table_->State() != (inserting ? dsInsert : dsEdit))
            fail(QStringLiteral("the rollback ended the %1").arg(inserting ? "insert" : "edit"));
        if (!sameValues(current(), typed))
            fail(QStringLiteral("the rollback changed the typed row to %1")
                     .arg(describe(current())));
        // A code the rollback brought back (a row the transaction deleted):
        // refused by a key, and kept out of the file without one, where a
        // code must name one row.
        const std::optional<Row> holder = rowOfKode(typed.kode);
        if (keyTaken(own) || (holder && (!own || holder->rowid != *own))) {
            table_->Cancel();
            return check(Expect{});
        }
        table_->Post();
        ownWriteStored();
        const std::optional<Row> stored = rowOfKode(typed.kode);
        if (!stored || !sameValues(*stored, typed))
            fail(QStringLiteral("the row posted after the rollback is not stored as typed"));
        Expect e;
        // A row posted outside the view leaves no position or code to expect.
        if (positionOf(stored->rowid) >= 0) {
            e.pos = positionOf(stored->rowid);
            e.kode = typed.kode;
        }
        check(e);
    }

    void transactionEnd(bool commit) {
        log(commit ? "Commit" : "Rollback");
        inTransaction_ = false;
        if (commit) {
            // Committing changes nothing the table's connection sees, so the position must not
            // change.
            table_->database()->Commit();
            return check(Expect{synced_ ? table_->RecNo() - 1 : Expect::kAny, {}, {}, {}});
        }
        // The rowid and position are taken before the rollback, which may remove or move the row.
        const std::optional<qint64> rowid = currentRowid();
        const int oldPos = table_->RecNo() - 1;
        table_->database()->Rollback();
        synced_ = true;
        touched_.clear();
        forget();
        check(keptRecord(rowid, oldPos));
    }

    // Another program writes the file: adds, deletes and changes rows.
    void otherProgram() {
        // A copy, because newKode and rowOfKode below may reread the cached view and invalidate a
        // reference.
        const std::vector<Row> rows = synced_ ? view() : view_;
        QStringList sql;
        // One to four writes, each an insert, a delete or an update. Writes that would reuse a
        // code already present or already touched are skipped, so each touched code stays with one
        // row.
        const int writes = 1 + pick(4);
        for (int i = 0; i < writes; ++i) {
            const int what = pick(3);
            if (what == 0 || rows.empty()) {
                Row r;
                r.kode = newKode();
                if (rowOfKode(r.kode) || touched_.count(r.kode))
                    continue;
                r.nama = randomName();
                r.grp = QString(QChar('A' + pick(3)));
                r.stok = double(pick(100));
                touched_.insert(r.kode);
                sql << QStringLiteral("INSERT INTO \"%1\" VALUES ('%2','%3','%4',%5)")
                           .arg(stem(), r.kode, r.nama, r.grp)
                           .arg(r.stok.toDouble());
            } else {
                const Row& r = rows[size_t(somePosition(int(rows.size())))];
                if (what == 1) {
                    touched_.insert(r.kode);
                    sql << QStringLiteral("DELETE FROM \"%1\" WHERE Kode = '%2'")
                               .arg(stem(), r.kode);
                } else {
                    const QString kode = chance(50) ? r.kode : newKode();
                    if (kode != r.kode && (rowOfKode(kode) || touched_.count(kode)))
                        continue;
                    // Both the old and the new code are marked, since the row leaves one and takes
                    // the other.
                    touched_.insert(r.kode);
                    touched_.insert(kode);
                    sql << QStringLiteral(
                               "UPDATE \"%1\" SET Kode = '%2', Nama = '%3' WHERE Kode = '%4'")
                               .arg(stem(), kode, randomName(), r.kode);
                }
            }
        }
        if (sql.isEmpty())
            return;
        log(QStringLiteral("other program: %1").arg(sql.join("; ")));
        // The table's connection lets go of its readers first, as run() has it do between
        // operations.
        table_->database()->releaseReaders();
        char* message = nullptr;
        const QString text = sql.join(QStringLiteral("; "));
        // All statements run in one call. A failure, such as a lock held past the busy timeout,
        // fails the run.
        if (sqlite3_exec(other_, text.toUtf8().constData(), nullptr, nullptr, &message) !=
            SQLITE_OK) {
            const QString error = QString::fromUtf8(message);
            sqlite3_free(message);
            fail(QStringLiteral("the other program's write failed: ") + error);
        }
        // From now on the table may place the written rows wrongly until it reads its view again.
        synced_ = false;
        forget();
        check(Expect{});
    }

    // A statement of this program (as the store's new-item window runs
    // one) writes the file behind the table's back.
    void ownStatement() {
        // A copy for the same reason as in otherProgram.
        const std::vector<Row> rows = synced_ ? view() : view_;
        TQuery q(nullptr, "Query1");
        q.SetDatabaseName(base_.dir());
        QString sql;
        if (rows.empty() || chance(50)) {
            const QString kode = newKode();
            if (rowOfKode(kode))
                return;
            touched_.insert(kode);
            // The table and column names are written in lower case; SQLite matches identifiers
            // regardless of case.
            sql = QStringLiteral("Insert into %1(kode,nama,grp,stok) values('%2','%3','%4','%5')")
                      .arg(stem().toLower(), kode, randomName(), QString(QChar('A' + pick(3))))
                      .arg(pick(100));
        } else {
            const Row& r = rows[size_t(somePosition(int(rows.size())))];
            touched_.insert(r.kode);
            sql =
                chance(50)
                    ? QStringLiteral("Delete from %1 where kode='%2'").arg(stem().toLower(), r.kode)
                    : QStringLiteral("Update %1 set nama='%2' where kode='%3'")
                          .arg(stem().toLower(), randomName(), r.kode);
        }
        log(QStringLiteral("statement: %1").arg(sql));
        q.SQL.Add(sql);
        q.ExecSQL();
        synced_ = false;
        forget();
        // The new code is the first quoted value: in values('K002541a','gula',...) it is K002541a.
        // It is recorded so that a later rollback knows the row goes with the transaction.
        if (inTransaction_ && sql.startsWith(QLatin1String("Insert")))
            if (const std::optional<Row> added = rowOfKode(sql.section('\'', 1, 1)))
                addedInTransaction_.insert(added->rowid);
        check(Expect{});
    }

    // The program ends and starts again, perhaps after another program
    // wrote the file.
    void restart() {
        log("restart");
        // The code is drawn while the table is still open, since newKode and rowOfKode read
        // through the table's connection.
        const QString kode = newKode();
        const bool write = chance(50) && !rowOfKode(kode);
        close();
        if (write) {
            Row r;
            r.kode = kode;
            char* message = nullptr;
            const QString sql =
                QStringLiteral("INSERT INTO \"%1\" VALUES ('%2','%3','%4',%5)")
                    .arg(stem(), r.kode, randomName(), QString(QChar('A' + pick(3))))
                    .arg(pick(100));
            log(QStringLiteral("  other program: %1").arg(sql));
            // The result is not checked; a failed insert only means no row was added.
            sqlite3_exec(other_, sql.toUtf8().constData(), nullptr, nullptr, &message);
            sqlite3_free(message);
        }
        open();
        expectFirstRow();
    }

    void checkCount() {
        log("RecordCount");
        // Compared only when synced. Once another program wrote, the count may differ from the
        // file until the view is read again.
        const int counted = table_->RecordCount();
        if (synced_ && counted != count())
            fail(QStringLiteral("RecordCount %1, the file has %2").arg(counted).arg(count()));
        // Counting must not move the table.
        check(Expect{synced_ ? table_->RecNo() - 1 : Expect::kAny, {}, {}, {}});
    }

    void walk(bool forward) {
        log(forward ? "walk forward" : "walk backward");
        std::vector<Row> rows;
        if (forward) {
            for (table_->First(); !table_->Eof(); table_->Next()) {
                // While synced, RecNo must count 1, 2, 3 along the walk.
                if (synced_ && table_->RecNo() != int(rows.size()) + 1)
                    fail(QStringLiteral("RecNo %1 on row %2 of a walk")
                             .arg(table_->RecNo())
                             .arg(rows.size() + 1));
                rows.push_back(current());
                // More rows than the file ever held stops a walk that does not end. The margin of
                // 1000 leaves room for rows added by the run.
                if (rows.size() > size_t(size_) + 1000)
                    fail("a walk that does not end");
            }
        } else {
            for (table_->Last(); !table_->Bof(); table_->Prior()) {
                rows.push_back(current());
                if (rows.size() > size_t(size_) + 1000)
                    fail("a walk that does not end");
            }
            // The backward walk is reversed so both directions compare in view order.
            std::reverse(rows.begin(), rows.end());
        }
        const int counted = table_->RecordCount();
        // RecordCount must equal the rows walked even while unsynced, since the walk shows the
        // table's own rows.
        if (counted != int(rows.size()))
            fail(QStringLiteral("a walk showed %1 rows, RecordCount says %2")
                     .arg(rows.size())
                     .arg(counted));
        if (synced_) {
            const std::vector<Row>& all = view();
            for (size_t i = 0; i < std::max(rows.size(), all.size()); ++i) {
                // Length differences show as "nothing" on the shorter side.
                if (i >= rows.size() || i >= all.size() || !sameValues(rows[i], all[i]))
                    fail(QStringLiteral("the walk shows %1 at %2, the file has %3 there")
                             .arg(i < rows.size() ? describe(rows[i]) : QStringLiteral("nothing"))
                             .arg(i + 1)
                             .arg(i < all.size() ? describe(all[i]) : QStringLiteral("nothing")));
            }
        } else {
            for (const Row& r : rows)
                checkShownRow(r, QStringLiteral("a walk"));
        }
        const int n = int(rows.size());
        Expect e;
        if (synced_) {
            // A forward walk ends on the last row with Eof set, and a backward walk on the first
            // row with Bof set.
            e.pos = forward ? n - 1 : (n ? 0 : -1);
            e.bof = !forward || n == 0;
            e.eof = forward || n == 0;
        }
        check(e);
    }

    void lookups() {
        const int n = table_->lookupCount();
        if (!synced_) {
            log("lookupRow");
            // While unsynced, a row's position means nothing. Each name shown must still match the
            // file for codes not touched.
            for (int i = 0; i < 3 && n > 0; ++i) {
                const auto [key, name] = table_->lookupRow(pick(n), "Kode", "Nama");
                Row shown;
                shown.kode = key.toString();
                if (const std::optional<Row> stored = rowOfKode(shown.kode);
                    stored && !touched_.count(shown.kode) && stored->nama != name.toString())
                    fail(QStringLiteral("lookupRow shows %1 for %2, the file holds %3")
                             .arg(name.toString(), shown.kode, stored->nama));
            }
            return check(Expect{});
        }
        const std::vector<Row>& all = view();
        if (n != int(all.size()))
            fail(QStringLiteral("lookupCount %1, the file has %2").arg(n).arg(all.size()));
        for (int i = 0; i < 3 && n > 0; ++i) {
            const int pos = somePosition(n);
            log(QStringLiteral("lookupRow %1").arg(pos));
            const auto [key, name] = table_->lookupRow(pos, "Kode", "Nama");
            if (key.toString() != all[size_t(pos)].kode || name.toString() != all[size_t(pos)].nama)
                fail(QStringLiteral("lookupRow %1 is %2/%3, the file has %4")
                         .arg(pos)
                         .arg(key.toString(), name.toString(), describe(all[size_t(pos)])));
            const QString kode = all[size_t(pos)].kode;
            int first = -1;
            // lookupPosition must give the first position holding exactly this value: names "gula"
            // at 3 and 7 give 3, and "Gula" is a different value.
            for (int j = 0; j < n && first < 0; ++j)
                if (all[size_t(j)].kode == kode)
                    first = j;
            if (const int at = table_->lookupPosition("Kode", kode); at != first)
                fail(QStringLiteral("lookupPosition of %1 is %2, the file has it at %3")
                         .arg(kode)
                         .arg(at)
                         .arg(first));
            const QString nama = all[size_t(pos)].nama;
            first = -1;
            for (int j = 0; j < n && first < 0; ++j)
                if (all[size_t(j)].nama == nama)
                    first = j;
            if (const int at = table_->lookupPosition("Nama", nama); at != first)
                fail(QStringLiteral("lookupPosition of name %1 is %2, the file has it at %3")
                         .arg(nama)
                         .arg(at)
                         .arg(first));
        }
        // The list's search for a typed letter, from a position on.
        const QChar letter = QChar("gbkstamx"[pick(8)]);
        // from can be n, just past the last row.
        const int from = n > 0 ? somePosition(n + 1) : 0;
        const bool wrap = chance(50);
        log(QStringLiteral("lookupMatch %1 from %2%3")
                .arg(letter)
                .arg(from)
                .arg(wrap ? " wrap" : ""));
        auto matches = [letter](const QVariant& v) {
            return v.toString().startsWith(letter, Qt::CaseInsensitive);
        };
        // With 10 rows, from 8 and names starting with g only at 2 and 5, the search expects -1
        // without wrap and 2 with wrap. 'x' starts no word, so it expects -1.
        int expected = -1;
        for (int j = std::min(from, n); j < n && expected < 0; ++j)
            if (matches(all[size_t(j)].nama))
                expected = j;
        for (int j = 0; wrap && j < n && expected < 0; ++j)
            if (matches(all[size_t(j)].nama))
                expected = j;
        if (const int at = table_->lookupMatch("Nama", matches, from, wrap); at != expected)
            fail(QStringLiteral("lookupMatch '%1' from %2 is %3, the file has %4")
                     .arg(letter)
                     .arg(from)
                     .arg(at)
                     .arg(expected));
        // Lookups read rows without moving the table, so RecNo must not change.
        check(Expect{table_->RecNo() - 1, {}, {}, {}});
    }

    // step_ -1 marks a failure during set-up. The replay line holds everything Replay needs to
    // repeat the run.
    std::string report(const std::string& what) {
        std::string text = "run " + std::string(kindName(kind_)) + " size " +
                           std::to_string(size_) + " seed " + std::to_string(seed_) +
                           " failed at operation " + std::to_string(step_) + ": " + what +
                           "\nreplay: TABLE_DIFF_KIND=" + kindName(kind_) +
                           " TABLE_DIFF_SIZE=" + std::to_string(size_) +
                           " TABLE_DIFF_SEED=" + std::to_string(seed_) +
                           " TABLE_DIFF_OPS=" + std::to_string(ops_) + "\nlast operations:\n";
        for (const std::string& line : log_)
            text += "  " + line + "\n";
        return text;
    }

  public:
    ~DifferentialRun() {
        // Reached with a transaction open only when the run stopped on a failure. It is rolled
        // back before the tables close, and errors are ignored since the run is already reported.
        if (inTransaction_ && table_ && table_->Active()) {
            try {
                table_->database()->Rollback();
            } catch (const Exception&) {
            }
        }
        // The tables close before other_. base_ is declared before them, so it is destroyed after
        // them.
        close();
        if (other_)
            sqlite3_close(other_);
    }

  private:
    Kind kind_;
    int size_;
    quint64 seed_;
    int ops_;
    std::mt19937_64 rng_;
    // -1 until the first operation.
    int step_ = -1;
    dbtest::TempDatabase base_;
    sqlite3* other_ = nullptr;
    std::unique_ptr<TTable> master_;
    std::unique_ptr<TDataSource> masterSource_;
    std::unique_ptr<TTable> table_;
    // indexName_, indexFieldNames_, filterText_ and filtered_ mirror what was set on the table, so
    // open() restores them and orderColumns and condition() model the same order and rows.
    int indexName_ = 0;
    int indexFieldNames_ = 0;
    QString filterText_;
    bool filtered_ = false;
    bool inTransaction_ = false;
    std::set<qint64> addedInTransaction_;  // row ids the transaction added
    // False after another writer wrote. Refresh, an order, filter or master change, a rollback,
    // this program's own post or delete, and a reopen make it true again.
    bool synced_ = true;
    // Whether the last insert started on a synced view; postPending relies on it for appends.
    bool appendCountKnown_ = true;
    // Codes another writer inserted, deleted or changed since the table last read its view.
    std::set<QString> touched_;
    // view_ and viewPos_ cache view(). fileRows_ caches rowOfKode, valid while fileRowsValid_ is
    // set.
    std::vector<Row> view_;
    QHash<qint64, int> viewPos_;
    bool viewValid_ = false;
    QHash<QString, Row> fileRows_;
    bool fileRowsValid_ = false;
    // Rises as newKode hands out codes past the filled ones.
    int nextCode_ = 0;
    int markStock_ = 100;  // other rows hold stocks below 100
    std::deque<std::string> log_;
};

const int kSizes[] = {0, 1, 511, 512, 513, 700, 1025, 2000, 5000, 50000};

// Unset or empty gives the fallback. Non-numeric text gives 0 through atoi.
int envInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

std::string runOne(Kind kind, int size, quint64 seed, int ops) {
    // Printed and flushed before the run, so the parameters are visible even if the run crashes.
    std::printf("table differential: kind %s size %d seed %llu ops %d\n", kindName(kind), size,
                static_cast<unsigned long long>(seed), ops);
    std::fflush(stdout);
    DifferentialRun run(kind, size, seed, ops);
    return run.run();
}

// Every kind on every size, a few hundred operations each (fewer on the
// largest table), with fixed seeds.
TEST(TableDifferentialTest, ShortPassOverEveryKindAndSize) {
    // A replay or a long run runs alone.
    if (std::getenv("TABLE_DIFF_SEED") || std::getenv("TABLE_DIFF_SECONDS"))
        GTEST_SKIP() << "a replay or a long run was asked for";
    quint64 seed = 1000;
    for (Kind kind : {Kind::Keyed, Kind::Keyless, Kind::Detail})
        for (int size : kSizes) {
            // Thirty runs, three kinds by ten sizes, with seeds 1001 to 1030 in order.
            const std::string failure = runOne(kind, size, ++seed, size >= 50000 ? 60 : 300);
            EXPECT_TRUE(failure.empty()) << failure;
        }
}

// Long runs that once found a fault, kept as they were found.
TEST(TableDifferentialTest, RunsThatOnceFoundAFault) {
    if (std::getenv("TABLE_DIFF_SEED") || std::getenv("TABLE_DIFF_SECONDS"))
        GTEST_SKIP() << "a replay or a long run was asked for";
    // Each entry is passed to runOne unchanged.
    struct Run {
        Kind kind;
        int size;
        quint64 seed;
        int ops;
    } runs[] = {
        // An edit of a row a search had found among rows not read, its key
        // moved out of a filter; the row was then placed by its old key.
        {Kind::Keyless, 5000, 905606497, 1500},
    };
    for (const Run& r : runs) {
        const std::string failure = runOne(r.kind, r.size, r.seed, r.ops);
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

// TABLE_DIFF_SECONDS=n: random kinds, sizes and seeds for n seconds.
TEST(TableDifferentialTest, LongRun) {
    const int seconds = envInt("TABLE_DIFF_SECONDS", 0);
    if (seconds <= 0 || std::getenv("TABLE_DIFF_SEED"))
        GTEST_SKIP() << "set TABLE_DIFF_SECONDS to run";
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // TABLE_DIFF_FIRST_SEED, default 1, decides which kinds, sizes and seeds the long run picks.
    std::mt19937_64 choose(quint64(envInt("TABLE_DIFF_FIRST_SEED", 1)));
    int runs = 0, failures = 0;
    // The run stops at the deadline or after five failures. Each failure is reported and the next
    // run still starts.
    while (std::chrono::steady_clock::now() < end && failures < 5) {
        const Kind kind = Kind(choose() % 3);
        const int size = kSizes[choose() % std::size(kSizes)];
        // Seeds stay below 1000000000, so the printed replay seed fits the int that envInt reads.
        const quint64 seed = choose() % 1000000000;
        const std::string failure = runOne(kind, size, seed, size >= 50000 ? 300 : 1500);
        ++runs;
        if (!failure.empty()) {
            ++failures;
            ADD_FAILURE() << failure;
        }
    }
    std::printf("table differential: %d runs, %d failed\n", runs, failures);
}

// TABLE_DIFF_SEED (with TABLE_DIFF_KIND, TABLE_DIFF_SIZE, TABLE_DIFF_OPS):
// one run again.
TEST(TableDifferentialTest, Replay) {
    if (!std::getenv("TABLE_DIFF_SEED"))
        GTEST_SKIP() << "set TABLE_DIFF_SEED to replay a run";
    const std::optional<Kind> kind =
        kindFromName(std::getenv("TABLE_DIFF_KIND") ? std::getenv("TABLE_DIFF_KIND") : "keyed");
    ASSERT_TRUE(kind) << "TABLE_DIFF_KIND is keyed, keyless or detail";
    // Defaults are size 2000, seed 1 and 400 operations. The kind defaults to keyed above.
    const std::string failure =
        runOne(*kind, envInt("TABLE_DIFF_SIZE", 2000), quint64(envInt("TABLE_DIFF_SEED", 1)),
               envInt("TABLE_DIFF_OPS", 400));
    EXPECT_TRUE(failure.empty()) << failure;
}

}  // namespace
