// The start-up and the main window: the start-up order and what it leaves
// open, the menu, every command opening one more child window of its class
// inside the main window, shared records between two item master windows,
// the start-up item master window freeing itself, and a table that cannot be
// opened on activation.
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <typeindex>

#include "niagora_fixture.h"
#include "sales/frmdatabrg.h"
#include "sales/frmdatajual.h"
#include "sales/frmdatalgn.h"
#include "sales/frmlapbarang.h"
#include "sales/frmlaplgn.h"
#include "sales/frmlaptr.h"
#include "sales/frmmstpelanggan.h"
#include "sales/frmtransjual.h"
#include "sales/startup.h"

namespace niagoratest {
namespace {

using namespace niagora;

// The tables of the data module that are open, by component name.
QStringList openTables() {
    // The four tables are checked in a fixed order, so the expected lists below are written in
    // that same order.
    QStringList open;
    for (db::TTable* t : {DataModule3->Tablebarang, DataModule3->Tablepelanggan,
                          DataModule3->Tablejual, DataModule3->Tabledjual})
        if (t->Active())
            open << t->Name();
    return open;
}

// The menu as "Caption (Name)", entries of a drop-down indented by two
// blanks, with " [shortcut]" or " hint" where an entry has one.
QStringList describeMenu(const ui::TMainMenu* menu) {
    // The menu is walked two levels deep: each top-level entry comes first, then its drop-down
    // entries. Deeper entries are not listed.
    QStringList out;
    for (int i = 0; i < menu->Count(); ++i) {
        const ui::TMenuItem* top = menu->Items(i);
        QList<const ui::TMenuItem*> entries{top};
        for (int j = 0; j < top->Count(); ++j)
            entries << top->Items(j);
        for (const ui::TMenuItem* item : entries) {
            QString line = (item == top ? "" : "  ") + item->Caption() + " (" + item->Name() + ")";
            if (!item->ShortCut().isEmpty())
                line += " [" + item->ShortCut().toString() + "]";
            if (!item->Hint().isEmpty())
                line += " hint";
            out << line;
        }
    }
    return out;
}

// Here createForms runs without start(), so the main window has not been shown yet and no table
// may be open. Only after Show and activation does the item master become the sole, active child,
// with Tablebarang open on B001.
TEST_F(NiagoraTest, StartsWithMainWindowDataModuleAndItemMasterWindowAndOnlyItemsOpen) {
    createShop();
    app = std::make_unique<ui::TApplication>();
    createForms(*app);

    EXPECT_EQ(app->MainForm(), FrmUtama);
    ASSERT_NE(DataModule3, nullptr);
    EXPECT_EQ(DataModule3->Name(), "DataModule3");
    ASSERT_FALSE(FrmMstbrg.isNull());
    // The item master window becomes active, and opens its table, when the
    // main window first does.
    EXPECT_TRUE(openTables().isEmpty());

    FrmUtama->Show();
    ASSERT_TRUE(uitest::activate(FrmUtama));
    EXPECT_EQ(FrmUtama->Caption(), "FrmUtama");
    EXPECT_EQ(FrmUtama->FormStyle(), ui::fsMDIForm);
    EXPECT_EQ(FrmUtama->Width(), 696);
    EXPECT_EQ(FrmUtama->Height(), 480);
    EXPECT_EQ(children(), std::vector<ui::TForm*>{FrmMstbrg.data()});
    EXPECT_EQ(FrmUtama->ActiveMDIChild(), FrmMstbrg);
    EXPECT_TRUE(FrmMstbrg->Visible());
    EXPECT_EQ(FrmMstbrg->Caption(), "FrmMstbrg");
    EXPECT_EQ(openTables(), QStringList{"Tablebarang"});
    EXPECT_EQ(FrmMstbrg->DBEdit1->Text(), "B001");
}

TEST_F(NiagoraTest, MenuBarHoldsTheFiveEntriesWithoutShortcutsOrHints) {
    // The tables are empty because only the menu is checked. The bar must hold exactly the five
    // top-level entries. Each listed entry has neither a shortcut nor a hint, since either would
    // add text to its line.
    createTables();
    start();
    EXPECT_EQ(FrmUtama->Menu(), FrmUtama->MainMenu1);
    EXPECT_EQ(describeMenu(FrmUtama->MainMenu1), (QStringList{
                                                     "Master (mASTER1)",
                                                     "  Barang (Barang1)",
                                                     "  Pelanggan (Pelanggan1)",
                                                     "transaksi (transaksi1)",
                                                     "  Penjualan (Penjualan1)",
                                                     "Inquiry (inquiry1)",
                                                     "  Barang (Barang2)",
                                                     "  Pelanggan (Pelanggan2)",
                                                     "  Penjualan (Penjualan2)",
                                                     "Laporan (laporan1)",
                                                     "  Barang (Barang3)",
                                                     "  Pelanggan (Penjualan3)",
                                                     "  Penjualan (Penjualan4)",
                                                     "Keluar (Keluar1)",
                                                 }));
    EXPECT_EQ(FrmUtama->MainMenu1->menuBar()->actions().size(), 5);
}

struct Command {
    const char* name;
    // This is a pointer to a member rather than an entry. FrmUtama exists only after start(), so
    // the test applies the pointer after starting.
    ui::TMenuItem* TFrmUtama::*entry;
    std::type_index windowClass;
    QString caption;
    QStringList tablesOpen;  // after the command, starting from the items alone
};

class MenuCommand : public NiagoraTest, public ::testing::WithParamInterface<Command> {};

TEST_P(MenuCommand, OpensOneMoreWindowOfItsClassOnEveryUseAndOpensItsTables) {
    const Command& c = GetParam();
    createShop();
    start();
    ui::TMenuItem* entry = FrmUtama->*c.entry;

    // The entry is chosen twice. The children must then be the start-up item master plus two new,
    // distinct windows, and the second new one must be active.
    chooseMenuItem(entry);
    chooseMenuItem(entry);

    std::vector<ui::TForm*> all = children();
    ASSERT_EQ(all.size(), 3u);
    ASSERT_NE(all[1], all[2]);
    for (ui::TForm* window : {all[1], all[2]}) {
        EXPECT_EQ(std::type_index(typeid(*window)), c.windowClass);
        EXPECT_EQ(window->Caption(), c.caption);
        EXPECT_EQ(window->FormStyle(), ui::fsMDIChild);
        EXPECT_EQ(window->mdiFrame(), FrmUtama);
        EXPECT_TRUE(window->Visible());
        // The parent widget is the MDI subwindow frame. Only its top-left corner must lie within
        // the area's viewport.
        const QRect placed = window->parentWidget()->geometry();
        EXPECT_TRUE(FrmUtama->mdiArea()->viewport()->rect().contains(placed.topLeft()))
            << "the window opened outside the main window";
    }
    EXPECT_EQ(FrmUtama->ActiveMDIChild(), all[2]);
    EXPECT_EQ(openTables(), c.tablesOpen);
}

// The items table is already open from start-up, so every expected list begins with Tablebarang.
const QStringList kItems{"Tablebarang"};
const QStringList kCustomers{"Tablebarang", "Tablepelanggan"};
const QStringList kAll{"Tablebarang", "Tablepelanggan", "Tablejual", "Tabledjual"};

INSTANTIATE_TEST_SUITE_P(
    Menu, MenuCommand,
    ::testing::Values(
        Command{"MasterBarang", &TFrmUtama::Barang1, typeid(TFrmMstbrg), "FrmMstbrg", kItems},
        Command{"MasterPelanggan", &TFrmUtama::Pelanggan1, typeid(TFrmMstPelanggan),
                "FrmMstPelanggan", kCustomers},
        Command{"TransaksiPenjualan", &TFrmUtama::Penjualan1, typeid(TFrmTransJual), "FrmTransJual",
                kAll},
        Command{"InquiryBarang", &TFrmUtama::Barang2, typeid(TFrmdataBrg), "FrmdataBrg", kItems},
        Command{"InquiryPelanggan", &TFrmUtama::Pelanggan2, typeid(TFrmDataLgn), "FrmDataLgn",
                kCustomers},
        Command{"InquiryPenjualan", &TFrmUtama::Penjualan2, typeid(TFrmDataJual), "FrmDataJual",
                kAll},
        Command{"LaporanBarang", &TFrmUtama::Barang3, typeid(TFrmLapbarang), "FrmLapbarang",
                kItems},
        Command{"LaporanPelanggan", &TFrmUtama::Penjualan3, typeid(TFrmLapLgn), "FrmLapLgn",
                kCustomers},
        Command{"LaporanPenjualan", &TFrmUtama::Penjualan4, typeid(TFrmLapTr), "FrmLapTr", kAll}),
    [](const ::testing::TestParamInfo<Command>& info) { return info.param.name; });

// Both item master windows show the shared items table. Next in one window moves the other, and
// turning back to the first window neither reopens nor moves the table.
TEST_F(NiagoraTest, TwoItemMasterWindowsShowAndMoveTheSameItem) {
    createShop();
    start();
    auto* second = open<TFrmMstbrg>(FrmUtama->Barang1);
    ASSERT_NE(second, FrmMstbrg);
    EXPECT_EQ(second->DBEdit1->Text(), "B001");
    EXPECT_EQ(FrmMstbrg->DBEdit1->Text(), "B001");

    QTest::mouseClick(second->DBNavigator1->button(ui::nbNext), Qt::LeftButton);
    EXPECT_EQ(FrmMstbrg->DBEdit2->Text(), "Pasta");

    // Turning back to the first window opens nothing again and moves nothing.
    FrmMstbrg->SetFocus();
    uitest::settle();
    ASSERT_EQ(FrmUtama->ActiveMDIChild(), FrmMstbrg);
    EXPECT_EQ(second->DBEdit2->Text(), "Pasta");

    // Typing into one window puts the shared table into edit. The other window's Post button
    // becomes enabled, which shows that the edit is visible there.
    typeInto(FrmMstbrg->DBEdit2, "Pasta Gigi");
    EXPECT_EQ(DataModule3->Tablebarang->State(), db::dsEdit);
    EXPECT_TRUE(second->DBNavigator1->button(ui::nbPost)->isEnabled())
        << "the edit does not show in the other window";
}

TEST_F(NiagoraTest, ClosedStartupItemMasterWindowIsFreedAndTheItemsStayOpen) {
    createShop();
    start();
    // Last makes B003 current before the close. The new window must then show B003, proving that
    // the table was left open and in place.
    QTest::mouseClick(FrmMstbrg->DBNavigator1->button(ui::nbLast), Qt::LeftButton);

    clickCloseBox(FrmMstbrg);

    // The QPointer goes null only when the window object is destroyed, not when it is merely
    // hidden.
    EXPECT_TRUE(FrmMstbrg.isNull()) << "the start-up item master window was not freed";
    EXPECT_TRUE(children().empty());
    EXPECT_TRUE(DataModule3->Tablebarang->Active());
    auto* again = open<TFrmMstbrg>(FrmUtama->Barang1);
    EXPECT_EQ(again->DBEdit1->Text(), "B003") << "the new window lost the current item";
}

TEST_F(NiagoraTest, TableThatCannotOpenShowsTheErrorAndTheNextActivationTriesAgain) {
    // Without createShop there is no items file, so the first activation shows one error. The
    // window stays open with an empty edit.
    start();
    // Activated once, as the main window first showed.
    const QString missing = "Tablebarang: Table file 'barang6.DB' not found in " + dir.path();
    ASSERT_EQ(script.errors(), (QStringList{missing}));
    EXPECT_TRUE(FrmMstbrg->Visible()) << "the window closed on the error";
    EXPECT_EQ(FrmMstbrg->DBEdit1->Text(), "");

    // The files are created after the failure. Opening the sale entry succeeds, and focusing the
    // item master again opens its table with no second error box.
    createShop();
    auto* sales = open<TFrmTransJual>(FrmUtama->Penjualan1);
    EXPECT_EQ(sales->DBEdit1->Text(), "F0001");
    FrmMstbrg->SetFocus();
    uitest::settle();
    EXPECT_EQ(script.errors().size(), 1);
    EXPECT_EQ(FrmMstbrg->DBEdit1->Text(), "B001");
}

TEST_F(NiagoraTest, SaleWindowWhoseHeadersCannotOpenLeavesTheLinesClosed) {
    createTables();
    // Only the headers file is removed. Opening the sale entry shows that one error and leaves the
    // lines table closed.
    QFile::remove(dir.filePath("jual6.db"));
    start();

    auto* sales = open<TFrmTransJual>(FrmUtama->Penjualan1);

    EXPECT_EQ(script.errors(),
              QStringList{"Tablejual: Table file 'jual6.db' not found in " + dir.path()});
    EXPECT_FALSE(DataModule3->Tabledjual->Active());
    EXPECT_TRUE(sales->Visible());
}

}  // namespace
}  // namespace niagoratest
