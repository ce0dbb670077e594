// Ragamu's child windows: their controls and columns, the table each opens
// when it becomes active, shared rows between windows, closing, and the
// failures a user can meet (a missing table file, a text that is no number
// or date, a duplicate key).
#include <gtest/gtest.h>

#include <QDate>
#include <QPointer>
#include <QTest>

#include "browse/common/testing/grid_actions.h"
#include "browse/ragamu/unit3.h"
#include "browse/ragamu/unit4.h"
#include "browse/ragamu/unit5.h"
#include "db/errors.h"
#include "ragamu_fixture.h"
#include "ui/testing/window_test_support.h"

namespace ragamutest {
namespace {

using browsetest::chooseMenuItem;
using browsetest::clickCell;
using browsetest::rowTexts;
using browsetest::shownRows;

// The control's position and size in its parent, so a test can compare layouts with a single
// QRect.
QRect boundsOf(const ui::TControl* control) {
    return QRect(control->Left(), control->Top(), control->Width(), control->Height());
}

// Each test starts with two sale rows. The first, at quantity 20, is exactly on the discount
// threshold. Ragamu then runs on these tables.
class RagamuChildWindowTest : public RagamuTest {
  protected:
    void SetUp() override {
        // Both rows use the fixture's customers C01/C02 and items B01/B02, so their lookups find
        // names.
        createTables({{"J0001", QDate(2012, 5, 2), "C01", "B01", 20.0},
                      {"J0002", QDate(2012, 5, 3), "C02", "B02", 24.0}});
        startRagamu();
    }

