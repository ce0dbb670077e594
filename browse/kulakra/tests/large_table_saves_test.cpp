// Saves through Kulakra's grid windows on tables of 5,000 rows that were
// written before the program started: new items, suppliers and purchase rows
// typed into a new row of the grid and posted with Down or the navigator,
// then edited, left and found again, and a second one after every other,
// after another program added a row; stored rows edited in the middle and at
// the edge of the rows a table reads first (its 512th and 513th row); a new
// supplier found by its first letter in the purchases grid's list. After
// each save every row of the three table files is read back with plain
// SQLite: exactly the rows saved changed, and the grid's current row is the
// row saved.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>

#include "browse/common/grid_window.h"
#include "browse/common/testing/grid_actions.h"
#include "dbtool/tests/file_rows.h"
#include "kulakra_fixture.h"
#include "ui/testing/window_test_support.h"

namespace kulakratest {
namespace {

using browsetest::rowTexts;
using dbtool::testing::firstColumn;
using dbtool::testing::firstDifference;
using dbtool::testing::queryRows;

const QStringList kFiles{"suplier.db", "brgbeli.db", "beli.db"};

// 5,000 rows in each file, every code even so that odd ones fall between
// them: suppliers 0000 to 9998, items B0000 to B9998, purchase rows P0000 to
// P9998, each of one item from one supplier.
const char* const kFill[][2] = {
    {"suplier.db",
     "INSERT INTO suplier SELECT printf('%04d', 2 * i), printf('Suplier %04d', 2 * i), "
     "printf('Jl. Pasar %d', i) FROM n"},
    {"brgbeli.db",
     "INSERT INTO brgbeli SELECT printf('B%04d', 2 * i), "
     "printf('Barang %04d', 2 * i), 10 + i % 90 FROM n"},
    {"beli.db",
     "INSERT INTO beli SELECT printf('P%04d', 2 * i), "
     "date('2012-01-01', printf('+%d days', i % 366)), printf('%04d', 2 * (i % 7)), "
     "printf('B%04d', 2 * (i % 11)), 1 + i % 30 FROM n"},
};

// Where a grid window's data go: its table and the file it is stored in.
struct GridCase {
    const char* name;
    ui::TMenuItem* kulakra::TForm1::*command;
    db::TTable* kulakra::TDataModule2::*table;
    QString file;
    QString order;  // the file's key columns, in the table's order
};

const GridCase kItems{"Items", &kulakra::TForm1::Barang1, &kulakra::TDataModule2::Tablebarang,
                      "brgbeli.db", "KdBrg"};
const GridCase kSuppliers{"Suppliers", &kulakra::TForm1::Supplier1,
                          &kulakra::TDataModule2::Tablesupplier, "suplier.db", "KdSpl"};
const GridCase kPurchases{"Purchases", &kulakra::TForm1::Pembelian1,
                          &kulakra::TDataModule2::Tablepembelian, "beli.db", "NoBeli, KdBrg"};

class LargeTables : public KulakraTest {
  protected:
    void SetUp() override {
        for (const char* file : {"suplier.db", "brgbeli.db", "beli.db"})
            dir.create(dbtool::DirectoryKind::Common, file);
        for (const auto& [file, insert] : kFill) {
            const QString error = dbtool::testing::execute(
                dir.filePath(file),
                QString("BEGIN; WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                        "WHERE i < 4999) %1; COMMIT;")
                    .arg(insert));
            ASSERT_TRUE(error.isEmpty()) << file << ": " << error.toStdString();
        }
        startKulakra();
        stored = std::make_unique<dbtool::testing::RowChanges>(dir.path(), kFiles);
    }

    // Opens the window with its menu command (it becomes the active child).
    void openWindow(const GridCase& c) {
        grid_ = &c;
        browsetest::chooseMenuItem(Form1->*(c.command));
        window = dynamic_cast<browse::GridWindow*>(Form1->ActiveMDIChild());
        ASSERT_NE(window, nullptr);
        grid = window->DBGrid1;
        navigator = window->DBNavigator1;
    }
    db::TTable* table() const { return DataModule2->*(grid_->table); }

