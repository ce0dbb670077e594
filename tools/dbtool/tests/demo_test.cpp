// Demo rows: what they hold, that a user can log in with them, that every
// code they mention has its row, and that loading them twice adds nothing.
#include "dbtool/demo.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSet>

#include "dbtool/catalogue.h"
#include "dbtool/password_shift.h"
#include "dbtool/test_directory.h"
#include "file_query.h"

namespace dbtool {
namespace {

using testing::queryRows;
using testing::rowCount;

// A fixed day keeps the demo's document numbers known: the sale and purchase of March 2025 are
// numbered "2025030001".
const QDate kToday(2025, 3, 14);

QString path(const TestDirectory& dir, const QString& file) {
    return dir.filePath(file);
}

// Counts rows of the table named by the file's stem as written, e.g. "SubBeli.DB" is counted in
// table SubBeli.
qint64 rows(const TestDirectory& dir, const QString& file) {
    return rowCount(path(dir, file), QFileInfo(file).completeBaseName());
}

// The login's reverse of the shift: every code lowered by 5, modulo 256.
QString unshift(const QString& stored) {
    QString typed;
    for (QChar c : stored)
        typed.append(QChar(char16_t((c.unicode() + 256 - 5) % 256)));
    return typed;
}

// The last case wraps past 255: 253 + 5 = 258 becomes 2, and 255 + 5 = 260 becomes 4. Each case is
// also sent back through unshift to prove the round trip.
TEST(PasswordShift, RaisesEveryCodeByFiveModulo256) {
    const struct {
        QString typed;
        QString stored;
    } cases[] = {
        {"abc", "fgh"},
        {"admin", "firns"},
        {"", ""},
        {QString(QChar(253)) + QChar(255), QString(QChar(2)) + QChar(4)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shiftPassword(c.typed), c.stored) << c.typed.toStdString();
        EXPECT_EQ(unshift(shiftPassword(c.typed)), c.typed) << c.typed.toStdString();
    }
}

class DemoTest : public ::testing::Test {
  protected:
    TestDirectory dir;
};

// The one demo user is stored with Kunci already shifted, so typing "admin" at the login matches
// it.
TEST_F(DemoTest, StoreUserLogsInAsAdminWithPasswordAdmin) {
    loadDemoRows(dir.path(), DirectoryKind::Store, kToday);
    auto users = queryRows(path(dir, "Pemakai.db"), "SELECT Pemakai, Kunci FROM Pemakai");
    ASSERT_EQ(users.size(), 1);
    EXPECT_EQ(users[0][0].toString(), "admin");
    EXPECT_EQ(users[0][1].toString(), "firns");
    EXPECT_EQ(unshift(users[0][1].toString()), "admin");
}

// Sale and purchase both take the first number of kToday's month and store the date as ISO text.
// Each gets two lines, and the plain row count rules out lines under any other number.
TEST_F(DemoTest, StoreHoldsOneSaleAndOnePurchaseOfTheCurrentMonthWithTwoLines) {
    loadDemoRows(dir.path(), DirectoryKind::Store, kToday);
    const struct {
        const char* header;
        const char* headerSelect;
        const char* lines;
        const char* linesSelect;
    } cases[] = {
        {"Jual.DB", "SELECT NoFaktur, TglJual FROM Jual", "SubJual.db",
         "SELECT count(*) FROM SubJual WHERE NoFaktur='%1'"},
        {"Beli.db", "SELECT NoBeli, TglBeli FROM Beli", "SubBeli.DB",
         "SELECT count(*) FROM SubBeli WHERE NoBeli='%1'"},
    };
    for (const auto& c : cases) {
        auto headers = queryRows(path(dir, c.header), c.headerSelect);
        ASSERT_EQ(headers.size(), 1) << c.header;
        EXPECT_EQ(headers[0][0].toString(), "2025030001") << c.header;
        EXPECT_EQ(headers[0][1].toString(), "2025-03-14") << c.header;
        auto lines = queryRows(path(dir, c.lines), QString(c.linesSelect).arg("2025030001"));
        EXPECT_EQ(lines[0][0].toInt(), 2) << c.lines;
        EXPECT_EQ(rows(dir, c.lines), 2) << c.lines;
    }
}

TEST_F(DemoTest, StoreItemsCustomersAndSuppliers) {
    loadDemoRows(dir.path(), DirectoryKind::Store, kToday);
    auto letters = queryRows(path(dir, "Barang.db"),
                             "SELECT DISTINCT substr(KodeBrg, 1, 1) FROM Barang ORDER BY 1");
    EXPECT_EQ(letters, (QList<QVariantList>{{"A"}, {"B"}}));
    // Item codes begin only with A or B. The GLOB accepts a letter followed by exactly four
    // digits, with positive stock and prices, and its count must equal all rows.
    auto items =
        queryRows(path(dir, "Barang.db"),
                  "SELECT count(*) FROM Barang WHERE KodeBrg GLOB '[AB][0-9][0-9][0-9][0-9]' "
                  "AND Stok > 0 AND Harga > 0 AND HargaRata > 0");
    EXPECT_EQ(items[0][0].toLongLong(), rows(dir, "Barang.db"));
    // Three customers, each code filling the full width of 8 that Customer.db declares for
    // KodeCust.
    auto customers = queryRows(path(dir, "Customer.db"), "SELECT length(KodeCust) FROM Customer");
    EXPECT_EQ(customers, (QList<QVariantList>{{qint64(8)}, {qint64(8)}, {qint64(8)}}));
    EXPECT_EQ(rows(dir, "Supplier.db"), 2);
}

// Every code a row mentions names a row of the table it points to, so that
// lookups and links show something.
TEST_F(DemoTest, EveryCodeFindsItsRow) {
    // Linked columns may be spelled with another case in the target, as dbeli5's KdBrg and
    // brgbeli5's Kdbrg; SQLite matches quoted column names regardless of case.
    const struct {
        DirectoryKind kind;
        const char* file;
        const char* column;
        const char* target;
        const char* targetColumn;
    } cases[] = {
        {DirectoryKind::Store, "Jual.DB", "KodeCust", "Customer.db", "KodeCust"},
        {DirectoryKind::Store, "SubJual.db", "KodeBrg", "Barang.db", "KodeBrg"},
        {DirectoryKind::Store, "Beli.db", "KodeSup", "Supplier.db", "KodeSup"},
        {DirectoryKind::Store, "SubBeli.DB", "KodeBrg", "Barang.db", "KodeBrg"},
        {DirectoryKind::Common, "beli5.db", "KdSpl", "suplier5.db", "KdSpl"},
        {DirectoryKind::Common, "dbeli5.db", "KdBrg", "brgbeli5.db", "Kdbrg"},
        {DirectoryKind::Common, "dbeli5.db", "NoBeli", "beli5.db", "Nobeli"},
        {DirectoryKind::Common, "jual6.db", "KodeLgn", "pelanggan6.db", "Kodelgn"},
        {DirectoryKind::Common, "djual6.db", "Kodebrg", "barang6.DB", "Kodebrg"},
        {DirectoryKind::Common, "djual6.db", "Nofaktur", "jual6.db", "Nofaktur"},
        {DirectoryKind::Common, "jual1.db", "Kdspl", "lgn.db", "KdLgn"},
        {DirectoryKind::Common, "jual1.db", "Kdbrg", "barang.db", "KdBrg"},
        {DirectoryKind::Common, "beli.db", "KdSpl", "suplier.db", "KdSpl"},
        {DirectoryKind::Common, "beli.db", "KdBrg", "brgbeli.db", "KdBrg"},
        {DirectoryKind::Common, "subjuallat.db", "NoJual", "juallat.db", "NoJual"},
        {DirectoryKind::Common, "subpjmbk.db", "Nomor", "pjmbk.db", "Nomor"},
    };
    // Each kind gets its own directory because names such as Barang.db and barang.db differ only
    // in case, and creating a table file fails when its name exists in any case.
    TestDirectory store;
    TestDirectory common;
    loadDemoRows(store.path(), DirectoryKind::Store, kToday);
    loadDemoRows(common.path(), DirectoryKind::Common, kToday);
    for (const auto& c : cases) {
        const TestDirectory& d = c.kind == DirectoryKind::Store ? store : common;
        // The set of codes the target holds, read with the file's stem as table name.
        QSet<QString> targets;
        for (const QVariantList& row :
             queryRows(path(d, c.target),
                       QString("SELECT \"%1\" FROM \"%2\"")
                           .arg(c.targetColumn, QFileInfo(c.target).completeBaseName()))) {
            targets.insert(row[0].toString());
        }
        auto codes =
            queryRows(path(d, c.file), QString("SELECT \"%1\" FROM \"%2\"")
                                           .arg(c.column, QFileInfo(c.file).completeBaseName()));
        // A file with no rows would pass the loop below without checking anything.
        ASSERT_FALSE(codes.isEmpty()) << c.file;
        for (const QVariantList& code : codes) {
            EXPECT_TRUE(targets.contains(code[0].toString()))
                << c.file << "." << c.column << " " << code[0].toString().toStdString();
        }
    }
}

TEST_F(DemoTest, CommonRowsServeEveryProgram) {
    loadDemoRows(dir.path(), DirectoryKind::Common, kToday);
    for (const TableDefinition& table : catalogue(DirectoryKind::Common)) {
        EXPECT_GE(rows(dir, table.fileName), 2) << table.fileName.toStdString();
    }
    // Lama runs from 2 to 6 and the smallest Denda is 500; the values come back as doubles.
    auto days = queryRows(path(dir, "subpjmbk.db"),
                          "SELECT min(Lama), max(Lama), min(Denda) FROM subpjmbk");
    EXPECT_EQ(days[0], (QVariantList{2.0, 6.0, 500.0}));
    auto scores =
        queryRows(path(dir, "Siswa.db"), "SELECT count(*) FROM Siswa WHERE Nilai IS NULL");
    EXPECT_EQ(scores[0][0].toInt(), 0);
    // The browse programs show rows below, at and above their discount thresholds.
    auto ragamu =
        queryRows(path(dir, "jual1.db"),
                  "SELECT min(Jumlah) < 20, max(Jumlah) > 20, sum(Jumlah = 20) FROM jual1");
    EXPECT_EQ(ragamu[0], (QVariantList{qint64(1), qint64(1), qint64(1)}));
    auto kulakra = queryRows(path(dir, "beli.db"),
                             "SELECT min(Jml) < 10, max(Jml) > 10, sum(Jml = 10) FROM beli");
    EXPECT_EQ(kulakra[0], (QVariantList{qint64(1), qint64(1), qint64(1)}));
}

// For each kind in a fresh directory, the first load creates every catalogued file and fills it.
// Its report lists files in catalogue order, each with added equal to the rows then present. The
// second load creates nothing, adds nothing and changes no count.
TEST_F(DemoTest, LoadingTwiceAddsNothing) {
    for (DirectoryKind kind : {DirectoryKind::Store, DirectoryKind::Common}) {
        TestDirectory fresh;
        DemoReport first = loadDemoRows(fresh.path(), kind, kToday);
        QList<qint64> counts;
        for (const TableDefinition& table : catalogue(kind))
            counts << rows(fresh, table.fileName);

        DemoReport second = loadDemoRows(fresh.path(), kind, kToday);

        EXPECT_EQ(first.init.created.size(), catalogue(kind).size());
        EXPECT_TRUE(second.init.created.isEmpty());
        ASSERT_EQ(first.files.size(), catalogue(kind).size());
        for (qsizetype i = 0; i < catalogue(kind).size(); ++i) {
            const QString file = catalogue(kind)[i].fileName;
            EXPECT_EQ(first.files[i].added, counts[i]) << file.toStdString();
            EXPECT_EQ(second.files[i].added, 0) << file.toStdString();
            EXPECT_EQ(rows(fresh, file), counts[i]) << file.toStdString();
        }
    }
}

// A load in April adds sale 2025040001 with two lines of its own and keeps March's sale. Barang
// stays at 5 rows, so items are not added again.
TEST_F(DemoTest, ANewMonthAddsItsOwnSaleWithItsLines) {
    loadDemoRows(dir.path(), DirectoryKind::Store, kToday);
    loadDemoRows(dir.path(), DirectoryKind::Store, QDate(2025, 4, 2));
    auto lines = queryRows(path(dir, "SubJual.db"),
                           "SELECT NoFaktur, count(*) FROM SubJual GROUP BY NoFaktur ORDER BY 1");
    EXPECT_EQ(lines, (QList<QVariantList>{{"2025030001", qint64(2)}, {"2025040001", qint64(2)}}));
    EXPECT_EQ(rows(dir, "Barang.db"), 5);
}

TEST_F(DemoTest, KeepsItsLinesOffTheUsersDocuments) {
    // The user already has sale 00001, without lines.
    dir.create(DirectoryKind::Common, "juallat.db");
    dir.insert("juallat.db", {{"00001", QDate(2024, 1, 2), "Pak Ujang"}});

    // The demo must neither overwrite the user's header nor hang its lines on number 00001, yet
    // still add lines under its own numbers.
    loadDemoRows(dir.path(), DirectoryKind::Common, kToday);

    auto owner =
        queryRows(path(dir, "juallat.db"), "SELECT Pembeli FROM juallat WHERE NoJual='00001'");
    EXPECT_EQ(owner[0][0].toString(), "Pak Ujang");
    auto lines = queryRows(path(dir, "subjuallat.db"),
                           "SELECT count(*) FROM subjuallat WHERE NoJual='00001'");
    EXPECT_EQ(lines[0][0].toInt(), 0);
    auto others = queryRows(path(dir, "subjuallat.db"),
                            "SELECT count(*) FROM subjuallat WHERE NoJual<>'00001'");
    EXPECT_GT(others[0][0].toInt(), 0);
}

// Pemakai.db already exists with a Sandi column where the catalogue has Kunci, so init reports it
// as differing. The demo then skips that file, leaves it out of the report's files, and still
// fills the others, such as Barang.db with 5 rows.
TEST_F(DemoTest, AFileThatDiffersGetsNoRows) {
    TableDefinition oldUsers{.fileName = "Pemakai.db",
                             .columns = {textColumn("Pemakai", 15), textColumn("Sandi", 20)},
                             .primaryKey = {"Pemakai"}};
    dir.create(oldUsers);

    DemoReport report = loadDemoRows(dir.path(), DirectoryKind::Store, kToday);

    ASSERT_EQ(report.init.differing.size(), 1);
    EXPECT_EQ(report.init.differing[0].path, path(dir, "Pemakai.db"));
    EXPECT_EQ(rows(dir, "Pemakai.db"), 0);
    EXPECT_EQ(rows(dir, "Barang.db"), 5);
    for (const DemoFileResult& file : report.files) {
        EXPECT_NE(file.path, path(dir, "Pemakai.db"));
    }
}

}  // namespace
}  // namespace dbtool
