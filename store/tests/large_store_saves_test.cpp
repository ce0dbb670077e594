// Kedaiva's saves on a store with large tables, through the real windows and
// a user's clicks and keys: a sale, a purchase, a new item, an item edited
// and a user added or deleted, each on files written before the program
// started (1,100 sales and purchases with their lines, 5,000 items, 1,100
// users), then a second one in the same session. After every step every row
// of every table file is read back with a connection of its own and compared
// with the rows before it: exactly the rows the step means to change have
// changed. The window must show the row just saved, so that the user's next
// edit, posted by the navigator, lands on that row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <map>
#include <ostream>

#include "datamodule2.h"
#include "db/sysutils.h"
#include "login.h"
#include "store_fixture.h"
#include "ui/testing/window_test_support.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"
#include "unit6.h"
#include "unit8.h"

namespace {

using namespace kedaiva;
using kedaivatest::StoreFixture;

// The rows of one table file, each as its columns' values quoted by SQLite,
// by the value of its key column (a table without a key: by all its values,
// a repeated row numbered).
struct StoredRows {
    QStringList columns;
    std::map<QString, QStringList> rows;
};

// What changed between two readings of a table: "+ key" for a row added,
// "- key" for a row removed, "key: column old -> new, ..." for a row changed.
QStringList changes(const QString& table, const StoredRows& before, const StoredRows& after) {
    QStringList out;
    for (const auto& [key, values] : before.rows) {
        const auto now = after.rows.find(key);
        if (now == after.rows.end()) {
            out << table + " - " + key;
            continue;
        }
        QStringList changed;
        for (int c = 0; c < values.size(); ++c)
            if (values[c] != now->second[c])
                changed << before.columns[c] + " " + values[c] + " -> " + now->second[c];
        if (!changed.isEmpty())
            out << table + " " + key + ": " + changed.join(", ");
    }
    for (const auto& [key, values] : after.rows)
        if (!before.rows.count(key))
            out << table + " + " + key;
    return out;
}

// The store's table files with their tables and key columns.
struct StoreTable {
    const char* file;
    const char* table;
    const char* key;  // empty: the line tables, which have none
};
const StoreTable kStoreTables[] = {
    {"Barang.db", "Barang", "KodeBrg"},     {"Customer.db", "Customer", "KodeCust"},
    {"Supplier.db", "Supplier", "KodeSup"}, {"Jual.DB", "Jual", "NoFaktur"},
    {"SubJual.db", "SubJual", ""},          {"Beli.db", "Beli", "NoBeli"},
    {"SubBeli.DB", "SubBeli", ""},          {"Pemakai.db", "Pemakai", "Pemakai"},
};

// Item i (1 to 5,000) of the store: the code A0001 to A1000 for i 1 to 1,000,
// then B0001 to E1000; a name in another order than the code; a stock of 100
// to 149; the price 1,000 + 10 i and the cost 800 + 8 i.
QString itemCodeSql(const QString& i) {
    return QString("char(65 + (%1 - 1) / 1000) || printf('%04d', (%1 - 1) % 1000 + 1)").arg(i);
}

class LargeStoreSavesTest : public StoreFixture {
  protected:
    static constexpr int kItems = 5000;
    static constexpr int kDocuments = 1100;

    void SetUp() override {
        db::setClock([] { return QDateTime(QDate(2026, 12, 13), QTime(10, 30)); });
        fillStore(kDocuments);
    }
    void TearDown() override { db::setClock({}); }

