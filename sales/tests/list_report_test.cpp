// The item list and customer list report windows: the item list previewed as
// page text (an empty table, a second preview, a change pending in another
// window), the cursor left on the last item, and the customer list's
// "Preview" that does nothing while its layout is as laid out.
#include <QPointer>

#include "niagora_fixture.h"
#include "report/page_text.h"
#include "report/testing/page_checks.h"
#include "sales/frmlapbarang.h"
#include "sales/frmlaplgn.h"

namespace niagoratest {
namespace {

using niagora::TFrmLapbarang;
using niagora::TFrmLapLgn;

// The preview text before any row: the paper line, the page line and the three column headings,
// all at y 16.9. The x positions, 16.9, 57.2 and 105.8, are the ones each row's texts share.
const QString kItemHeader =
    "paper 210x297\n"
    "page 1\n"
    "text 16.9,16.9 Arial 10 \"Kode Barang\"\n"
    "text 57.2,16.9 Arial 10 \"Nama Barang\"\n"
    "text 105.8,16.9 Arial 10 \"Harga\"\n";

// Rows come in createShop's order and each is 10.6 lower than the last (27.5, 38.1, 48.7). The
// price 12.5 is printed as "12.5", while whole prices are printed without decimals.
const QString kThreeItems = kItemHeader +
                            "text 16.9,27.5 Arial 10 \"B001\"\n"
                            "text 57.2,27.5 Arial 10 \"Sabun\"\n"
                            "text 105.8,27.5 Arial 10 \"2500\"\n"
                            "text 16.9,38.1 Arial 10 \"B002\"\n"
                            "text 57.2,38.1 Arial 10 \"Pasta\"\n"
                            "text 105.8,38.1 Arial 10 \"12.5\"\n"
                            "text 16.9,48.7 Arial 10 \"B003\"\n"
                            "text 57.2,48.7 Arial 10 \"Sikat\"\n"
                            "text 105.8,48.7 Arial 10 \"1500\"\n";

TEST_F(NiagoraTest, ItemListPreviewsEveryItemAndLeavesTheItemsOnTheLast) {
    createShop();
    start();
    auto* report = open<TFrmLapbarang>(FrmUtama->Barang3);
    EXPECT_EQ(report->Button1->Caption(), "Preview");

    // A second click has to print all three items again rather than go on from the last row where
    // the first preview left the table.
    click(report->Button1);
    click(report->Button1);

    ASSERT_EQ(script.previews().size(), 2);
    EXPECT_EQ(script.previews()[0].toStdString(), kThreeItems.toStdString());
    EXPECT_EQ(script.previews()[1], script.previews()[0]) << "the second preview differs";
    // FrmMstbrg shows the item table's current row, and B003 is the last of the shop's three
    // items.
    EXPECT_EQ(FrmMstbrg->DBEdit1->Text(), "B003");
}

// Only createTables runs, so the item file is empty. The expected preview is exactly kItemHeader,
// with no text line after the headings.
TEST_F(NiagoraTest, ItemListOfAnEmptyTablePrintsTheHeadingsAndOneEmptyLine) {
    createTables();
    start();
    auto* report = open<TFrmLapbarang>(FrmUtama->Barang3);

    click(report->Button1);

    ASSERT_EQ(script.previews().size(), 1);
    EXPECT_EQ(script.previews()[0].toStdString(), kItemHeader.toStdString());
}

TEST_F(NiagoraTest, ItemChangedInTheMasterWindowIsPostedBeforeTheListPrintsIt) {
    createShop();
    start();
    typeInto(FrmMstbrg->DBEdit2, "Sabun Mandi");
    typeInto(FrmMstbrg->DBEdit3, "3000");
    ASSERT_EQ(DataModule3->Tablebarang->State(), db::dsEdit);
    auto* report = open<TFrmLapbarang>(FrmUtama->Barang3);

    click(report->Button1);

    ASSERT_EQ(script.previews().size(), 1);
    const QStringList texts = printedTexts(script.previews()[0]);
    // printedTexts puts "page 1" and the three headings first, so positions 4 to 6 hold the first
    // item's code, name and price.
    EXPECT_EQ(texts.mid(4, 3), (QStringList{"B001", "Sabun Mandi", "3000"}));
    EXPECT_EQ(DataModule3->Tablebarang->State(), db::dsBrowse);
    // Moving in dsBrowse reads the row again from the table, so the name shown is the value
    // posted.
    DataModule3->Tablebarang->First();
    EXPECT_EQ(DataModule3->TablebarangNamabrg->AsString(), "Sabun Mandi") << "not stored";
}

TEST_F(NiagoraTest, CustomerListPreviewButtonDoesNothing) {
    createShop();
    start();
    QPointer<TFrmLapLgn> report = open<TFrmLapLgn>(FrmUtama->Penjualan3);
    EXPECT_EQ(report->Button1->Caption(), "Preview");

    click(report->Button1);

    EXPECT_TRUE(script.previews().isEmpty());
    EXPECT_TRUE(script.errors().isEmpty());
    EXPECT_FALSE(report.isNull());
    EXPECT_TRUE(DataModule3->Tablepelanggan->Active());
}

// The customer codes and names sit under their headings at 19 and 65.6. The addresses are printed
// at 105.8, while their heading is at 107.9.
TEST_F(NiagoraTest, CustomerListLayoutPutsTheAddressLeftOfItsHeading) {
    createShop();
    start();
    auto* report = open<TFrmLapLgn>(FrmUtama->Penjualan3);

    // The layout as it would print; no control of the program previews it.
    report->QuickRep1->Preview();

    ASSERT_EQ(script.previews().size(), 1);
    EXPECT_EQ(script.previews()[0].toStdString(),
              "paper 210x297\n"
              "page 1\n"
              "text 19,16.9 Arial 10 \"Kode Pelanggan\"\n"
              "text 65.6,16.9 Arial 10 \"Nama\"\n"
              "text 107.9,16.9 Arial 10 \"Alamat\"\n"
              "text 19,27.5 Arial 10 \"C01\"\n"
              "text 65.6,27.5 Arial 10 \"Ani\"\n"
              "text 105.8,27.5 Arial 10 \"Jl. Melati 5\"\n"
              "text 19,38.1 Arial 10 \"C02\"\n"
              "text 65.6,38.1 Arial 10 \"Budi\"\n"
              "text 105.8,38.1 Arial 10 \"Jl. Mawar 7\"\n");
}

// Both lists, with the shop's rows, print every text apart from its
// neighbours, as the report engine measures texts for printing.
TEST_F(NiagoraTest, BothListsPrintEveryTextApart) {
    createShop();
    start();
    // The item list is previewed through its button. The customer list's button prints nothing, so
    // its QuickRep1 is previewed directly.
    click(open<TFrmLapbarang>(FrmUtama->Barang3)->Button1);
    open<TFrmLapLgn>(FrmUtama->Penjualan3)->QuickRep1->Preview();
    ASSERT_EQ(script.previews().size(), 2);
    for (const QString& pages : script.previews())
        EXPECT_EQ(reporttest::crowdedTexts(report::pageSetFromText(pages)), QStringList());
}

}  // namespace
}  // namespace niagoratest
