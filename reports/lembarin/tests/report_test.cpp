// The sales of a typed range as Preview builds them, compared as page text:
// the default range, ranges compared as text, an empty range, a sale without
// lines, subtotals and the grand total, a quote typed into an edit, and
// table files that cannot be opened.
#include <QDir>
#include <QRegularExpression>

#include "dbtool/demo.h"
#include "lembarin_fixture.h"
#include "report/page_text.h"
#include "report/testing/page_checks.h"

namespace lembarintest {
namespace {

// Sale number, date and buyer; numbers 00002 and 00004 are absent, so a range can span gaps.
const QList<QVariantList> kSales{
    {"00000", QDate(2012, 4, 28), "Umum"}, {"00001", QDate(2012, 4, 29), "Andi"},
    {"00003", QDate(2012, 4, 30), "Dewi"}, {"00005", QDate(2012, 5, 1), "Hendra"},
    {"00006", QDate(2012, 5, 2), "Rina"},
};

// Sale 00003 has no lines; the lines of a sale are not added together.
const QList<QVariantList> kLines{
    {"00005", "Spidol", 8000, 2},    {"00001", "Buku Tulis", 3500, 10},
    {"00000", "Penghapus", 1500, 4}, {"00001", "Pensil 2B", 2000, 2.5},
    {"00006", "Map", 1000, 1},
};

// Only sale 00000 falls in the default range. Its one line is 4 × 1500 = 6000, so the subtotal and
// the grand total are both 6000.
const QString kDefaultRange =
    "paper 210x297\n"
    "page 1\n"
    "text 16.9,14.8 Arial 10 \"Nomor Jual\"\n"
    "text 16.9,23.3 Arial 10 \"Tanggal Jual\"\n"
    "text 16.9,31.8 Arial 10 \"Nama pembeli\"\n"
    "text 48.7,14.8 Arial 10 \"00000\"\n"
    "text 48.7,23.3 Arial 10 \"28/04/2012\"\n"
    "text 48.7,31.8 Arial 10 \"Umum\"\n"
    "text 16.9,42.6 Arial 10 \"Nama Barang\"\n"
    "text 93.1,42.6 Arial 10 \"Jumlah\"\n"
    "text 120.7,42.6 Arial 10 \"Harga Satuan\"\n"
    "text 154.5,42.6 Arial 10 \"Biaya\"\n"
    "text 19,51.1 Arial 10 \"Penghapus\"\n"
    "text 91,51.1 Arial 10 \"4\"\n"
    "text 122.8,51.1 Arial 10 \"1500\"\n"
    "text 154.5,51.1 Arial 10 \"6000\"\n"
    "text 122.8,61.7 Arial 10 \"Sub Tutal\"\n"
    "text 154.5,61.7 Arial 10 \"6000\"\n"
    "text 120.7,72.3 Arial 10 \"Grand total\"\n"
    "text 154.5,72.3 Arial 10 \"6000\"\n";

// In sale 00001, 10 × 3500 = 35000 and 2.5 × 2000 = 5000, giving a subtotal of 40000; the
// fractional quantity prints as "2.5". Detail lines advance 10.6 down the page (51.1, 61.7).
const QString kRangeOneToFive =
    "paper 210x297\n"
    "page 1\n"
    "text 16.9,14.8 Arial 10 \"Nomor Jual\"\n"
    "text 16.9,23.3 Arial 10 \"Tanggal Jual\"\n"
    "text 16.9,31.8 Arial 10 \"Nama pembeli\"\n"
    "text 48.7,14.8 Arial 10 \"00001\"\n"
    "text 48.7,23.3 Arial 10 \"29/04/2012\"\n"
    "text 48.7,31.8 Arial 10 \"Andi\"\n"
    "text 16.9,42.6 Arial 10 \"Nama Barang\"\n"
    "text 93.1,42.6 Arial 10 \"Jumlah\"\n"
    "text 120.7,42.6 Arial 10 \"Harga Satuan\"\n"
    "text 154.5,42.6 Arial 10 \"Biaya\"\n"
    "text 19,51.1 Arial 10 \"Buku Tulis\"\n"
    "text 91,51.1 Arial 10 \"10\"\n"
    "text 122.8,51.1 Arial 10 \"3500\"\n"
    "text 154.5,51.1 Arial 10 \"35000\"\n"
    "text 19,61.7 Arial 10 \"Pensil 2B\"\n"
    "text 91,61.7 Arial 10 \"2.5\"\n"
    "text 122.8,61.7 Arial 10 \"2000\"\n"
    "text 154.5,61.7 Arial 10 \"5000\"\n"
    "text 122.8,72.3 Arial 10 \"Sub Tutal\"\n"
    "text 154.5,72.3 Arial 10 \"40000\"\n"
    // Sale 00003: its block, the header, one empty line (117.1 to 127.7), 0.
    "text 16.9,82.9 Arial 10 \"Nomor Jual\"\n"
    "text 16.9,91.4 Arial 10 \"Tanggal Jual\"\n"
    "text 16.9,99.9 Arial 10 \"Nama pembeli\"\n"
    "text 48.7,82.9 Arial 10 \"00003\"\n"
    "text 48.7,91.4 Arial 10 \"30/04/2012\"\n"
    "text 48.7,99.9 Arial 10 \"Dewi\"\n"
    "text 16.9,110.7 Arial 10 \"Nama Barang\"\n"
    "text 93.1,110.7 Arial 10 \"Jumlah\"\n"
    "text 120.7,110.7 Arial 10 \"Harga Satuan\"\n"
    "text 154.5,110.7 Arial 10 \"Biaya\"\n"
    "text 122.8,129.8 Arial 10 \"Sub Tutal\"\n"
    "text 154.5,129.8 Arial 10 \"0\"\n"
    "text 16.9,140.4 Arial 10 \"Nomor Jual\"\n"
    "text 16.9,148.9 Arial 10 \"Tanggal Jual\"\n"
    "text 16.9,157.4 Arial 10 \"Nama pembeli\"\n"
    "text 48.7,140.4 Arial 10 \"00005\"\n"
    "text 48.7,148.9 Arial 10 \"01/05/2012\"\n"
    "text 48.7,157.4 Arial 10 \"Hendra\"\n"
    "text 16.9,168.2 Arial 10 \"Nama Barang\"\n"
    "text 93.1,168.2 Arial 10 \"Jumlah\"\n"
    "text 120.7,168.2 Arial 10 \"Harga Satuan\"\n"
    "text 154.5,168.2 Arial 10 \"Biaya\"\n"
    "text 19,176.7 Arial 10 \"Spidol\"\n"
    "text 91,176.7 Arial 10 \"2\"\n"
    "text 122.8,176.7 Arial 10 \"8000\"\n"
    "text 154.5,176.7 Arial 10 \"16000\"\n"
    "text 122.8,187.3 Arial 10 \"Sub Tutal\"\n"
    "text 154.5,187.3 Arial 10 \"16000\"\n"
    "text 120.7,197.9 Arial 10 \"Grand total\"\n"
    "text 154.5,197.9 Arial 10 \"56000\"\n";

// One empty sale block, the lines header, one empty line (49 to 59.6) and
// both totals 0.
const QString kEmptyPass =
    "paper 210x297\n"
    "page 1\n"
    "text 16.9,14.8 Arial 10 \"Nomor Jual\"\n"
    "text 16.9,23.3 Arial 10 \"Tanggal Jual\"\n"
    "text 16.9,31.8 Arial 10 \"Nama pembeli\"\n"
    "text 16.9,42.6 Arial 10 \"Nama Barang\"\n"
    "text 93.1,42.6 Arial 10 \"Jumlah\"\n"
    "text 120.7,42.6 Arial 10 \"Harga Satuan\"\n"
    "text 154.5,42.6 Arial 10 \"Biaya\"\n"
    "text 122.8,61.7 Arial 10 \"Sub Tutal\"\n"
    "text 154.5,61.7 Arial 10 \"0\"\n"
    "text 120.7,72.3 Arial 10 \"Grand total\"\n"
    "text 154.5,72.3 Arial 10 \"0\"\n";

// Every test of this fixture starts with both tables filled and the window shown.
class SaleRange : public LembarinTest {
  protected:
    void SetUp() override {
        LembarinTest::SetUp();
        createTable("juallat.db", kSales);
        createTable("subjuallat.db", kLines);
        showWindow();
    }

