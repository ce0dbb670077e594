// The student list as Preview builds it, compared as page text: no
// students, students in name order with the group band printed once (also
// across pages), a second Preview that does not run the statement again,
// "Print" and "Close" without an action, and a missing Siswa.db.
#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <algorithm>

#include "dbtool/demo.h"
#include "report/page_text.h"
#include "report/testing/page_checks.h"
#include "urutama_fixture.h"

namespace urutamatest {
namespace {

// The title and the headings; the detail band (one empty line) and the
// summary band print blank, and the group band not at all.
const QString kEmptyList =
    "paper 210x297\n"
    "page 1\n"
    "text 86.8,16.9 Arial 10 \"QRLabel1\"\n"
    "text 16.9,25.4 Arial 10 \"NPM\"\n"
    "text 33.9,25.4 Arial 10 \"Nama\"\n"
    "text 69.8,25.4 Arial 10 \"Alamat\"\n";

// The group band with the first name twice, then one line per student in
// name order: number, name and score.
const QString kFourStudents =
    "paper 210x297\n"
    "page 1\n"
    "text 86.8,16.9 Arial 10 \"QRLabel1\"\n"
    "text 16.9,25.4 Arial 10 \"NPM\"\n"
    "text 33.9,25.4 Arial 10 \"Nama\"\n"
    "text 69.8,25.4 Arial 10 \"Alamat\"\n"
    "text 16.9,36 Arial 10 \"Ani Lestari\"\n"
    "text 46.6,36 Arial 10 \"Ani Lestari\"\n"
    "text 21.2,46.6 Arial 10 \"2024010002\"\n"
    "text 61.4,46.6 Arial 10 \"Ani Lestari\"\n"
    "text 101.6,46.6 Arial 10 \"85.5\"\n"
    "text 21.2,57.2 Arial 10 \"2024010004\"\n"
    "text 61.4,57.2 Arial 10 \"Ani Lestari\"\n"
    "text 101.6,57.2 Arial 10 \"64\"\n"
    "text 21.2,67.8 Arial 10 \"2024010001\"\n"
    "text 61.4,67.8 Arial 10 \"Budi Santoso\"\n"
    "text 101.6,67.8 Arial 10 \"78\"\n"
    "text 21.2,78.4 Arial 10 \"2024010003\"\n"
    "text 61.4,78.4 Arial 10 \"Citra Dewi\"\n"
    "text 101.6,78.4 Arial 10 \"91\"\n";

// Added in number order, which is not name order; two students share a name.
const QList<QVariantList> kStudents{
    {"2024010001", "Budi Santoso", "Jl. Merdeka 12, Bandung", 78},
    {"2024010002", "Ani Lestari", "Jl. Dago 45, Bandung", 85.5},
    {"2024010003", "Citra Dewi", "Jl. Riau 22, Bandung", 91},
    {"2024010004", "Ani Lestari", "Jl. Braga 10, Bandung", 64},
};

TEST_F(UrutamaTest, WithoutStudentsPreviewShowsTitleHeadingsAndNoGroup) {
    createStudents();
    showWindow();
    press(Form1->Button2);
    EXPECT_TRUE(script.errors().isEmpty());
    ASSERT_EQ(script.previews().size(), 1);
    EXPECT_EQ(script.previews()[0].toStdString(), kEmptyList.toStdString());
}

TEST_F(UrutamaTest, PreviewListsStudentsByNameUnderOneGroupBand) {
    createStudents(kStudents);
    showWindow();
    press(Form1->Button2);
    EXPECT_TRUE(script.errors().isEmpty());
    ASSERT_EQ(script.previews().size(), 1);
    EXPECT_EQ(script.previews()[0].toStdString(), kFourStudents.toStdString());
    EXPECT_TRUE(Form1->Query1->Active()) << "the query stays open after the preview";
}

TEST_F(UrutamaTest, GroupBandPrintsOnceAlsoAcrossPages) {
    // Forty students of two names: the first page holds the title, the
    // headings, the group band and 22 lines, the second the headings and
    // the other 18 lines.
    QList<QVariantList> students;
    for (int i = 1; i <= 40; ++i)
        students.append({QString("20240100%1").arg(i, 2, 10, QChar('0')),
                         i % 2 ? "Dewi Sartika" : "Agus Salim", "Bandung", i});
    createStudents(students);
    showWindow();
    press(Form1->Button2);
    ASSERT_EQ(script.previews().size(), 1);
    const QStringList lines = script.previews()[0].split('\n', Qt::SkipEmptyParts);

    auto count = [&](const QString& prefix) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const QString& line) { return line.startsWith(prefix); });
    };
    EXPECT_EQ(count("page "), 2);
    EXPECT_EQ(count("text 46.6,"), 1) << "the group band's second name prints once";
    EXPECT_EQ(count("text 21.2,"), 40) << "every student's number prints";
    // The group band shows the first name twice; twenty lines carry it too.
    EXPECT_EQ(lines.filter("\"Agus Salim\"").size(), 2 + 20);
    const qsizetype page2 = lines.indexOf("page 2");
    ASSERT_GT(page2, 0);
    // The second page starts with the headings, then the next student.
    EXPECT_EQ(lines.mid(page2 + 1, 3).join('\n').toStdString(),
              "text 16.9,14.8 Arial 10 \"NPM\"\n"
              "text 33.9,14.8 Arial 10 \"Nama\"\n"
              "text 69.8,14.8 Arial 10 \"Alamat\"");
    EXPECT_TRUE(lines.value(page2 + 4).startsWith("text 21.2,25.4 "))
        << lines.value(page2 + 4).toStdString();
}

