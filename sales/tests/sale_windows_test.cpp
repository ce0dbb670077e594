// The sale entry and sale inquiry windows on the shared sale headers and
// lines: the customer boxes and the code edit on one customer code, the lines
// grids' columns with the calculated "Bayar" only in the inquiry, a new line
// taking the current sale's invoice number, the item lookup column, headers
// moved in one window changing the lines in every window, and refused values.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFontMetricsF>
#include <QPointer>
#include <QStyle>

#include "dbtool/tests/file_query.h"
#include "niagora_fixture.h"
#include "sales/frmdatajual.h"
#include "sales/frmtransjual.h"

namespace niagoratest {
namespace {

using niagora::TFrmDataJual;
using niagora::TFrmTransJual;

// Each test starts from the shop's rows with the sale entry window opened through the menu. That
// window is the newest child, beside the item master that start() leaves open.
class SaleWindows : public NiagoraTest {
  protected:
    void SetUp() override {
        createShop();
        start();
        entry = open<TFrmTransJual>(FrmUtama->Penjualan1);
    }
    TFrmTransJual* entry = nullptr;
};

// F0001 is the first sale in table order, and its customer code is C01. The two lookup boxes show
// that customer's name and address. The date shows in the fixture's short format, so the 1st of
// March 2005 reads "01/03/05".
TEST_F(SaleWindows, EntryWindowShowsTheHeaderOfTheCurrentSale) {
    EXPECT_EQ(entry->Label1->Caption(), "Nofaktur");
    EXPECT_EQ(entry->Label2->Caption(), "Tanggal");
    EXPECT_EQ(entry->Label3->Caption(), "Pelanggan");
    EXPECT_EQ(entry->Label4->Caption(), "Alamat");
    EXPECT_EQ((QStringList{entry->DBEdit1->Text(), entry->DBEdit2->Text(), entry->DBEdit3->Text(),
                           entry->DBLookupComboBox1->Text(), entry->DBLookupComboBox2->Text()}),
              (QStringList{"F0001", "01/03/05", "C01", "Ani", "Jl. Melati 5"}));
}

TEST_F(SaleWindows, ChoosingAnAddressChangesTheCustomerCodeAndName) {
    // Picking the other customer's address writes code C02 into the sale header, which puts
    // Tablejual into edit. The name box then shows Budi because both boxes resolve the same code.
    pickFromBox(entry->DBLookupComboBox2, "Jl. Mawar 7");

    EXPECT_EQ(DataModule3->Tablejual->State(), db::dsEdit);
    EXPECT_EQ(DataModule3->TablejualKodeLgn->AsString(), "C02");
    EXPECT_EQ(entry->DBEdit3->Text(), "C02");
    EXPECT_EQ(entry->DBLookupComboBox1->Text(), "Budi");
    EXPECT_EQ(entry->DBLookupComboBox2->Text(), "Jl. Mawar 7");
}

// This is the same path as the address test, started from the name box: the code edit and the
// address box follow the chosen name.
TEST_F(SaleWindows, ChoosingANameChangesTheCodeAndTheAddress) {
    pickFromBox(entry->DBLookupComboBox1, "Budi");

    EXPECT_EQ(entry->DBEdit3->Text(), "C02");
    EXPECT_EQ(entry->DBLookupComboBox2->Text(), "Jl. Mawar 7");
}

TEST_F(SaleWindows, OnlyTheInquiryLinesGridShowsBayarLast) {
    auto* inquiry = open<TFrmDataJual>(FrmUtama->Penjualan2);

    // The entry's lines grid ends at Harga. The inquiry's lines grid adds the calculated Bayar as
    // a sixth column.
    EXPECT_EQ(columnTitles(entry->DBGrid1),
              (QStringList{"Nofaktur", "Kodebrg", "Jumlah", "Namabrg", "Harga"}));
    EXPECT_EQ(columnTitles(inquiry->DBGrid1),
              (QStringList{"Nofaktur", "Tanggal", "Lunas", "KodeLgn", "namaPelanggan", "Alamat"}));
    EXPECT_EQ(columnTitles(inquiry->DBGrid2),
              (QStringList{"Nofaktur", "Kodebrg", "Jumlah", "Namabrg", "Harga", "Bayar"}));

    // Row 2 is the third sale in table order: F0003, paid ("Y"), for customer C02.
    EXPECT_EQ(rowTexts(inquiry->DBGrid1, 2),
              (QStringList{"F0003", "01/03/05", "Y", "C02", "Budi", "Jl. Mawar 7"}));
    // Bayar is Jumlah times Harga: 2 × 2500 = 5000 and 4 × 12.5 = 50.
    EXPECT_EQ(rowTexts(inquiry->DBGrid2, 0),
              (QStringList{"F0001", "B001", "2", "Sabun", "2500", "5000"}));
    EXPECT_EQ(rowTexts(inquiry->DBGrid2, 1),
              (QStringList{"F0001", "B002", "4", "Pasta", "12.5", "50"}));
    EXPECT_EQ(rowTexts(entry->DBGrid1, 1), (QStringList{"F0001", "B002", "4", "Pasta", "12.5"}));
}

TEST_F(SaleWindows, NewLineTypedIntoTheEntryGridTakesTheCurrentInvoiceNumber) {
    // Next in the inquiry moves the shared headers to F0002, so the entry's lines grid now shows
    // F0002's single line B003. Focus and settle make the entry window active before keys are sent
    // to it.
    auto* inquiry = open<TFrmDataJual>(FrmUtama->Penjualan2);
    QTest::mouseClick(inquiry->DBNavigator1->button(ui::nbNext), Qt::LeftButton);
    entry->SetFocus();
    uitest::settle();

    // This changes B003's quantity from 3 to 1. Down on the last line appends an empty row, which
    // gets only a code and a quantity. Up leaves it, and the expectations require the line to be
    // stored with F0002 filled in from the current header.
    typeIntoCell(entry->DBGrid1, 0, 2, "1");
    QTest::keyClick(entry->DBGrid1, Qt::Key_Down);
    ASSERT_EQ(entry->DBGrid1->model()->rowCount(), 2) << "Down on the last line added no line";
    typeIntoCell(entry->DBGrid1, 1, 1, "B001");
    typeIntoCell(entry->DBGrid1, 1, 2, "2");
    QTest::keyClick(entry->DBGrid1, Qt::Key_Up);

    EXPECT_EQ(DataModule3->Tabledjual->State(), db::dsBrowse);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join("\n").toStdString();
    // The stored quantity 1 at Harga 1500 gives Bayar 1500, and the new line's 2 × 2500 gives
    // 5000.
    EXPECT_EQ(rowTexts(inquiry->DBGrid2, 0),
              (QStringList{"F0002", "B003", "1", "Sikat", "1500", "1500"}));
    EXPECT_EQ(rowTexts(inquiry->DBGrid2, 1),
              (QStringList{"F0002", "B001", "2", "Sabun", "2500", "5000"}));
}

TEST_F(SaleWindows, ChoosingAnItemNameInTheLinesGridWritesItsCode) {
    auto* inquiry = open<TFrmDataJual>(FrmUtama->Penjualan2);
    entry->SetFocus();
    uitest::settle();
    // Column 3 is the Namabrg lookup column. Clicking it opens a combo box editor inside the
    // viewport, and the loop keeps the last visible one it finds.
    const QModelIndex name = entry->DBGrid1->model()->index(0, 3);
    uitest::click(entry->DBGrid1->viewport(), entry->DBGrid1->visualRect(name).center());
    QComboBox* list = nullptr;
    for (QComboBox* box : entry->DBGrid1->viewport()->findChildren<QComboBox*>())
        if (box->isVisible())
            list = box;
    ASSERT_NE(list, nullptr) << "the name column opened no list";
    ASSERT_TRUE(list->view()->isVisible()) << "a click on the cell did not open its list";
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->itemText(i);
    // The list follows the item table's order: B001, B002, B003.
    EXPECT_EQ(names, (QStringList{"Sabun", "Pasta", "Sikat"}));

    // Two Downs and Return choose Sikat, the third entry. This writes B003 into the line's Kodebrg
    // and brings Harga 1500, so Bayar becomes 2 × 1500 = 3000.
    uitest::typeKey(Qt::Key_Down);
    uitest::typeKey(Qt::Key_Down);
    uitest::typeKey(Qt::Key_Return);

    EXPECT_EQ(DataModule3->TabledjualKodebrg->AsString(), "B003");
    EXPECT_EQ(rowTexts(entry->DBGrid1, 0), (QStringList{"F0001", "B003", "2", "Sikat", "1500"}));
    EXPECT_EQ(rowTexts(inquiry->DBGrid2, 0).last(), "3000") << "Bayar did not follow the item";
}

// A new line typed as a user does: the code, Tab, the quantity, Tab into the
// "Namabrg" column (its list cell opens), Down. The line is stored with the
// typed code, and Down begins another line.
TEST_F(SaleWindows, DownInTheNameColumnStoresTheLineAsTyped) {
    ui::TDBGrid* grid = entry->DBGrid1;
    // Row 1, column 1 is the Kodebrg cell of F0001's second line, the last line shown. Down there
    // appends a third row.
    uitest::click(grid->viewport(), grid->visualRect(grid->model()->index(1, 1)).center());
    uitest::typeKey(Qt::Key_Down);
    ASSERT_EQ(grid->model()->rowCount(), 3) << "Down on the last line added no line";
    uitest::typeText("B002");
    uitest::typeKey(Qt::Key_Tab);
    uitest::typeText("3");
    uitest::typeKey(Qt::Key_Tab);
    // The second Tab must land in row 2, column 3 (Namabrg), so that the Down that follows starts
    // from the list cell.
    ASSERT_EQ(grid->currentIndex(), grid->model()->index(2, 3));
    uitest::typeKey(Qt::Key_Down);

    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Down opened the list";
    EXPECT_EQ(rowTexts(grid, 2), (QStringList{"F0001", "B002", "3", "Pasta", "12.5"}));
    EXPECT_EQ(grid->currentIndex().row(), 3) << "Down began no new line";
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join("\n").toStdString();
    QStringList stored;
    // This reads djual6.db straight from the file in rowid order. The four shop lines come first,
    // and the new line, stored under the current sale F0001, is appended last.
    for (const QVariantList& row :
         dbtool::testing::queryRows(dir.filePath("djual6.db"),
                                    "SELECT Nofaktur, Kodebrg, Jumlah FROM djual6 ORDER BY rowid"))
        stored << row[0].toString() + " " + row[1].toString() + " " + row[2].toString();
    EXPECT_EQ(stored, (QStringList{"F0001 B001 2", "F0001 B002 4", "F0002 B003 3", "F0003 B001 1",
                                   "F0001 B002 3"}));
}

TEST_F(SaleWindows, MovingToAnotherSaleInOneWindowChangesTheLinesInEvery) {
    // A second entry window is opened after the inquiry. Last in that window moves the shared
    // headers to F0003, and every lines grid, plus the first entry's invoice edit, follows.
    auto* inquiry = open<TFrmDataJual>(FrmUtama->Penjualan2);
    auto* secondEntry = open<TFrmTransJual>(FrmUtama->Penjualan1);

    QTest::mouseClick(secondEntry->DBNavigator1->button(ui::nbLast), Qt::LeftButton);

    EXPECT_EQ(entry->DBEdit1->Text(), "F0003");
    for (ui::TDBGrid* lines : {entry->DBGrid1, secondEntry->DBGrid1, inquiry->DBGrid2}) {
        SCOPED_TRACE(lines->ParentForm()->Name().toStdString());
        // F0003 has exactly one line, B001 × 1. SCOPED_TRACE names the window in any failure
        // message.
        ASSERT_EQ(lines->model()->rowCount(), 1);
        EXPECT_EQ(rowTexts(lines, 0).mid(0, 3), (QStringList{"F0003", "B001", "1"}));
    }
}

TEST_F(SaleWindows, DateThatDoesNotConvertIsRefusedAndTheSaleStaysInEdit) {
    // The 31st of February is no date. Clicking the code edit leaves the date edit, which shows
    // the conversion error once, keeps focus on the date and leaves the header in edit.
    typeInto(entry->DBEdit2, "31/02/05");
    QTest::mouseClick(entry->DBEdit3, Qt::LeftButton);
    uitest::settle();

    EXPECT_EQ(script.errors(), QStringList{"'31/02/05' is not a valid date"});
    EXPECT_TRUE(entry->DBEdit2->hasFocus());
    EXPECT_EQ(DataModule3->Tablejual->State(), db::dsEdit);
}

TEST_F(SaleWindows, InvoiceNumberThatExistsIsRefusedAndTheNewSaleStaysPending) {
    // Insert starts a new header, and F0002 repeats a stored invoice number. Post shows the key
    // violation from jual6.db, and the new row stays in insert with its typed number kept.
    QTest::mouseClick(entry->DBNavigator1->button(ui::nbInsert), Qt::LeftButton);
    typeInto(entry->DBEdit1, "F0002");
    typeInto(entry->DBEdit2, "05/03/05");
    QTest::mouseClick(entry->DBNavigator1->button(ui::nbPost), Qt::LeftButton);
    uitest::settle();

    EXPECT_EQ(script.errors(),
              QStringList{
                  "Tablejual (jual6.db): Key violation (a row with this key is stored already)."});
    EXPECT_EQ(DataModule3->Tablejual->State(), db::dsInsert);
    EXPECT_EQ(entry->DBEdit1->Text(), "F0002");
}

// Item codes of the full seven characters show whole in both lines grids (a
// column without a width of its own fits its field's display width).
bool showsWhole(const ui::TDBGrid* grid, int row, int column) {
    const QModelIndex cell = grid->model()->index(row, column);
    // A cell's text is drawn inside the cell less the style's text margins
    // and cut with an ellipsis where it is wider.
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    const qreal room = grid->visualRect(cell).width() - 2 * margin;
    return QFontMetricsF(grid->font()).horizontalAdvance(cell.data().toString()) <= room;
}

TEST_F(NiagoraTest, SevenCharacterItemCodesShowWholeInTheLinesGrids) {
    // These tables are built in place of createShop so that the item codes are seven characters
    // long, like BRG0001.
    createTables();
    dir.insert("barang6.DB", {{"BRG0001", "Sabun Mandi", 4500}, {"BRG0002", "Pasta Gigi", 12000}});
    dir.insert("pelanggan6.db", {{"P01", "Andi", "Jl. Braga 10"}});
    dir.insert("jual6.db", {{"F0001", QDate(2026, 12, 11), "Y", "P01"}});
    dir.insert("djual6.db", {{"F0001", "BRG0001", 3}, {"F0001", "BRG0002", 1}});
    start();
    auto* entry = open<TFrmTransJual>(FrmUtama->Penjualan1);
    auto* inquiry = open<TFrmDataJual>(FrmUtama->Penjualan2);

    for (ui::TDBGrid* lines : {entry->DBGrid1, inquiry->DBGrid2}) {
        SCOPED_TRACE(lines->ParentForm()->Name().toStdString());
        // These assertions fix column 1 as Kodebrg and two lines per grid before the width check.
        // That way a failed width check points at the code column.
        ASSERT_EQ(columnTitles(lines).at(1), "Kodebrg");
        ASSERT_EQ(lines->model()->rowCount(), 2);
        for (int row = 0; row < 2; ++row) {
            EXPECT_EQ(rowTexts(lines, row).at(1), row == 0 ? "BRG0001" : "BRG0002");
            EXPECT_TRUE(showsWhole(lines, row, 1))
                << "the code is cut in a column " << lines->columnWidth(1) << " pixels wide";
        }
    }
}

}  // namespace
}  // namespace niagoratest
