// The page builder on a list of items: positions in the text form, page
// breaks, the empty pass, general number format, settling a pending edit,
// PrintIfEmpty off, build errors, the date, colours and frames.
#include <gtest/gtest.h>

#include <QApplication>

#include "db/format_settings.h"
#include "db/sysutils.h"
#include "db/table.h"
#include "db/tests/test_support.h"
#include "report/page_text.h"
#include "report/qrbands.h"
#include "report/qrprintables.h"
#include "report/quickrep.h"
#include "report/report_error.h"
#include "report_test_support.h"

using namespace report;
using reporttest::printedTexts;

namespace {

// The item list: title, column header, one detail line per item, a summary
// with the total of the prices.
class ItemList : public ::testing::Test {
  protected:
    // Three items priced 2500, 12.5 and 0.5, whose sum of 2513 the summary prints; the table stays
    // closed until a test opens it.
    void SetUp() override {
        base.createItems();
        base.addItem("A0001", "Sabun", 10, 2500);
        base.addItem("A0002", "Pasta", 5, 12.5);
        base.addItem("A0003", "Sikat", 0, 0.5);
        items.SetDatabaseName(base.dir());
        items.SetTableName("Barang.db");

        rep.SetDataSet(&items);
        auto* title = new TQRBand(&rep, "TitleBand1", rbTitle);
        new TQRLabel(title, "QRLabel1", "Daftar Barang", 4.2, 2.1);
        auto* header = new TQRBand(&rep, "ColumnHeaderBand1", rbColumnHeader);
        new TQRLabel(header, "QRLabel2", "Kode", 4.2, 2.1);
        // detail, summary and total are kept so tests can change those bands or add to them.
        detail = new TQRBand(&rep, "DetailBand1", rbDetail);
        new TQRDBText(detail, "QRDBText1", &items, "KodeBrg", 4.2, 2.1);
        new TQRDBText(detail, "QRDBText2", &items, "Harga", 60, 2.1);
        summary = new TQRBand(&rep, "SummaryBand1", rbSummary);
        total = new TQRExpr(summary, "QRExpr1", "SUM(Harga)", 60, 2.1);
    }

    // Adds count items with codes from B0004 on and a price equal to their number; for example,
    // count 47 adds B0004 to B0050.
    void addItems(int count) {
        for (int i = 4; i < 4 + count; ++i) {
            base.addItem(QString("B%1").arg(i, 4, 10, QChar('0')), "Barang", 1, i);
        }
    }