    static void press(ui::TDBNavigator* navigator, ui::TNavigateBtn button) {
        QWidget* target = navigator->button(button);
        ASSERT_TRUE(target->isEnabled()) << "navigator button " << button << " is disabled";
        QWidget* window = target->window();
        ASSERT_EQ(window->childAt(target->mapTo(window, target->rect().center())), target)
            << "navigator button " << button << " is covered or out of view";
        uitest::click(target);
    }
    // Goes to the grid's last row as a user does: a click in the grid,
    // Ctrl+End, Home.
    void toLastRow() {
        browsetest::clickCell(grid, 0, 0);
        uitest::typeKey(Qt::Key_End, Qt::ControlModifier);
        uitest::typeKey(Qt::Key_Home);
    }
    // Types the texts into the current row's cells from the first column on,
    // with Tab between them.
    static void typeRow(const QStringList& texts) {
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (i > 0)
                uitest::typeKey(Qt::Key_Tab);
            uitest::typeText(texts[i]);
        }
    }

    // The grid's current row is the row the table stands on, in browse, and
    // shows these texts; the row stands where the file has it.
    void expectCurrentRow(const QStringList& texts, const QString& where) {
        const int row = grid->currentIndex().row();
        EXPECT_EQ(table()->State(), db::dsBrowse);
        EXPECT_EQ(row, table()->RecNo() - 1);
        EXPECT_EQ(rowTexts(grid, row).mid(0, texts.size()), texts);
        const QString fileTable = QFileInfo(grid_->file).baseName();
        const int position =
            queryRows(dir.filePath(grid_->file),
                      QString("SELECT count(*) FROM %1 WHERE (%2) <= (SELECT %2 FROM %1 WHERE %3)")
                          .arg(fileTable, grid_->order, where))
                .first()
                .first()
                .toInt();
        EXPECT_EQ(table()->RecNo(), position) << "the row is not where the file has it";
    }
    // Every row of the grid is the file's, in the file's order.
    void expectGridIsTheFile() {
        const db::TField* key = table()->Fields()[0];
        QStringList shown;
        for (int row = 0; row < table()->displayRowCount(); ++row)
            shown << table()->displayValue(row, key).toString();
        const QString first = grid_->order.section(',', 0, 0);
        EXPECT_EQ(
            firstDifference(shown, firstColumn(dir.filePath(grid_->file),
                                               QString("SELECT %1 FROM %2 ORDER BY %3")
                                                   .arg(first, QFileInfo(grid_->file).baseName(),
                                                        grid_->order))),
            "");
    }