    // Writes the store's rows with plain SQL, each file in one transaction.
    // Of the sales (and the purchases) k = 1 to 1,100, the first `thisMonth`
    // have this month's numbers from 2026120001 on, the rest numbers of
    // January 2027 (stored ahead under a wrong clock), so that the month's
    // next number falls before those. Sale k has two lines, purchase k one;
    // a sale's Beli is the cost total of its lines.
    void fillStore(int thisMonth) {
        const QString n =
            "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n "
            "WHERE k < %1) ";
        const QString number = QString(
                                   "CASE WHEN k <= %1 THEN '202612' || printf('%04d', k) "
                                   "ELSE '202701' || printf('%04d', k - %1) END")
                                   .arg(thisMonth);
        const QString i1 = "(k * 37 % 5000 + 1)", i2 = "(k * 91 % 5000 + 1)";
        const QString i3 = "(k * 53 % 5000 + 1)";
        const QString quantity = "(1.0 + k % 3)";
        exec("Barang.db", n.arg(kItems) + "INSERT INTO Barang SELECT " + itemCodeSql("k") +
                              ", 'Barang ' || printf('%04d', k * 7919 % 5000), 100.0 + k % 50, "
                              "1000.0 + 10 * k, 800.0 + 8 * k FROM n");
        exec("Customer.db", n.arg(20) +
                                "INSERT INTO Customer SELECT printf('C%07d', k), "
                                "printf('Pelanggan %02d', k), printf('Jl. Pasar %d', k), "
                                "printf('022-%04d', k), 1000000.0 FROM n");
        exec("Supplier.db", n.arg(10) +
                                "INSERT INTO Supplier SELECT printf('S%02d', k), "
                                "printf('Pemasok %02d', k), printf('Jl. Raya %d', k), "
                                "printf('021-%04d', k) FROM n");
        exec("Jual.DB",
             n.arg(kDocuments) + "INSERT INTO Jual SELECT " + number +
                 ", date('2026-11-01', '+' || (k % 40) || ' days'), printf('C%07d', k % 20 + 1), "
                 "k % 2, 50000.0 + k, 50000.0 + k, k % 7 * 100.0, " +
                 quantity + " * (800.0 + 8 * " + i1 + ") + " + quantity + " * (800.0 + 8 * " + i2 +
                 ") FROM n");
        exec("SubJual.db", n.arg(kDocuments) + "INSERT INTO SubJual SELECT " + number + ", " +
                               itemCodeSql(i1) + ", " + quantity + ", 1000.0 + 10 * " + i1 +
                               ", 800.0 + 8 * " + i1 + " FROM n UNION ALL SELECT " + number + ", " +
                               itemCodeSql(i2) + ", " + quantity + ", 1000.0 + 10 * " + i2 +
                               ", 800.0 + 8 * " + i2 + " FROM n");
        exec("Beli.db", n.arg(kDocuments) + "INSERT INTO Beli SELECT " + number +
                            ", date('2026-11-01', '+' || (k % 40) || ' days'), "
                            "printf('S%02d', k % 10 + 1), substr('TKG', k % 3 + 1, 1) FROM n");
        exec("SubBeli.DB", n.arg(kDocuments) + "INSERT INTO SubBeli SELECT " + number + ", " +
                               itemCodeSql(i3) + ", 1.0 + k % 5, NULL FROM n");
        // admin/admin, and pemakai0001 to pemakai1099 with the password
        // k0001 and on (stored shifted: each character's code plus 5).
        exec("Pemakai.db", n.arg(kDocuments - 1) +
                               "INSERT INTO Pemakai SELECT 'admin', char(102, 105, 114, 110, 115) "
                               "UNION ALL SELECT printf('pemakai%04d', k), "
                               "printf('p%04d', k) FROM n");
    }
    void exec(const QString& file, const QString& statement) {
        ASSERT_EQ(fileExec(file, "BEGIN; " + statement + "; COMMIT;"), "") << file.toStdString();
    }

