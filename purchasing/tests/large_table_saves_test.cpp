// Saves through Pasokra's windows on tables of 5,000 rows that were written
// before the program started: new items and suppliers typed into the master
// windows and posted with the navigator, then edited, left and found again,
// a second one after every other and a third after another program added a
// row; stored ones edited in the middle and at the edge of the rows a table
// reads first (its 512th and 513th row); a new supplier chosen by name for a
// purchase; new purchases entered in the purchase list and edited in the
// entry window, with lines typed into the entry grid, also under a purchase
// of 1,500 lines. After each save every row of the four table files is read
// back with plain SQLite: exactly the rows saved changed, and the window
// shows the row saved.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include "dbtool/tests/file_rows.h"
#include "pasokra_fixture.h"
#include "purchasing/datapembelian.h"
#include "purchasing/frmtransaksipembelian.h"
#include "purchasing/mastersuplier.h"
#include "ui/db_edit.h"
#include "ui/db_navigator.h"

namespace pasokratest {
namespace {

using dbtool::testing::firstColumn;
using dbtool::testing::firstDifference;
using dbtool::testing::queryRows;
using pasokra::TmenuUtama;

const QStringList kFiles{"brgbeli5.db", "suplier5.db", "beli5.db", "dbeli5.db"};

// 5,000 rows in each file, every code even so that odd ones fall between
// them: items B0000 to B9998, suppliers 0000 to 9998, purchases 00000 to
// 09998. Purchase 00000 holds the first 1,500 lines, 00002 to 07000 one line
// each.
const char* const kFill[][2] = {
    {"brgbeli5.db",
     "INSERT INTO brgbeli5 SELECT printf('B%04d', 2 * i), "
     "printf('Barang %04d', 2 * i), 1000 + i FROM n"},
    {"suplier5.db",
     "INSERT INTO suplier5 SELECT printf('%04d', 2 * i), "
     "printf('Suplier %04d', 2 * i), printf('Jl. Pasar %d', i) FROM n"},
    {"beli5.db",
     "INSERT INTO beli5 SELECT printf('%05d', 2 * i), "
     "date('2024-01-01', printf('+%d days', i % 366)), printf('%04d', 2 * i) FROM n"},
    {"dbeli5.db",
     "INSERT INTO dbeli5 SELECT CASE WHEN i < 1500 THEN '00000' "
     "ELSE printf('%05d', 2 * (i - 1499)) END, printf('B%04d', 2 * ((i * 7) % 5000)), "
     "i % 50 + 1 FROM n"},
};

QString joined(const QStringList& values) {
    return values.join('|');
}

class LargeTables : public PasokraTest {
  protected:
    void SetUp() override {
        for (const auto& [file, insert] : kFill) {
            dir.create(dbtool::DirectoryKind::Common, file);
            const QString error = dbtool::testing::execute(
                dir.filePath(file),
                QString("BEGIN; WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                        "WHERE i < 4999) %1; COMMIT;")
                    .arg(insert));
            ASSERT_TRUE(error.isEmpty()) << file << ": " << error.toStdString();
        }
        PasokraTest::SetUp();
        showMainWindow();
        stored = std::make_unique<dbtool::testing::RowChanges>(dir.path(), kFiles);
    }

    // Chooses the entry with the mouse, through the menu bar and its
    // drop-down, and returns the child window that is active afterwards.
    template <class Window>
    Window* clickMenu(ui::TMenuItem* entry) {
        auto* dropDown = dynamic_cast<ui::TMenuItem*>(entry->parent());
        QMenuBar* bar = menuUtama->Menu()->menuBar();
        uitest::click(bar, bar->actionGeometry(dropDown->action()).center());
        QMenu* menu = dropDown->menu();
        EXPECT_TRUE(menu->isVisible()) << "the drop-down did not open";
        uitest::click(menu, menu->actionGeometry(entry->action()).center());
        return dynamic_cast<Window*>(menuUtama->ActiveMDIChild());
    }
    // Brings the window to the front as a click on its title bar does, and
    // scrolls the main window back to its left edge, where the window lies
    // (a window opened after it made the main window scroll to the right).
    void turnTo(ui::TForm* window) {
        for (QMdiSubWindow* sub : menuUtama->mdiArea()->subWindowList())
            if (sub->widget() == window)
                menuUtama->mdiArea()->setActiveSubWindow(sub);
        menuUtama->mdiArea()->horizontalScrollBar()->setValue(0);
        uitest::settle();
        EXPECT_EQ(menuUtama->ActiveMDIChild(), window);
    }

