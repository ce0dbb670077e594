// The program as it starts: the main window first and as main form, the
// data module with every table closed, the two report windows hidden; the
// main window's menu, buttons and placement; the entries and buttons that do
// nothing; and the close box that ends the program without a question.
#include <QMenuBar>
#include <QTimer>

#include "pasokra_fixture.h"

namespace pasokratest {
namespace {

// The menu as indented lines "<component> <caption>".
QString menuTree(ui::TMenuItem* item, int depth) {
    // Each line is indented two spaces per depth level, then the component name and caption
    // separated by one space; for example Pertanggal1 at depth 2 gives "    Pertanggal1
    // Pertanggal". The recursion visits subitems in index order, so the text lists the tree parent
    // first, then its children.
    QString text = QString(depth * 2, ' ') + item->Name() + ' ' + item->Caption() + '\n';
    for (int i = 0; i < item->Count(); ++i)
        text += menuTree(item->Items(i), depth + 1);
    return text;
}

// Checks the state before showMainWindow: the main form is the MDI frame with MainMenu1 attached
// and no children, and all four tables are closed but already point at the fixture's directory.
TEST_F(PasokraTest, StartsWithTheMainWindowTheDataModuleAndTwoHiddenReportWindows) {
    EXPECT_EQ(app->MainForm(), menuUtama);
    EXPECT_EQ(menuUtama->Name(), "menuUtama");
    EXPECT_EQ(menuUtama->Caption(), "menuUtama");
    EXPECT_EQ(menuUtama->FormStyle(), ui::fsMDIForm);
    EXPECT_EQ(menuUtama->Menu(), menuUtama->MainMenu1);
    EXPECT_EQ(menuUtama->MDIChildCount(), 0);

    ASSERT_NE(DataModule3, nullptr);
    EXPECT_EQ(DataModule3->Name(), "DataModule3");
    for (db::TTable* table : {DataModule3->Tablebeli, DataModule3->Tabledbeli,
                              DataModule3->Tablesuplier, DataModule3->Tablebarang}) {
        EXPECT_FALSE(table->Active()) << table->Name().toStdString() << " is open at start";
        EXPECT_EQ(table->DatabaseName(), dir.path()) << table->Name().toStdString();
    }

    // The static_cast to the common base gives the initializer list a single element type. Neither
    // report form is an MDI child of menuUtama.
    for (ui::TForm* report : {static_cast<ui::TForm*>(Form1), static_cast<ui::TForm*>(Form2)}) {
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->FormStyle(), ui::fsNormal) << report->Name().toStdString();
        EXPECT_NE(report->mdiFrame(), menuUtama) << report->Name().toStdString();
    }

