// The student letter on Letter paper: 254 mm between the margins hold the
// title, the column header and two letters on the first page, the column
// header and two letters on every further page.
#include <gtest/gtest.h>

#include <QApplication>

#include "db/sysutils.h"
#include "db/table.h"
#include "db/tests/test_support.h"
#include "report/qrbands.h"
#include "report/qrprintables.h"
#include "report/quickrep.h"
#include "report_test_support.h"

using namespace report;
using dbtest::floatColumn;
using dbtest::textColumn;
using reporttest::printedTexts;
using reporttest::topOf;

namespace {

// The memo's lines, blank ones included so the memo keeps its spacing; letterTexts drops the blank
// ones, because an empty line puts no text on the page.
const QStringList kLetter{"Bandung",
                          "",
                          "Kepada Yth,",
                          "",
                          "",
                          "",
                          "",
                          "Hal: Ujian",
                          "",
                          "Dengan hormat,",
                          "",
                          "Dengan ini kami memberitahukan nilai ujian masuk anda adalah",
                          "",
                          "Terima Kasih,",
                          "",
                          "Hormat Kami,",
                          "",
                          "",
                          "",
                          "Ketua jurusan"};

// Builds a temporary Siswa table of three students and a report over it on Letter paper: a centred
// title, a cyan column header and a 114.6 mm detail band that holds the letter.
class StudentLetters : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fixed clock makes the date in each letter 02/05/2012; TearDown puts the default clock
        // back.
        db::setClock([] { return QDateTime(QDate(2012, 5, 2), QTime(9, 0)); });
        base.create("Siswa.db", textColumn("NPM", 8) + ", " + textColumn("Nama", 20) + ", " +
                                    textColumn("Alamat", 30) + ", " + floatColumn("Nilai") +
                                    ", PRIMARY KEY (\"NPM\")");
        base.exec("Siswa.db",
                  "INSERT INTO Siswa VALUES ('001','Ani','Jl. Dago 1',87.5),"
                  "('002','Budi','Jl. Riau 2',60),('003','Cici','Jl. Asia 3',95)");
        // The table is left closed here so each test chooses; the closed-table test relies on
        // that.
        table.SetDatabaseName(base.dir());
        table.SetTableName("Siswa.db");

        TQRPage letter;
        letter.PaperSize = TQRPaperSize::Letter;
        rep.SetPage(letter);
        rep.SetDataSet(&table);
        auto* title = new TQRBand(&rep, "TitleBand1", rbTitle);
        auto* label = new TQRLabel(title, "QRLabel1", "Laporan Data Siswa", 0, 4.2);
        label->SetFont(TQRFont{"Arial", 18});
        label->SetAlignToBand(true);
        label->SetAlignment(taCenter);
        auto* header = new TQRBand(&rep, "ColumnHeaderBand1", rbColumnHeader);
        header->SetColor(Qt::cyan);
        new TQRLabel(header, "QRLabel2", "N P M", 6.3, 4.2);
        // The margins leave 254 mm of the 279.4 mm sheet. Title 10.6 + header 10.6 + two letters
        // 229.2 = 250.4 fits, but a third letter would not. Each later page takes header + two
        // letters = 239.8.
        auto* detail = new TQRBand(&rep, "DetailBand1", rbDetail, 114.6);
        // The texts print in the order they are added, and letterTexts follows it: memo, date,
        // name, address, score.
        new TQRMemo(detail, "QRMemo1", kLetter, 10.6, 4.2);
        new TQRSysData(detail, "QRSysData1", qrsDate, 27.5, 4.2);
        new TQRDBText(detail, "QRDBText1", &table, "Nama", 10.6, 19.1);
        new TQRDBText(detail, "QRDBText2", &table, "Alamat", 10.6, 25.4);
        new TQRDBText(detail, "QRDBText3", &table, "Nilai", 110.1, 55.0);
    }
    void TearDown() override { db::setClock({}); }

    // Builds the expected printed texts of one letter; an empty name stands for no current
    // student, whose field texts print nothing.
    QStringList letterTexts(const QString& name, const QString& address, const QString& score) {
        QStringList out;
        for (const QString& line : kLetter) {
            if (!line.isEmpty())
                out << line;
        }
        out << "02/05/2012";
        if (!name.isEmpty())
            out << name << address << score;
        return out;
    }

    dbtest::TempDatabase base;
    db::TTable table{nullptr, "Table1"};
    TQuickRep rep{nullptr, "QuickRep1"};
};

TEST_F(StudentLetters, TwoLettersToAPage) {
    table.Open();
    PageSet pages = rep.buildPages();
    ASSERT_EQ(pages.pageCount(), 2);
    QStringList expected{"page 1", "Laporan Data Siswa", "N P M"};
    expected << letterTexts("Ani", "Jl. Dago 1", "87.5") << letterTexts("Budi", "Jl. Riau 2", "60");
    expected << "page 2"
             << "N P M" << letterTexts("Cici", "Jl. Asia 3", "95");
    EXPECT_EQ(printedTexts(pages), expected);

    // The second letter of page 1 starts at 12.7 + 10.6 + 10.6 + 114.6; on
    // page 2 the letter follows the column header.
    EXPECT_NEAR(topOf(pages, 0, "Budi"), 148.5 + 19.1, 1e-4);
    // Page 2 starts at 12.7 + 10.6 = 23.3, under the column header only, and the memo sits 4.2
    // into the band.
    EXPECT_NEAR(topOf(pages, 1, "Bandung"), 23.3 + 4.2, 1e-4);
    EXPECT_NEAR(topOf(pages, 1, "Cici"), 23.3 + 19.1, 1e-4);
    EXPECT_EQ(pages.paper, QSizeF(215.9, 279.4));
}

// The table is never opened, yet the detail band still prints once: a letter with memo and date
// but no student fields.
TEST_F(StudentLetters, ClosedTableGivesOneLetterWithoutStudent) {
    QStringList expected{"page 1", "Laporan Data Siswa", "N P M"};
    expected << letterTexts("", "", "");
    EXPECT_EQ(printedTexts(rep.buildPages()), expected);
}

}  // namespace

// The report tests run under a QApplication created before any test.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