    dbtest::TempDatabase base;
    db::TTable items{nullptr, "Tablebrg"};
    TQuickRep rep{nullptr, "QuickRep1"};
    TQRBand* detail;
    TQRBand* summary;
    TQRExpr* total;
};

// Default A4 paper with 12.7 mm margins and 10.6 mm bands. The title text sits at 12.7 + 4.2 =
// 16.9 across and 12.7 + 2.1 = 14.8 down. Each later band is 10.6 lower, and the price column is
// at 12.7 + 60 = 72.7.
TEST_F(ItemList, LaysBandsOutDownThePage) {
    items.Open();
    EXPECT_EQ(pageSetToText(rep.buildPages()).toStdString(),
              "paper 210x297\n"
              "page 1\n"
              "text 16.9,14.8 Arial 10 \"Daftar Barang\"\n"
              "text 16.9,25.4 Arial 10 \"Kode\"\n"
              "text 16.9,36 Arial 10 \"A0001\"\n"
              "text 72.7,36 Arial 10 \"2500\"\n"
              "text 16.9,46.6 Arial 10 \"A0002\"\n"
              "text 72.7,46.6 Arial 10 \"12.5\"\n"
              "text 16.9,57.2 Arial 10 \"A0003\"\n"
              "text 72.7,57.2 Arial 10 \"0.5\"\n"
              "text 72.7,67.8 Arial 10 \"2513\"\n");
    // The walk leaves the table on its last row.
    EXPECT_EQ(items.RecNo(), 3);
    EXPECT_EQ(items.FieldByName("KodeBrg")->AsString(), "A0003");
}

// General format keeps no trailing zeros: 2500/2 prints 1250, and 12.5/2 prints 6,25 with the
// comma separator.
TEST_F(ItemList, NumbersFollowTheDecimalSeparator) {
    db::FormatSettings settings = db::FormatSettings::english();
    settings.DecimalSeparator = QLatin1Char(',');
    db::setFormatSettings(settings);
    new TQRExpr(detail, "QRExpr2", "Harga/2", 120, 2.1);
    items.Open();
    QStringList texts = printedTexts(rep.buildPages());
    // Restored right after the build so the comma does not carry into later tests.
    db::setFormatSettings(db::FormatSettings::english());
    EXPECT_EQ(texts, (QStringList{"page 1", "Daftar Barang", "Kode", "A0001", "2500", "1250",
                                  "A0002", "12,5", "6,25", "A0003", "0,5", "0,25", "2513"}));
}

// 297 − 2 × 12.7 = 271.6 mm. Page 1 takes the title, the header and 23 rows (25 bands × 10.6 =
// 265, while 26 bands would be 275.6). Page 2 takes the header and 24 rows. Page 3 takes the
// header, the last 3 rows and the summary.
TEST_F(ItemList, BandsThatDoNotFitStartANewPageUnderTheColumnHeader) {
    addItems(47);  // 50 rows
    items.Open();
    PageSet pages = rep.buildPages();
    // A4 holds 271.6 mm: title, header and 23 rows; then header and 24 rows.
    ASSERT_EQ(pages.pageCount(), 3);
    QStringList texts = printedTexts(pages);
    // Returns the texts between the marker of a page and the next marker, or the end of the list
    // for the last page.
    auto rowsOn = [&](int page) {
        int from = texts.indexOf(QString("page %1").arg(page));
        int to = texts.indexOf(QString("page %1").arg(page + 1));
        if (to < 0)
            to = texts.size();
        return texts.mid(from + 1, to - from - 1);
    };
    QStringList first = rowsOn(1), second = rowsOn(2), third = rowsOn(3);
    EXPECT_EQ(first.mid(0, 2), (QStringList{"Daftar Barang", "Kode"}));
    EXPECT_EQ(first.size(), 2 + 23 * 2);
    EXPECT_EQ(second.first(), "Kode");
    EXPECT_EQ(second.size(), 1 + 24 * 2);
    // Rows 1 to 23 are A0001 to A0003 and B0004 to B0023, so page 2 starts with B0024.
    EXPECT_EQ(second[1], "B0024");
    EXPECT_EQ(third.first(), "Kode");
    EXPECT_EQ(third.size(), 1 + 3 * 2 + 1);  // three rows and the total
    EXPECT_NEAR(reporttest::topOf(pages, 1, "Kode"), 12.7 + 2.1, 1e-4);
    EXPECT_NEAR(reporttest::topOf(pages, 1, "B0024"), 12.7 + 10.6 + 2.1, 1e-4);
    EXPECT_EQ(texts.count("Daftar Barang"), 1);
}

// A 300 mm band exceeds 271.6 mm, so each row takes its own page after the title page, and the
// summary, which cannot fit under it, goes to a fifth page.
TEST_F(ItemList, BandTallerThanThePagePrintsOnAPageOfItsOwn) {
    detail->SetHeight(300);
    items.Open();
    PageSet pages = rep.buildPages();
    // The title page, then one row a page and the summary on the last.
    EXPECT_EQ(pages.pageCount(), 5);
    EXPECT_EQ(printedTexts(pages).mid(0, 8),
              (QStringList{"page 1", "Daftar Barang", "Kode", "page 2", "Kode", "A0001", "2500",
                           "page 3"}));
}

// Three ways to have no rows: no data set, a closed table and an empty table. In each the detail
// band prints once, the group band not at all, and the summary's sum is 0.
TEST_F(ItemList, EmptyPassPrintsTheDetailBandOnce) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"no data set",
         [&] {
             items.Open();
             rep.SetDataSet(nullptr);
         }},
        {"closed",
         [&] {
             items.Close();
             rep.SetDataSet(&items);
         }},
        {"empty",
         [&] {
             base.exec("Barang.db", "DELETE FROM Barang");
             items.Open();
         }},
    };
    // Added once before the loop, so every case runs with the group.
    auto* group = new TQRGroup(&rep, "QRGroup1", "KodeBrg");
    new TQRLabel(group, "QRLabel3", "Kelompok", 4.2, 2.1);
    new TQRLabel(detail, "QRLabel4", "baris", 150, 2.1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        PageSet pages = rep.buildPages();
        QStringList expected{"page 1", "Daftar Barang", "Kode", "baris", "0"};
        if (QString(c.name) == "no data set") {
            // Field texts of another open data set print its current row.
            expected = {"page 1", "Daftar Barang", "Kode", "A0001", "2500", "baris", "0"};
        }
        EXPECT_EQ(printedTexts(pages), expected);
        // The detail band sits right under the title and header at 12.7 + 2 × 10.6 = 33.9, with no
        // group band between them.
        EXPECT_NEAR(reporttest::topOf(pages, 0, "baris"), 33.9 + 2.1, 1e-4);
    }
}

// With PrintIfEmpty off, the closed table gives an empty page set, while three open rows still
// give one page.
TEST_F(ItemList, WithoutPrintIfEmptyAnEmptyReportHasNoPage) {
    rep.SetPrintIfEmpty(false);
    EXPECT_TRUE(rep.buildPages().empty());
    items.Open();
    EXPECT_EQ(rep.buildPages().pageCount(), 1);
}