    // Showing the main window must not show either report window or create any MDI child.
    showMainWindow();
    EXPECT_TRUE(menuUtama->isVisible());
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_EQ(menuUtama->MDIChildCount(), 0);
}

// The bounds are read after the window is shown, so the expected numbers are those the window has
// on screen.
TEST_F(PasokraTest, MainWindowKeepsItsDesignedPlaceAndSize) {
    showMainWindow();
    EXPECT_EQ(menuUtama->Left(), 192);
    EXPECT_EQ(menuUtama->Top(), 223);
    EXPECT_EQ(menuUtama->Width(), 696);
    EXPECT_EQ(menuUtama->Height(), 480);
}

TEST_F(PasokraTest, MenuHoldsTheEntriesUnderTheirComponentNames) {
    QString tree;
    // Only the top-level items are walked here, and menuTree descends into each. The expected text
    // keeps the component names as they stand, such as "ransaksi1" and "Pembalian1".
    for (int i = 0; i < menuUtama->MainMenu1->Count(); ++i)
        tree += menuTree(menuUtama->MainMenu1->Items(i), 0);
    EXPECT_EQ(tree.toStdString(),
              "Master1 Master\n"
              "  Barang1 Barang\n"
              "  Suplier1 Suplier\n"
              "ransaksi1 Transaksi\n"
              "  Pembalian1 Pembelian\n"
              "data1 Data\n"
              "  Barang2 Barang\n"
              "  Suplier2 Suplier\n"
              "  Pembelian1 Pembelian\n"
              "laporan1 Laporan\n"
              "  Daftarbarang1 Daftar Barang\n"
              "  DaftarSuplier1 Daftar Suplier\n"
              "  Pembelian2 Pembelian\n"
              "    Pertanggal1 Pertanggal\n"
              "    Perbarang1 Perbarang\n"
              "    Persuplier1 Persuplier\n"
              "Keluar1 Keluar\n");
    // No entry has a shortcut, and the bar shows the five menus.
    QStringList bar;
    for (QAction* action : menuUtama->MainMenu1->menuBar()->actions())
        bar << action->text();
    EXPECT_EQ(bar, (QStringList{"Master", "Transaksi", "Data", "Laporan", "Keluar"}));
}

TEST_F(PasokraTest, ButtonsOfTheMainWindowLieAtTheirPlacesInTabOrder) {
    showMainWindow();
    // Timer1 is stopped before the buttons are read, so its handler cannot run between the checks.
    // Its Interval is still read as 10 afterwards.
    menuUtama->Timer1->SetEnabled(false);
    EXPECT_EQ(menuUtama->Button1->Caption(), "Button1");
    EXPECT_EQ(menuUtama->Button2->Caption(), "Button2");
    // Button1's Left is not checked, only its top and size.
    EXPECT_EQ(menuUtama->Button2->geometry(), QRect(112, 112, 75, 25));
    EXPECT_EQ(menuUtama->Button1->Top(), 112);
    EXPECT_EQ(menuUtama->Button1->Width(), 75);
    EXPECT_EQ(menuUtama->Button1->Height(), 25);
    // Tab order is compared only relatively: Button1 comes before Button2.
    EXPECT_LT(menuUtama->Button1->TabOrder(), menuUtama->Button2->TabOrder());
    EXPECT_EQ(menuUtama->Timer1->Interval(), 10);
}

TEST_F(PasokraTest, EntriesAndButtonWithoutActionChangeNothing) {
    createTables();
    showMainWindow();
    // The three report entries and Keluar1 are each triggered through their QAction, and settle
    // lets the queued events run. Afterwards no MDI child may exist, the application may not be
    // terminated, and the main window must still be visible.
    for (ui::TMenuItem* entry : {menuUtama->Pertanggal1, menuUtama->Perbarang1,
                                 menuUtama->Persuplier1, menuUtama->Keluar1}) {
        SCOPED_TRACE(entry->Name().toStdString());
        entry->action()->trigger();
        uitest::settle();
        EXPECT_EQ(menuUtama->MDIChildCount(), 0);
        EXPECT_FALSE(app->Terminated());
        EXPECT_TRUE(menuUtama->isVisible());
    }
    // After Button2, the whole script must stay empty: no message, error or preview. The two
    // tables the entries could have used also stay closed.
    click(menuUtama->Button2);
    EXPECT_EQ(menuUtama->MDIChildCount(), 0);
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_TRUE(script.messages().empty());
    EXPECT_TRUE(script.errors().isEmpty());
    EXPECT_TRUE(script.previews().isEmpty());
    for (db::TTable* table : {DataModule3->Tablebeli, DataModule3->Tablebarang})
        EXPECT_FALSE(table->Active()) << table->Name().toStdString();
}

// The checks run in a zero-delay timer, so they execute once app->Run() has started its event
// loop.
TEST_F(PasokraTest, CloseBoxOfTheMainWindowEndsTheProgramWithoutAQuestion) {
    createTables();
    bool endedByItself = true;
    QTimer::singleShot(0, [&] {
        // A form must come from Pembalian1, so a child window is open when the main window is
        // closed.
        EXPECT_NE(choose<ui::TForm>(menuUtama->Pembalian1), nullptr);
        menuUtama->close();
        uitest::settle();
        // If the close did not end the program, the lambda terminates it, so Run returns and the
        // test fails on endedByItself instead of hanging.
        if (!app->Terminated()) {
            endedByItself = false;
            app->Terminate();
        }
    });
    app->Run();
    EXPECT_TRUE(endedByItself);
    EXPECT_TRUE(script.messages().empty());
}

}  // namespace
}  // namespace pasokratest
