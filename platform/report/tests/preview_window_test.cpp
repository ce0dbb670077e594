// The preview window, driven through its real buttons: page moves, zoom,
// printing (on a PDF printer) with its progress window, saving as PDF, and
// saving and loading page files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "report/page_text.h"
#include "report/page_view.h"
#include "report/preview_window.h"
#include "report/printing.h"
#include "ui/testing/scripted_dialogs.h"

using namespace report;

namespace {

PageSet threePages() {
    PageSet set;
    for (const char* word : {"Pertama", "Kedua", "Ketiga"}) {
        Page page;
        page.items.push_back(TextItem{QPointF(20, 20), PageFont{"Arial", 12}, Qt::black,
                                      QString("Halaman ") + word});
        set.pages.push_back(page);
    }
    return set;
}

QString pdfText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class PreviewWindowTest : public ::testing::Test {
  protected:
    PreviewWindowTest() : window(threePages()) {
        window.show();
        window.askFileName = [this](const QString&, const QString&, bool save) {
            asked.push_back(save);
            return answer;
        };
    }

    void click(const char* name) {
        auto* button = window.findChild<QPushButton*>(name);
        ASSERT_TRUE(button) << name;
        ASSERT_TRUE(button->isEnabled()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    bool enabled(const char* name) { return window.findChild<QPushButton*>(name)->isEnabled(); }
    QString pageLabel() { return window.findChild<QLabel*>("PageLabel")->text(); }
    PageView* view() { return window.findChild<PageView*>("PageView"); }

    PreviewWindow window;
    QTemporaryDir dir;
    QString answer;
    std::vector<bool> asked;
    uitest::ScriptedDialogs dialogs;
};

TEST_F(PreviewWindowTest, MovesBetweenPages) {
    EXPECT_EQ(window.windowTitle(), "Print Preview");
    EXPECT_EQ(pageLabel(), "Page 1 of 3");
    EXPECT_FALSE(enabled("FirstButton"));
    EXPECT_FALSE(enabled("PreviousButton"));
    click("NextButton");
    EXPECT_EQ(pageLabel(), "Page 2 of 3");
    EXPECT_EQ(window.currentPage(), 2);
    click("LastButton");
    EXPECT_EQ(pageLabel(), "Page 3 of 3");
    EXPECT_FALSE(enabled("NextButton"));
    EXPECT_FALSE(enabled("LastButton"));
    click("PreviousButton");
    EXPECT_EQ(window.currentPage(), 2);
    click("FirstButton");
    EXPECT_EQ(pageLabel(), "Page 1 of 3");
}

TEST_F(PreviewWindowTest, ZoomsInStepsAndToTheWindow) {
    const int width100 = view()->width();
    EXPECT_EQ(width100, 794);
    click("ZoomInButton");
    EXPECT_DOUBLE_EQ(window.zoom(), 1.25);
    EXPECT_EQ(view()->width(), 992);
    EXPECT_EQ(window.findChild<QLabel*>("ZoomLabel")->text(), "125%");
    click("ZoomOutButton");
    click("ZoomOutButton");
    EXPECT_DOUBLE_EQ(window.zoom(), 0.75);

    auto* area = window.findChild<QScrollArea*>("PageArea");
    click("FitWidthButton");
    EXPECT_NEAR(view()->width(), area->viewport()->width() - 24, 1);
    click("WholePageButton");
    EXPECT_LE(view()->height(), area->viewport()->height() - 24 + 1);
    EXPECT_LE(view()->width(), area->viewport()->width() - 24 + 1);
    EXPECT_GT(view()->height(), 100);
}

TEST_F(PreviewWindowTest, SavedPagesOpenInAnotherPreview) {
    answer = dir.filePath("laporan.rpages");
    click("SaveButton");
    ASSERT_TRUE(QFileInfo::exists(answer));

    PreviewWindow other{PageSet{}};
    other.askFileName = [&](const QString&, const QString&, bool) { return answer; };
    EXPECT_EQ(other.findChild<QLabel*>("PageLabel")->text(), "Page 0 of 0");
    QTest::mouseClick(other.findChild<QPushButton*>("OpenButton"), Qt::LeftButton);
    EXPECT_EQ(pageSetToText(other.pages()), pageSetToText(threePages()));
    EXPECT_EQ(other.findChild<QLabel*>("PageLabel")->text(), "Page 1 of 3");
    EXPECT_EQ(asked, std::vector<bool>{true});
}

TEST_F(PreviewWindowTest, OpeningABadFileShowsTheErrorAndKeepsThePages) {
    answer = dir.filePath("missing.rpages");
    click("OpenButton");
    EXPECT_EQ(dialogs.errors(), QStringList{QString("Cannot open file '%1'").arg(answer)});
    EXPECT_EQ(pageLabel(), "Page 1 of 3");
    EXPECT_EQ(window.pages().pages.size(), 3u);
}

TEST_F(PreviewWindowTest, CancelledFileDialogDoesNothing) {
    answer.clear();
    click("SavePdfButton");
    click("SaveButton");
    click("OpenButton");
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_TRUE(dialogs.errors().isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(PreviewWindowTest, SavesAsPdf) {
    answer = dir.filePath("laporan.pdf");
    click("SavePdfButton");
    QString text = pdfText(answer);
    EXPECT_TRUE(text.contains("Halaman Pertama"));
    EXPECT_TRUE(text.contains("Halaman Ketiga"));
}

TEST_F(PreviewWindowTest, PrintsThePrintersPageRange) {
    QString out = dir.filePath("printed.pdf");
    window.printer().setOutputFormat(QPrinter::PdfFormat);
    window.printer().setOutputFileName(out);
    window.printer().setPrintRange(QPrinter::PageRange);
    window.printer().setFromTo(2, 3);
    click("PrintButton");
    QString text = pdfText(out);
    EXPECT_FALSE(text.contains("Halaman Pertama"));
    EXPECT_TRUE(text.contains("Halaman Kedua"));
    EXPECT_TRUE(text.contains("Halaman Ketiga"));
}

TEST(PrintPages, CancelInTheProgressWindowEndsPrinting) {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("cancelled.pdf"));
    QString title;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<QProgressDialog*>(w); progress && w->isVisible()) {
                title = progress->windowTitle();
                auto* cancel = progress->findChild<QPushButton*>();
                if (cancel)
                    QTest::mouseClick(cancel, Qt::LeftButton);
            }
        }
    });
    EXPECT_FALSE(printPages(threePages(), printer, 0, 0));
    EXPECT_EQ(title, "Printing progress");
}

TEST(PrintPages, PrintsAllPagesWhenNotCancelled) {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("all.pdf"));
    EXPECT_TRUE(printPages(threePages(), printer, 0, 9));
    QString text = pdfText(printer.outputFileName());
    EXPECT_TRUE(text.contains("Halaman Pertama"));
    EXPECT_TRUE(text.contains("Halaman Ketiga"));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