    StoredRows stored(const StoreTable& t) const {
        StoredRows s;
        QStringList quoted;
        for (const QVariantList& column :
             fileRows(t.file, QString("PRAGMA table_info(%1)").arg(t.table))) {
            s.columns << column[1].toString();
            quoted << "quote(\"" + column[1].toString() + "\")";
        }
        const QString key = QString(t.key).isEmpty() ? "''" : QString("\"%1\"").arg(t.key);
        for (const QVariantList& row :
             fileRows(t.file, "SELECT " + key + ", " + quoted.join(", ") + " FROM " + t.table)) {
            QStringList values;
            for (int c = 1; c < row.size(); ++c)
                values << row[c].toString();
            QString name = row[0].toString();
            if (name.isEmpty()) {
                name = values.join('|');
                for (int repeat = 2; s.rows.count(name); ++repeat)
                    name = values.join('|') + " #" + QString::number(repeat);
            }
            s.rows[name] = values;
        }
        return s;
    }
    // Every stored row of the store, read with connections of their own.
    using Snapshot = std::map<QString, StoredRows>;
    Snapshot snapshot() const {
        Snapshot all;
        for (const StoreTable& t : kStoreTables)
            all[t.table] = stored(t);
        return all;
    }
    // What changed in the store since the snapshot; takes a new one.
    QStringList changedSince(Snapshot& before) const {
        Snapshot now = snapshot();
        QStringList out;
        for (const StoreTable& t : kStoreTables)
            out << changes(t.table, before[t.table], now[t.table]);
        before = std::move(now);
        return out;
    }
    // The one row of a statement, its values as text.
    QStringList fileRow(const QString& file, const QString& sql) const {
        const QList<QVariantList> rows = fileRows(file, sql);
        if (rows.size() != 1)
            return {QString("%1 rows").arg(rows.size())};
        QStringList values;
        for (const QVariant& v : rows.first())
            values << v.toString();
        return values;
    }
    QString item(const QString& code, const QString& column) const {
        return fileValue("Barang.db",
                         "SELECT quote(" + column + ") FROM Barang WHERE KodeBrg='" + code + "'")
            .toString();
    }
    QString errors() const { return script.errors().join('|'); }

    // Starts the program on the files as they are, logs in as admin and
    // brings the main menu up.
    void startAndLogIn() {
        ASSERT_TRUE(start());
        kedaivatest::showAndActivate(Frmlogin);
        typeInto(Frmlogin->Edit1, "admin");
        typeInto(Frmlogin->Edit2, "admin");
        uitest::click(Frmlogin->BitBtn2);
        ASSERT_EQ(app->MainForm(), Form1) << "the login failed: " << errors().toStdString();
        ASSERT_TRUE(uitest::activate(Form1));
    }
    // Ctrl and the key on the main menu.
    void pressOnTheMainMenu(Qt::Key key) {
        ASSERT_TRUE(uitest::activate(Form1));
        uitest::typeKey(key, Qt::ControlModifier);
    }
    // The same for a window shown not modally, which becomes active.
    void openFromTheMenu(Qt::Key key, ui::TForm* window) {
        pressOnTheMainMenu(key);
        ASSERT_TRUE(window->Visible()) << window->Name().toStdString();
        ASSERT_TRUE(uitest::activate(window));
    }