    // Opens a window with the menu command; it is then the active child.
    browse::GridWindow* open(ui::TMenuItem* command) {
        // Relies on the menu command making the new window the frame's active MDI child. The cast
        // gives null if that child is not a GridWindow.
        chooseMenuItem(command);
        return dynamic_cast<browse::GridWindow*>(MenuUtama->ActiveMDIChild());
    }
};

// Each menu command opens its own layout and columns, bound to its data source. The navigator
// shows every button, and the grid comes before the close button in tab order.
TEST_F(RagamuChildWindowTest, WindowsShowTheirGridNavigatorAndCloseButton) {
    struct Case {
        ui::TMenuItem* command;
        QString caption;
        db::TDataSource* source;
        QRect grid, navigator, closeButton;
        QStringList columns;
        QStringList firstRow;
    };
    // In the Form5 row, the computed columns follow the calculation: price 25 × quantity 20 gives
    // 500, 15 % gives 75, and 425 is due.
    const Case cases[] = {
        {MenuUtama->Barang1, "Form3", DataModule2->Databrg, QRect(8, 16, 513, 233),
         QRect(8, 248, 400, 25), QRect(416, 248, 75, 25), QStringList{"KdBrg", "Namabrg", "Harga"},
         QStringList{"B01", "Sabun", "25"}},
        {MenuUtama->Pelanggan1, "Form4", DataModule2->Datalgn, QRect(8, 16, 513, 233),
         QRect(16, 248, 470, 25), QRect(488, 248, 75, 25),
         QStringList{"KdLgn", "NamaLgn", "Alamat"}, QStringList{"C01", "Toko Ani", "Jl. Mawar 1"}},
        {MenuUtama->Penjualan1, "Form5", DataModule2->Datajual, QRect(8, 16, 753, 233),
         QRect(88, 248, 410, 25), QRect(648, 248, 75, 25),
         QStringList{"NoJual", "Tanggal", "Namapelanggan", "Namabrg", "Harga", "Jumlah", "Biaya",
                     "Diskon", "Bayar"},
         QStringList{"J0001", "02/05/2012", "Toko Ani", "Sabun", "25", "20", "500", "75", "425"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        browse::GridWindow* window = open(c.command);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Caption(), c.caption);
        EXPECT_EQ(window->Name(), c.caption);
        EXPECT_EQ(window->mdiFrame(), MenuUtama);
        EXPECT_EQ(boundsOf(window->DBGrid1), c.grid);
        EXPECT_EQ(boundsOf(window->DBNavigator1), c.navigator);
        EXPECT_EQ(boundsOf(window->BitBtn1), c.closeButton);
        EXPECT_EQ(window->DBGrid1->DataSource(), c.source);
        EXPECT_EQ(window->DBNavigator1->DataSource(), c.source);
        EXPECT_FALSE(window->DBGrid1->ReadOnly());
        EXPECT_EQ(browsetest::columnTitles(window->DBGrid1), c.columns);
        EXPECT_EQ(rowTexts(window->DBGrid1, 0), c.firstRow);
        // Checks every button from nbFirst to nbRefresh, so hiding any one of them fails the test.
        for (int b = ui::nbFirst; b <= ui::nbRefresh; ++b)
            EXPECT_TRUE(window->DBNavigator1->button(ui::TNavigateBtn(b))->isVisibleTo(window))
                << "navigator button " << b;
        EXPECT_EQ(window->BitBtn1->Kind(), ui::bkClose);
        EXPECT_EQ(window->BitBtn1->Caption(), "&Close");
        EXPECT_LT(window->DBGrid1->TabOrder(), window->BitBtn1->TabOrder());
    }
}

// Activation opens only the window's own table. The sales window also opens the item table,
// because its lookups need it.
TEST_F(RagamuChildWindowTest, ActivationOpensTheWindowsTableAndTheSalesAlsoTheirLookups) {
    open(MenuUtama->Pelanggan1);
    EXPECT_TRUE(DataModule2->Tablelgn->Active());
    EXPECT_FALSE(DataModule2->Tablebrg->Active());
    EXPECT_FALSE(DataModule2->Tablejual->Active());
    open(MenuUtama->Penjualan1);
    EXPECT_TRUE(DataModule2->Tablejual->Active());
    EXPECT_TRUE(DataModule2->Tablebrg->Active());
}

// Both sales windows share the single Tablejual. Row index 1 in a grid is record number 2, and
// moving or editing in one window shows in the other.
TEST_F(RagamuChildWindowTest, TwoSalesWindowsShowAndMoveTheSameRow) {
    browse::GridWindow* first = open(MenuUtama->Penjualan1);
    browse::GridWindow* second = open(MenuUtama->Penjualan1);
    ASSERT_NE(first, second);
    clickCell(second->DBGrid1, 1, 0);
    EXPECT_EQ(DataModule2->Tablejual->RecNo(), 2);
    EXPECT_EQ(first->DBGrid1->currentIndex().row(), 1);

    // Column 5 is Jumlah. Typing there puts the shared table into edit, so the first window's Post
    // button is enabled too.
    browsetest::typeIntoCell(second->DBGrid1, 1, 5, "3");
    EXPECT_EQ(DataModule2->Tablejual->State(), db::dsEdit);
    EXPECT_TRUE(first->DBNavigator1->button(ui::nbPost)->isEnabled())
        << "the first window does not show the edit";

    // Turning back to the first window opens nothing anew and keeps the row.
    MenuUtama->mdiArea()->setActiveSubWindow(MenuUtama->mdiArea()->subWindowList().at(0));
    // Lets the activation events run before the table's state is checked.
    uitest::settle();
    EXPECT_EQ(MenuUtama->ActiveMDIChild(), first);
    EXPECT_EQ(DataModule2->Tablejual->RecNo(), 2);
    EXPECT_EQ(DataModule2->Tablejual->State(), db::dsEdit);
}

// Closing frees the window, which nulls the QPointer. The table stays open on the third record,
// B03, so a newly opened item window starts on that row again.
TEST_F(RagamuChildWindowTest, CloseButtonFreesTheWindowAndTheTableStaysOnItsRow) {
    QPointer<browse::GridWindow> window = open(MenuUtama->Barang1);
    clickCell(window->DBGrid1, 2, 1);
    QTest::mouseClick(window->BitBtn1, Qt::LeftButton);
    uitest::settle();
    EXPECT_TRUE(window.isNull()) << "the closed window was not freed";
    EXPECT_EQ(MenuUtama->MDIChildCount(), 0);
    EXPECT_TRUE(DataModule2->Tablebrg->Active());

    browse::GridWindow* again = open(MenuUtama->Barang1);
    EXPECT_EQ(again->DBGrid1->currentIndex().row(), 2);
    EXPECT_EQ(DataModule2->TablebrgKdBrg->AsString(), "B03");
}

// Closing through the close box neither posts nor cancels a pending insert. The next window shows
// the new row among 4 rows, with the "*" marker in its row header.
TEST_F(RagamuChildWindowTest, ClosingAWindowLeavesARowBeingInsertedForTheNextWindow) {
    browse::GridWindow* window = open(MenuUtama->Barang1);
    clickCell(window->DBGrid1, 0, 0);
    QTest::keyClick(window->DBGrid1, Qt::Key_Insert);
    browsetest::typeIntoCell(window->DBGrid1, 0, 0, "B09");
    browsetest::clickCloseBox(window);
    EXPECT_EQ(MenuUtama->MDIChildCount(), 0);
    EXPECT_EQ(DataModule2->Tablebrg->State(), db::dsInsert);
    EXPECT_EQ(DataModule2->TablebrgKdBrg->AsString(), "B09");

    browse::GridWindow* again = open(MenuUtama->Barang1);
    EXPECT_EQ(DataModule2->Tablebrg->State(), db::dsInsert);
    EXPECT_EQ(shownRows(again->DBGrid1), 4);
    EXPECT_EQ(rowTexts(again->DBGrid1, 0), (QStringList{"B09", "", ""}));
    EXPECT_EQ(again->DBGrid1->model()->headerData(0, Qt::Vertical).toString(), "*");
}

// A table file that cannot be opened shows the error, but the window still appears with an empty
// grid. Each later activation tries to open the table again.
TEST_F(RagamuChildWindowTest, MissingTableShowsTheErrorAndTheNextActivationTriesAgain) {
    QFile::remove(dir.filePath("lgn.db"));
    browse::GridWindow* customers = open(MenuUtama->Pelanggan1);
    ASSERT_NE(customers, nullptr);
    const QString missing = "Tablelgn: Table file 'lgn.db' not found in " + dir.path();
    EXPECT_EQ(script.errors(), QStringList{missing});
    EXPECT_TRUE(customers->Visible());
    EXPECT_EQ(shownRows(customers->DBGrid1), 0);

    // The sales need the customers for their lookups: they stay empty too.
    browse::GridWindow* sales = open(MenuUtama->Penjualan1);
    // The sales window fails with the same customer-table message, because its lookup source
    // cannot open.
    EXPECT_EQ(script.errors(), (QStringList{missing, missing}));
    EXPECT_FALSE(DataModule2->Tablejual->Active());
    EXPECT_EQ(shownRows(sales->DBGrid1), 0);

    dir.create(dbtool::DirectoryKind::Common, "lgn.db");
    dir.insert("lgn.db", {{"C01", "Toko Ani", "Jl. Mawar 1"}});
    // Making the first window active again opens the now existing table without adding a third
    // error.
    MenuUtama->mdiArea()->setActiveSubWindow(MenuUtama->mdiArea()->subWindowList().at(0));
    uitest::settle();
    EXPECT_EQ(script.errors().size(), 2);
    EXPECT_TRUE(DataModule2->Tablelgn->Active());
    EXPECT_EQ(rowTexts(customers->DBGrid1, 0), (QStringList{"C01", "Toko Ani", "Jl. Mawar 1"}));
}

// Text that cannot be converted is refused when the user leaves the cell. The row stays in edit
// with the typed text still in the editor. The first Escape closes the editor and the second
// cancels the row edit.
TEST_F(RagamuChildWindowTest, TextThatIsNoNumberOrDateIsRefusedAndTheRowStaysInEdit) {
    struct Case {
        int column;
        QString text;
        QString error;
    };
    const Case cases[] = {
        {5, "2x", "'2x' is not a valid floating point value"},
        {1, "31/02/2012", "'31/02/2012' is not a valid date"},
    };
    browse::GridWindow* window = open(MenuUtama->Penjualan1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        browsetest::typeIntoCell(window->DBGrid1, 0, c.column, c.text);
        QTest::keyClick(browsetest::cellEditor(window->DBGrid1), Qt::Key_Tab);
        uitest::settle();
        ASSERT_FALSE(script.errors().isEmpty());
        EXPECT_EQ(script.errors().last(), c.error);
        EXPECT_EQ(DataModule2->Tablejual->State(), db::dsEdit);
        ASSERT_NE(browsetest::cellEditor(window->DBGrid1), nullptr);
        EXPECT_EQ(browsetest::cellEditor(window->DBGrid1)->text(), c.text);
        QTest::keyClick(browsetest::cellEditor(window->DBGrid1), Qt::Key_Escape);
        QTest::keyClick(window->DBGrid1, Qt::Key_Escape);
        uitest::settle();
        EXPECT_EQ(DataModule2->Tablejual->State(), db::dsBrowse);
    }
    // After both cancels, the first six columns still show the stored values.
    EXPECT_EQ(rowTexts(window->DBGrid1, 0).mid(0, 6),
              (QStringList{"J0001", "02/05/2012", "Toko Ani", "Sabun", "25", "20"}));
    // Setting the text directly on the field, without the grid, throws EConvertError with the same
    // message the user saw.
    DataModule2->Tablejual->Edit();
    try {
        DataModule2->TablejualJumlah->SetAsString("2x");
        FAIL() << "a text that is no number was taken";
    } catch (const db::EConvertError& e) {
        EXPECT_EQ(e.Message(), "'2x' is not a valid floating point value");
    }
}

// A key already stored (B02) is refused on Post. The insert stays pending with the typed key, a
// second Post throws EKeyViolation, and the table keeps its 3 rows.
TEST_F(RagamuChildWindowTest, DuplicateKeyIsRefusedAndTheRowStaysPending) {
    browse::GridWindow* window = open(MenuUtama->Barang1);
    clickCell(window->DBGrid1, 0, 0);
    QTest::keyClick(window->DBGrid1, Qt::Key_Insert);
    browsetest::typeIntoCell(window->DBGrid1, 0, 0, "B02");
    QTest::keyClick(browsetest::cellEditor(window->DBGrid1), Qt::Key_Tab);
    QTest::mouseClick(window->DBNavigator1->button(ui::nbPost), Qt::LeftButton);
    uitest::settle();
    const QString violation =
        "Tablebrg (barang.db): Key violation (a row with this key is stored already).";
    EXPECT_EQ(script.errors(), QStringList{violation});
    EXPECT_EQ(DataModule2->Tablebrg->State(), db::dsInsert);
    EXPECT_EQ(DataModule2->TablebrgKdBrg->AsString(), "B02");
    try {
        DataModule2->Tablebrg->Post();
        FAIL() << "the duplicate key was posted";
    } catch (const db::EKeyViolation& e) {
        EXPECT_EQ(e.Message(), violation);
    }
    EXPECT_EQ(DataModule2->Tablebrg->RecordCount(), 3);
}

}  // namespace
}  // namespace ragamutest
