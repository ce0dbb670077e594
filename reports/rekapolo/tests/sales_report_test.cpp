// The sales report window that the program never shows, driven as if it
// were: "Preview" opens the lines before the sales and still prints each
// sale with its own lines, a subtotal per sale and the grand total; "Print"
// opens nothing.
#include <QPrinterInfo>

#include "dbtool/demo.h"
#include "rekapolo_fixture.h"
#include "report/page_text.h"
#include "report/testing/page_checks.h"

namespace rekapolotest {
namespace {

// Two sale headers with keys 00001 and 00002; their dates print as dd/mm/yyyy in the report.
const QList<QVariantList> kSales{
    {"00001", QDate(2012, 4, 30), "Andi"},
    {"00002", QDate(2012, 5, 1), "Dewi"},
};

// The lines come out of key order and one quantity is fractional, yet the report groups them under
// their sales: 00001 gets 10 x 3500 = 35000 and 2.5 x 2000 = 5000, and 00002 gets 4 x 1500 = 6000.
const QList<QVariantList> kLines{
    {"00002", "Penghapus", 1500, 4},
    {"00001", "Buku Tulis", 3500, 10},
    {"00001", "Pensil 2B", 2000, 2.5},
};

const QString kSalesReport =
    "paper 210x297\n"
    "page 1\n"
    "text 16.9,14.8 Arial 10 \"Nomor Jual\"\n"
    "text 16.9,21.2 Arial 10 \"Tanggal Jual\"\n"
    "text 16.9,27.5 Arial 10 \"Pembeli\"\n"
    "text 50.8,14.8 Arial 10 \"00001\"\n"
    "text 50.8,21.2 Arial 10 \"30/04/2012\"\n"
    "text 50.8,27.5 Arial 10 \"Andi\"\n"
    "line 12.7,12.83 197.3,12.83 #000000 1\n"
    "text 16.9,38.3 Arial 10 \"Barang\"\n"
    "text 44.5,38.3 Arial 10 \"Jumlah\"\n"
    "text 82.5,38.3 Arial 10 \"Harga\"\n"
    "text 122.8,38.3 Arial 10 \"Biaya\"\n"
    "text 16.9,46.8 Arial 10 \"Buku Tulis\"\n"
    "text 44.5,46.8 Arial 10 \"10\"\n"
    "text 82.5,46.8 Arial 10 \"3500\"\n"
    "text 122.8,46.8 Arial 10 \"35000\"\n"
    "text 16.9,57.4 Arial 10 \"Pensil 2B\"\n"
    "text 44.5,57.4 Arial 10 \"2.5\"\n"
    "text 82.5,57.4 Arial 10 \"2000\"\n"
    "text 122.8,57.4 Arial 10 \"5000\"\n"
    "text 80.4,68 Arial 10 \"Subtotal\"\n"
    "text 122.8,68 Arial 10 \"40000\"\n"
    "text 16.9,78.6 Arial 10 \"Nomor Jual\"\n"
    "text 16.9,85 Arial 10 \"Tanggal Jual\"\n"
    "text 16.9,91.3 Arial 10 \"Pembeli\"\n"
    "text 50.8,78.6 Arial 10 \"00002\"\n"
    "text 50.8,85 Arial 10 \"01/05/2012\"\n"
    "text 50.8,91.3 Arial 10 \"Dewi\"\n"
    "line 12.7,76.63 197.3,76.63 #000000 1\n"
    "text 16.9,102.1 Arial 10 \"Barang\"\n"
    "text 44.5,102.1 Arial 10 \"Jumlah\"\n"
    "text 82.5,102.1 Arial 10 \"Harga\"\n"
    "text 122.8,102.1 Arial 10 \"Biaya\"\n"
    "text 16.9,110.6 Arial 10 \"Penghapus\"\n"
    "text 44.5,110.6 Arial 10 \"4\"\n"
    "text 82.5,110.6 Arial 10 \"1500\"\n"
    "text 122.8,110.6 Arial 10 \"6000\"\n"
    "text 80.4,121.2 Arial 10 \"Subtotal\"\n"
    "text 122.8,121.2 Arial 10 \"6000\"\n"
    "text 78.3,131.8 Arial 10 \"Grand Total\"\n"
    "text 122.8,131.8 Arial 10 \"46000\"\n";

TEST_F(RekapoloTest, SalesPreviewPrintsEachSaleWithItsLinesAndTheTotals) {
    createTable("juallat.db", kSales);
    createTable("subjuallat.db", kLines);
    showWindow(Form1);

    // Button3 is this window's Preview button.
    press(Form1->Button3);

    EXPECT_TRUE(script.errors().isEmpty());
    ASSERT_EQ(script.previews().size(), 1);
    EXPECT_EQ(script.previews()[0].toStdString(), kSalesReport.toStdString());
    // Preview leaves both tables open after the preview returns.
    EXPECT_TRUE(Form1->Tablejual->Active());
    EXPECT_TRUE(Form1->Tablesubjual->Active());
}

TEST_F(RekapoloTest, SalesPrintOpensNoTable) {
    createTable("juallat.db", kSales);
    createTable("subjuallat.db", kLines);
    showWindow(Form1);
    // The press runs only when there is no default printer, so the test never prints on a real
    // one; the closed tables are checked either way.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        press(Form1->Button2);
        EXPECT_TRUE(script.messages().empty());
        EXPECT_TRUE(script.errors().isEmpty());
        EXPECT_TRUE(script.previews().isEmpty());
    }
    EXPECT_FALSE(Form1->Tablejual->Active());
    EXPECT_FALSE(Form1->Tablesubjual->Active());
}

// With a fixed date the demo rows give a fixed report; an empty list from crowdedTexts means no
// two printed texts overlap on any page, unlike the loan demo, where one title runs into its
// neighbour.
TEST_F(RekapoloTest, TheDemoSalesPrintEveryTextApart) {
    dbtool::loadDemoRows(dir.path(), dbtool::DirectoryKind::Common, QDate(2012, 5, 2));
    showWindow(Form1);
    press(Form1->Button3);
    ASSERT_EQ(script.previews().size(), 1);
    EXPECT_EQ(reporttest::crowdedTexts(report::pageSetFromText(script.previews()[0])),
              QStringList());
}

}  // namespace
}  // namespace rekapolotest
