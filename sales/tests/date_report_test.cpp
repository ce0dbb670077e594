// The date-range sales report window: the filter it puts on the shared sale
// headers and leaves on until it closes, the report with its date groups,
// subtotals and grand total compared as page text, dates that do not convert,
// and what the other windows see meanwhile.
#include <QApplication>
#include <QPointer>

#include "niagora_fixture.h"
#include "report/page_text.h"
#include "report/testing/page_checks.h"
#include "sales/frmdatajual.h"
#include "sales/frmlaptr.h"
#include "ui/mask_edit.h"

namespace niagoratest {
namespace {

using niagora::TFrmDataJual;
using niagora::TFrmLapTr;

// The shop's three sales, dated the 1st, 2nd and 1st of March 2005 in table
// order: three groups, the 1st twice, each with its own total.
const QString kWholeMonth =
    "paper 210x297\n"
    "page 1\n"
    "text 16.9,14.8 Arial 10 \"Laporan Penjualan\"\n"
    "text 48.7,14.8 Arial 10 \"Daritanggal\"\n"
    "text 72,14.8 Arial 10 \"S/D\"\n"
    "text 84.7,14.8 Arial 10 \"Sampaitanggal\"\n"
    "text 16.9,25.4 Arial 10 \"Tanggal\"\n"
    "text 36,25.4 Arial 10 \"01/03/05\"\n"
    "text 14.8,38.1 Arial 10 \"Nofaktur\"\n"
    "text 38.1,38.1 Arial 10 \"F0001\"\n"
    "text 67.7,38.1 Arial 10 \"Lunas\"\n"
    "text 88.9,38.1 Arial 10 \"Y\"\n"
    "text 120.7,38.1 Arial 10 \"NamaLgn\"\n"
    "text 141.8,38.1 Arial 10 \"Ani\"\n"
    "text 16.9,48.7 Arial 10 \"Kode Barang\"\n"
    "text 52.9,48.7 Arial 10 \"Harga\"\n"
    "text 86.8,48.7 Arial 10 \"Jumlah\"\n"
    "text 124.9,48.7 Arial 10 \"Bayar\"\n"
    "text 16.9,59.3 Arial 10 \"B001\"\n"
    "text 50.8,59.3 Arial 10 \"2500\"\n"
    "text 84.7,59.3 Arial 10 \"2\"\n"
    "text 120.7,59.3 Arial 10 \"5000\"\n"
    "text 16.9,69.9 Arial 10 \"B002\"\n"
    "text 50.8,69.9 Arial 10 \"12.5\"\n"
    "text 84.7,69.9 Arial 10 \"4\"\n"
    "text 120.7,69.9 Arial 10 \"50\"\n"
    "text 16.9,78.4 Arial 10 \"SubTotal\"\n"
    "text 48.7,78.4 Arial 10 \"5050\"\n"
    "text 16.9,89 Arial 10 \"Total per Tanggal\"\n"
    "text 48.7,89 Arial 10 \"5050\"\n"
    "text 16.9,99.6 Arial 10 \"Tanggal\"\n"
    "text 36,99.6 Arial 10 \"02/03/05\"\n"
    "text 14.8,112.3 Arial 10 \"Nofaktur\"\n"
    "text 38.1,112.3 Arial 10 \"F0002\"\n"
    "text 67.7,112.3 Arial 10 \"Lunas\"\n"
    "text 88.9,112.3 Arial 10 \"T\"\n"
    "text 120.7,112.3 Arial 10 \"NamaLgn\"\n"
    "text 141.8,112.3 Arial 10 \"Budi\"\n"
    "text 16.9,122.9 Arial 10 \"Kode Barang\"\n"
    "text 52.9,122.9 Arial 10 \"Harga\"\n"
    "text 86.8,122.9 Arial 10 \"Jumlah\"\n"
    "text 124.9,122.9 Arial 10 \"Bayar\"\n"
    "text 16.9,133.5 Arial 10 \"B003\"\n"
    "text 50.8,133.5 Arial 10 \"1500\"\n"
    "text 84.7,133.5 Arial 10 \"3\"\n"
    "text 120.7,133.5 Arial 10 \"4500\"\n"
    "text 16.9,142 Arial 10 \"SubTotal\"\n"
    "text 48.7,142 Arial 10 \"4500\"\n"
    "text 16.9,152.6 Arial 10 \"Total per Tanggal\"\n"
    "text 48.7,152.6 Arial 10 \"4500\"\n"
    "text 16.9,163.2 Arial 10 \"Tanggal\"\n"
    "text 36,163.2 Arial 10 \"01/03/05\"\n"
    "text 14.8,175.9 Arial 10 \"Nofaktur\"\n"
    "text 38.1,175.9 Arial 10 \"F0003\"\n"
    "text 67.7,175.9 Arial 10 \"Lunas\"\n"
    "text 88.9,175.9 Arial 10 \"Y\"\n"
    "text 120.7,175.9 Arial 10 \"NamaLgn\"\n"
    "text 141.8,175.9 Arial 10 \"Budi\"\n"
    "text 16.9,186.5 Arial 10 \"Kode Barang\"\n"
    "text 52.9,186.5 Arial 10 \"Harga\"\n"
    "text 86.8,186.5 Arial 10 \"Jumlah\"\n"
    "text 124.9,186.5 Arial 10 \"Bayar\"\n"
    "text 16.9,197.1 Arial 10 \"B001\"\n"
    "text 50.8,197.1 Arial 10 \"2500\"\n"
    "text 84.7,197.1 Arial 10 \"1\"\n"
    "text 120.7,197.1 Arial 10 \"2500\"\n"
    "text 16.9,205.6 Arial 10 \"SubTotal\"\n"
    "text 48.7,205.6 Arial 10 \"2500\"\n"
    "text 16.9,216.2 Arial 10 \"Total per Tanggal\"\n"
    "text 48.7,216.2 Arial 10 \"2500\"\n"
    "text 16.9,228.9 Arial 10 \"Grand Total\"\n"
    "text 48.7,226.8 Arial 10 \"12050\"\n";

// The title texts, printed at the top of the report whether or not any sale falls in the range.
const QStringList kTitle{"Laporan Penjualan", "Daritanggal", "S/D", "Sampaitanggal"};
// The headings printed above the lines of each sale, even for a sale with no lines.
const QStringList kLineHeadings{"Kode Barang", "Harga", "Jumlah", "Bayar"};

// The labelled header values of one sale in print order: invoice number, paid flag and customer
// name.
QStringList sale(const QString& no, const QString& lunas, const QString& name) {
    return {"Nofaktur", no, "Lunas", lunas, "NamaLgn", name};
}

class DateReport : public NiagoraTest {
  protected:
    void SetUp() override {
        createShop();
        start();
        report = open<TFrmLapTr>(FrmUtama->Penjualan4);
    }