TEST_F(UrutamaTest, SecondPreviewDoesNotRunTheStatementAgain) {
    createStudents(kStudents);
    showWindow();
    press(Form1->Button2);
    dir.insert("Siswa.db", {{"2024010005", "Aang Kunaefi", "Jl. Asia Afrika 1, Bandung", 70}});

    press(Form1->Button2);

    ASSERT_EQ(script.previews().size(), 2);
    EXPECT_EQ(script.previews()[1].toStdString(), kFourStudents.toStdString())
        << "the student added in between does not show";
}

TEST_F(UrutamaTest, PrintAndCloseChangeNothing) {
    createStudents(kStudents);
    bool ended = runAndDo([] {
        press(Form1->Button1);
        press(Form1->Button3);
    });
    EXPECT_FALSE(ended);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_FALSE(Form1->Query1->Active());
    EXPECT_TRUE(script.messages().empty());
    EXPECT_TRUE(script.errors().isEmpty());
    EXPECT_TRUE(script.previews().isEmpty());
}

TEST_F(UrutamaTest, MissingStudentTableShowsTheDatabaseErrorAndNoPreview) {
    showWindow();
    press(Form1->Button2);
    EXPECT_EQ(script.errors(), QStringList{"Query1: Table 'siswa' not found (no file siswa.db in " +
                                           dir.path() + ")"});
    EXPECT_TRUE(script.previews().isEmpty());
    EXPECT_FALSE(Form1->Query1->Active());
    EXPECT_TRUE(Form1->isVisible());
}

TEST_F(UrutamaTest, TheDemoStudentsPrintEveryTextApart) {
    dbtool::loadDemoRows(dir.path(), dbtool::DirectoryKind::Common, QDate(2012, 5, 2));
    showWindow();
    press(Form1->Button2);
    ASSERT_EQ(script.previews().size(), 1);
    EXPECT_TRUE(script.previews()[0].contains("\"Eka Putri\""));
    EXPECT_EQ(reporttest::crowdedTexts(report::pageSetFromText(script.previews()[0])),
              QStringList());
}

// As many students as given, numbered in one order and named in another.
QList<QVariantList> manyStudents(int count) {
    QList<QVariantList> rows;
    for (int n = 0; n < count; ++n)
        rows.append({QString("2024%1").arg(n, 6, 10, QChar('0')),
                     QString("Siswa %1").arg((n * 7919) % count, 5, 10, QChar('0')), "Jl. Mawar",
                     n % 100});
    return rows;
}

// Cancel while the sorted query of 2,000 students runs: nothing shows and the
// query stays closed, so that the next Preview runs it again and lists every
// student.
TEST_F(UrutamaTest, CancelWhileTheQueryRunsShowsNothingAndTheNextPreviewRunsItAgain) {
    createStudents(manyStudents(2000));
    showWindow();
    cancelWhileReading(Form1, [&] { press(Form1->Button2); });
    EXPECT_FALSE(Form1->Query1->Active());

    press(Form1->Button2);
    ASSERT_EQ(script.previews().size(), 1);
    EXPECT_TRUE(script.previews()[0].contains("\"Siswa 01999\""));
    EXPECT_EQ(Form1->Query1->RecordCount(), 2000);
}

// The real progress window shows while a query that lasts runs (one over
// every three students of 400, which ends only when stopped), with the text
// of that stage; its Cancel stops the query, and no preview and no error
// follow.
TEST_F(UrutamaTest, TheProgressWindowShowsWhileTheQueryRunsAndItsCancelStopsIt) {
    createStudents(manyStudents(400));
    Form1->Query1->SQL.Clear();
    Form1->Query1->SQL.Add(
        "select a.* from siswa a, siswa b, siswa c where a.Nilai + b.Nilai + c.Nilai < 0 "
        "order by a.Nama");
    showWindow();
    ui::DialogService* scripted = ui::setDialogService(nullptr);
    QString shown;
    QStringList others;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w == Form1)
                continue;
            if (auto* progress = qobject_cast<QProgressDialog*>(w); progress && shown.isEmpty()) {
                shown = progress->labelText();
                QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
            } else if (!qobject_cast<QProgressDialog*>(w)) {
                others << w->windowTitle();
                w->close();
            }
        }
    });
    user.start(10);
    press(Form1->Button2);
    user.stop();
    ui::setDialogService(scripted);
    EXPECT_EQ(shown, "Reading the data");
    EXPECT_TRUE(others.isEmpty()) << others.join(", ").toStdString();
    EXPECT_FALSE(Form1->Query1->Active());
}

}  // namespace
}  // namespace urutamatest
