// The letters as Preview and Print build them, compared as page text: the
// one empty letter of a closed or empty table, two letters to a page, a
// table file that cannot be opened, and the preview saved as PDF.
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "cetarin_fixture.h"
#include "report/fonts.h"
#include "report/page_text.h"
#include "report/preview_window.h"
#include "report/testing/page_checks.h"
#include "report/testing/preview_commands.h"

namespace cetarintest {
namespace {

// Letter paper in millimetres: 215.9 by 279.4 mm is 8.5 by 11 inches.
const QString kPaper = "paper 215.9x279.4\n";

// The title and coloured column header as drawn on page 1. On a later page the header moves up to
// y 12.7 and the title is gone.
const QString kTitleAndHeader =
    "text 79.37,16.9 Arial 18 \"Laporan Data Siswa\"\n"
    "rect 12.7,23.3 190.5x10.6 #00ffff\n"
    "text 19,27.5 Arial 12 #000000 #00ffff \"N P M\"\n"
    "text 52.9,27.5 Arial 12 #000000 #00ffff \"Nama\"\n"
    "text 103.7,27.5 Arial 12 #000000 #00ffff \"Alamat\"\n"
    "text 175.7,27.5 Arial 12 #000000 #00ffff \"Nilai\"\n";

// The letter in the first place of the first page: every memo line that has
// text, then the date beside "Bandung".
const QString kFirstLetter =
    "rect 23.3,38.1 97.6x92.43 #ffffff\n"
    "text 23.3,38.1 Arial 10 \"Bandung\"\n"
    "text 23.3,47.34 Arial 10 \"Kepada Yth,\"\n"
    "text 23.3,70.45 Arial 10 \"Hal: Ujian\"\n"
    "text 23.3,79.69 Arial 10 \"Dengan hormat,\"\n"
    "text 23.3,88.94 Arial 10 \"Dengan ini kami memberitahukan nilai ujian masuk anda adalah\"\n"
    "text 23.3,98.18 Arial 10 \"Terima Kasih,\"\n"
    "text 23.3,107.42 Arial 10 \"Hormat Kami,\"\n"
    "text 23.3,125.91 Arial 10 \"Ketua jurusan\"\n"
    "text 40.2,38.1 Arial 10 \"02/05/2012\"\n";

// The pass built from a closed or an empty table: one page holding a single letter with no student
// data.
const QString kEmptyPass = kPaper + "page 1\n" + kTitleAndHeader + kFirstLetter;

const QList<QVariantList> kThreeStudents{
    {"2024010001", "Ani Lestari", "Jl. Dago 45, Bandung", 85.5},
    {"2024010002", "Budi Santoso", "Jl. Merdeka 12, Bandung", 60},
    {"2024010003", "Citra Dewi", "Jl. Riau 22, Bandung", 91},
};

// Student fields sit at fixed offsets from each letter's top: the name at +14.9, the address at
// +21.2, and the score at x 122.8 on the sentence's line. The first letter's top, 38.1, is the
// header's 23.3 plus its 10.6 height plus 4.2. Letters are 114.6 apart (152.7 - 38.1), so the
// third student moves to page 2 at 27.5.
const QString kThreeLetters =
    kPaper + "page 1\n" + kTitleAndHeader + kFirstLetter +
    "text 23.3,53 Arial 10 \"Ani Lestari\"\n"
    "text 23.3,59.3 Arial 10 \"Jl. Dago 45, Bandung\"\n"
    "text 122.8,88.9 Arial 10 \"85.5\"\n"
    "rect 23.3,152.7 97.6x92.43 #ffffff\n"
    "text 23.3,152.7 Arial 10 \"Bandung\"\n"
    "text 23.3,161.94 Arial 10 \"Kepada Yth,\"\n"
    "text 23.3,185.05 Arial 10 \"Hal: Ujian\"\n"
    "text 23.3,194.29 Arial 10 \"Dengan hormat,\"\n"
    "text 23.3,203.54 Arial 10 \"Dengan ini kami memberitahukan nilai ujian masuk anda adalah\"\n"
    "text 23.3,212.78 Arial 10 \"Terima Kasih,\"\n"
    "text 23.3,222.02 Arial 10 \"Hormat Kami,\"\n"
    "text 23.3,240.51 Arial 10 \"Ketua jurusan\"\n"
    "text 40.2,152.7 Arial 10 \"02/05/2012\"\n"
    "text 23.3,167.6 Arial 10 \"Budi Santoso\"\n"
    "text 23.3,173.9 Arial 10 \"Jl. Merdeka 12, Bandung\"\n"
    "text 122.8,203.5 Arial 10 \"60\"\n"
    "page 2\n"
    "rect 12.7,12.7 190.5x10.6 #00ffff\n"
    "text 19,16.9 Arial 12 #000000 #00ffff \"N P M\"\n"
    "text 52.9,16.9 Arial 12 #000000 #00ffff \"Nama\"\n"
    "text 103.7,16.9 Arial 12 #000000 #00ffff \"Alamat\"\n"
    "text 175.7,16.9 Arial 12 #000000 #00ffff \"Nilai\"\n"
    "rect 23.3,27.5 97.6x92.43 #ffffff\n"
    "text 23.3,27.5 Arial 10 \"Bandung\"\n"
    "text 23.3,36.74 Arial 10 \"Kepada Yth,\"\n"
    "text 23.3,59.85 Arial 10 \"Hal: Ujian\"\n"
    "text 23.3,69.09 Arial 10 \"Dengan hormat,\"\n"
    "text 23.3,78.34 Arial 10 \"Dengan ini kami memberitahukan nilai ujian masuk anda adalah\"\n"
    "text 23.3,87.58 Arial 10 \"Terima Kasih,\"\n"
    "text 23.3,96.82 Arial 10 \"Hormat Kami,\"\n"
    "text 23.3,115.31 Arial 10 \"Ketua jurusan\"\n"
    "text 40.2,27.5 Arial 10 \"02/05/2012\"\n"
    "text 23.3,42.4 Arial 10 \"Citra Dewi\"\n"
    "text 23.3,48.7 Arial 10 \"Jl. Riau 22, Bandung\"\n"
    "text 122.8,78.3 Arial 10 \"91\"\n";

// Print is pressed only when there is no default printer. Either way Table1 stays closed.
TEST_F(CetarinTest, PrintBeforeThePreviewLeavesTheTableClosedAndBuildsTheEmptyPass) {
    createStudents(kThreeStudents);
    showWindow();
    if (QPrinterInfo::defaultPrinter().isNull()) {
        // Without a printer, Print does nothing and says nothing.
        press(Form1->Button2);
        EXPECT_TRUE(script.messages().empty());
        EXPECT_TRUE(script.errors().isEmpty());
        EXPECT_TRUE(script.previews().isEmpty());
    }
    EXPECT_FALSE(Form1->Table1->Active());

    // What Print sends to the printer is what the report builds from the
    // closed table: one letter without a student.
    Form1->QuickRep1->Preview();
    ASSERT_EQ(script.previews().size(), 1);
    EXPECT_EQ(script.previews()[0].toStdString(), kEmptyPass.toStdString());
}

// An empty Siswa.db still gives one letter, with the same text as a closed table.
TEST_F(CetarinTest, PreviewOfAnEmptyTableShowsTheOneEmptyLetter) {
    createStudents();
    showWindow();
    press(Form1->Button1);
    EXPECT_TRUE(Form1->Table1->Active());
    EXPECT_TRUE(script.errors().isEmpty());
    ASSERT_EQ(script.previews().size(), 1);
    EXPECT_EQ(script.previews()[0].toStdString(), kEmptyPass.toStdString());
}

TEST_F(CetarinTest, PreviewPutsTwoLettersOnAPageAndBuildsThemAgainOnTheNextPress) {
    createStudents(kThreeStudents);
    showWindow();
    press(Form1->Button1);
    // Two presses give two recorded previews with identical text, so the second build starts again
    // from the first record.
    press(Form1->Button1);
    ASSERT_EQ(script.previews().size(), 2);
    EXPECT_EQ(script.previews()[0].toStdString(), kThreeLetters.toStdString());
    EXPECT_EQ(script.previews()[1], script.previews()[0]);
    EXPECT_TRUE(Form1->Table1->Active()) << "the table stays open after the preview";
}

// The score stands on the height of line 12, right after the end of its
// sentence: the sentence fits the memo's 97.6 mm on one line and ends a
// little before the score, and no two texts of the letters run together.
TEST_F(CetarinTest, TheScoreStandsRightAfterItsSentence) {
    createStudents(kThreeStudents);
    showWindow();
    press(Form1->Button1);
    ASSERT_EQ(script.previews().size(), 1);
    const report::PageSet pages = report::pageSetFromText(script.previews()[0]);
    // crowdedTexts lists the texts that run into each other, so an empty list means none do.
    EXPECT_EQ(reporttest::crowdedTexts(pages), QStringList());

    const report::FontMeasure& arial = report::measureOf(report::PageFont{"Arial", 10});
    int letters = 0;
    for (int page = 0; page < pages.pageCount(); ++page) {
        const auto items = pages.items(page);
        for (const auto& item : items) {
            const auto* sentence = std::get_if<report::TextItem>(&item);
            if (!sentence || !sentence->text.endsWith("anda adalah"))
                continue;
            ++letters;
            // Measured with the Arial 10 metrics the page uses. The end value is the x where the
            // sentence stops.
            const double end = sentence->pos.x() + arial.width(sentence->text);
            // The sentence must fit the memo width on one line, which is also the width of each
            // letter's rect.
            EXPECT_LE(end - sentence->pos.x(), 97.6);
            // The score is the text on the same line, within 0.1 mm, to the right of the
            // sentence's start. For Ani the sentence is at y 88.94 and the score at 88.9, a
            // difference of 0.04.
            const auto score = std::find_if(items.begin(), items.end(), [&](const auto& other) {
                const auto* t = std::get_if<report::TextItem>(&other);
                return t && std::abs(t->pos.y() - sentence->pos.y()) < 0.1 &&
                       t->pos.x() > sentence->pos.x();
            });
            ASSERT_NE(score, items.end());
            const double gap = std::get<report::TextItem>(*score).pos.x() - end;
            // The gap must lie between 1.5 and 3 mm: close after the sentence but never touching
            // it.
            EXPECT_GT(gap, 1.5);
            EXPECT_LT(gap, 3);
        }
    }
    // There is one sentence per student, so three letters across the two pages.
    EXPECT_EQ(letters, 3);
}

struct OpenFailure {
    const char* name;
    std::function<void(dbtool::TestDirectory&)> spoil;
    QString message;  // %1: the database directory
};

class PreviewFailure : public CetarinTest, public ::testing::WithParamInterface<OpenFailure> {};

TEST_P(PreviewFailure, ShowsTheDatabaseErrorAndNoPreview) {
    const OpenFailure& c = GetParam();
    // spoil changes the fixture's directory before the window is shown. MissingFile does nothing,
    // because this test never creates Siswa.db.
    c.spoil(dir);
    const QString expected = c.message.arg(dir.path());
    showWindow();

    press(Form1->Button1);

    // Exactly one error is expected, with the directory path in place of %1. There is no preview,
    // the table stays closed, and the window and program keep running.
    EXPECT_EQ(script.errors(), QStringList{expected});
    EXPECT_TRUE(script.previews().isEmpty());
    EXPECT_FALSE(Form1->Table1->Active());
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_FALSE(app->Terminated());
}

INSTANTIATE_TEST_SUITE_P(
    Siswa, PreviewFailure,
    ::testing::Values(
        OpenFailure{"MissingFile", [](dbtool::TestDirectory&) {},
                    "Table1: Table file 'Siswa.db' not found in %1"},
        OpenFailure{"DamagedFile",
                    [](dbtool::TestDirectory& d) {
                        // 4096 bytes of 'x' make a file that exists but cannot be read as a table.
                        QFile file(d.filePath("Siswa.db"));
                        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                        file.write(QByteArray(4096, 'x'));
                    },
                    "Table1: Siswa.db: the file is damaged or is not a table file (file is not "
                    "a database)"},
        OpenFailure{
            "MissingDirectory",
            [](dbtool::TestDirectory& d) { ASSERT_TRUE(QDir(d.path()).removeRecursively()); },
            "The database directory '%1' does not exist."}),
    [](const ::testing::TestParamInfo<OpenFailure>& info) { return info.param.name; });

// A failed Open leaves nothing behind: once the file exists, the next press previews normally and
// adds no second error.
TEST_F(CetarinTest, AfterAMissingFilePreviewWorksOnceTheFileIsThere) {
    showWindow();
    press(Form1->Button1);
    ASSERT_EQ(script.errors().size(), 1);

    createStudents(kThreeStudents);
    press(Form1->Button1);
    EXPECT_EQ(script.errors().size(), 1);
    ASSERT_EQ(script.previews().size(), 1);
    EXPECT_EQ(script.previews()[0], kThreeLetters);
}

// The scripted service that also saves each preview as PDF through the real
// preview window's "Save PDF" button.
class PdfSavingDialogs : public uitest::ScriptedDialogs {
  public:
    explicit PdfSavingDialogs(QString path) : path_(std::move(path)) {}
    // The base records the preview text first, so previews() still counts it. Then a real preview
    // window is built, and its Save PDF command runs with askFileName answering path_ instead of
    // asking.
    void preview(ui::PreviewDocument& document) override {
        ScriptedDialogs::preview(document);
        std::unique_ptr<QWidget> window = document.createPreviewWindow();
        auto* preview = dynamic_cast<report::PreviewWindow*>(window.get());
        // A failed ASSERT here only leaves preview, and the test then fails on the missing PDF
        // text.
        ASSERT_TRUE(preview);
        preview->askFileName = [this](const QString&, const QString&, const QString&, bool) {
            return path_;
        };
        preview->show();
        ASSERT_TRUE(reporttest::clickPreviewCommand(*preview, "SavePdfAction"));
    }

