// The text form of built pages and the page file: the exact format, reading it
// back, and the messages for texts and files that cannot be read.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <functional>

#include "report/page_text.h"
#include "report/report_error.h"

using namespace report;

namespace {

// Two pages with every item kind, a black text with a fill, a family name with spaces, quotes and
// a backslash inside a text, and a y of 0.126.
PageSet samplePages() {
    PageSet set;
    set.paper = QSizeF(215.9, 279.4);
    set.addPage();
    set.addRect(RectItem{QRectF(12.7, 23.3, 190.5, 10.6), QColor(0, 255, 255)});
    set.addLine(LineItem{QPointF(12.7, 23.7), QPointF(203.2, 23.7), QColor(0x80, 0, 0), 3});
    set.addText(TextItem{QPointF(19, 27.5), PageFont{"Arial", 12}, Qt::black, "N P M",
                         QColor(0, 255, 255)});
    set.addPage();
    // The sum 12.7 + 10.6 is written as 23.3 and 0.126 as 0.13: numbers are written rounded to two
    // decimals, without trailing zeros.
    set.addText(TextItem{QPointF(12.7 + 10.6, 0.126), PageFont{"MS Sans Serif", 8.5},
                         QColor(255, 0, 0), "say \"hi\" \\ there"});
    return set;
}

// Colours are written as #rrggbb, a family name with spaces is quoted, and quotes and backslashes
// in a text are escaped with a backslash.
TEST(PageText, WritesOneItemALineInAStableFormat) {
    EXPECT_EQ(pageSetToText(samplePages()).toStdString(),
              "paper 215.9x279.4\n"
              "page 1\n"
              "rect 12.7,23.3 190.5x10.6 #00ffff\n"
              "line 12.7,23.7 203.2,23.7 #800000 3\n"
              "text 19,27.5 Arial 12 #000000 #00ffff \"N P M\"\n"
              "page 2\n"
              "text 23.3,0.13 \"MS Sans Serif\" 8.5 #ff0000 \"say \\\"hi\\\" \\\\ there\"\n");
}

// Only page 1's text item is compared whole, because page 2's y comes back as 0.13 rather than
// 0.126.
TEST(PageText, ReadsItsOwnTextBack) {
    PageSet pages = samplePages();
    QString text = pageSetToText(pages);
    PageSet back = pageSetFromText(text);
    EXPECT_EQ(pageSetToText(back), text);
    ASSERT_EQ(back.pageCount(), 2);
    EXPECT_EQ(back.items(0)[2], pages.items(0)[2]);
    const auto t = std::get<TextItem>(back.items(1)[0]);
    EXPECT_EQ(t.text, "say \"hi\" \\ there");
    EXPECT_EQ(t.font.family, "MS Sans Serif");
    EXPECT_EQ(t.color, QColor(255, 0, 0));
}

TEST(PageText, RefusesTextsItCannotRead) {
    struct Case {
        const char* name;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"no paper", "page 1\n", "Line 1 of the page text is not valid: page 1"},
        {"item before page", "paper 210x297\ntext 1,1 Arial 10 \"a\"\n",
         "Line 2 of the page text is not valid: text 1,1 Arial 10 \"a\""},
        {"pages out of order", "paper 210x297\npage 2\n",
         "Line 2 of the page text is not valid: page 2"},
        {"unknown item", "paper 210x297\npage 1\ncircle 1,1\n",
         "Line 3 of the page text is not valid: circle 1,1"},
        {"open quote", "paper 210x297\npage 1\ntext 1,1 Arial 10 \"a\n",
         "Line 3 of the page text is not valid: text 1,1 Arial 10 \"a"},
        {"bad number", "paper 210x297\npage 1\nrect 1,x 2x2 #ffffff\n",
         "Line 3 of the page text is not valid: rect 1,x 2x2 #ffffff"},
        {"bad colour", "paper 210x297\npage 1\nline 1,1 2,2 red 1\n",
         "Line 3 of the page text is not valid: line 1,1 2,2 red 1"},
        {"empty", "", "Line 1 of the page text is not valid: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            pageSetFromText(QString::fromUtf8(c.text));
            ADD_FAILURE() << "no error";
        } catch (const EReportError& e) {
            EXPECT_EQ(e.Message().toStdString(), c.message);
        }
    }
}

// Helpers for the file tests; errorOf returns "no error" when nothing is thrown, so a missing
// error shows up in the comparison.
class PageFileTest : public ::testing::Test {
  protected:
    QString path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }
    void write(const QString& file, const QByteArray& data) const {
        QFile f(file);
        // ASSERT_TRUE in a void helper leaves only the helper, not the test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    QString errorOf(const std::function<void()>& action) const {
        try {
            action();
        } catch (const EReportError& e) {
            return e.Message();
        }
        return QStringLiteral("no error");
    }
    QTemporaryDir dir_;
};

// Saving and then loading gives the same text as the pages that were saved.
TEST_F(PageFileTest, SavedPagesLoadAgain) {
    QString file = path("pages.rpages");
    savePageFile(samplePages(), file);
    EXPECT_EQ(pageSetToText(loadPageFile(file)), pageSetToText(samplePages()));
}

TEST_F(PageFileTest, LoadingNamesTheFileAndTheLine) {
    QString missing = path("missing.rpages");
    EXPECT_EQ(errorOf([&] { loadPageFile(missing); }),
              QStringLiteral("Cannot open file '%1'").arg(missing));

    QString foreign = path("notes.txt");
    write(foreign, "paper 210x297\npage 1\n");
    EXPECT_EQ(errorOf([&] { loadPageFile(foreign); }),
              QStringLiteral("'%1' is not a report page file (line 1)").arg(foreign));

    QString damaged = path("damaged.rpages");
    write(damaged, "report-pages 1\npaper 210x297\npage 1\ntext 1,1 Arial\n");
    EXPECT_EQ(errorOf([&] { loadPageFile(damaged); }),
              QStringLiteral("'%1' is not a report page file (line 4)").arg(damaged));
}

// Saving does not create missing folders; it fails and names the file.
TEST_F(PageFileTest, SavingIntoAMissingFolderFails) {
    QString file = path("no/such/folder/pages.rpages");
    EXPECT_EQ(errorOf([&] { savePageFile(samplePages(), file); }),
              QStringLiteral("Cannot write file '%1'").arg(file));
}

}  // namespace

// A QGuiApplication is enough, since these tests make no widgets.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