    // Types the two dates (digits only: the mask puts the separators in) and
    // presses "Preview".
    void preview(const QString& dari, const QString& sampai) {
        // Typing 010305 into the mask yields 01/03/05, the text that the filter and the group
        // headings use.
        typeInto(report->editdari, dari);
        typeInto(report->editsampai, sampai);
        click(report->Button1);
    }

    // Null once the report window has been freed.
    QPointer<TFrmLapTr> report;
};

TEST_F(DateReport, EditsStartBlankWithTheDateMask) {
    for (ui::TMaskEdit* edit : {report->editdari, report->editsampai}) {
        SCOPED_TRACE(edit->Name().toStdString());
        // A blank edit shows the separators with spaces in the digit places, eight characters,
        // which is also its MaxLength.
        EXPECT_EQ(edit->Text(), "  /  /  ");
        EXPECT_EQ(edit->EditMask(), "!99/99/00;1;_");
        EXPECT_EQ(edit->MaxLength(), 8);
    }
    EXPECT_EQ(report->Caption(), "FrmLapTr");
    EXPECT_EQ(report->Label1->Caption(), "Tanggal Dari");
    EXPECT_EQ(report->Label2->Caption(), "S/d");
    EXPECT_EQ(report->Button1->Caption(), "Preview");
}

TEST_F(DateReport, PrintsEachDateGroupInTableOrderWithItsOwnTotals) {
    preview("010305", "310305");

    // The filter is built from the two edit texts as they stand, day/month/two-digit year, and the
    // test pins its exact wording.
    EXPECT_EQ(DataModule3->Tablejual->Filter(), "Tanggal>='01/03/05'and Tanggal <='31/03/05'");
    EXPECT_TRUE(DataModule3->Tablejual->Filtered());
    EXPECT_TRUE(script.errors().isEmpty());
    ASSERT_EQ(script.previews().size(), 1);
    // The whole page is compared as text, including positions, fonts and values; the totals 5050,
    // 4500 and 2500 make a grand total of 12050.
    EXPECT_EQ(script.previews()[0].toStdString(), kWholeMonth.toStdString());
}

TEST_F(DateReport, OneDayRangeHoldsTheSalesOfThatDayOnly) {
    // F0001 and F0003 share one date group here because the filter drops F0002 between them, so
    // Total per Tanggal is 5050 plus 2500, which is 7550.
    preview("010305", "010305");

    ASSERT_EQ(script.previews().size(), 1);
    const QStringList expected =
        QStringList{"page 1"} + kTitle + QStringList{"Tanggal", "01/03/05"} +
        sale("F0001", "Y", "Ani") + kLineHeadings +
        QStringList{"B001", "2500", "2", "5000", "B002", "12.5", "4", "50", "SubTotal", "5050"} +
        sale("F0003", "Y", "Budi") + kLineHeadings +
        QStringList{"B001", "2500", "1", "2500", "SubTotal", "2500"} +
        QStringList{"Total per Tanggal", "7550", "Grand Total", "7550"};
    EXPECT_EQ(printedTexts(script.previews()[0]), expected);
}

TEST_F(DateReport, SecondPreviewWithOtherDatesReplacesTheFilter) {
    preview("010305", "010305");
    // The second preview replaces the first filter rather than narrowing it, and adds a second
    // preview to the script.
    preview("020305", "310305");

    EXPECT_EQ(DataModule3->Tablejual->Filter(), "Tanggal>='02/03/05'and Tanggal <='31/03/05'");
    ASSERT_EQ(script.previews().size(), 2);
    const QStringList expected =
        QStringList{"page 1"} + kTitle + QStringList{"Tanggal", "02/03/05"} +
        sale("F0002", "T", "Budi") + kLineHeadings +
        QStringList{"B003", "1500",        "3",   "4500", "SubTotal", "4500", "Total per Tanggal",
                    "4500", "Grand Total", "4500"};
    EXPECT_EQ(printedTexts(script.previews()[1]), expected);
}

TEST_F(DateReport, SaleWithoutLinesPrintsOneEmptyLineAndZeroTotals) {
    dir.insert("jual6.db", {{"F0004", QDate(2005, 3, 3), "T", "C01"}});
    // Refresh lets the open header table see the row just written to its file.
    DataModule3->Tablejual->Refresh();

    preview("030305", "030305");

    ASSERT_EQ(script.previews().size(), 1);
    const QStringList expected =
        QStringList{"page 1"} + kTitle + QStringList{"Tanggal", "03/03/05"} +
        sale("F0004", "T", "Ani") + kLineHeadings +
        QStringList{"SubTotal", "0", "Total per Tanggal", "0", "Grand Total", "0"};
    // A sale with no lines prints its headings and a zero subtotal, date total and grand total.
    EXPECT_EQ(printedTexts(script.previews()[0]), expected);
}

TEST_F(DateReport, RangeWithoutSalesPrintsTheEmptyPass) {
    // A start date after the end date leaves nothing in range. The labels print without values,
    // there is no date group and no Total per Tanggal, and SubTotal and Grand Total are 0.
    preview("310305", "010305");

    ASSERT_EQ(script.previews().size(), 1);
    const QStringList expected = QStringList{"page 1"} + kTitle +
                                 QStringList{"Nofaktur", "Lunas", "NamaLgn"} + kLineHeadings +
                                 QStringList{"SubTotal", "0", "Grand Total", "0"};
    EXPECT_EQ(printedTexts(script.previews()[0]), expected);
}

struct BadDates {
    const char* name;
    QString dari;  // typed; empty leaves the edit untouched
    QString sampai;
    QString error;
};

class DateReportBadDates : public DateReport, public ::testing::WithParamInterface<BadDates> {};

TEST_P(DateReportBadDates, GiveTheConversionErrorAndLeaveTheFilterAsItWas) {
    const BadDates& c = GetParam();
    // A valid preview runs first, so the test can see that a bad date leaves this filter as it
    // was.
    preview("020305", "020305");
    ASSERT_EQ(script.previews().size(), 1);
    // Both edits are set back to blank before typing, so an empty case string leaves that edit
    // blank.
    report->editdari->SetText("  /  /  ");
    report->editsampai->SetText("  /  /  ");

    if (!c.dari.isEmpty())
        typeInto(report->editdari, c.dari);
    if (!c.sampai.isEmpty())
        typeInto(report->editsampai, c.sampai);
    click(report->Button1);

    // Exactly one error is expected, quoting the text that failed to convert.
    EXPECT_EQ(script.errors(), QStringList{c.error});
    EXPECT_EQ(script.previews().size(), 1) << "a preview was shown";
    EXPECT_EQ(DataModule3->Tablejual->Filter(), "Tanggal>='02/03/05'and Tanggal <='02/03/05'");
    EXPECT_TRUE(DataModule3->Tablejual->Filtered());
}

// The cases are blank edits, day 32 in the start date and month 13 in the end date; each stops
// before any filter or preview.
INSTANTIATE_TEST_SUITE_P(
    Texts, DateReportBadDates,
    ::testing::Values(
        BadDates{"Untouched", "", "", "'  /  /  ' is not a valid date"},
        BadDates{"DayOutOfRange", "320305", "310305", "'32/03/05' is not a valid date"},
        BadDates{"MonthOutOfRange", "010305", "011305", "'01/13/05' is not a valid date"}),
    [](const ::testing::TestParamInfo<BadDates>& info) { return info.param.name; });

// On a fresh window no filter has been set, so the failed conversion leaves Filter empty and
// filtering off.
TEST_F(NiagoraTest, UntouchedEditsOnAFreshWindowLeaveTheFilterOff) {
    createShop();
    start();
    auto* report = open<TFrmLapTr>(FrmUtama->Penjualan4);

    click(report->Button1);

    EXPECT_EQ(script.errors(), QStringList{"'  /  /  ' is not a valid date"});
    EXPECT_TRUE(script.previews().isEmpty());
    EXPECT_EQ(DataModule3->Tablejual->Filter(), "");
    EXPECT_FALSE(DataModule3->Tablejual->Filtered());
}

TEST_F(DateReport, LeavingAnEditWithoutTheYearIsRefused) {
    // Four digits leave the year empty; moving to the other edit is refused with the mask's
    // invalid-input message, and focus stays put.
    typeInto(report->editdari, "0103");
    QTest::mouseClick(report->editsampai, Qt::LeftButton);
    uitest::settle();

    EXPECT_EQ(script.errors(), QStringList{ui::TMaskEdit::invalidInputMessage()});
    EXPECT_TRUE(report->editdari->hasFocus());
}

TEST_F(DateReport, SaleInquiryShowsOnlyTheRangeUntilTheReportWindowCloses) {
    auto* inquiry = open<TFrmDataJual>(FrmUtama->Penjualan2);
    // Opening the inquiry made it the active child, so the report window is brought back before
    // typing into it.
    report->SetFocus();
    uitest::settle();

    preview("010305", "010305");
    EXPECT_EQ(firstColumn(inquiry->DBGrid1), (QStringList{"F0001", "F0003"}));
    // F0003 has one line, B001, so the lines grid holds a single row.
    EXPECT_EQ(firstColumn(inquiry->DBGrid2), (QStringList{"F0003"}))
        << "the walk leaves the headers on the last sale of the range";

    // Closing the report window clears the filter, turns it off and moves the headers to the first
    // sale, which the inquiry shows at once.
    clickCloseBox(report);
    EXPECT_TRUE(report.isNull()) << "the report window was not freed";
    EXPECT_EQ(firstColumn(inquiry->DBGrid1), (QStringList{"F0001", "F0002", "F0003"}));
    EXPECT_EQ(DataModule3->Tablejual->Filter(), "");
    EXPECT_FALSE(DataModule3->Tablejual->Filtered());
    EXPECT_EQ(DataModule3->TablejualNofaktur->AsString(), "F0001");
    // F0001's two lines, B001 and B002, are back in the lines grid.
    EXPECT_EQ(firstColumn(inquiry->DBGrid2), (QStringList{"F0001", "F0001"}));
}

TEST_F(DateReport, ClosingWithoutAPreviewMovesTheSalesToTheFirst) {
    // Last moves the headers to F0003, so finding F0001 after the close shows that closing moves
    // them even without a preview.
    DataModule3->Tablejual->Last();
    clickCloseBox(report);
    EXPECT_TRUE(report.isNull());
    EXPECT_EQ(DataModule3->TablejualNofaktur->AsString(), "F0001");
}

// The month's sales print every text apart from its neighbours, as the
// report engine measures texts for printing.
TEST_F(DateReport, EveryTextStandsApart) {
    preview("010305", "310305");
    ASSERT_EQ(script.previews().size(), 1);
    // An empty list means no text overlaps another on the measured page.
    EXPECT_EQ(reporttest::crowdedTexts(report::pageSetFromText(script.previews()[0])),
              QStringList());
}

}  // namespace
}  // namespace niagoratest