  private:
    QString path_;
};

QString pdfText(const QString& path) {
    QProcess p;
    // pdftotext with -layout keeps words at their line positions, and "-" writes the text to
    // standard output. Pages are separated by form feeds, which the test splits on.
    p.start("pdftotext", {"-layout", path, "-"});
    EXPECT_TRUE(p.waitForFinished(30000));
    // A non-zero exit prints pdftotext's error output with the failure.
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(CetarinTest, PreviewSavedAsPdfShowsTheStudentsAndScores) {
    createStudents(kThreeStudents);
    QTemporaryDir out;
    const QString path = out.filePath("letters.pdf");
    showWindow();
    {
        // The block ends pdfDialogs before the PDF is read. The press must be recorded in
        // pdfDialogs.
        PdfSavingDialogs pdfDialogs(path);
        press(Form1->Button1);
        ASSERT_EQ(pdfDialogs.previews().size(), 1);
    }
    const QStringList pages = pdfText(path).split('\f');
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("Ani Lestari")) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains("85.5"));
    EXPECT_TRUE(pages[0].contains("Budi Santoso"));
    EXPECT_TRUE(pages[1].contains("Citra Dewi")) << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains("91"));
    // The score is a word of its own after the sentence's last word.
    EXPECT_TRUE(pages[0].contains(QRegularExpression("adalah +85\\.5\\b")));
    EXPECT_TRUE(pages[1].contains(QRegularExpression("adalah +91\\b")));
}

// Cancel while the table of 2,000 students opens: nothing shows and the table
// stays closed; the next Preview opens it and shows every letter.
TEST_F(CetarinTest, CancelWhileTheTableOpensShowsNothingAndLeavesItClosed) {
    QList<QVariantList> students;
    // Each NPM is "2024" plus the number padded to six digits; for example, n = 7 gives
    // "2024000007". At two letters a page, 2,000 students fill 1,000 pages.
    for (int n = 0; n < 2000; ++n)
        students.append({QString("2024%1").arg(n, 6, 10, QChar('0')), "Siswa", "Jl. Mawar", 70});
    createStudents(students);
    showWindow();
    // cancelWhileReading presses Preview and cancels while Table1 is being opened.
    cancelWhileReading(Form1, [&] { press(Form1->Button1); });
    EXPECT_FALSE(Form1->Table1->Active());

    press(Form1->Button1);
    ASSERT_EQ(script.previews().size(), 1);
    // The newlines on both sides make this match page 1000 only, not a longer number beginning
    // with 1000.
    EXPECT_TRUE(script.previews()[0].contains("\npage 1000\n"));
}

}  // namespace
}  // namespace cetarintest