    // Clicks into the edit and types the text over what it shows.
    static void typeOver(ui::TDBEdit* edit, const QString& text) {
        uitest::click(edit);
        ASSERT_EQ(QApplication::focusWidget(), edit) << "the click did not reach the edit";
        uitest::typeKey(Qt::Key_A, Qt::ControlModifier);
        uitest::typeText(text);
    }
    static void press(ui::TDBNavigator* navigator, ui::TNavigateBtn button) {
        QWidget* target = navigator->button(button);
        ASSERT_TRUE(target->isEnabled()) << "navigator button " << button << " is disabled";
        QWidget* window = target->window();
        ASSERT_EQ(window->childAt(target->mapTo(window, target->rect().center())), target)
            << "navigator button " << button << " is covered or out of view";
        uitest::click(target);
    }
    // Scrolls the grid to the cell and clicks it.
    static void clickCell(ui::TDBGrid* grid, int row, int column) {
        const QModelIndex index = grid->model()->index(row, column);
        grid->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
        uitest::settle();
    }
    static QString rowText(ui::TDBGrid* grid, int row) {
        QStringList texts;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            texts << cell(grid, row, c);
        return joined(texts);
    }

    // The first column of the file's rows in the order given, as plain
    // SQLite has them.
    QStringList fileKeys(const QString& file, const QString& select) {
        return firstColumn(dir.filePath(file), select);
    }
    // The field of every row the table shows, in its order, read without
    // moving it.
    static QStringList shownKeys(db::TDataSet* table, const QString& field) {
        QStringList keys;
        const db::TField* f = table->FieldByName(field);
        for (int row = 0; row < table->displayRowCount(); ++row)
            keys << table->displayValue(row, f).toString();
        return keys;
    }

    std::unique_ptr<dbtool::testing::RowChanges> stored;
};

// ------------------------------------------------------------ master windows

struct MasterCase {
    const char* name;
    ui::TMenuItem* TmenuUtama::*entry;    // opens the master window
    ui::TMenuItem* TmenuUtama::*inquiry;  // opens the list of the same table
    db::TTable* pasokra::TDataModule3::*table;
    QString file;
    QString key;
    QString prefix;         // of the stored codes, before four digits
    QStringList firstNew;   // typed into the three edits: a code between two
    QStringList secondNew;  // ... and one past every code
    QString otherRow;       // added by another program before the third
    QStringList thirdNew;   // typed after that: a code between two

    // The code of the stored row numbered n (from 0), or the odd code after it.
    QString code(int n, int odd = 0) const {
        return prefix + QString("%1").arg(2 * n + odd, 4, 10, QChar('0'));
    }
};

void PrintTo(const MasterCase& c, std::ostream* os) {
    *os << c.name;
}

const MasterCase kMasters[] = {
    {"Items", &TmenuUtama::Barang1, &TmenuUtama::Barang2, &pasokra::TDataModule3::Tablebarang,
     "brgbeli5.db", "Kdbrg", "B", QStringList{"B5001", "Sabun Cair", "12500"},
     QStringList{"C0001", "Teh Celup", "4200.5"}, "'B7001', 'Dari Program Lain', 1",
     QStringList{"B3001", "Kopi Bubuk", "22000"}},
    {"Suppliers", &TmenuUtama::Suplier1, &TmenuUtama::Suplier2,
     &pasokra::TDataModule3::Tablesuplier, "suplier5.db", "KdSpl", "",
     QStringList{"5001", "CV Baru", "Jl. Baru 1"}, QStringList{"A001", "PT Akhir", "Jl. Akhir 9"},
     "'7001', 'Dari Program Lain', 'Jl. Lain 1'", QStringList{"3001", "CV Tiga", "Jl. Tiga 3"}},
};

class MasterWindowTest : public LargeTables {
  protected:
    void openMaster(const MasterCase& c) {
        master = &c;
        window = clickMenu<ui::TForm>(menuUtama->*(c.entry));
        ASSERT_NE(window, nullptr);
        for (int i = 0; i < 3; ++i) {
            edits[i] = window->findChild<ui::TDBEdit*>(QString("DBEdit%1").arg(i + 1));
            ASSERT_NE(edits[i], nullptr);
        }
        navigator = window->findChild<ui::TDBNavigator*>("DBNavigator1");
        ASSERT_NE(navigator, nullptr);
    }
    db::TTable* table() const { return DataModule3->*(master->table); }
    QStringList shown() const { return {edits[0]->Text(), edits[1]->Text(), edits[2]->Text()}; }
    QString fileTable() const { return QFileInfo(master->file).baseName(); }
    QStringList keys() {
        return fileKeys(master->file,
                        QString("SELECT %1 FROM %2 ORDER BY %1").arg(master->key, fileTable()));
    }