    // Clicks into the edit and types the text over all of it.
    static void typeInto(QWidget* edit, const QString& text) {
        uitest::click(edit);
        uitest::typeKey(Qt::Key_End);
        uitest::typeKey(Qt::Key_Home, Qt::ShiftModifier);
        if (text.isEmpty())
            uitest::typeKey(Qt::Key_Delete);
        else
            uitest::typeText(text);
    }
    // Clicks the navigator's button.
    static void navigate(ui::TDBNavigator* navigator, ui::TNavigateBtn button) {
        uitest::click(navigator->button(button));
    }
    // Types a line into an entry window's empty grid: a click into its first
    // cell, the item code, Tab across the item-name column (which fills a
    // sale line's prices), the quantity, Tab.
    static void typeFirstLine(ui::TDBGrid* grid, const QString& code, const QString& quantity) {
        uitest::click(grid->viewport(), QPoint(20, 10));
        uitest::typeText(code);
        uitest::typeKey(Qt::Key_Tab);
        uitest::typeKey(Qt::Key_Tab);
        uitest::typeText(quantity);
        uitest::typeKey(Qt::Key_Tab);
    }
};

// ------------------------------------------------------ sales and purchases

struct DocumentCase {
    const char* name;
    int thisMonth;  // stored documents of this month; the rest are later
};

void PrintTo(const DocumentCase& c, std::ostream* os) {
    *os << c.name;
}

const DocumentCase kDocumentCases[] = {
    {"TheNewDocumentIsTheLast", 1100},
    {"TheNewDocumentLandsPastTheSecondBlock", 1050},
    {"TheNewDocumentLandsInTheFirstBlock", 300},
};

class LargeStoreDocumentTest : public LargeStoreSavesTest,
                               public ::testing::WithParamInterface<DocumentCase> {
  protected:
    void SetUp() override {
        db::setClock([] { return QDateTime(QDate(2026, 12, 13), QTime(10, 30)); });
        fillStore(GetParam().thisMonth);
    }
    QString number(int sequence) const {
        return QString("202612%1").arg(sequence, 4, 10, QChar('0'));
    }
};

TEST_P(LargeStoreDocumentTest, ASaleStoresItsCostTotalInItsOwnRowAndStaysShown) {
    const int stored = GetParam().thisMonth;
    const QString previous = number(stored), first = number(stored + 1),
                  second = number(stored + 2);
    startAndLogIn();
    openFromTheMenu(Qt::Key_J, Form5);
    Snapshot files = snapshot();
    const QString stock = item("C0500", "Stok"), cost = item("C0500", "HargaRata");

    uitest::click(Form5->SpeedButton1);
    ASSERT_EQ(Form5->DBEdit1->Text(), first);
    ASSERT_EQ(QApplication::focusWidget(), Form5->DBLookupComboBox1);
    kedaivatest::choose(Form5->DBLookupComboBox1, "Pelanggan 07");
    typeFirstLine(Form5->DBGrid1, "C0500", "2");
    uitest::click(Form5->SpeedButton2);
    ASSERT_EQ(errors(), "");

    EXPECT_EQ(
        changedSince(files),
        (QStringList{
            "Barang C0500: Stok " + stock + " -> " + QString::number(stock.toDouble() - 2, 'f', 1),
            "Jual + " + first, "SubJual + '" + first + "'|'C0500'|2.0|26000.0|" + cost}));
    EXPECT_EQ(fileRow("Jual.DB",
                      "SELECT TglJual, KodeCust, Beli FROM Jual WHERE NoFaktur='" + first + "'"),
              (QStringList{"2026-12-13", "C0000007", QString::number(2 * cost.toDouble())}));
    EXPECT_EQ(fileValue("SubJual.db",
                        "SELECT sum(Jumlah * HargaPokok) FROM SubJual "
                        "WHERE NoFaktur='" +
                            first + "'"),
              2 * cost.toDouble());
    EXPECT_EQ(Form5->DBEdit1->Text(), first) << "the window shows the sale just saved";
    EXPECT_EQ(Form5->DBEdit3->Text(), "C0000007");
    EXPECT_EQ(DataModule2->TablejualNoFaktur->AsString(), first);
    EXPECT_EQ(DataModule2->Tablejual->State(), db::dsBrowse);

    // The user changes the customer of the sale shown and moves on: the
    // change lands on that sale, and the sale before it comes up.
    typeInto(Form5->DBEdit3, "C0000003");
    navigate(Form5->DBNavigator1, ui::nbPrior);
    EXPECT_EQ(errors(), "");
    EXPECT_EQ(changedSince(files),
              QStringList{"Jual " + first + ": KodeCust 'C0000007' -> 'C0000003'"});
    EXPECT_EQ(Form5->DBEdit1->Text(), previous);

    // A second sale in the same session, of two lines.
    const QString stock2 = item("E0999", "Stok"), cost2 = item("E0999", "HargaRata");
    uitest::click(Form5->SpeedButton1);
    ASSERT_EQ(Form5->DBEdit1->Text(), second);
    kedaivatest::choose(Form5->DBLookupComboBox1, "Pelanggan 12");
    typeFirstLine(Form5->DBGrid1, "E0999", "3");
    uitest::typeKey(Qt::Key_Down);
    uitest::typeKey(Qt::Key_Home);
    uitest::typeText("C0500");
    uitest::typeKey(Qt::Key_Tab);
    uitest::typeKey(Qt::Key_Tab);
    uitest::typeText("1");
    uitest::click(Form5->SpeedButton2);
    ASSERT_EQ(errors(), "");
    EXPECT_EQ(
        changedSince(files),
        (QStringList{"Barang C0500: Stok " + QString::number(stock.toDouble() - 2, 'f', 1) +
                         " -> " + QString::number(stock.toDouble() - 3, 'f', 1),
                     "Barang E0999: Stok " + stock2 + " -> " +
                         QString::number(stock2.toDouble() - 3, 'f', 1),
                     "Jual + " + second, "SubJual + '" + second + "'|'C0500'|1.0|26000.0|" + cost,
                     "SubJual + '" + second + "'|'E0999'|3.0|50990.0|" + cost2}));
    EXPECT_EQ(fileRow("Jual.DB", "SELECT KodeCust, Beli FROM Jual WHERE NoFaktur='" + second + "'"),
              (QStringList{"C0000012", QString::number(3 * cost2.toDouble() + cost.toDouble())}));
    EXPECT_EQ(Form5->DBEdit1->Text(), second);
    typeInto(Form5->DBEdit3, "C0000004");
    navigate(Form5->DBNavigator1, ui::nbPrior);
    EXPECT_EQ(changedSince(files),
              QStringList{"Jual " + second + ": KodeCust 'C0000012' -> 'C0000004'"});
    EXPECT_EQ(Form5->DBEdit1->Text(), first);
    EXPECT_EQ(Form5->DBEdit3->Text(), "C0000003");
    EXPECT_EQ(errors(), "");
}

TEST_P(LargeStoreDocumentTest, APurchaseStaysShownSoThatTheNextEditLandsOnIt) {
    const int stored = GetParam().thisMonth;
    const QString previous = number(stored), first = number(stored + 1),
                  second = number(stored + 2);
    startAndLogIn();
    openFromTheMenu(Qt::Key_E, Form6);
    Snapshot files = snapshot();
    const QString stock = item("D0250", "Stok"), stock2 = item("A0007", "Stok");

    uitest::click(Form6->SpeedButton1);
    ASSERT_EQ(Form6->DBEdit1->Text(), first);
    ASSERT_EQ(QApplication::focusWidget(), Form6->DBLookupComboBox1);
    kedaivatest::choose(Form6->DBLookupComboBox1, "Pemasok 04");
    kedaivatest::choose(Form6->ComboBox1, "K");
    typeFirstLine(Form6->DBGrid1, "D0250", "4");
    uitest::click(Form6->SpeedButton2);
    ASSERT_EQ(errors(), "");
    EXPECT_EQ(changedSince(files),
              (QStringList{"Barang D0250: Stok " + stock + " -> " +
                               QString::number(stock.toDouble() + 4, 'f', 1),
                           "Beli + " + first, "SubBeli + '" + first + "'|'D0250'|4.0|NULL"}));
    EXPECT_EQ(
        fileRow("Beli.db", "SELECT TglBeli, KodeSup, Jenis FROM Beli WHERE NoBeli='" + first + "'"),
        (QStringList{"2026-12-13", "S04", "K"}));
    EXPECT_EQ(Form6->DBEdit1->Text(), first) << "the window shows the purchase just saved";
    EXPECT_EQ(DataModule2->TablebeliNoBeli->AsString(), first);

    // The user changes the supplier of the purchase shown and moves on.
    typeInto(Form6->DBEdit3, "S09");
    navigate(Form6->DBNavigator1, ui::nbPrior);
    EXPECT_EQ(errors(), "");
    EXPECT_EQ(changedSince(files), QStringList{"Beli " + first + ": KodeSup 'S04' -> 'S09'"});
    EXPECT_EQ(Form6->DBEdit1->Text(), previous);

    // A second purchase in the same session.
    uitest::click(Form6->SpeedButton1);
    ASSERT_EQ(Form6->DBEdit1->Text(), second);
    kedaivatest::choose(Form6->DBLookupComboBox1, "Pemasok 02");
    kedaivatest::choose(Form6->ComboBox1, "G");
    typeFirstLine(Form6->DBGrid1, "A0007", "5");
    uitest::click(Form6->SpeedButton2);
    ASSERT_EQ(errors(), "");
    EXPECT_EQ(changedSince(files),
              (QStringList{"Barang A0007: Stok " + stock2 + " -> " +
                               QString::number(stock2.toDouble() + 5, 'f', 1),
                           "Beli + " + second, "SubBeli + '" + second + "'|'A0007'|5.0|NULL"}));
    EXPECT_EQ(Form6->DBEdit1->Text(), second);
    typeInto(Form6->DBEdit3, "S01");
    navigate(Form6->DBNavigator1, ui::nbPrior);
    EXPECT_EQ(changedSince(files), QStringList{"Beli " + second + ": KodeSup 'S02' -> 'S01'"});
    EXPECT_EQ(Form6->DBEdit1->Text(), first);
    EXPECT_EQ(Form6->DBEdit3->Text(), "S09");
    EXPECT_EQ(errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Stores, LargeStoreDocumentTest, ::testing::ValuesIn(kDocumentCases),
                         [](const ::testing::TestParamInfo<DocumentCase>& info) {
                             return std::string(info.param.name);
                         });

// ----------------------------------------------------------------- items

// The new-item window over the item list: the item is stored where its code
// belongs, the list keeps its current item, and the next edit of the new
// item lands on it.
TEST_F(LargeStoreSavesTest, NewItemsTakeTheirPlaceAndTheListKeepsItsCurrentItem) {
    startAndLogIn();
    Snapshot files = snapshot();
    ui::TDBGrid* list = nullptr;
    script.onModal([&](ui::TForm&) {
        list = Form2->DBGrid1;
        // The user scrolls down to D0500 (the 3,500th item) and clicks it.
        const QModelIndex d0500 = list->model()->index(3499, 0);
        list->scrollTo(d0500);
        uitest::click(list->viewport(), list->visualRect(d0500).center());
        ASSERT_EQ(DataModule2->TablebrgKodeBrg->AsString(), "D0500");
        uitest::click(Form2->SpeedButton1);
        EXPECT_EQ(DataModule2->TablebrgKodeBrg->AsString(), "D0500") << "the current item";
        EXPECT_EQ(list->currentIndex().row(), 3501) << "two items came before it";
        EXPECT_EQ(list->model()->index(3000, 0).data().toString(), "C1001");
        EXPECT_EQ(list->model()->index(3001, 0).data().toString(), "C1002");
        EXPECT_EQ(list->model()->rowCount(), kItems + 2);
        uitest::click(Form2->SpeedButton2);
    });
    script.onModal([&](ui::TForm&) {
        const struct {
            const char* name;
            QString stock;
        } items[] = {{"Zaitun Murni", "12"}, {"Zaitun Botol", "7"}};
        for (const auto& it : items) {
            typeInto(Form3->Edit1, "C");
            ASSERT_EQ(QApplication::focusWidget(), Form3->Edit2);
            typeInto(Form3->Edit2, it.name);
            typeInto(Form3->Edit3, it.stock);
            typeInto(Form3->Edit4, "15000");
            typeInto(Form3->Edit5, "12000");
            uitest::click(Form3->BitBtn1);
            ASSERT_EQ(errors(), "");
        }
        EXPECT_EQ(changedSince(files), (QStringList{"Barang + C1001", "Barang + C1002"}));
        EXPECT_EQ(fileRows("Barang.db",
                           "SELECT * FROM Barang WHERE KodeBrg > 'C1000' AND "
                           "KodeBrg < 'D' ORDER BY KodeBrg"),
                  (QList<QVariantList>{{"C1001", "Zaitun Murni", 12.0, 15000.0, 12000.0},
                                       {"C1002", "Zaitun Botol", 7.0, 15000.0, 12000.0}}));
        uitest::click(Form3->BitBtn3);
    });
    // "Edit": the user looks the new item up and changes its stock.
    script.onModal([&](ui::TForm&) {
        typeInto(Form4->Edit1, "C1001");
        EXPECT_EQ(Form4->DBEdit2->Text(), "Zaitun Murni");
        typeInto(Form4->DBEdit3, "20");
        uitest::click(Form4->SpeedButton1);
        EXPECT_EQ(changedSince(files), QStringList{"Barang C1001: Stok 12.0 -> 20.0"});
        EXPECT_EQ(Form4->DBEdit1->Text(), "C1001");
        uitest::click(Form4->SpeedButton3);
    });
    pressOnTheMainMenu(Qt::Key_B);
    EXPECT_EQ(script.modalForms(), (QStringList{"Form2", "Form3", "Form4"}));
    EXPECT_EQ(errors(), "");
}

// The item edit window: an item found by code, then by name, edited and
// saved; an edit of the name moves the item in the name order. The window
// goes on showing the item saved, and the next edit lands on it.
TEST_F(LargeStoreSavesTest, AnEditedItemStaysShownWhereverItsNewNameSortsIt) {
    startAndLogIn();
    Snapshot files = snapshot();
    const QString named0100 =
        fileValue("Barang.db", "SELECT KodeBrg FROM Barang WHERE NamaBrg='Barang 0100'").toString();
    const QString stock = item("D0777", "Stok"), price = item("D0777", "Harga");
    const QString price0100 = item(named0100, "Harga");
    script.onModal([&](ui::TForm&) { uitest::click(Form2->SpeedButton2); });
    script.onModal([&](ui::TForm&) {
        typeInto(Form4->Edit1, "D0777");
        typeInto(Form4->DBEdit3, "55");
        uitest::click(Form4->SpeedButton1);
        EXPECT_EQ(changedSince(files), QStringList{"Barang D0777: Stok " + stock + " -> 55.0"});
        EXPECT_EQ(Form4->DBEdit1->Text(), "D0777");
        typeInto(Form4->DBEdit4, "31000");
        uitest::click(Form4->SpeedButton1);
        EXPECT_EQ(changedSince(files), QStringList{"Barang D0777: Harga " + price + " -> 31000.0"});

        // By name: renamed to the end of the name order, then to its start.
        kedaivatest::choose(Form4->ComboBox1, "Nama barang");
        typeInto(Form4->Edit1, "Barang 0100");
        ASSERT_EQ(Form4->DBEdit1->Text(), named0100);
        const struct {
            QString name;
            int position;  // in the name order
            QString price;
        } renames[] = {{"Zaitun", kItems, "1234"}, {"Apel", 1, "4321"}};
        QString name = "Barang 0100", oldPrice = price0100;
        for (const auto& r : renames) {
            SCOPED_TRACE(r.name.toStdString());
            typeInto(Form4->DBEdit2, r.name);
            uitest::click(Form4->SpeedButton1);
            EXPECT_EQ(changedSince(files), QStringList{"Barang " + named0100 + ": NamaBrg '" +
                                                       name + "' -> '" + r.name + "'"});
            EXPECT_EQ(Form4->DBEdit1->Text(), named0100) << "the window shows the item saved";
            EXPECT_EQ(DataModule2->Tablebrg->RecNo(), r.position);
            typeInto(Form4->DBEdit4, r.price);
            uitest::click(Form4->SpeedButton1);
            EXPECT_EQ(changedSince(files), QStringList{"Barang " + named0100 + ": Harga " +
                                                       oldPrice + " -> " + r.price + ".0"});
            name = r.name;
            oldPrice = r.price + ".0";
        }
        uitest::click(Form4->SpeedButton3);
    });
    pressOnTheMainMenu(Qt::Key_B);
    EXPECT_EQ(script.modalForms(), (QStringList{"Form2", "Form4"}));
    EXPECT_EQ(errors(), "");
}

// ----------------------------------------------------------------- users

class LargeStoreUsersTest : public LargeStoreSavesTest {
  protected:
    void openUsers() {
        QMenuBar* bar = Form1->MainMenu1->menuBar();
        uitest::click(bar, bar->actionGeometry(Form1->Master1->action()).center());
        QMenu* menu = Form1->Master1->menu();
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
        uitest::click(menu, menu->actionGeometry(Form1->Pemakai1->action()).center());
        ASSERT_TRUE(Form8->Visible());
        ASSERT_TRUE(uitest::activate(Form8));
    }
    static QString shown() { return Form8->Edit1->Text(); }
    // Clicks the button and says which user the window shows then.
    static QString after(QAbstractButton* button) {
        uitest::click(button);
        return shown();
    }
};

TEST_F(LargeStoreUsersTest, AUserAddedIsShownAndTheButtonsMoveFromIt) {
    startAndLogIn();
    openUsers();
    ASSERT_EQ(shown(), "admin");
    Snapshot files = snapshot();

    uitest::click(Form8->BitBtn5);
    ASSERT_EQ(QApplication::focusWidget(), Form8->Edit1);
    uitest::typeText("pemakai0550a");
    typeInto(Form8->Edit2, "rahasia");
    uitest::click(Form8->BitBtn7);
    ASSERT_EQ(errors(), "");
    EXPECT_EQ(changedSince(files), QStringList{"Pemakai + pemakai0550a"});
    EXPECT_EQ(fileValue("Pemakai.db", "SELECT Kunci FROM Pemakai WHERE Pemakai='pemakai0550a'"),
              shiftPassword("rahasia"));
    EXPECT_EQ(DataModule2->TableuserPemakai->AsString(), "pemakai0550a");
    EXPECT_EQ(after(Form8->BitBtn3), "pemakai0551");
    EXPECT_EQ(after(Form8->BitBtn2), "pemakai0550a");
    EXPECT_EQ(after(Form8->BitBtn2), "pemakai0550");

    // A new password: "Hapus", then "Simpan" under the same name.
    uitest::click(Form8->BitBtn8);
    EXPECT_EQ(changedSince(files), QStringList{"Pemakai - pemakai0550"});
    typeInto(Form8->Edit2, "baru");
    uitest::click(Form8->BitBtn7);
    ASSERT_EQ(errors(), "");
    EXPECT_EQ(changedSince(files), QStringList{"Pemakai + pemakai0550"});
    EXPECT_EQ(fileValue("Pemakai.db", "SELECT Kunci FROM Pemakai WHERE Pemakai='pemakai0550'"),
              shiftPassword("baru"));
    EXPECT_EQ(DataModule2->TableuserPemakai->AsString(), "pemakai0550");
    EXPECT_EQ(after(Form8->BitBtn3), "pemakai0550a");
    EXPECT_EQ(after(Form8->BitBtn2), "pemakai0550");
    EXPECT_EQ(after(Form8->BitBtn2), "pemakai0549");

    // A second user, last in name order.
    uitest::click(Form8->BitBtn5);
    uitest::typeText("zaki");
    typeInto(Form8->Edit2, "z");
    uitest::click(Form8->BitBtn7);
    EXPECT_EQ(changedSince(files), QStringList{"Pemakai + zaki"});
    EXPECT_EQ(after(Form8->BitBtn3), "zaki");
    EXPECT_EQ(after(Form8->BitBtn2), "pemakai1099");
    EXPECT_EQ(after(Form8->BitBtn1), "admin");
    EXPECT_EQ(after(Form8->BitBtn4), "zaki");

    // "Hapus" of the user shown: the buttons go on from where it stood.
    EXPECT_EQ(after(Form8->BitBtn2), "pemakai1099");
    uitest::click(Form8->BitBtn8);
    EXPECT_EQ(changedSince(files), QStringList{"Pemakai - pemakai1099"});
    EXPECT_EQ(shown(), "pemakai1099") << "the edits keep the deleted user";
    EXPECT_EQ(after(Form8->BitBtn3), "zaki");
    EXPECT_EQ(after(Form8->BitBtn2), "pemakai1098");
    EXPECT_EQ(after(Form8->BitBtn2), "pemakai1097");
    EXPECT_EQ(errors(), "");
}

}  // namespace
