// Groups: a group band before each run of equal values with its footer after
// the run, sums per sale, per group and in all; a group on an empty
// expression or on a name no data set has prints once; ReprintOnNewPage.
#include <gtest/gtest.h>

#include <QApplication>

#include "db/datasource.h"
#include "db/table.h"
#include "db/tests/test_support.h"
#include "report/qrbands.h"
#include "report/qrprintables.h"
#include "report/quickrep.h"
#include "report_test_support.h"

using namespace report;
using dbtest::dateColumn;
using dbtest::floatColumn;
using dbtest::textColumn;
using reporttest::printedTexts;

namespace {

// Sales in number order dated the 1st, 2nd, 1st and 1st of March 2005.
class SalesByDate : public ::testing::Test {
  protected:
    void SetUp() override {
        // Sales F0001 to F0004 are dated the 1st, 2nd, 1st and 1st of March. The 1st is split by
        // the 2nd, so the group on Tanggal starts three runs, not two.
        base.create("jual6.db", textColumn("Nofaktur", 5) + ", " + dateColumn("Tanggal") +
                                    ", PRIMARY KEY (\"Nofaktur\")");
        base.exec("jual6.db",
                  "INSERT INTO jual6 VALUES ('F0001','2005-03-01'),('F0002','2005-03-02'),"
                  "('F0003','2005-03-01'),('F0004','2005-03-01')");
        // The lines are indexed on Nofaktur, the field that links them to their sale.
        base.create("djual6.db", textColumn("Nofaktur", 5) + ", " + floatColumn("Bayar"),
                    "CREATE INDEX \"Nofaktur\" ON \"djual6\" (\"Nofaktur\");");
        base.exec("djual6.db",
                  "INSERT INTO djual6 VALUES ('F0001',100),('F0001',200),('F0002',50),"
                  "('F0003',7),('F0004',3)");
        for (db::TTable* t : {&sales, &lines})
            t->SetDatabaseName(base.dir());
        sales.SetTableName("jual6.db");
        lines.SetTableName("djual6.db");
        // Lines follow the current sale through salesSource, so they show only the rows whose
        // Nofaktur matches the sale: F0001 has two lines (100 and 200), and every other sale has
        // one.
        lines.SetMasterSource(&salesSource);
        lines.SetMasterFields("Nofaktur");
        lines.SetIndexFieldNames("Nofaktur");

        // The sales rows drive the detail band; the group and detail print once per sale.
        rep.SetDataSet(&sales);
        group = new TQRGroup(&rep, "QRGroup1", "Tanggal");
        new TQRLabel(group, "Tanggal", "Tanggal", 4.2, 2.1);
        new TQRDBText(group, "QRDBText1", &sales, "Tanggal", 23.3, 2.1);
        auto* detail = new TQRBand(&rep, "DetailBand1", rbDetail);
        new TQRDBText(detail, "QRDBText2", &sales, "Nofaktur", 25.4, 4.2);
        // The sub-detail prints once per line of the current sale, and its footer follows those
        // lines.
        auto* sub = new TQRSubDetail(&rep, "QRSubDetail1", &lines);
        new TQRDBText(sub, "QRDBText8", &lines, "Bayar", 108.0, 4.2);
        auto* subFooter = new TQRBand(&rep, "GroupFooterBand1", rbGroupFooter);
        new TQRLabel(subFooter, "QRLabel10", "SubTotal", 4.2, 2.1);
        sub->SetFooterBand(subFooter);
        auto* groupFooter = new TQRBand(&rep, "QRBand1", rbGroupFooter);
        new TQRLabel(groupFooter, "QRLabel11", "Total per Tanggal", 4.2, 2.1);
        group->SetFooterBand(groupFooter);
        auto* summary = new TQRBand(&rep, "SummaryBand1", rbSummary);
        new TQRLabel(summary, "QRLabel12", "Grand Total", 4.2, 4.2);
        // Each footer gets its own SUM(Bayar), fed by the sub-detail's rows and cleared after its
        // band prints. So the sub footer totals one sale, the group footer totals one run of
        // dates, and the summary totals all five lines: 100+200+50+7+3 = 360.
        for (TQRBand* band : {subFooter, groupFooter, summary}) {
            auto* sum = new TQRExpr(band, "QRExpr", "SUM(Bayar)", 36.0, 2.1);
            sum->SetMaster(sub);
            sum->SetResetAfterPrint(true);
        }
        sales.Open();
        lines.Open();
    }