    // The window shows the stored row with that code where the file has it:
    // its values in the edits, and the navigator moves from it to the rows
    // beside it in the file and back.
    void expectShowsStored(const QString& code) {
        const QList<QVariantList> rows = queryRows(
            dir.filePath(master->file),
            QString("SELECT * FROM %1 WHERE %2 = '%3'").arg(fileTable(), master->key, code));
        ASSERT_EQ(rows.size(), 1) << code.toStdString() << " is not stored";
        QStringList values;
        for (const QVariant& v : rows.first())
            values << v.toString();
        EXPECT_EQ(shown(), values);
        EXPECT_EQ(table()->State(), db::dsBrowse);
        const QStringList order = keys();
        const int at = order.indexOf(code);
        EXPECT_EQ(table()->RecNo(), at + 1);
        EXPECT_EQ(navigator->button(ui::nbPrior)->isEnabled(), at > 0);
        if (at + 1 < order.size()) {
            press(navigator, ui::nbNext);
            EXPECT_EQ(edits[0]->Text(), order[at + 1]) << "the row after " << code.toStdString();
            press(navigator, ui::nbPrior);
        } else {
            // Next on the last row finds no row after it and stays.
            press(navigator, ui::nbNext);
            EXPECT_EQ(shown(), values) << "Next left the last row";
            EXPECT_FALSE(navigator->button(ui::nbNext)->isEnabled());
        }
        if (at > 0) {
            press(navigator, ui::nbPrior);
            EXPECT_EQ(edits[0]->Text(), order[at - 1]) << "the row before " << code.toStdString();
            press(navigator, ui::nbNext);
        }
        EXPECT_EQ(shown(), values) << "moving away and back did not come back";
    }
    void expectViewIsTheFile() {
        EXPECT_EQ(firstDifference(shownKeys(table(), master->key), keys()), "");
    }

