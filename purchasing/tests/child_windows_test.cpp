// The six child windows: each menu command opens a new one inside the main
// window on every use, with its caption, controls, bindings and tab order;
// its activation opens its tables and nothing else, its close box frees it
// and leaves the tables open; the exit buttons do nothing; a table that
// cannot be opened shows the error and leaves the window open.
#include <QPointer>

#include "pasokra_fixture.h"
#include "purchasing/databarang.h"
#include "purchasing/datapembelian.h"
#include "purchasing/datasuplier.h"
#include "purchasing/frmtransaksipembelian.h"
#include "purchasing/masterbarang.h"
#include "purchasing/mastersuplier.h"
#include "ui/db_edit.h"
#include "ui/db_grid.h"
#include "ui/db_lookup_combo_box.h"
#include "ui/db_navigator.h"
#include "ui/label.h"

namespace pasokratest {
namespace {

// Writes a widget's place and size as "x,y wxh", for example "8,136 240x25", the form used in the
// expected texts below.
QString rect(const QWidget* w) {
    return QString("%1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
}

// A control with no data source is written as "(none)", so the expected text still shows the gap.
QString sourceName(const db::TDataSource* source) {
    return source ? source->objectName() : QString("(none)");
}

// One line per control of the window, in tab order (labels after the rest,
// by name): its name, kind, binding, caption and place.
QString describeControls(ui::TForm* form) {
    // Only direct children of the form's client area that ui::asControl turns into controls are
    // listed.
    std::vector<ui::TControl*> controls;
    for (QObject* child : form->clientArea()->children())
        if (ui::TControl* control = ui::asControl(child))
            controls.push_back(control);
    // Labels always sort after the rest: for a button and a label, the comparator answers true
    // only when the label comes second. Labels then sort by name (Label1 before Label2) and the
    // other controls by tab order. stable_sort keeps equal tab orders in creation order.
    std::stable_sort(controls.begin(), controls.end(), [](ui::TControl* a, ui::TControl* b) {
        bool aLabel = dynamic_cast<ui::TLabel*>(a) != nullptr;
        bool bLabel = dynamic_cast<ui::TLabel*>(b) != nullptr;
        if (aLabel != bLabel)
            return bLabel;
        return aLabel ? a->Name() < b->Name() : a->TabOrder() < b->TabOrder();
    });
    QString text;
    for (ui::TControl* control : controls) {
        QString line = control->Name() + ' ';
        QWidget* w = control->widget();
        if (auto* label = dynamic_cast<ui::TLabel*>(control)) {
            line += "label \"" + label->Caption() + "\" at " + QString::number(label->x()) + ',' +
                    QString::number(label->y());
        } else if (auto* button = dynamic_cast<ui::TButton*>(control)) {
            line += "button \"" + button->Caption() + "\" " + rect(w);
        } else if (auto* edit = dynamic_cast<ui::TDBEdit*>(control)) {
            line +=
                "edit " + sourceName(edit->DataSource()) + '.' + edit->DataField() + ' ' + rect(w);
        } else if (auto* box = dynamic_cast<ui::TDBLookupComboBox*>(control)) {
            line +=
                "lookup " + sourceName(box->DataSource()) + '.' + box->DataField() + ' ' + rect(w);
        } else if (auto* grid = dynamic_cast<ui::TDBGrid*>(control)) {
            // Column titles come from the grid model's headers, so they show which fields the grid
            // displays and in what order.
            QStringList titles;
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                titles << grid->model()->headerData(c, Qt::Horizontal).toString();
            line += QString(grid->ReadOnly() ? "read-only grid " : "grid ") +
                    sourceName(grid->DataSource()) + " [" + titles.join(' ') + "] " + rect(w);
        } else if (auto* nav = dynamic_cast<ui::TDBNavigator*>(control)) {
            // Counts the visible buttons from nbFirst to nbRefresh. The count is 10 when no button
            // set is given and 4 when only First, Prior, Next and Last are.
            int shown = 0;
            for (int b = ui::nbFirst; b <= ui::nbRefresh; ++b)
                shown += nav->button(ui::TNavigateBtn(b))->isVisibleTo(nav) ? 1 : 0;
            line += "navigator " + sourceName(nav->DataSource()) + ' ' + QString::number(shown) +
                    " buttons " + rect(w);
        }
        text += line + '\n';
    }
    return text;
}

struct ChildCase {
    const char* name;
    // A pointer to a TmenuUtama member, so the row can be defined before the main window exists
    // and resolved on the live window later.
    ui::TMenuItem* pasokra::TmenuUtama::*entry;
    QString caption;
    QStringList opens;  // the tables open after the first activation
    QString controls;
};

// Expected describeControls text. The master windows list their navigator first with 10 buttons,
// then the button and the edits by tab order, then the labels.
const QString kItemMaster =
    "DBNavigator1 navigator Databarang 10 buttons 8,136 240x25\n"
    "Button1 button \"Keluar\" 272,136 75x25\n"
    "DBEdit1 edit Databarang.Kdbrg 80,16 69x21\n"
    "DBEdit2 edit Databarang.NamaBrg 80,48 264x21\n"
    "DBEdit3 edit Databarang.Harga 80,88 134x21\n"
    "Label1 label \"Kode barang\" at 8,20\n"
    "Label2 label \"Nama Barang\" at 8,52\n"
    "Label3 label \"Harga\" at 8,92\n";

const QString kSupplierMaster =
    "DBNavigator1 navigator DataSuplier 10 buttons 16,120 240x25\n"
    "Button1 button \"Keluar\" 296,120 75x25\n"
    "DBEdit1 edit DataSuplier.KdSpl 96,16 69x21\n"
    "DBEdit2 edit DataSuplier.NamaSpl 96,48 329x21\n"
    "DBEdit3 edit DataSuplier.Alamat 96,72 264x21\n"
    "Label1 label \"Kode Suplier\" at 8,20\n"
    "Label2 label \"Nama Suplier\" at 8,52\n"
    "Label3 label \"Alamat\" at 8,76\n";

const QString kPurchaseEntry =
    "DBGrid1 grid Datadbeli [NoBeli KdBrg Jml Namabrg Harga] 8,104 401x120\n"
    "DBNavigator1 navigator Datadbeli 10 buttons 16,232 240x25\n"
    "Button1 button \"keluar\" 280,232 75x25\n"
    "DBEdit1 edit Databeli.Nobeli 56,8 69x21\n"
    "DBEdit2 edit Databeli.Tanggal 56,32 134x21\n"
    "DBEdit3 edit Databeli.KdSpl 56,64 56x21\n"
    "DBLookupComboBox1 lookup Databeli.Nama 120,64 177x21\n"
    "Label1 label \"Nobeli\" at 8,12\n"
    "Label2 label \"Tanggal\" at 8,36\n"
    "Label3 label \"KdSpl\" at 8,68\n";

// The inquiry windows restrict their navigators to 4 buttons. Only the item grid is read-only.
const QString kItemInquiry =
    "DBGrid1 read-only grid Databarang [Kdbrg NamaBrg Harga] 8,16 320x120\n"
    "DBNavigator1 navigator Databarang 4 buttons 8,136 220x25\n"
    "Button1 button \"keluar\" 248,136 75x25\n";

const QString kSupplierInquiry =
    "DBGrid1 grid DataSuplier [KdSpl NamaSpl Alamat] 8,32 320x120\n"
    "DBNavigator1 navigator DataSuplier 4 buttons 8,152 220x25\n"
    "Button1 button \"keluar\" 264,152 75x25\n";

const QString kPurchaseInquiry =
    "DBGrid1 grid Databeli [Nobeli Tanggal KdSpl Nama Alamat] 8,16 320x120\n"
    "DBGrid2 grid Datadbeli [NoBeli KdBrg Jml Namabrg Harga] 8,152 320x120\n"
    "DBNavigator1 navigator Datadbeli 4 buttons 8,280 224x25\n"
    "Button1 button \"Tutup\" 264,280 75x25\n";

using pasokra::TmenuUtama;
// Listed in the order openTables reports, not the order of opening. The purchase windows open the
// two purchase tables and, through their lookups, both of the others.
const QStringList kAllFour{"Tablebeli", "Tabledbeli", "Tablesuplier", "Tablebarang"};

const ChildCase kChildren[] = {
    {"ItemMaster", &TmenuUtama::Barang1, "MasterBarang", {"Tablebarang"}, kItemMaster},
    {"SupplierMaster", &TmenuUtama::Suplier1, "MasterSuplier", {"Tablesuplier"}, kSupplierMaster},
    {"PurchaseEntry", &TmenuUtama::Pembalian1, "FrmTransaksipembelian", kAllFour, kPurchaseEntry},
    {"ItemInquiry", &TmenuUtama::Barang2, "Databarang", {"Tablebarang"}, kItemInquiry},
    {"SupplierInquiry", &TmenuUtama::Suplier2, "Datasuplier", {"Tablesuplier"}, kSupplierInquiry},
    {"PurchaseInquiry", &TmenuUtama::Pembelian1, "Datapembelian", kAllFour, kPurchaseInquiry},
};

// Lists the open tables in a fixed order, so the result compares to kAllFour or a single name
// whatever order they opened in.
QStringList openTables() {
    QStringList open;
    for (db::TTable* table : {DataModule3->Tablebeli, DataModule3->Tabledbeli,
                              DataModule3->Tablesuplier, DataModule3->Tablebarang})
        if (table->Active())
            open << table->Name();
    return open;
}

class ChildWindow : public PasokraTest, public ::testing::WithParamInterface<ChildCase> {
  protected:
    // Each case starts with the four table files made and the main window shown, so every table
    // can be opened without error.
    void SetUp() override {
        PasokraTest::SetUp();
        createTables();
        showMainWindow();
    }
    // Reads the member named by the row from the live main window, which exists only after SetUp.
    ui::TMenuItem* entry() const { return menuUtama->*(GetParam().entry); }
};

TEST_P(ChildWindow, OpensInsideTheMainWindowWithItsControlsAndOpensItsTables) {
    const ChildCase& c = GetParam();
    ui::TForm* child = choose<ui::TForm>(entry());
    ASSERT_NE(child, nullptr) << "no child window became active";
    EXPECT_EQ(child->Caption(), c.caption);
    EXPECT_EQ(child->FormStyle(), ui::fsMDIChild);
    EXPECT_EQ(child->mdiFrame(), menuUtama);
    EXPECT_TRUE(child->Visible());
    // The first activation alone must open exactly the row's tables, for example only Tablebarang
    // for the item windows.
    EXPECT_EQ(openTables(), c.opens);
    // Compared as std::string so that a failing comparison prints both listings as text.
    EXPECT_EQ(describeControls(child).toStdString(), c.controls.toStdString());
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
}

TEST_P(ChildWindow, EveryUseOpensAnotherWindowAndTheCloseBoxFreesOnlyThatOne) {
    QPointer<ui::TForm> first = choose<ui::TForm>(entry());
    QPointer<ui::TForm> second = choose<ui::TForm>(entry());
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.data(), second.data());
    EXPECT_EQ(menuUtama->MDIChildCount(), 2);
    EXPECT_EQ(typeid(*first), typeid(*second));

    // Closing the second window checks that caFree frees just that one. The QPointer turns null
    // when the object is deleted.
    closeBox(second);
    EXPECT_TRUE(second.isNull()) << "the closed window was not freed";
    EXPECT_FALSE(first.isNull());
    EXPECT_EQ(menuUtama->MDIChildCount(), 1);
    // The tables stay open after the close, because the close handlers never close them.
    EXPECT_EQ(openTables(), GetParam().opens) << "closing a window closed a table";
}

TEST_P(ChildWindow, ItsExitButtonDoesNothing) {
    QPointer<ui::TForm> child = choose<ui::TForm>(entry());
    ASSERT_TRUE(child);
    auto* button = child->findChild<ui::TButton*>("Button1");
    ASSERT_NE(button, nullptr);
    click(button);
    EXPECT_FALSE(child.isNull());
    EXPECT_TRUE(child->Visible());
    EXPECT_EQ(menuUtama->ActiveMDIChild(), child.data());
    EXPECT_FALSE(app->Terminated());
    EXPECT_TRUE(script.messages().empty());
    // The clicked button must not have started an edit or an insert, so any of these two tables
    // that is open stays in browse.
    for (db::TTable* table : {DataModule3->Tablebeli, DataModule3->Tablebarang}) {
        if (table->Active()) {
            EXPECT_EQ(table->State(), db::dsBrowse) << table->Name().toStdString();
        }
    }
}

// Test names come from each row's name field, for example
// Windows/ChildWindow.ItsExitButtonDoesNothing/ItemMaster.
INSTANTIATE_TEST_SUITE_P(Windows, ChildWindow, ::testing::ValuesIn(kChildren),
                         [](const ::testing::TestParamInfo<ChildCase>& info) {
                             return info.param.name;
                         });

TEST_F(PasokraTest, TheFirstFocusInAMasterWindowIsItsKeluarButton) {
    createTables();
    showMainWindow();
    auto* items = choose<pasokra::TMasterBarang>(menuUtama->Barang1);
    ASSERT_NE(items, nullptr);
    // The navigator has the lower tab order, 0, yet focus lands on Button1. This test pins that
    // behaviour for both master windows.
    EXPECT_TRUE(items->Button1->hasFocus());
    auto* suppliers = choose<pasokra::TMasterSuplier>(menuUtama->Suplier1);
    ASSERT_NE(suppliers, nullptr);
    EXPECT_TRUE(suppliers->Button1->hasFocus());

    // Space presses the focused button: nothing happens.
    QTest::keyClick(suppliers->Button1, Qt::Key_Space);
    uitest::settle();
    // There are still two children and the supplier window is still active: the button closed
    // nothing and showed no message.
    EXPECT_EQ(menuUtama->MDIChildCount(), 2);
    EXPECT_EQ(menuUtama->ActiveMDIChild(), suppliers);
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(PasokraTest, TwoItemMasterWindowsShowTheSameItemAndTheSameEdit) {
    createTables();
    showMainWindow();
    auto* first = choose<pasokra::TMasterBarang>(menuUtama->Barang1);
    auto* second = choose<pasokra::TMasterBarang>(menuUtama->Barang1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->DBEdit1->Text(), "B0001");
    EXPECT_EQ(second->DBEdit1->Text(), "B0001");

    // Both windows use Databarang, so Next in the second window moves the one shared cursor of
    // Tablebarang, and the first window shows B0002 as well.
    QTest::mouseClick(second->DBNavigator1->button(ui::nbNext), Qt::LeftButton);
    uitest::settle();
    EXPECT_EQ(first->DBEdit1->Text(), "B0002");
    EXPECT_EQ(first->DBEdit2->Text(), "Gula Pasir 1 kg");

    // Turning back to the first window opens nothing again: the row stays.
    ASSERT_TRUE(uitest::activate(menuUtama));
    // The first entry of subWindowList is the first window made. Activating it runs that window's
    // FormActivate again.
    menuUtama->mdiArea()->setActiveSubWindow(menuUtama->mdiArea()->subWindowList().at(0));
    uitest::settle();
    ASSERT_EQ(menuUtama->ActiveMDIChild(), first);
    EXPECT_EQ(first->DBEdit1->Text(), "B0002");

    first->DBEdit2->SetFocus();
    // Typing into one window puts the shared table in edit, and the other window's Post button
    // reflects that.
    QTest::keyClicks(first->DBEdit2, " X");
    EXPECT_EQ(DataModule3->Tablebarang->State(), db::dsEdit);
    EXPECT_TRUE(second->DBNavigator1->button(ui::nbPost)->isEnabled())
        << "the other window does not show the edit";
}

TEST_F(PasokraTest, AWindowOpenedAgainShowsTheRowThatWasCurrent) {
    createTables();
    showMainWindow();
    QPointer<pasokra::TDatabarang> inquiry = choose<pasokra::TDatabarang>(menuUtama->Barang2);
    ASSERT_TRUE(inquiry);
    // Last moves to B0003, the third and last item of the fixture data.
    QTest::mouseClick(inquiry->DBNavigator1->button(ui::nbLast), Qt::LeftButton);
    closeBox(inquiry);
    ASSERT_TRUE(inquiry.isNull());
    // The table outlives the window, so the next window opens nothing and finds B0003 still
    // current.
    EXPECT_TRUE(DataModule3->Tablebarang->Active());

    auto* master = choose<pasokra::TMasterBarang>(menuUtama->Barang1);
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->DBEdit1->Text(), "B0003");
}

TEST_F(PasokraTest, ANewItemTypedIntoAClosedWindowStaysPendingForTheNextOne) {
    createTables();
    showMainWindow();
    QPointer<pasokra::TMasterBarang> first = choose<pasokra::TMasterBarang>(menuUtama->Barang1);
    ASSERT_TRUE(first);
    QTest::mouseClick(first->DBNavigator1->button(ui::nbInsert), Qt::LeftButton);
    first->DBEdit1->SetFocus();
    QTest::keyClicks(first->DBEdit1, "B0009");
    QTest::keyClick(first->DBEdit1, Qt::Key_Tab);
    QTest::keyClicks(first->DBEdit2, "Teh Melati");

    // The window closes while "Teh Melati" is still being typed in DBEdit2. The test expects both
    // the insert and that text to survive the close.
    closeBox(first);
    ASSERT_TRUE(first.isNull());
    EXPECT_EQ(DataModule3->Tablebarang->State(), db::dsInsert)
        << "closing the window posted or dropped the new item";

    auto* second = choose<pasokra::TMasterBarang>(menuUtama->Barang1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->DBEdit1->Text(), "B0009");
    EXPECT_EQ(second->DBEdit2->Text(), "Teh Melati") << "the text being typed at closing is lost";
    // Posting in the second window ends the insert, and the three fixture items become 4.
    QTest::mouseClick(second->DBNavigator1->button(ui::nbPost), Qt::LeftButton);
    EXPECT_EQ(DataModule3->Tablebarang->State(), db::dsBrowse);
    EXPECT_EQ(DataModule3->Tablebarang->RecordCount(), 4);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
}

TEST_F(PasokraTest, ClosingAGridWindowWritesTheOpenCellAndDropsAnUntouchedNewRow) {
    createTables();
    showMainWindow();
    QPointer<pasokra::TDatasuplier> suppliers = choose<pasokra::TDatasuplier>(menuUtama->Suplier2);
    ASSERT_TRUE(suppliers);
    // Row 0, column 1 is the NamaSpl of the first supplier. The cell is still open when the window
    // closes.
    typeIntoCell(suppliers->DBGrid1, 0, 1, "PT Sumber Rejeki");
    closeBox(suppliers);
    ASSERT_TRUE(suppliers.isNull());
    // The close writes the cell into the field but does not post it, so the table stays in edit.
    EXPECT_EQ(DataModule3->Tablesuplier->State(), db::dsEdit);
    EXPECT_EQ(DataModule3->TablesuplierNamaSpl->AsString(), "PT Sumber Rejeki");

    suppliers = choose<pasokra::TDatasuplier>(menuUtama->Suplier2);
    ASSERT_TRUE(suppliers);
    suppliers->DBGrid1->SetFocus();
    // Row 3 is the last of the four suppliers. Pressing Down from it appends an empty row and puts
    // the table in insert.
    suppliers->DBGrid1->setCurrentIndex(suppliers->DBGrid1->model()->index(3, 0));
    QTest::keyClick(suppliers->DBGrid1, Qt::Key_Down);
    ASSERT_EQ(DataModule3->Tablesuplier->State(), db::dsInsert);
    closeBox(suppliers);
    // An untouched new row is dropped at close: the state returns to browse and the count stays at
    // 4.
    EXPECT_EQ(DataModule3->Tablesuplier->State(), db::dsBrowse);
    EXPECT_EQ(DataModule3->Tablesuplier->RecordCount(), 4);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
}

struct OpenFailure {
    const char* name;
    QString missingFile;
    QString message;  // %1: the database directory
    QStringList open;
};

class TableThatCannotBeOpened : public PasokraTest,
                                public ::testing::WithParamInterface<OpenFailure> {};

TEST_P(TableThatCannotBeOpened, ShowsTheErrorLeavesTheWindowOpenAndIsTriedAgain) {
    const OpenFailure& c = GetParam();
    // All four files except the one the row names are made, so opening the purchase entry window
    // meets exactly one missing table.
    QStringList files{"beli5.db", "dbeli5.db", "suplier5.db", "brgbeli5.db"};
    files.removeAll(c.missingFile);
    for (const QString& file : files)
        dir.create(dbtool::DirectoryKind::Common, file);
    showMainWindow();

    QPointer<pasokra::TFrmTransaksipembelian> entry =
        choose<pasokra::TFrmTransaksipembelian>(menuUtama->Pembalian1);
    ASSERT_TRUE(entry);
    // Exactly one error is expected: the table's name and the missing file, with the directory
    // path filled into %1.
    EXPECT_EQ(script.errors(), QStringList{c.message.arg(dir.path())});
    EXPECT_TRUE(entry->Visible());
    // In the lines case, Tablebeli and its lookup Tablesuplier open before Tabledbeli fails, so
    // Tablebarang, looked up only by the lines, stays closed. A missing supplier file leaves even
    // Tablebeli closed.
    EXPECT_EQ(openTables(), c.open);
    EXPECT_EQ(entry->DBEdit1->Text(), "");

    // Once the file is there, the next activation opens the rest.
    dir.create(dbtool::DirectoryKind::Common, c.missingFile);
    // Opening the item inquiry window takes activation away from the entry window, so returning to
    // it runs its FormActivate again.
    choose<ui::TForm>(menuUtama->Barang2);
    menuUtama->mdiArea()->setActiveSubWindow(menuUtama->mdiArea()->subWindowList().at(0));
    uitest::settle();
    EXPECT_EQ(menuUtama->ActiveMDIChild(), entry.data());
    // The second attempt adds no error, and all four tables are open afterwards.
    EXPECT_EQ(script.errors().size(), 1);
    EXPECT_EQ(openTables(), kAllFour);
}

// The three rows are named Headers, Lines and Suppliers. No row leaves out brgbeli5.db.
INSTANTIATE_TEST_SUITE_P(
    PurchaseEntry, TableThatCannotBeOpened,
    ::testing::Values(
        OpenFailure{"Headers", "beli5.db", "Tablebeli: Table file 'beli5.db' not found in %1", {}},
        OpenFailure{"Lines",
                    "dbeli5.db",
                    "Tabledbeli: Table file 'dbeli5.db' not found in %1",
                    {"Tablebeli", "Tablesuplier"}},
        OpenFailure{"Suppliers",
                    "suplier5.db",
                    "Tablesuplier: Table file 'suplier5.db' not found in %1",
                    {}}),
    [](const ::testing::TestParamInfo<OpenFailure>& info) { return info.param.name; });

}  // namespace
}  // namespace pasokratest