    dbtest::TempDatabase base;
    // These are the objects' names; the files they read come from SetTableName.
    db::TTable sales{nullptr, "Tablejual"};
    db::TTable lines{nullptr, "Tabledjual"};
    db::TDataSource salesSource{nullptr, "Datajual", &sales};
    TQuickRep rep{nullptr, "QuickRep1"};
    TQRGroup* group;
};

// The group follows the table's order and never sorts. F0003 and F0004 open a second 01/03/2005
// group, whose total is 7+3 = 10.
TEST_F(SalesByDate, GroupsFollowTheTablesOrderWithTotalsPerGroup) {
    EXPECT_EQ(printedTexts(rep.buildPages()), (QStringList{"page 1",
                                                           "Tanggal",
                                                           "01/03/2005",
                                                           "F0001",
                                                           "100",
                                                           "200",
                                                           "SubTotal",
                                                           "300",
                                                           "Total per Tanggal",
                                                           "300",
                                                           "Tanggal",
                                                           "02/03/2005",
                                                           "F0002",
                                                           "50",
                                                           "SubTotal",
                                                           "50",
                                                           "Total per Tanggal",
                                                           "50",
                                                           "Tanggal",
                                                           "01/03/2005",
                                                           "F0003",
                                                           "7",
                                                           "SubTotal",
                                                           "7",
                                                           "F0004",
                                                           "3",
                                                           "SubTotal",
                                                           "3",
                                                           "Total per Tanggal",
                                                           "10",
                                                           "Grand Total",
                                                           "360"}));
}

TEST_F(SalesByDate, GroupOnAConstantPrintsOnceWithOneFooter) {
    // "Tgl" is a name no data set has. Like the empty text and "1+1", its value never changes
    // between rows.
    const char* constants[] = {"", "Tgl", "1+1"};
    for (const char* expression : constants) {
        SCOPED_TRACE(expression);
        group->SetExpression(expression);
        QStringList texts = printedTexts(rep.buildPages());
        EXPECT_EQ(texts.count("Tanggal"), 1);
        // "page 1" comes first, so the group band's two texts follow it at index 1.
        EXPECT_EQ(texts.mid(1, 2), (QStringList{"Tanggal", "01/03/2005"}));
        // With one group over all sales, its footer total equals the grand total, 360.
        EXPECT_EQ(texts.mid(texts.size() - 4),
                  (QStringList{"Total per Tanggal", "360", "Grand Total", "360"}));
    }
}

// The student list by name: a group band without expression shows the first
// name, once, also across pages unless ReprintOnNewPage is set.
class StudentList : public ::testing::Test {
  protected:
    void SetUp() override {
        base.create("Siswa.db", textColumn("NPM", 8) + ", " + textColumn("Nama", 20) +
                                    ", PRIMARY KEY (\"NPM\")");
        for (int i = 1; i <= 30; ++i) {
            // For i = 1 this gives NPM "00000001" and the name "Siswa 01". Zero padding keeps the
            // text order the same as the number order.
            base.exec("Siswa.db", QString("INSERT INTO Siswa VALUES ('%1','Siswa %2')")
                                      .arg(i, 8, 10, QChar('0'))
                                      .arg(i, 2, 10, QChar('0')));
        }
        students.SetDatabaseName(base.dir());
        students.SetTableName("Siswa.db");
        rep.SetDataSet(&students);
        auto* title = new TQRBand(&rep, "TitleBand1", rbTitle);
        new TQRLabel(title, "QRLabel1", "QRLabel1", 74.1, 4.2);
        auto* header = new TQRBand(&rep, "ColumnHeaderBand1", rbColumnHeader);
        new TQRLabel(header, "QRLabel2", "NPM", 4.2, 2.1);
        // A group with no expression gets no value change to break on.
        group = new TQRGroup(&rep, "QRGroup1");
        // Both texts print the name, so one group band adds "Siswa 01" twice.
        new TQRDBText(group, "QRDBText1", &students, "Nama", 4.2, 2.1);
        new TQRDBText(group, "QRDBText2", &students, "Nama", 33.9, 2.1);
        auto* detail = new TQRBand(&rep, "DetailBand1", rbDetail);
        new TQRDBText(detail, "QRDBText3", &students, "NPM", 8.5, 2.1);
        new TQRBand(&rep, "SummaryBand1", rbSummary);
        students.Open();
    }

    // The three texts after the "page 2" marker, or an empty list when everything fits on one
    // page.
    QStringList pageTwo() {
        QStringList texts = printedTexts(rep.buildPages());
        int at = texts.indexOf("page 2");
        return at < 0 ? QStringList() : texts.mid(at + 1, 3);
    }

    dbtest::TempDatabase base;
    db::TTable students{nullptr, "Query1"};
    TQuickRep rep{nullptr, "QuickRep1"};
    TQRGroup* group;
};

TEST_F(StudentList, EmptyExpressionGroupPrintsOnceBeforeTheFirstStudent) {
    QStringList texts = printedTexts(rep.buildPages());
    EXPECT_EQ(texts.mid(0, 6),
              (QStringList{"page 1", "QRLabel1", "NPM", "Siswa 01", "Siswa 01", "00000001"}));
    // Exactly two, from the single group band; the group is not repeated for later rows.
    EXPECT_EQ(texts.count("Siswa 01"), 2);
    // Title, header and group leave room for 22 students on page 1.
    EXPECT_EQ(pageTwo(), (QStringList{"NPM", "00000023", "00000024"}));
}

TEST_F(StudentList, ReprintOnNewPageRepeatsTheGroupUnderTheHeader) {
    group->SetReprintOnNewPage(true);
    // The reprint reads the current row: the first student of the new page.
    EXPECT_EQ(pageTwo(), (QStringList{"NPM", "Siswa 23", "Siswa 23"}));
}

TEST_F(StudentList, NoStudentsPrintsNoGroup) {
    // Refresh lets the open table see the rows deleted behind it.
    base.exec("Siswa.db", "DELETE FROM Siswa");
    students.Refresh();
    // With no rows, the title and column header still print (PrintIfEmpty is on by default), but
    // no group or detail band does.
    EXPECT_EQ(printedTexts(rep.buildPages()), (QStringList{"page 1", "QRLabel1", "NPM"}));
}

}  // namespace

int main(int argc, char** argv) {
    // A full QApplication is needed because the report is a QWidget.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