    const MasterCase* master = nullptr;
    ui::TForm* window = nullptr;
    ui::TDBEdit* edits[3] = {};
    ui::TDBNavigator* navigator = nullptr;
};

class NewMasterRecords : public MasterWindowTest,
                         public ::testing::WithParamInterface<MasterCase> {};

// Three new records, each begun with the navigator's Insert, typed into the
// edits and posted with its Post, then edited and posted again: the first
// after the restart (a code in the middle), the second after every other,
// the third after another program added a row. After each save the window
// shows the record saved, and Next and Prior go from it to the rows the file
// has beside it and back.
TEST_P(NewMasterRecords, AreStoredOnceShownAndEditedInPlace) {
    const MasterCase& c = GetParam();
    openMaster(c);
    for (const QStringList& typed : {c.firstNew, c.secondNew, c.thirdNew}) {
        SCOPED_TRACE(typed.first().toStdString());
        if (typed == c.thirdNew) {
            // Another program adds a row first: the next post here reads the
            // table again, and the row posted is the current one.
            ASSERT_EQ(dbtool::testing::execute(
                          dir.filePath(c.file),
                          QString("INSERT INTO %1 VALUES (%2)").arg(fileTable(), c.otherRow)),
                      "");
            stored->next();
        }
        press(navigator, ui::nbInsert);
        typeOver(edits[0], typed[0]);
        for (int i = 1; i < 3; ++i) {
            // Tab selects the next edit's text, and the typing replaces it.
            uitest::typeKey(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), edits[i]);
            uitest::typeText(typed[i]);
        }
        press(navigator, ui::nbPost);
        EXPECT_EQ(stored->next(), QStringList{c.file + " + " + joined(typed)});
        expectShowsStored(typed[0]);

        // Edited next, it is the row that changes.
        QStringList edited = typed;
        edited[1] = typed[1] + " X";
        typeOver(edits[1], edited[1]);
        press(navigator, ui::nbPost);
        EXPECT_EQ(stored->next(),
                  QStringList{c.file + ' ' + joined(typed) + " -> " + joined(edited)});
        expectShowsStored(typed[0]);
        EXPECT_TRUE(stored->next().isEmpty());
    }
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
    expectViewIsTheFile();
}

INSTANTIATE_TEST_SUITE_P(Masters, NewMasterRecords, ::testing::ValuesIn(kMasters),
                         [](const ::testing::TestParamInfo<MasterCase>& info) {
                             return info.param.name;
                         });

// An edit of a stored row reached with the navigator's Next from the first
// row (only the rows passed are read) or by a click in the list window's
// grid (which shows them all), of its name or of its code (which moves it to
// another part of the order).
struct StoredEdit {
    const char* name;
    int position;  // from 1
    bool byList;
    bool code;
};

const StoredEdit kStoredEdits[] = {
    {"NameAt512ByNext", 512, false, false}, {"NameAt513ByNext", 513, false, false},
    {"CodeAt512ByNext", 512, false, true},  {"CodeAt513ByNext", 513, false, true},
    {"NameAt512InList", 512, true, false},  {"NameAt513InList", 513, true, false},
    {"CodeAt513InList", 513, true, true},   {"NameAt2500InList", 2500, true, false},
    {"CodeAt2500InList", 2500, true, true},
};

void PrintTo(const StoredEdit& e, std::ostream* os) {
    *os << e.name;
}

class StoredMasterRecord
    : public MasterWindowTest,
      public ::testing::WithParamInterface<std::tuple<MasterCase, StoredEdit>> {};

TEST_P(StoredMasterRecord, EditedAfterARestartIsStoredInPlace) {
    const auto& [c, e] = GetParam();
    openMaster(c);
    if (e.byList) {
        auto* list = clickMenu<ui::TForm>(menuUtama->*(c.inquiry));
        ASSERT_NE(list, nullptr);
        auto* grid = list->findChild<ui::TDBGrid*>("DBGrid1");
        ASSERT_NE(grid, nullptr);
        clickCell(grid, e.position - 1, 0);
        turnTo(window);
    } else {
        for (int i = 1; i < e.position; ++i)
            press(navigator, ui::nbNext);
    }
    const QStringList before = shown();
    ASSERT_EQ(before[0], c.code(e.position - 1));
    QStringList after = before;
    if (e.code) {
        // Into another block of the order: the middle, or near the front.
        after[0] = c.code(e.position > 2000 ? 1 : 2500, 1);
        typeOver(edits[0], after[0]);
    } else {
        after[1] = "Diubah";
        typeOver(edits[1], after[1]);
    }
    press(navigator, ui::nbPost);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
    EXPECT_EQ(stored->next(), QStringList{c.file + ' ' + joined(before) + " -> " + joined(after)});
    expectShowsStored(after[0]);
    expectViewIsTheFile();
}

INSTANTIATE_TEST_SUITE_P(Masters, StoredMasterRecord,
                         ::testing::Combine(::testing::ValuesIn(kMasters),
                                            ::testing::ValuesIn(kStoredEdits)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

// ------------------------------------------------------------- purchases

class Purchases : public LargeTables {
  protected:
    void SetUp() override {
        LargeTables::SetUp();
        entry = clickMenu<pasokra::TFrmTransaksipembelian>(menuUtama->Pembalian1);
        ASSERT_NE(entry, nullptr);
        lines = entry->DBGrid1;
    }
    // The line grid's current row is the line the table stands on, and shows
    // these texts.
    void expectCurrentLine(const QString& texts) {
        const int row = lines->currentIndex().row();
        EXPECT_EQ(row, DataModule3->Tabledbeli->RecNo() - 1);
        EXPECT_EQ(rowText(lines, row), texts);
        EXPECT_EQ(DataModule3->Tabledbeli->State(), db::dsBrowse);
    }
    // The lines the grid shows are those of the file under the purchase, in
    // the order they were added.
    void expectLinesAreTheFile(const QString& purchase) {
        EXPECT_EQ(
            firstDifference(shownKeys(DataModule3->Tabledbeli, "KdBrg"),
                            fileKeys("dbeli5.db", "SELECT KdBrg FROM dbeli5 WHERE NoBeli = '" +
                                                      purchase + "' ORDER BY rowid")),
            "");
    }
    void expectHeadersAreTheFile() {
        EXPECT_EQ(firstDifference(shownKeys(DataModule3->Tablebeli, "Nobeli"),
                                  fileKeys("beli5.db", "SELECT Nobeli FROM beli5 ORDER BY Nobeli")),
                  "");
    }
    QStringList shownHeader() const {
        return {entry->DBEdit1->Text(), entry->DBEdit2->Text(), entry->DBEdit3->Text(),
                entry->DBLookupComboBox1->Text()};
    }

    pasokra::TFrmTransaksipembelian* entry = nullptr;
    ui::TDBGrid* lines = nullptr;
};

// Purchase 00000 holds 1,500 lines. A line added after its last one (Down on
// the last line, the navigator's post), edited next, left and found again; a
// second one posted with Down; a third posted after another program added a
// line under the same purchase.
TEST_F(Purchases, NewLinesUnderAPurchaseOfManyLinesAreStoredOnceAndShown) {
    ASSERT_EQ(entry->DBEdit1->Text(), "00000");
    press(entry->DBNavigator1, ui::nbLast);
    ASSERT_EQ(lines->currentIndex().row(), 1499);
    uitest::typeKey(Qt::Key_Down);
    ASSERT_EQ(DataModule3->Tabledbeli->State(), db::dsInsert);
    uitest::typeKey(Qt::Key_Right);
    uitest::typeText("B0004");
    uitest::typeKey(Qt::Key_Tab);
    uitest::typeText("7");
    press(entry->DBNavigator1, ui::nbPost);
    EXPECT_EQ(stored->next(), QStringList{"dbeli5.db + 00000|B0004|7"});
    expectCurrentLine("00000|B0004|7|Barang 0004|1002");
    EXPECT_EQ(DataModule3->Tabledbeli->RecNo(), 1501);

    // Edited next: the quantity of that line changes.
    clickCell(lines, 1500, 2);
    uitest::typeText("8");
    press(entry->DBNavigator1, ui::nbPost);
    EXPECT_EQ(stored->next(), QStringList{"dbeli5.db 00000|B0004|7 -> 00000|B0004|8"});
    expectCurrentLine("00000|B0004|8|Barang 0004|1002");

    // Away and back.
    press(entry->DBNavigator1, ui::nbPrior);
    expectCurrentLine(rowText(lines, 1499));
    EXPECT_EQ(DataModule3->TabledbeliKdBrg->AsString(), "B0986");
    press(entry->DBNavigator1, ui::nbNext);
    expectCurrentLine("00000|B0004|8|Barang 0004|1002");

    // A second line, posted with Down (which begins another, dropped by
    // Escape): the keys go on where the navigator's click left them.
    uitest::typeKey(Qt::Key_Down);
    uitest::typeKey(Qt::Key_Home);
    uitest::typeKey(Qt::Key_Right);
    uitest::typeText("B0006");
    uitest::typeKey(Qt::Key_Tab);
    uitest::typeText("2");
    uitest::typeKey(Qt::Key_Down);
    EXPECT_EQ(stored->next(), QStringList{"dbeli5.db + 00000|B0006|2"});
    uitest::typeKey(Qt::Key_Escape);
    expectCurrentLine("00000|B0006|2|Barang 0006|1003");
    EXPECT_EQ(DataModule3->Tabledbeli->RecNo(), 1502);

    // Another program adds a line under the same purchase; the next line
    // posted here is the current one, and the grid shows all of them.
    ASSERT_EQ(dbtool::testing::execute(dir.filePath("dbeli5.db"),
                                       "INSERT INTO dbeli5 VALUES ('00000', 'B0010', 5)"),
              "");
    stored->next();
    uitest::typeKey(Qt::Key_Down);
    uitest::typeKey(Qt::Key_Home);
    uitest::typeKey(Qt::Key_Right);
    uitest::typeText("B0008");
    uitest::typeKey(Qt::Key_Tab);
    uitest::typeText("3");
    press(entry->DBNavigator1, ui::nbPost);
    EXPECT_EQ(stored->next(), QStringList{"dbeli5.db + 00000|B0008|3"});
    expectCurrentLine("00000|B0008|3|Barang 0008|1004");
    EXPECT_EQ(DataModule3->Tabledbeli->RecNo(), 1504);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
    expectLinesAreTheFile("00000");
}

// A supplier added in the supplier master window is found by its first
// letter in the entry window's supplier list; the choice is stored in the
// purchase when the purchase list moves to another purchase.
TEST_F(Purchases, ANewSupplierIsChosenByNameForAPurchase) {
    auto* suppliers = clickMenu<pasokra::TMasterSuplier>(menuUtama->Suplier1);
    ASSERT_NE(suppliers, nullptr);
    press(suppliers->DBNavigator1, ui::nbInsert);
    typeOver(suppliers->DBEdit1, "5003");
    uitest::typeKey(Qt::Key_Tab);
    uitest::typeText("Zainal Jaya");
    uitest::typeKey(Qt::Key_Tab);
    uitest::typeText("Jl. Z 3");
    press(suppliers->DBNavigator1, ui::nbPost);
    EXPECT_EQ(stored->next(), QStringList{"suplier5.db + 5003|Zainal Jaya|Jl. Z 3"});
    EXPECT_EQ(DataModule3->Tablesuplier->RecNo(), 2503);

    turnTo(entry);
    uitest::click(entry->DBLookupComboBox1);
    ASSERT_TRUE(entry->DBLookupComboBox1->view()->isVisible()) << "the list did not open";
    uitest::typeText("Z");
    EXPECT_EQ(entry->DBLookupComboBox1->view()->currentIndex().data().toString(), "Zainal Jaya");
    uitest::typeKey(Qt::Key_Return);
    EXPECT_EQ(entry->DBEdit3->Text(), "5003");

    auto* list = clickMenu<pasokra::TDatapembelian>(menuUtama->Pembelian1);
    ASSERT_NE(list, nullptr);
    clickCell(list->DBGrid1, 1, 0);
    EXPECT_EQ(stored->next(),
              QStringList{"beli5.db 00000|2024-01-01|0000 -> 00000|2024-01-01|5003"});
    clickCell(list->DBGrid1, 0, 0);
    EXPECT_EQ(shownHeader(), (QStringList{"00000", "01/01/2024", "5003", "Zainal Jaya"}));
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
}

// A stored line of purchase 00000 edited in the entry grid and posted with
// the navigator: at the edge of the lines read first, in the middle, last.
class StoredLine : public Purchases, public ::testing::WithParamInterface<int> {};

TEST_P(StoredLine, EditedInTheEntryGridIsStoredInPlace) {
    const int position = GetParam();  // of the line, from 1; also its row id
    const QString before = dbtool::testing::rowText(
        queryRows(dir.filePath("dbeli5.db"),
                  QString("SELECT * FROM dbeli5 WHERE rowid = %1").arg(position))
            .first());
    clickCell(lines, position - 1, 2);
    uitest::typeText("99");
    press(entry->DBNavigator1, ui::nbPost);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
    const QString after = before.section('|', 0, 1) + "|99";
    EXPECT_EQ(stored->next(), QStringList{"dbeli5.db " + before + " -> " + after});
    EXPECT_EQ(DataModule3->Tabledbeli->RecNo(), position);
    expectCurrentLine(after + '|' + rowText(lines, position - 1).section('|', 3));
    EXPECT_EQ(DataModule3->TabledbeliJml->AsFloat(), 99.0);
    expectLinesAreTheFile("00000");
}

INSTANTIATE_TEST_SUITE_P(Positions, StoredLine, ::testing::Values(512, 513, 750, 1500));

// A new purchase typed into the purchase list under the last one (it files
// itself in the middle of the numbers), chosen there, given a line in the
// entry grid, its header edited in the entry window and posted by moving to
// another purchase; then a second new purchase after every other.
TEST_F(Purchases, ANewPurchaseIsStoredWithItsLineAndEditedInTheEntryWindow) {
    auto* list = clickMenu<pasokra::TDatapembelian>(menuUtama->Pembelian1);
    ASSERT_NE(list, nullptr);
    ui::TDBGrid* headers = list->DBGrid1;
    auto newPurchase = [&](const QString& number, const QString& supplier) {
        clickCell(headers, 0, 0);
        uitest::typeKey(Qt::Key_End, Qt::ControlModifier);
        uitest::typeKey(Qt::Key_Home);
        uitest::typeKey(Qt::Key_Down);
        ASSERT_EQ(DataModule3->Tablebeli->State(), db::dsInsert);
        uitest::typeText(number);
        uitest::typeKey(Qt::Key_Tab);
        uitest::typeText("15/03/2024");
        uitest::typeKey(Qt::Key_Tab);
        uitest::typeText(supplier);
        // Up leaves the row, which posts it.
        uitest::typeKey(Qt::Key_Up);
        EXPECT_EQ(DataModule3->Tablebeli->State(), db::dsBrowse);
    };
    // The user finds the new purchase in the list and clicks it.
    auto choose = [&](const QString& number) {
        const int row =
            fileKeys("beli5.db", "SELECT Nobeli FROM beli5 ORDER BY Nobeli").indexOf(number);
        ASSERT_GE(row, 0);
        clickCell(headers, row, 0);
        EXPECT_EQ(DataModule3->Tablebeli->RecNo(), row + 1);
        EXPECT_EQ(cell(headers, headers->currentIndex().row(), 0), number);
    };

    newPurchase("05001", "0002");
    EXPECT_EQ(stored->next(), QStringList{"beli5.db + 05001|2024-03-15|0002"});
    choose("05001");
    EXPECT_EQ(shownHeader(), (QStringList{"05001", "15/03/2024", "0002", "Suplier 0002"}));
    EXPECT_EQ(lines->model()->rowCount(), 1) << "a purchase without lines shows one blank row";

    turnTo(entry);
    clickCell(lines, 0, 1);
    uitest::typeText("B0006");
    uitest::typeKey(Qt::Key_Tab);
    uitest::typeText("2");
    press(entry->DBNavigator1, ui::nbPost);
    EXPECT_EQ(stored->next(), QStringList{"dbeli5.db + 05001|B0006|2"});
    expectCurrentLine("05001|B0006|2|Barang 0006|1003");

    // The header edited in the entry window is posted when the list moves
    // to another purchase, into this purchase's row.
    typeOver(entry->DBEdit2, "16/03/2024");
    typeOver(entry->DBEdit3, "0004");
    EXPECT_EQ(DataModule3->Tablebeli->State(), db::dsEdit);
    turnTo(list);
    clickCell(headers, 2, 0);
    EXPECT_EQ(stored->next(),
              QStringList{"beli5.db 05001|2024-03-15|0002 -> 05001|2024-03-16|0004"});
    EXPECT_EQ(shownHeader(), (QStringList{"00004", "03/01/2024", "0004", "Suplier 0004"}));
    choose("05001");
    EXPECT_EQ(shownHeader(), (QStringList{"05001", "16/03/2024", "0004", "Suplier 0004"}));
    expectLinesAreTheFile("05001");

    // A second new purchase, after every other.
    newPurchase("10000", "0006");
    EXPECT_EQ(stored->next(), QStringList{"beli5.db + 10000|2024-03-15|0006"});
    choose("10000");
    EXPECT_EQ(shownHeader(), (QStringList{"10000", "15/03/2024", "0006", "Suplier 0006"}));
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
    expectHeadersAreTheFile();
}

}  // namespace
}  // namespace pasokratest
