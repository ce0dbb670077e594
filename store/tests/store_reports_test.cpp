// The store's report layouts as their windows build them, compared as page
// text: the sales report of a period (each sale with its lines, the group on
// "Tanggal" printed once, the totals), its empty pass, the sale lines given
// back to the sale headers after it, the item list over the whole item table,
// and the invoice as laid out.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "datamodule2.h"
#include "qrlistform.h"
#include "qrlistform1.h"
#include "quickreport1.h"
#include "report/page_text.h"
#include "report/testing/page_checks.h"
#include "store_fixture.h"
#include "ui/testing/window_test_support.h"
#include "unit7.h"

namespace {

using namespace kedaiva;
using kedaivatest::choose;
using kedaivatest::click;
using kedaivatest::StoreFixture;
using kedaivatest::typeOver;

// The sales report's title band. %1 and %2 take the period's first and last day as MM/dd/yy, the
// same form the query's between clause gets.
const QString kSalesTitle =
    "paper 210x297\n"
    "page 1\n"
    "text 14.8,14.8 Arial 10 \"Laporan Penjualan\"\n"
    "text 50.8,14.8 Arial 10 \"Dari Tangga\"\n"
    "text 72,14.8 Arial 10 \"%1\"\n"
    "text 97.4,14.8 Arial 10 \"S/d\"\n"
    "text 105.8,14.8 Arial 10 \"%2\"\n";

// May 2012: two sales of the 2nd, one without lines on the 15th; the sale of
// the 20th names no customer and the one of June lies outside.
const QString kMaySales = kSalesTitle.arg("05/02/12", "05/31/12") +
                          "text 14.8,25.4 Arial 10 \"Tanggal\"\n"
                          "text 31.8,25.4 Arial 10 \"02/05/2012\"\n"
                          "text 14.8,38.1 Arial 10 \"Nomor Faktur\"\n"
                          "text 38.1,38.1 Arial 10 \"2012050001\"\n"
                          "text 80.4,38.1 Arial 10 \"Pembeli\"\n"
                          "text 95.3,38.1 Arial 10 \"Budi\"\n"
                          "text 158.8,38.1 Arial 10 \"Lunas\"\n"
                          "text 171.5,38.1 Arial 10 \"True\"\n"
                          "text 14.8,46.6 Arial 10 \"Nama Barang\"\n"
                          "text 99.5,48.7 Arial 10 \"Jumlah\"\n"
                          "text 131.2,48.7 Arial 10 \"Harga\"\n"
                          "text 171.5,46.6 Arial 10 \"Biaya\"\n"
                          "text 14.8,57.2 Arial 10 \"Sabun\"\n"
                          "text 97.4,57.2 Arial 10 \"2\"\n"
                          "text 124.9,57.2 Arial 10 \"2500\"\n"
                          "text 171.5,57.2 Arial 10 \"5000\"\n"
                          "text 14.8,67.8 Arial 10 \"Sampo\"\n"
                          "text 97.4,67.8 Arial 10 \"1\"\n"
                          "text 124.9,67.8 Arial 10 \"9000\"\n"
                          "text 171.5,67.8 Arial 10 \"9000\"\n"
                          "text 124.9,78.4 Arial 10 \"Sub Total\"\n"
                          "text 169.3,78.4 Arial 10 \"14000\"\n"
                          "text 14.8,91.1 Arial 10 \"Nomor Faktur\"\n"
                          "text 38.1,91.1 Arial 10 \"2012050003\"\n"
                          "text 80.4,91.1 Arial 10 \"Pembeli\"\n"
                          "text 95.3,91.1 Arial 10 \"Sari\"\n"
                          "text 158.8,91.1 Arial 10 \"Lunas\"\n"
                          "text 171.5,91.1 Arial 10 \"False\"\n"
                          "text 14.8,99.6 Arial 10 \"Nama Barang\"\n"
                          "text 99.5,101.7 Arial 10 \"Jumlah\"\n"
                          "text 131.2,101.7 Arial 10 \"Harga\"\n"
                          "text 171.5,99.6 Arial 10 \"Biaya\"\n"
                          "text 14.8,110.2 Arial 10 \"Sampo\"\n"
                          "text 97.4,110.2 Arial 10 \"1\"\n"
                          "text 124.9,110.2 Arial 10 \"9000\"\n"
                          "text 171.5,110.2 Arial 10 \"9000\"\n"
                          "text 124.9,120.8 Arial 10 \"Sub Total\"\n"
                          "text 169.3,120.8 Arial 10 \"9000\"\n"
                          "text 14.8,133.5 Arial 10 \"Nomor Faktur\"\n"
                          "text 38.1,133.5 Arial 10 \"2012050002\"\n"
                          "text 80.4,133.5 Arial 10 \"Pembeli\"\n"
                          "text 95.3,133.5 Arial 10 \"Sari\"\n"
                          "text 158.8,133.5 Arial 10 \"Lunas\"\n"
                          "text 171.5,133.5 Arial 10 \"False\"\n"
                          "text 14.8,142 Arial 10 \"Nama Barang\"\n"
                          "text 99.5,144.1 Arial 10 \"Jumlah\"\n"
                          "text 131.2,144.1 Arial 10 \"Harga\"\n"
                          "text 171.5,142 Arial 10 \"Biaya\"\n"
                          "text 124.9,163.2 Arial 10 \"Sub Total\"\n"
                          "text 169.3,163.2 Arial 10 \"0\"\n"
                          "text 116.4,173.8 Arial 10 \"Total per Tanggal\"\n"
                          "text 169.3,173.8 Arial 10 \"23000\"\n"
                          "text 124.9,184.4 Arial 10 \"Grand Total\"\n"
                          "text 169.3,184.4 Arial 10 \"23000\"\n";

// No sale: one detail band with empty texts, the lines' header, one empty
// line and "Sub Total" 0; no group; "Grand Total" 0.
const QString kEmptyPass = kSalesTitle.arg("06/30/12", "05/31/12") +
                           "text 14.8,27.5 Arial 10 \"Nomor Faktur\"\n"
                           "text 80.4,27.5 Arial 10 \"Pembeli\"\n"
                           "text 158.8,27.5 Arial 10 \"Lunas\"\n"
                           "text 14.8,36 Arial 10 \"Nama Barang\"\n"
                           "text 99.5,38.1 Arial 10 \"Jumlah\"\n"
                           "text 131.2,38.1 Arial 10 \"Harga\"\n"
                           "text 171.5,36 Arial 10 \"Biaya\"\n"
                           "text 124.9,57.2 Arial 10 \"Sub Total\"\n"
                           "text 169.3,57.2 Arial 10 \"0\"\n"
                           "text 124.9,67.8 Arial 10 \"Grand Total\"\n"
                           "text 169.3,67.8 Arial 10 \"0\"\n";

// The item list's title and column headings. kSabunAt, kAyamAt and the test's own Sampo text take
// the row's vertical position as %1, so one text serves any place in the order.
const QString kItemListHead =
    "paper 210x297\n"
    "page 1\n"
    "text 55,14.8 Arial 28 \"Laporan Data Barang\"\n"
    "text 16.9,32 Arial 10 \"Kode Barang\"\n"
    "text 46.6,32 Arial 10 \"Nama Barang\"\n"
    "text 122.8,32 Arial 10 \"Stok\"\n"
    "text 137.6,32 Arial 10 \"Harga Jual\"\n"
    "text 167.2,32 Arial 10 \"Harga Modal\"\n";
const QString kSabunAt =
    "text 16.9,%1 Arial 10 \"A0001\"\n"
    "text 46.6,%1 Arial 10 \"Sabun\"\n"
    "text 116.4,%1 Arial 10 \"10\"\n"
    "text 137.6,%1 Arial 10 \"2500\"\n"
    "text 167.2,%1 Arial 10 \"2000\"\n";
const QString kAyamAt =
    "text 16.9,%1 Arial 10 \"B0001\"\n"
    "text 46.6,%1 Arial 10 \"Ayam\"\n"
    "text 116.4,%1 Arial 10 \"2.5\"\n"
    "text 137.6,%1 Arial 10 \"30000\"\n"
    "text 167.2,%1 Arial 10 \"27500.5\"\n";

// Each test gets the rows below in a fresh directory and a fully started program.
class StoreReportsTest : public StoreFixture {
  protected:
    void SetUp() override {
        // Item columns in order: code, name, stock, sale price and cost, as the item list heads
        // them.
        addRows("Barang.db", {{"A0001", "Sabun", 10.0, 2500.0, 2000.0},
                              {"A0002", "Sampo", 5.0, 9000.0, 7000.0},
                              {"B0001", "Ayam", 2.5, 30000.0, 27500.5}});
        addRows("Customer.db", {{"C01", "Budi", "Jl. Merdeka 12", "022-1", 0.0},
                                {"C02", "Sari", "Jl. Mawar 7", "022-2", 0.0}});
        // 2012050004 names customer C99, which Customer.db lacks, so the report query's join drops
        // it. 2012060001 lies outside May. 2012050002 has no lines in SubJual.db.
        addRows("Jual.DB",
                {{"2012050001", QDate(2012, 5, 2), "C01", true, 14000.0, 14000.0, 0.0, 0.0},
                 {"2012050002", QDate(2012, 5, 15), "C02", false, 0.0, 0.0, 0.0, 0.0},
                 {"2012050003", QDate(2012, 5, 2), "C02", false, 9000.0, 5000.0, 0.0, 0.0},
                 {"2012050004", QDate(2012, 5, 20), "C99", true, 2500.0, 0.0, 0.0, 0.0},
                 {"2012060001", QDate(2012, 6, 1), "C01", true, 2500.0, 0.0, 0.0, 0.0}});
        // Each line holds the sale number, item code, quantity, price and cost. A line's "Biaya"
        // is quantity × price, so 2 × 2500 = 5000 for the first line.
        addRows("SubJual.db", {{"2012050001", "A0001", 2.0, 2500.0, 2000.0},
                               {"2012050001", "A0002", 1.0, 9000.0, 7000.0},
                               {"2012050003", "A0002", 1.0, 9000.0, 7000.0},
                               {"2012050004", "A0001", 1.0, 2500.0, 2000.0},
                               {"2012060001", "A0001", 1.0, 2500.0, 2000.0}});
        // The windows and the data module exist only after the start-up, so nothing in SetUp may
        // touch them before this. A failed start-up ends the test here.
        ASSERT_TRUE(start());
    }
    // Shows the sales report window, sets the period's last day and presses
    // "Preview".
    void previewSales(const QDate& first, const QDate& last) {
        // The window is shown and activated first so its activation runs before the dates are set.
        kedaivatest::showAndActivate(QRListForm1);
        QRListForm1->DateTimePicker1->SetDate(first);
        QRListForm1->DateTimePicker2->SetDate(last);
        // SpeedButton2 is the report's preview button. The preview page reaches the tests as text
        // through script.previews().
        click(QRListForm1->SpeedButton2);
    }
    // The lines the sale inquiry window shows for the sale number typed.
    QStringList inquiryLines(const QString& number) {
        kedaivatest::showAndActivate(Form7);
        // Switches the inquiry to search by sale number, so the number typed next picks the sale
        // whose lines the grid shows.
        choose(Form7->ComboBox1, "Nomor Faktur");
        typeOver(Form7->Edit1, number);
        QStringList names;
        // Column 1 of the grid holds the item name of each line.
        for (int r = 0; r < Form7->DBGrid1->model()->rowCount(); ++r)
            names << Form7->DBGrid1->model()->index(r, 1).data().toString();
        return names;
    }
};

TEST_F(StoreReportsTest, TheSalesOfThePeriodWithTheirLinesAndTotals) {
    EXPECT_EQ(QRListForm1->Caption(), "QRListForm1");
    EXPECT_EQ(QRListForm1->ClientWidth(), 700);
    // Before any preview both pickers hold 2 May 2012, the first picker shown as dd-MMM-yyyy.
    EXPECT_EQ(QRListForm1->DateTimePicker1->text(), "02-May-2012");
    EXPECT_EQ(QRListForm1->DateTimePicker2->Date(), QDate(2012, 5, 2));

    // The expected page has the date heading and "Total per Tanggal" only once, although
    // 2012050002 is dated the 15th. Its 23000 is therefore 14000 + 9000 + 0 over all three sales,
    // and "Grand Total" is the same. Sales come in date order: 2012050001 and 2012050003 of the
    // 2nd, then 2012050002.
    previewSales(QDate(2012, 5, 2), QDate(2012, 5, 31));
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
    EXPECT_EQ(DataModule2->Query1->SQL.Text(),
              "Select Jual.Nofaktur, Jual.TglJual, Jual.Lunas, Customer.NamaCust, "
              "Customer.AlamatCust From Jual, Customer where Jual.Kodecust=Customer.KodeCust  "
              "and Jual.TglJual between '05/02/12' and '05/31/12' order by Jual.TglJual\n");
    ASSERT_EQ(script.previews().size(), 1);
    EXPECT_EQ(script.previews()[0].toStdString(), kMaySales.toStdString());
    // The second picker keeps the last day put in for the preview.
    EXPECT_EQ(QRListForm1->DateTimePicker2->text(), "31-May-2012");
}

TEST_F(StoreReportsTest, AFirstDateAfterTheSecondGivesTheEmptyPass) {
    // Between '06/30/12' and '05/31/12' matches no sale. The layout still prints one detail band
    // with empty values, the line headings, one empty line and zero totals, but no group.
    previewSales(QDate(2012, 6, 30), QDate(2012, 5, 31));
    ASSERT_EQ(script.previews().size(), 1);
    EXPECT_EQ(script.previews()[0].toStdString(), kEmptyPass.toStdString());
}

TEST_F(StoreReportsTest, AfterThePreviewTheLinesFollowTheSaleHeadersAgain) {
    // Checked before the preview so the later call shows the lines are linked to the sale headers
    // as they were before.
    ASSERT_EQ(inquiryLines("2012050001"), (QStringList{"Sabun", "Sampo"}));
    previewSales(QDate(2012, 5, 2), QDate(2012, 5, 31));
    ASSERT_EQ(script.previews().size(), 1);
    // The preview relinks the sale lines to another source while it runs; afterwards their master
    // source is the sale headers again.
    EXPECT_EQ(DataModule2->Tablesubjual->MasterSource(), DataModule2->Datajual);
    EXPECT_EQ(inquiryLines("2012050001"), (QStringList{"Sabun", "Sampo"}));
    EXPECT_EQ(inquiryLines("2012050003"), QStringList{"Sampo"});

    // The last inquiry left sale 2012050003 current. The new line gets only an item code, and the
    // master link supplies the sale number, so that sale's one line becomes 2 in the file.
    db::TTable* lines = DataModule2->Tablesubjual;
    lines->Append();
    DataModule2->TablesubjualKodeBrg->SetAsString("A0001");
    lines->Post();
    EXPECT_EQ(fileValue("SubJual.db", "SELECT count(*) FROM SubJual WHERE NoFaktur='2012050003'"),
              2)
        << "a new line takes the number of the sale shown";
}

TEST_F(StoreReportsTest, AStatementThatFailsShowsTheErrorAndNoPreview) {
    // Without Customer.db the report query's join fails when it runs.
    ASSERT_TRUE(QFile::remove(dir.filePath("Customer.db")));
    previewSales(QDate(2012, 5, 2), QDate(2012, 5, 31));
    ASSERT_EQ(script.errors().size(), 1);
    EXPECT_TRUE(script.errors().first().contains("Customer"))
        << script.errors().first().toStdString();
    EXPECT_TRUE(script.previews().isEmpty());
    // The label that shows the period keeps its design text, because the dates are put in only
    // after the query succeeds.
    EXPECT_EQ(QRListForm1->QRLabel3->Caption(), "dd-MMM-yyyy") << "no date was put in";
    // Even when the query fails, the sale lines are given back to the sale headers.
    EXPECT_EQ(DataModule2->Tablesubjual->MasterSource(), DataModule2->Datajual);
}

TEST_F(StoreReportsTest, PrintOfTheReportWindowsDoesNothingAndCloseClosesThem) {
    kedaivatest::showAndActivate(QRListForm1);
    // SpeedButton1 is the print button and SpeedButton3 closes the window; the print button leaves
    // the window open and shows nothing.
    click(QRListForm1->SpeedButton1);
    EXPECT_TRUE(QRListForm1->Visible());
    click(QRListForm1->SpeedButton3);
    EXPECT_FALSE(QRListForm1->Visible());
    kedaivatest::showAndActivate(QRListForm);
    click(QRListForm->Print);
    EXPECT_TRUE(QRListForm->Visible());
    click(QRListForm->Close);
    EXPECT_FALSE(QRListForm->Visible());
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
    EXPECT_TRUE(script.previews().isEmpty());
    // Only the item table opens at start-up, so an inactive sale table shows no sales report ran.
    EXPECT_FALSE(DataModule2->Tablejual->Active()) << "no report was built";
}

TEST_F(StoreReportsTest, TheItemListRunsOverTheWholeItemTableInItsOrder) {
    EXPECT_EQ(QRListForm->Caption(), "QRListForm");
    EXPECT_EQ(QRListForm->ClientWidth(), 325);
    EXPECT_EQ(QRListForm->ClientHeight(), 60);
    kedaivatest::showAndActivate(QRListForm);
    // The first preview lists items by code: A0001, A0002, B0001. The second, after the item
    // table's index is switched to NamaIdx, lists them by name: Ayam, Sabun, Sampo.
    click(QRListForm->Preview);
    DataModule2->Tablebrg->SetIndexName("NamaIdx");
    click(QRListForm->Preview);
    ASSERT_EQ(script.previews().size(), 2);
    const QString sampoAt =
        "text 16.9,%1 Arial 10 \"A0002\"\n"
        "text 46.6,%1 Arial 10 \"Sampo\"\n"
        "text 116.4,%1 Arial 10 \"5\"\n"
        "text 137.6,%1 Arial 10 \"9000\"\n"
        "text 167.2,%1 Arial 10 \"7000\"\n";
    // Rows step down 10.6 from 42.6: 42.6, 53.2, 63.8.
    EXPECT_EQ(
        script.previews()[0].toStdString(),
        (kItemListHead + kSabunAt.arg(42.6) + sampoAt.arg(53.2) + kAyamAt.arg(63.8)).toStdString());
    EXPECT_EQ(
        script.previews()[1].toStdString(),
        (kItemListHead + kAyamAt.arg(42.6) + kSabunAt.arg(53.2) + sampoAt.arg(63.8)).toStdString())
        << "by name, as the item windows left it";
}

// Nothing in the program shows the invoice; as laid out it prints the sale
// header and the sale line that are current.
TEST_F(StoreReportsTest, TheInvoicePrintsTheCurrentSaleAndLine) {
    // The invoice reads whatever rows are current. Opening both tables makes 2012050001 and its
    // Sabun line current, so the page shows Budi and 2 × 2500 = 5000.
    DataModule2->Tablejual->Open();
    DataModule2->Tablesubjual->Open();
    QuickReport1->Preview();
    ASSERT_EQ(script.previews().size(), 1);
    EXPECT_EQ(script.previews()[0].toStdString(),
              "paper 210x297\n"
              "page 1\n"
              "text 93.1,14.8 Arial 16 \"F A K T U R\"\n"
              "text 16.9,27.5 Arial 10 \"Pelanggan\"\n"
              "text 16.9,36 Arial 10 \"Budi\"\n"
              "text 16.9,44.5 Arial 10 \"Jl. Merdeka 12\"\n"
              "text 16.9,50.8 Arial 10 \"022-1\"\n"
              "text 137.6,25.4 Arial 10 \"NoFaktur\"\n"
              "text 158.8,25.4 Arial 10 \"2012050001\"\n"
              "text 137.6,33.9 Arial 10 \"Tanggal\"\n"
              "text 158.8,33.9 Arial 10 \"02/05/2012\"\n"
              "text 19,59.5 Arial 10 \"Barang\"\n"
              "text 118.5,59.5 Arial 10 \"Qty\"\n"
              "text 141.8,59.5 Arial 10 \"Harga\"\n"
              "text 173.6,59.5 Arial 10 \"Biaya\"\n"
              "text 16.9,70.1 Arial 10 \"Sabun\"\n"
              "text 112.2,70.1 Arial 10 \"2\"\n"
              "text 137.6,70.1 Arial 10 \"2500\"\n"
              "text 173.6,70.1 Arial 10 \"5000\"\n"
              "text 137.6,80.7 Arial 10 \"Total\"\n"
              "text 135.5,87.1 Arial 10 \"Diskon\"\n"
              "text 135.5,93.4 Arial 10 \"Terima\"\n"
              "text 135.5,99.8 Arial 10 \"Status\"\n"
              "text 165.1,93.4 Arial 10 \"14000\"\n"
              "text 165.1,99.8 Arial 10 \"True\"\n");
    // The invoice takes the printer's automatic bin, while the sales report asks for the first
    // bin.
    EXPECT_EQ(QuickReport1->PrinterSettings.OutputBin, report::TQRBin::Auto);
    EXPECT_EQ(QRListForm1->QuickRep1->PrinterSettings.OutputBin, report::TQRBin::First);
}

// Each of the three layouts, with the rows above, prints every text apart
// from its neighbours, as the report engine measures texts for printing.
TEST_F(StoreReportsTest, TheLayoutsPrintEveryTextApart) {
    // Builds all three layouts from the same rows, in the order sales report, item list, invoice,
    // giving three previews.
    previewSales(QDate(2012, 5, 2), QDate(2012, 5, 31));
    kedaivatest::showAndActivate(QRListForm);
    click(QRListForm->Preview);
    DataModule2->Tablejual->Open();
    DataModule2->Tablesubjual->Open();
    QuickReport1->Preview();
    ASSERT_EQ(script.previews().size(), 3);
    // crowdedTexts returns the texts that overlap a neighbour on their page, so an empty list
    // means every text prints apart.
    for (const QString& pages : script.previews())
        EXPECT_EQ(reporttest::crowdedTexts(report::pageSetFromText(pages)), QStringList());
}

}  // namespace