// The edit on row 2 is posted, not cancelled. The row prints 3000, the total becomes 2500 + 3000 +
// 0.5 = 5500.5, the table returns to browse and the database keeps 3000.
TEST_F(ItemList, PendingEditIsPostedBeforeTheWalk) {
    items.Open();
    items.Next();
    items.Edit();
    items.FieldByName("Harga")->SetAsFloat(3000);
    QStringList texts = printedTexts(rep.buildPages());
    // Indexes 5 and 6 come after the page marker, the title, the header and the first row's two
    // texts.
    EXPECT_EQ(texts.mid(5, 2), (QStringList{"A0002", "3000"}));
    EXPECT_EQ(texts.last(), "5500.5");
    EXPECT_EQ(items.State(), db::dsBrowse);
    EXPECT_EQ(
        dbtest::queryInt(base.path("Barang.db"), "SELECT Harga FROM Barang WHERE KodeBrg='A0002'"),
        3000);
}

// The appended, untouched row is dropped, leaving 10 texts: page marker, title, header, three rows
// of two, and the total.
TEST_F(ItemList, UnchangedInsertIsDroppedBeforeTheWalk) {
    items.Open();
    items.Append();
    EXPECT_EQ(printedTexts(rep.buildPages()).size(), 1 + 2 + 3 * 2 + 1);
    EXPECT_EQ(items.RecordCount(), 3);
}

// A bad expression raises EReportError, prefixed with its component's name, before any row is
// read, so the table stays on row 2.
TEST_F(ItemList, ExpressionThatCannotBeParsedFailsBeforeTheWalk) {
    total->SetExpression("SUM(Harga");
    items.Open();
    items.Next();
    try {
        rep.buildPages();
        ADD_FAILURE() << "no error";
    } catch (const EReportError& e) {
        EXPECT_EQ(e.Message(), "QRExpr1: Invalid expression 'SUM(Harga': ')' expected");
    }
    EXPECT_EQ(items.RecNo(), 2);

    total->SetExpression("SUM(Harga)");
    // Group expressions are checked the same way before the walk.
    new TQRGroup(&rep, "QRGroup1", "Harga >");
    try {
        rep.buildPages();
        ADD_FAILURE() << "no error";
    } catch (const EReportError& e) {
        EXPECT_EQ(e.Message(),
                  "QRGroup1: Invalid expression 'Harga >': the expression ends too early");
    }
}

// An empty field name, an unknown field and no data set each print nothing, which leaves the same
// ten texts.
TEST_F(ItemList, FieldTextsWithoutAFieldPrintNothing) {
    new TQRDBText(detail, "QRDBText3", &items, "", 100, 2.1);
    new TQRDBText(detail, "QRDBText4", &items, "NoSuchField", 120, 2.1);
    new TQRDBText(detail, "QRDBText5", nullptr, "KodeBrg", 140, 2.1);
    items.Open();
    EXPECT_EQ(printedTexts(rep.buildPages()).size(), 1 + 2 + 3 * 2 + 1);
}

// The table stays closed, so the summary prints a total of 0 and then the date from the clock at
// build time.
TEST_F(ItemList, SystemDateIsTheDayThePagesAreBuilt) {
    db::setClock([] { return QDateTime(QDate(2012, 5, 2), QTime(10, 0)); });
    new TQRSysData(summary, "QRSysData1", qrsDate, 4.2, 2.1);
    PageSet pages = rep.buildPages();
    db::setClock({});
    EXPECT_EQ(printedTexts(pages).last(), "02/05/2012");
}

// The band's fill spans 210 − 2 × 12.7 = 184.6 mm. The fill comes first, then the text, then the
// frame lines. With one pixel a third of 0.79 mm, the top line's centre is 44.5 + 0.4 and the page
// line's is 12.7 + 0.13.
TEST_F(ItemList, ColoursAndFramesGoUnderAndOverTheTexts) {
    TQRFrame frame;
    frame.DrawTop = true;
    frame.Color = QColor(0x80, 0, 0);
    frame.Width = 3;
    summary->SetFrame(frame);
    summary->SetColor(Qt::cyan);
    total->SetFont(TQRFont{"Arial", 12, Qt::red});
    TQRFrame page;
    page.DrawLeft = true;
    rep.SetFrame(page);
    QString text = pageSetToText(rep.buildPages());
    // The table is closed: the summary band starts at 33.9 + 10.6, under
    // one empty detail band. A 3 pixel line is 0.79 mm wide and lies inside
    // the band; the page frame's left line runs inside the printable area.
    EXPECT_TRUE(
        text.endsWith("rect 12.7,44.5 184.6x10.6 #00ffff\n"
                      "text 72.7,46.6 Arial 12 #ff0000 #00ffff \"0\"\n"
                      "line 12.7,44.9 197.3,44.9 #800000 3\n"
                      "line 12.83,12.7 12.83,284.3 #000000 1\n"))
        << text.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