    // Types the range, presses Preview and returns the page text of the
    // preview it showed.
    QString previewRange(const QString& from, const QString& to) {
        typeInto(Form1->Edit1, from);
        typeInto(Form1->Edit2, to);
        // Counting the previews first checks that this press added exactly one.
        const qsizetype before = script.previews().size();
        press(Form1->Button1);
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
        EXPECT_EQ(script.previews().size(), before + 1);
        // An empty string on failure lets the caller's comparison fail instead of indexing an
        // empty list.
        return script.previews().isEmpty() ? QString() : script.previews().last();
    }
};

// Nothing is typed, so the edits' initial text gives the range '00000' to '00000'.
TEST_F(SaleRange, DefaultRangeListsOnlySale00000) {
    press(Form1->Button1);
    // The statement text ends with a newline after the single line.
    EXPECT_EQ(Form1->Query1->SQL.Text(),
              "select* from juallat where NoJual Between'00000'and'00000'\n");
    ASSERT_EQ(script.previews().size(), 1);
    EXPECT_EQ(script.previews()[0].toStdString(), kDefaultRange.toStdString());
    EXPECT_TRUE(Form1->Query1->Active()) << "the data sets stay open after the preview";
    EXPECT_TRUE(Form1->Tablesubjuallat->Active());
}

TEST_F(SaleRange, EachSaleShowsItsOwnLinesAndTheGrandTotalAddsTheSubtotals) {
    // 00001: 35000 + 5000; 00003 without lines: its block, the header, one
    // empty line and 0; 00005: 16000. Grand total 56000.
    EXPECT_EQ(previewRange("00001", "00005").toStdString(), kRangeOneToFive.toStdString());
}

// With the lower bound above the upper, Between matches no sale, yet the report still prints one
// pass with zero totals.
TEST_F(SaleRange, FirstValueGreaterThanTheSecondPrintsTheEmptyPass) {
    EXPECT_EQ(previewRange("00005", "00001").toStdString(), kEmptyPass.toStdString());
}

// The sale numbers printed in the sale blocks of a preview, in order.
QStringList printedSaleNumbers(const QString& pages) {
    // Only sale numbers sit at x 48.7 as five digits; dates and buyer names at the same x do not
    // match \d{5} alone. The multiline option anchors each page-text line.
    static const QRegularExpression saleNumber(R"re(^text 48\.7,[\d.]+ Arial 10 "(\d{5})"$)re",
                                               QRegularExpression::MultilineOption);
    QStringList numbers;
    for (const QRegularExpressionMatch& m : saleNumber.globalMatch(pages))
        numbers << m.captured(1);
    return numbers;
}

// All cases run in one window, one after another, so each preview follows the previous one;
// SCOPED_TRACE names the failing case.
TEST_F(SaleRange, EveryPreviewRunsTheStatementForTheTypedRange) {
    struct Case {
        const char* name;
        QString from;
        QString to;
        QString statement;
        QStringList sales;
    };
    // Both bounds are strings: "00000" and every other number sort before "1", because '0' < '1',
    // so the range "1" to "5" finds none. A quote is doubled inside the literal, so "00001' or
    // NoJual<>'x" compares as text after "00001", which drops 00001 but keeps 00003 and 00005.
    const Case cases[] = {
        {"both ends included",
         "00001",
         "00005",
         "select* from juallat where NoJual Between'00001'and'00005'",
         {"00001", "00003", "00005"}},
        {"numbers compare as text",
         "1",
         "5",
         "select* from juallat where NoJual Between'1'and'5'",
         {}},
        {"the default range again",
         "00000",
         "00000",
         "select* from juallat where NoJual Between'00000'and'00000'",
         {"00000"}},
        {"a quote in the first value stays inside it",
         "00001' or NoJual<>'x",
         "00005",
         "select* from juallat where NoJual Between'00001'' or NoJual<>''x'and'00005'",
         {"00003", "00005"}},
        {"a quote in the last value stays inside it",
         "00001",
         "00005' or '1'='1",
         "select* from juallat where NoJual Between'00001'and'00005'' or ''1''=''1'",
         {"00001", "00003", "00005"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pages = previewRange(c.from, c.to);
        EXPECT_EQ(Form1->Query1->SQL.Text(), c.statement + "\n");
        EXPECT_EQ(printedSaleNumbers(pages), c.sales);
    }
}

// The demo rows and the range 00000 to 99999 cover every demo sale; crowdedTexts on the parsed
// pages must find nothing.
TEST_F(LembarinTest, TheDemoSalesPrintEveryTextApart) {
    dbtool::loadDemoRows(dir.path(), dbtool::DirectoryKind::Common, QDate(2012, 5, 2));
    showWindow();
    typeInto(Form1->Edit1, "00000");
    typeInto(Form1->Edit2, "99999");
    press(Form1->Button1);
    ASSERT_EQ(script.previews().size(), 1);
    EXPECT_TRUE(script.previews()[0].contains("\"Hendra\""));
    EXPECT_EQ(reporttest::crowdedTexts(report::pageSetFromText(script.previews()[0])),
              QStringList());
}

// One case per table file left uncreated, with the error expected from opening it.
struct OpenFailure {
    const char* name;
    const char* missing;  // the table file not created
    QString message;      // %1: the database directory
    bool queryOpen;       // the query, opened before the failure, stays open
};

class PreviewFailure : public LembarinTest, public ::testing::WithParamInterface<OpenFailure> {};

TEST_P(PreviewFailure, ShowsTheDatabaseErrorAndNoPreview) {
    const OpenFailure& c = GetParam();
    // Only the other table file is created, so exactly one open fails.
    for (const char* file : {"juallat.db", "subjuallat.db"}) {
        if (QString(file) != c.missing)
            createTable(file);
    }
    showWindow();

    press(Form1->Button1);

    // %1 becomes the temporary directory, so the message names the real path.
    EXPECT_EQ(script.errors(), QStringList{c.message.arg(dir.path())});
    EXPECT_TRUE(script.previews().isEmpty());
    // With juallat missing, the query itself fails and stays closed; with subjuallat missing, the
    // query has already opened and stays open.
    EXPECT_EQ(Form1->Query1->Active(), c.queryOpen);
    EXPECT_FALSE(Form1->Tablesubjuallat->Active());
    EXPECT_TRUE(Form1->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Tables, PreviewFailure,
    ::testing::Values(OpenFailure{"MissingSales", "juallat.db",
                                  "Query1: Table 'juallat' not found (no file juallat.db in %1)",
                                  false},
                      OpenFailure{"MissingLines", "subjuallat.db",
                                  "Tablesubjuallat: Table file 'subjuallat.db' not found in %1",
                                  true}),
    [](const ::testing::TestParamInfo<OpenFailure>& info) { return info.param.name; });

// A range of 2,000 sales whose query is cancelled while it runs: nothing
// shows, and the query is back to the statement of the range shown before,
// open, with the line table open as it was.
TEST_F(LembarinTest, CancelWhileTheQueryRunsPutsBackTheRangeShownBefore) {
    // Zero-padded to five digits, for example n = 7 gives "00007", so the sale numbers run from
    // 00000 to 01999.
    QList<QVariantList> sales;
    for (int n = 0; n < 2000; ++n)
        sales.append({QString("%1").arg(n, 5, 10, QChar('0')), QDate(2012, 5, 2), "Umum"});
    createTable("juallat.db", sales);
    createTable("subjuallat.db", kLines);
    showWindow();
    typeInto(Form1->Edit1, "00001");
    typeInto(Form1->Edit2, "00003");
    // The first preview shows 00001 to 00003, which sets the state a cancelled preview must return
    // to.
    press(Form1->Button1);
    ASSERT_EQ(script.previews().size(), 1);
    const QString shownBefore = Form1->Query1->SQL.Text();

    // Raising the upper bound to 99999 selects all 2000 sales, long enough for Cancel to arrive
    // while the query reads.
    typeInto(Form1->Edit2, "99999");
    cancelWhileReading(Form1, [&] { press(Form1->Button1); });
    EXPECT_EQ(Form1->Query1->SQL.Text(), shownBefore);
    EXPECT_TRUE(Form1->Query1->Active());
    // Three rows confirm that the query reran on the old range 00001 to 00003, not the typed one.
    EXPECT_EQ(Form1->Query1->RecordCount(), 3);
    EXPECT_TRUE(Form1->Tablesubjuallat->Active());
}

}  // namespace
}  // namespace lembarintest
