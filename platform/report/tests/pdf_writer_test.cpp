// PDF files written through the page painter: the texts can be read back with
// pdftotext, pages come out in order, and a long list stays small.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "report/pdf_writer.h"
#include "report/report_error.h"

using namespace report;

namespace {

// Runs pdftotext with -layout and "-" so the page text arrives on stdout, decoded as UTF-8. If the
// run exceeds 30 seconds or exits nonzero, the calling test fails with the tool's stderr attached,
// but whatever text was read is still returned.
QString pdfText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Builds a black Arial text item at (x, y) on the page, at 10 points unless a size is given.
TextItem text(double x, double y, const QString& s, double size = 10) {
    return TextItem{QPointF(x, y), PageFont{"Arial", size}, Qt::black, s};
}

class PdfWriterTest : public ::testing::Test {
  protected:
    // Each test writes its PDFs inside this folder, which is removed along with the fixture.
    QTemporaryDir dir_;
};

TEST_F(PdfWriterTest, TextsStayTexts) {
    PageSet set;
    set.paper = QSizeF(215.9, 279.4);
    set.addPage();
    set.addRect(RectItem{QRectF(12.7, 12.7, 190.5, 10.6), QColor(0, 255, 255)});
    set.addText(text(50, 14, "Laporan Data Siswa", 18));
    set.addText(text(20, 40, "Kepada Yth,"));
    set.addPage();
    set.addLine(LineItem{QPointF(12.7, 13), QPointF(197, 13), QColor(0x80, 0, 0), 3});
    set.addText(text(20, 20, "Ketua jurusan"));

    QString path = dir_.filePath("letters.pdf");
    writePdf(set, path, "Siswa");
    QString content = pdfText(path);
    // pdftotext ends every page with a form feed, so two pages split into at least two pieces.
    QStringList pages = content.split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("Laporan Data Siswa")) << content.toStdString();
    EXPECT_TRUE(pages[0].contains("Kepada Yth,"));
    EXPECT_TRUE(pages[1].contains("Ketua jurusan"));
    // The second page's text must not show up on the first, which checks that pages keep their
    // order.
    EXPECT_FALSE(pages[0].contains("Ketua jurusan"));
}

TEST_F(PdfWriterTest, HundredPageListStaysWellUnderOneMegabyte) {
    PageSet set;
    int row = 0;
    for (int p = 0; p < 100; ++p) {
        set.addPage();
        for (int line = 0; line < 25; ++line, ++row) {
            // Rows step 10.6 down from 23.3, so the 25th row of a page sits at 23.3 + 24 * 10.6 =
            // 277.7.
            double y = 23.3 + line * 10.6;
            // Codes are zero-padded to four digits: row 7 gives "B0007", and the last row, 2499,
            // gives "B2499".
            set.addText(text(16.9, y, QStringLiteral("B%1").arg(row, 4, 10, QChar('0'))));
            set.addText(text(57.2, y, QStringLiteral("Barang nomor %1").arg(row)));
            set.addText(text(105.8, y, QString::number(1500 + row * 12.5)));
        }
    }
    QString path = dir_.filePath("list.pdf");
    writePdf(set, path);
    // 1024 * 1024 / 2 is 524288 bytes, half a megabyte.
    EXPECT_LT(QFileInfo(path).size(), 1024 * 1024 / 2);
    QString content = pdfText(path);
    EXPECT_TRUE(content.contains("Barang nomor 2499"));
    // One form feed per page, so 100 pages.
    EXPECT_EQ(content.count(QLatin1Char('\f')), 100);
}

TEST_F(PdfWriterTest, UnwritablePathFails) {
    // The "missing" folder is never created, so writePdf cannot open the file and must throw.
    QString path = dir_.filePath("missing/list.pdf");
    try {
        writePdf(PageSet{}, path);
        ADD_FAILURE() << "no error";
    } catch (const EReportError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot write file '%1'").arg(path));
    }
}

}  // namespace

// The QApplication lives for the whole run, so every test makes its fonts and painters while it
// exists.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
