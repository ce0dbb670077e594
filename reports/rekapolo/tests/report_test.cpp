// The loan report as Preview builds it, compared as page text: the fine per
// book beyond three free days and the loan's total, a loan without books,
// the empty pass of an empty loan table, "Print" without an action, and
// table files that cannot be opened.
#include <QDir>

#include "dbtool/demo.h"
#include "rekapolo_fixture.h"
#include "report/page_text.h"
#include "report/testing/page_checks.h"

namespace rekapolotest {
namespace {

const QString kPaper = "paper 210x297\npage 1\n";

// Added out of key order: the report lists them by loan number.
const QList<QVariantList> kLoans{
    {"00002", QDate(2012, 4, 25), "Agus Salim"},
    {"00001", QDate(2012, 4, 20), "Rina Marlina"},
};

// Loan 00001 has three books: 3 days are free, 5 days at 500 cost 1000 and
// 4 days at 250 cost one day's fine. Loan 00002 has none.
const QList<QVariantList> kBooks{
    {"00001", "Laskar Pelangi", 3, 500},
    {"00001", "Bumi Manusia", 5, 500},
    {"00001", "Cantik Itu Luka", 4, 250},
};

const QString kTwoLoans = kPaper +
                          "text 19,14.8 Arial 10 \"NoPinjam :\"\n"
                          "text 19,21.2 Arial 10 \"Tanggal    :\"\n"
                          "text 19,27.5 Arial 10 \"Peminjam :\"\n"
                          "text 42.3,14.8 Arial 10 \"00001\"\n"
                          "text 42.3,21.2 Arial 10 \"20/04/2012\"\n"
                          "text 42.3,27.5 Arial 10 \"Rina Marlina\"\n"
                          "line 12.7,13.1 197.3,13.1 #800000 3\n"
                          "text 19,38.3 Arial 10 \"Buku\"\n"
                          "text 48.7,38.3 Arial 10 \"Lama\"\n"
                          "text 91,38.3 Arial 10 \"Denda/Hari\"\n"
                          "text 137.6,38.3 Arial 10 \"Bayar\"\n"
                          "text 19,46.8 Arial 10 \"Laskar Pelangi\"\n"
                          "text 48.7,46.8 Arial 10 \"3\"\n"
                          "text 91,46.8 Arial 10 \"500\"\n"
                          "text 137.6,46.8 Arial 10 \"0\"\n"
                          "text 19,57.4 Arial 10 \"Bumi Manusia\"\n"
                          "text 48.7,57.4 Arial 10 \"5\"\n"
                          "text 91,57.4 Arial 10 \"500\"\n"
                          "text 137.6,57.4 Arial 10 \"1000\"\n"
                          "text 19,68 Arial 10 \"Cantik Itu Luka\"\n"
                          "text 48.7,68 Arial 10 \"4\"\n"
                          "text 91,68 Arial 10 \"250\"\n"
                          "text 137.6,68 Arial 10 \"250\"\n"
                          "text 19,78.6 Arial 10 \"Total Bayar :\"\n"
                          "text 48.7,78.6 Arial 10 \"1250\"\n"
                          // Loan 00002: its block, the books' header, one
                          // empty line (119.1 to 129.7) and a total of 0.
                          "text 19,89.2 Arial 10 \"NoPinjam :\"\n"
                          "text 19,95.6 Arial 10 \"Tanggal    :\"\n"
                          "text 19,101.9 Arial 10 \"Peminjam :\"\n"
                          "text 42.3,89.2 Arial 10 \"00002\"\n"
                          "text 42.3,95.6 Arial 10 \"25/04/2012\"\n"
                          "text 42.3,101.9 Arial 10 \"Agus Salim\"\n"
                          "line 12.7,87.5 197.3,87.5 #800000 3\n"
                          "text 19,112.7 Arial 10 \"Buku\"\n"
                          "text 48.7,112.7 Arial 10 \"Lama\"\n"
                          "text 91,112.7 Arial 10 \"Denda/Hari\"\n"
                          "text 137.6,112.7 Arial 10 \"Bayar\"\n"
                          "text 19,131.8 Arial 10 \"Total Bayar :\"\n"
                          "text 48.7,131.8 Arial 10 \"0\"\n";

// One loan block without values, the books' header, one empty line (44.7 to
// 55.3) and a total of 0.
const QString kEmptyPass = kPaper +
                           "text 19,14.8 Arial 10 \"NoPinjam :\"\n"
                           "text 19,21.2 Arial 10 \"Tanggal    :\"\n"
                           "text 19,27.5 Arial 10 \"Peminjam :\"\n"
                           "line 12.7,13.1 197.3,13.1 #800000 3\n"
                           "text 19,38.3 Arial 10 \"Buku\"\n"
                           "text 48.7,38.3 Arial 10 \"Lama\"\n"
                           "text 91,38.3 Arial 10 \"Denda/Hari\"\n"
                           "text 137.6,38.3 Arial 10 \"Bayar\"\n"
                           "text 19,57.4 Arial 10 \"Total Bayar :\"\n"
                           "text 48.7,57.4 Arial 10 \"0\"\n";

TEST_F(RekapoloTest, PreviewPrintsTheFinePerBookAndTheTotalPerLoan) {
    createTable("pjmbk.db", kLoans);
    createTable("subpjmbk.db", kBooks);
    showWindow(Form2);

    press(Form2->Button1);

    EXPECT_TRUE(script.errors().isEmpty());
    ASSERT_EQ(script.previews().size(), 1);
    EXPECT_EQ(script.previews()[0].toStdString(), kTwoLoans.toStdString());
    EXPECT_TRUE(Form2->Tablepinjam->Active()) << "the tables stay open after the preview";
    EXPECT_TRUE(Form2->Tablesubpinjam->Active());
}

TEST_F(RekapoloTest, SecondPreviewBuildsTheSameReportFromTheOpenTables) {
    createTable("pjmbk.db", kLoans);
    createTable("subpjmbk.db", kBooks);
    showWindow(Form2);

    press(Form2->Button1);
    press(Form2->Button1);

    ASSERT_EQ(script.previews().size(), 2);
    EXPECT_EQ(script.previews()[1], script.previews()[0]);
    EXPECT_EQ(script.previews()[1], kTwoLoans);
}

TEST_F(RekapoloTest, WithoutLoansPreviewPrintsTheEmptyPass) {
    struct Case {
        const char* name;
        QList<QVariantList> books;
    };
    const Case cases[] = {
        {"no loans and no books", {}},
        {"books of loans that are not there", kBooks},
    };
    createTable("pjmbk.db");
    createTable("subpjmbk.db");
    showWindow(Form2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.books.isEmpty())
            dir.insert("subpjmbk.db", c.books);
        press(Form2->Button1);
        EXPECT_TRUE(script.errors().isEmpty());
        ASSERT_FALSE(script.previews().isEmpty());
        EXPECT_EQ(script.previews().last().toStdString(), kEmptyPass.toStdString());
    }
}

TEST_F(RekapoloTest, PrintDoesNothing) {
    createTable("pjmbk.db", kLoans);
    createTable("subpjmbk.db", kBooks);
    showWindow(Form2);

    press(Form2->Button2);

    EXPECT_TRUE(script.messages().empty());
    EXPECT_TRUE(script.errors().isEmpty());
    EXPECT_TRUE(script.previews().isEmpty());
    EXPECT_FALSE(Form2->Tablepinjam->Active());
    EXPECT_FALSE(Form2->Tablesubpinjam->Active());
    EXPECT_TRUE(Form2->isVisible());
}

struct OpenFailure {
    const char* name;
    std::function<void(dbtool::TestDirectory&)> arrange;
    QString message;  // %1: the database directory
    bool loansOpen;   // the loan table, opened before the failure, stays open
};

class PreviewFailure : public RekapoloTest, public ::testing::WithParamInterface<OpenFailure> {};

TEST_P(PreviewFailure, ShowsTheDatabaseErrorAndNoPreview) {
    const OpenFailure& c = GetParam();
    c.arrange(dir);
    showWindow(Form2);

    press(Form2->Button1);

    EXPECT_EQ(script.errors(), QStringList{c.message.arg(dir.path())});
    EXPECT_TRUE(script.previews().isEmpty());
    EXPECT_EQ(Form2->Tablepinjam->Active(), c.loansOpen);
    EXPECT_FALSE(Form2->Tablesubpinjam->Active());
    EXPECT_FALSE(app->Terminated());
}

INSTANTIATE_TEST_SUITE_P(
    Tables, PreviewFailure,
    ::testing::Values(
        OpenFailure{"MissingLoans",
                    [](dbtool::TestDirectory& d) { createTable(d, "subpjmbk.db", kBooks); },
                    "Tablepinjam: Table file 'pjmbk.db' not found in %1", false},
        OpenFailure{"MissingBooks",
                    [](dbtool::TestDirectory& d) { createTable(d, "pjmbk.db", kLoans); },
                    "Tablesubpinjam: Table file 'subpjmbk.db' not found in %1", true},
        OpenFailure{
            "MissingDirectory",
            [](dbtool::TestDirectory& d) { ASSERT_TRUE(QDir(d.path()).removeRecursively()); },
            "The database directory '%1' does not exist.", false}),
    [](const ::testing::TestParamInfo<OpenFailure>& info) { return info.param.name; });

// The demo loans: every text stands apart from its neighbours, except the
// title of loan 00002's first book, which is longer than its column: the loan
// length covers it, and the characters under the length's box leave the
// page.
TEST_F(RekapoloTest, TheDemoLoansPrintEveryTextApartButATitleTooLongForItsColumn) {
    dbtool::loadDemoRows(dir.path(), dbtool::DirectoryKind::Common, QDate(2012, 5, 2));
    showWindow(Form2);
    press(Form2->Button1);
    ASSERT_EQ(script.previews().size(), 1);
    const report::PageSet pages = report::pageSetFromText(script.previews()[0]);
    EXPECT_EQ(reporttest::crowdedTexts(pages),
              (QStringList{"page 1: \"Ronggeng Dukuh P\" | \"3\"", "page 1: \"3\" | \"ruk\""}));
    const QString text = script.previews()[0];
    EXPECT_TRUE(text.contains("text 19,"));
    EXPECT_FALSE(text.contains("Paruk"));
    EXPECT_TRUE(text.contains("\"Cantik Itu Luka\""));
}

// Cancel while the first of the two tables opens (2,000 loans): nothing
// shows and both stay closed; the next Preview opens them and lists every
// loan.
TEST_F(RekapoloTest, CancelWhileTheTablesOpenShowsNothingAndLeavesThemClosed) {
    QList<QVariantList> loans;
    for (int n = 0; n < 2000; ++n)
        loans.append({QString("%1").arg(n, 5, 10, QChar('0')), QDate(2012, 4, 20), "Rina"});
    createTable("pjmbk.db", loans);
    createTable("subpjmbk.db", kBooks);
    showWindow(Form2);
    cancelWhileReading(Form2, [&] { press(Form2->Button1); });
    EXPECT_FALSE(Form2->Tablepinjam->Active());
    EXPECT_FALSE(Form2->Tablesubpinjam->Active());

    press(Form2->Button1);
    ASSERT_EQ(script.previews().size(), 1);
    EXPECT_TRUE(script.previews()[0].contains("\"01999\""));
}

}  // namespace
}  // namespace rekapolotest