    std::unique_ptr<dbtool::testing::RowChanges> stored;
    const GridCase* grid_ = nullptr;
    browse::GridWindow* window = nullptr;
    ui::TDBGrid* grid = nullptr;
    ui::TDBNavigator* navigator = nullptr;
};

// ------------------------------------------------------- items, suppliers

struct MasterCase {
    const GridCase* grid;
    QStringList firstNew;   // typed into the new row's cells: a code between two
    QStringList secondNew;  // ... and one past every code
    QString stored;         // the code of the stored row numbered %1 (from 0)
    QString otherRow;       // added by another program before the second new one
    QString toMiddle;       // a code between two in the middle
};

void PrintTo(const MasterCase& c, std::ostream* os) {
    *os << c.grid->name;
}

const MasterCase kMasters[] = {
    {&kItems,
     {"B5001", "Sabun Cair", "12.5"},
     {"C0001", "Teh Celup", "4"},
     "B%1",
     "'B7001', 'Dari Program Lain', 1",
     "B5003"},
    {&kSuppliers,
     {"5001", "CV Baru", "Jl. Baru 1"},
     {"A001", "CV Akhir", "Jl. Akhir 9"},
     "%1",
     "'7001', 'Lain', 'Jl. Lain 1'",
     "5003"},
};

QString numbered(const QString& pattern, int n) {
    return pattern.arg(2 * n, 4, 10, QChar('0'));
}

class MasterGrid : public LargeTables, public ::testing::WithParamInterface<MasterCase> {};

// The first new row is typed into the row Down begins under the last one and
// posted with Down (Escape then drops the row Down began next); it files
// itself in the middle. Edited next and posted with the navigator, left and
// found again. Then another program adds a row, and the second, after every
// other, is begun with the navigator's Insert and posted with its Post.
TEST_P(MasterGrid, NewRowsAreStoredOnceAndStayCurrent) {
    const MasterCase& c = GetParam();
    openWindow(*c.grid);
    const QString key = c.grid->order;
    auto where = [&](const QString& code) { return key + " = '" + code + "'"; };

    toLastRow();
    uitest::typeKey(Qt::Key_Down);
    ASSERT_EQ(table()->State(), db::dsInsert);
    typeRow(c.firstNew);
    uitest::typeKey(Qt::Key_Down);
    EXPECT_EQ(stored->next(), QStringList{c.grid->file + " + " + c.firstNew.join('|')});
    uitest::typeKey(Qt::Key_Escape);
    expectCurrentRow(c.firstNew, where(c.firstNew[0]));

    // Edited next: the name cell typed over, the navigator's post.
    browsetest::clickCell(grid, grid->currentIndex().row(), 1);
    QStringList edited = c.firstNew;
    edited[1] = c.firstNew[1] + " X";
    uitest::typeText(edited[1]);
    press(navigator, ui::nbPost);
    EXPECT_EQ(stored->next(),
              QStringList{c.grid->file + ' ' + c.firstNew.join('|') + " -> " + edited.join('|')});
    expectCurrentRow(edited, where(c.firstNew[0]));

    // Away and back: Next and Prior reach the rows the file has beside it.
    const QString fileTable = QFileInfo(c.grid->file).baseName();
    auto beside = [&](const char* function, const char* op) {
        return firstColumn(dir.filePath(c.grid->file),
                           QString("SELECT %1(%2) FROM %3 WHERE %2 %4 '%5'")
                               .arg(function, key, fileTable, op, c.firstNew[0]))
            .first();
    };
    press(navigator, ui::nbNext);
    EXPECT_EQ(rowTexts(grid, grid->currentIndex().row())[0], beside("min", ">"));
    press(navigator, ui::nbPrior);
    press(navigator, ui::nbPrior);
    EXPECT_EQ(rowTexts(grid, grid->currentIndex().row())[0], beside("max", "<"));
    press(navigator, ui::nbNext);
    expectCurrentRow(edited, where(c.firstNew[0]));

    // Another program adds a row; the second, with the navigator's Insert and
    // Post: the post reads the table again, and the row posted is current.
    ASSERT_EQ(
        dbtool::testing::execute(dir.filePath(c.grid->file),
                                 QString("INSERT INTO %1 VALUES (%2)").arg(fileTable, c.otherRow)),
        "");
    stored->next();
    // The keys go on in the grid after the navigator's click: Home to the
    // first column, then the row typed.
    press(navigator, ui::nbInsert);
    ASSERT_EQ(table()->State(), db::dsInsert);
    uitest::typeKey(Qt::Key_Home);
    typeRow(c.secondNew);
    press(navigator, ui::nbPost);
    EXPECT_EQ(stored->next(), QStringList{c.grid->file + " + " + c.secondNew.join('|')});
    expectCurrentRow(c.secondNew, where(c.secondNew[0]));
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
    expectGridIsTheFile();
}

// A stored row's name typed over and posted, with Down or with the
// navigator, in the middle and at the edge of the rows read first; and the
// code of the 512th row typed over, which files the row in the middle.
TEST_P(MasterGrid, StoredRowsEditedInTheGridAreStoredInPlace) {
    const MasterCase& c = GetParam();
    openWindow(*c.grid);
    struct Edit {
        int position;  // from 1
        bool byDown;
        int column;  // 0 the code, 1 the name
    };
    for (const Edit& e : {Edit{512, false, 1}, Edit{513, true, 1}, Edit{2500, false, 1},
                          Edit{512, true, 1}, Edit{512, false, 0}}) {
        SCOPED_TRACE(QString("row %1, column %2").arg(e.position).arg(e.column).toStdString());
        const int row = e.position - 1;
        const QString code = numbered(c.stored, row);
        ASSERT_EQ(browsetest::rowTexts(grid, row)[0], code);
        const QStringList before = rowTexts(grid, row);
        QStringList after = before;
        after[e.column] = e.column == 0
                              ? c.toMiddle
                              : "Diubah " + QString::number(e.position) + (e.byDown ? " D" : " N");
        browsetest::clickCell(grid, row, e.column);
        uitest::typeText(after[e.column]);
        if (e.byDown)
            uitest::typeKey(Qt::Key_Down);
        else
            press(navigator, ui::nbPost);
        EXPECT_EQ(stored->next(),
                  QStringList{c.grid->file + ' ' + before.join('|') + " -> " + after.join('|')});
        if (e.byDown) {
            EXPECT_EQ(rowTexts(grid, row), after);
            EXPECT_EQ(grid->currentIndex().row(), row + 1);
            EXPECT_EQ(table()->RecNo(), e.position + 1);
        } else {
            expectCurrentRow(after, c.grid->order + " = '" + after[0] + "'");
        }
    }
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
    expectGridIsTheFile();
}

INSTANTIATE_TEST_SUITE_P(Masters, MasterGrid, ::testing::ValuesIn(kMasters),
                         [](const ::testing::TestParamInfo<MasterCase>& info) {
                             return info.param.grid->name;
                         });

// -------------------------------------------------------- purchase rows

// Columns of the purchases grid.
enum { kNoBeli, kTanggal, kNamasuplier, kNamaBrg, kJml, kHarga };

class PurchasesGrid : public LargeTables {
  protected:
    void SetUp() override {
        LargeTables::SetUp();
        openWindow(kPurchases);
    }
    // Types a purchase row into the grid's current new row: its number and
    // date, the supplier and the item chosen from their lists, the quantity.
    void typePurchase(const QString& number, const QString& date, const QString& supplier,
                      const QString& item, const QString& quantity) {
        ASSERT_EQ(table()->State(), db::dsInsert);
        const int row = grid->currentIndex().row();
        uitest::typeKey(Qt::Key_Home);
        typeRow({number, date});
        QComboBox* list = browsetest::openLookupList(grid, row, kNamasuplier);
        ASSERT_NE(list, nullptr);
        browsetest::pickFromList(list, supplier);
        list = browsetest::openLookupList(grid, row, kNamaBrg);
        ASSERT_NE(list, nullptr);
        browsetest::pickFromList(list, item);
        browsetest::clickCell(grid, row, kJml);
        uitest::typeText(quantity);
    }
    QString where(const QString& number, const QString& item) {
        return QString("NoBeli = '%1' AND KdBrg = '%2'").arg(number, item);
    }
};

// A new purchase row under the last one, posted with Down, files itself in
// the middle; its quantity edited next and posted with the navigator; away
// and back; a second one begun with Insert and posted with the navigator
// after every other; a third posted with Down after another program added a
// row.
TEST_F(PurchasesGrid, NewRowsAreStoredOnceAndStayCurrent) {
    toLastRow();
    uitest::typeKey(Qt::Key_Down);
    typePurchase("P5001", "15/03/2012", "Suplier 0002", "Barang 0004", "10");
    uitest::typeKey(Qt::Key_Down);
    EXPECT_EQ(stored->next(), QStringList{"beli.db + P5001|2012-03-15|0002|B0004|10"});
    uitest::typeKey(Qt::Key_Escape);
    // Barang 0004 costs 12: 120 less 15 % from 10 pieces.
    expectCurrentRow(
        {"P5001", "15/03/2012", "Suplier 0002", "Barang 0004", "10", "12", "120", "18", "102"},
        where("P5001", "B0004"));

    browsetest::clickCell(grid, grid->currentIndex().row(), kJml);
    uitest::typeText("9");
    press(navigator, ui::nbPost);
    EXPECT_EQ(stored->next(), QStringList{"beli.db P5001|2012-03-15|0002|B0004|10 -> "
                                          "P5001|2012-03-15|0002|B0004|9"});
    const QStringList edited{"P5001", "15/03/2012", "Suplier 0002", "Barang 0004", "9", "12",
                             "108",   "0",          "108"};
    expectCurrentRow(edited, where("P5001", "B0004"));

    const int row = grid->currentIndex().row();
    press(navigator, ui::nbPrior);
    EXPECT_EQ(rowTexts(grid, grid->currentIndex().row())[0], "P5000");
    press(navigator, ui::nbNext);
    press(navigator, ui::nbNext);
    EXPECT_EQ(rowTexts(grid, grid->currentIndex().row())[0], "P5002");
    press(navigator, ui::nbPrior);
    EXPECT_EQ(grid->currentIndex().row(), row);
    expectCurrentRow(edited, where("P5001", "B0004"));

    press(navigator, ui::nbInsert);
    typePurchase("Q0001", "16/03/2012", "Suplier 0004", "Barang 0002", "3");
    press(navigator, ui::nbPost);
    EXPECT_EQ(stored->next(), QStringList{"beli.db + Q0001|2012-03-16|0004|B0002|3"});
    expectCurrentRow(
        {"Q0001", "16/03/2012", "Suplier 0004", "Barang 0002", "3", "11", "33", "0", "33"},
        where("Q0001", "B0002"));

    ASSERT_EQ(dbtool::testing::execute(
                  dir.filePath("beli.db"),
                  "INSERT INTO beli VALUES ('P2501', '2012-03-17', '0006', 'B0006', 1)"),
              "");
    stored->next();
    toLastRow();
    uitest::typeKey(Qt::Key_Down);
    typePurchase("P2503", "18/03/2012", "Suplier 0006", "Barang 0006", "2");
    uitest::typeKey(Qt::Key_Down);
    EXPECT_EQ(stored->next(), QStringList{"beli.db + P2503|2012-03-18|0006|B0006|2"});
    uitest::typeKey(Qt::Key_Escape);
    expectCurrentRow({"P2503", "18/03/2012", "Suplier 0006", "Barang 0006"},
                     where("P2503", "B0006"));
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
    expectGridIsTheFile();
}

// A stored row's quantity typed over and posted, with the navigator or with
// Down, in the middle and at the edge of the rows read first.
TEST_F(PurchasesGrid, StoredRowsEditedInTheGridAreStoredInPlace) {
    for (const auto& [position, byDown] : {std::pair{512, false}, std::pair{513, true},
                                           std::pair{2500, true}, std::pair{513, false}}) {
        SCOPED_TRACE(position);
        const int row = position - 1;
        const QList<QVariantList> file = queryRows(
            dir.filePath("beli.db"), QString("SELECT * FROM beli WHERE rowid = %1").arg(position));
        const QString before = dbtool::testing::rowText(file.first());
        ASSERT_EQ(rowTexts(grid, row)[kNoBeli], before.section('|', 0, 0));
        browsetest::clickCell(grid, row, kJml);
        const QString quantity = QString::number(40 + position % 7 + (byDown ? 1 : 0));
        uitest::typeText(quantity);
        if (byDown)
            uitest::typeKey(Qt::Key_Down);
        else
            press(navigator, ui::nbPost);
        const QString after = before.section('|', 0, 3) + '|' + quantity;
        EXPECT_EQ(stored->next(), QStringList{"beli.db " + before + " -> " + after});
        EXPECT_EQ(rowTexts(grid, row)[kJml], quantity);
        if (byDown) {
            EXPECT_EQ(grid->currentIndex().row(), row + 1);
            EXPECT_EQ(table()->RecNo(), position + 1);
        } else {
            expectCurrentRow({before.section('|', 0, 0)},
                             where(before.section('|', 0, 0), before.section('|', 3, 3)));
        }
    }
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
    expectGridIsTheFile();
}

// A supplier added in the suppliers' window is found by its first letter in
// the purchases grid's supplier list and stored in a purchase row.
TEST_F(LargeTables, ANewSupplierIsFoundInThePurchasesGridsList) {
    openWindow(kSuppliers);
    press(navigator, ui::nbInsert);
    uitest::typeKey(Qt::Key_Home);
    typeRow({"5003", "Zainal", "Jl. Baru 3"});
    press(navigator, ui::nbPost);
    EXPECT_EQ(stored->next(), QStringList{"suplier.db + 5003|Zainal|Jl. Baru 3"});
    expectCurrentRow({"5003", "Zainal", "Jl. Baru 3"}, "KdSpl = '5003'");

    openWindow(kPurchases);
    browsetest::clickCell(grid, 511, kNoBeli);
    const QString purchase = rowTexts(grid, 511)[kNoBeli];
    QComboBox* list = browsetest::openLookupList(grid, 511, kNamasuplier);
    ASSERT_NE(list, nullptr);
    uitest::typeText("Z");
    EXPECT_EQ(list->view()->currentIndex().data().toString(), "Zainal");
    uitest::typeKey(Qt::Key_Return);
    press(navigator, ui::nbPost);
    const QStringList changes = stored->next();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_TRUE(changes[0].startsWith("beli.db " + purchase)) << changes[0].toStdString();
    EXPECT_EQ(changes[0].section(" -> ", 1).section('|', 2, 2), "5003") << changes[0].toStdString();
    EXPECT_EQ(rowTexts(grid, 511)[kNamasuplier], "Zainal");
    EXPECT_EQ(grid->currentIndex().row(), 511);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
}

}  // namespace
}  // namespace kulakratest
