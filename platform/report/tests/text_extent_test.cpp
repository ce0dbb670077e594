// One text measurement for every renderer: a text takes the room the page
// model gives it on the screen at every zoom, on the printer and in a PDF
// file; texts are measured at the whole pixel sizes of 96 pixels per inch,
// so the student letter's sentence fits its memo and ends before the score.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "report/fonts.h"
#include "report/page_painter.h"
#include "report/pdf_writer.h"
#include "report/printing.h"

using namespace report;

namespace {

constexpr double kPointsPerMm = 72 / 25.4;
const QString kSentence = "Dengan ini kami memberitahukan nilai ujian masuk anda adalah";

struct Sample {
    const char* name;
    PageFont font;
    QString text;
};

const Sample kSamples[] = {
    {"letter sentence", {"Arial", 10}, kSentence},
    {"title", {"Arial", 18}, "Laporan Data Siswa"},
    {"heading", {"Arial", 12}, "Alamat Nilai Nama"},
    {"window font", {"MS Sans Serif", 8}, "Harga Satuan Biaya"},
};

// Each sample on a line of its own, 20 mm apart, starting at 15 mm.
PageSet samplePage() {
    PageSet pages;
    pages.paper = QSizeF(215.9, 279.4);
    pages.addPage();
    double y = 20;
    for (const Sample& s : kSamples) {
        pages.addText(TextItem{QPointF(15, y), s.font, Qt::black, s.text});
        y += 20;
    }
    return pages;
}

double modelEnd(const Sample& s) {
    return 15 + measureOf(s.font).width(s.text);
}

// The rightmost column with ink in the band of the sample's line, in mm.
double inkRight(const QImage& image, int line, double pxPerMm) {
    const int top = int((20 + 20 * line) * pxPerMm);
    const int bottom = int((20 + 20 * line + 8) * pxPerMm);
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = top; y < bottom; ++y) {
            if (qGray(image.pixel(x, y)) < 160)
                return (x + 1) / pxPerMm;
        }
    }
    return -1;
}

TEST(TextExtents, TheScreenAtEveryZoomDrawsTheMeasuredWidth) {
    const PageSet pages = samplePage();
    // The ink at a large scale is the reference; the last glyph's right side
    // stands a little inside its advance.
    std::vector<double> reference;
    {
        const double pxPerMm = 4 * 96 / 25.4;
        QImage image(int(200 * pxPerMm), int(100 * pxPerMm), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        paintPage(painter, pages, 0, pxPerMm);
        for (int i = 0; i < int(std::size(kSamples)); ++i) {
            reference.push_back(inkRight(image, i, pxPerMm));
            EXPECT_NEAR(reference.back(), modelEnd(kSamples[i]), 0.5) << kSamples[i].name;
        }
    }
    for (double zoom : {0.75, 1.0, 1.25, 1.5, 2.0, 3.0}) {
        const double pxPerMm = zoom * 96 / 25.4;
        QImage image(int(200 * pxPerMm), int(100 * pxPerMm), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        paintPage(painter, pages, 0, pxPerMm);
        for (int i = 0; i < int(std::size(kSamples)); ++i) {
            SCOPED_TRACE(QString("%1 at %2").arg(kSamples[i].name).arg(zoom).toStdString());
            // Within a pixel and a half of the device.
            EXPECT_NEAR(inkRight(image, i, pxPerMm), reference[size_t(i)], 1.5 / pxPerMm);
        }
    }
}

struct Word {
    QString text;
    double xMin, xMax;  // points
};

std::vector<Word> pdfWords(const QString& path) {
    QProcess p;
    p.start("pdftotext", {"-bbox", path, "-"});
    EXPECT_TRUE(p.waitForFinished(30000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">"
        "([^<]*)</word>"));
    std::vector<Word> words;
    for (auto m = word.globalMatch(html); m.hasNext();) {
        auto w = m.next();
        words.push_back({w.captured(3), w.captured(1).toDouble(), w.captured(2).toDouble()});
    }
    return words;
}

// The first and last words of each sample stand where the model puts the
// sample's start and end.
void expectModelExtents(const std::vector<Word>& words) {
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(s.name);
        const QStringList parts = s.text.split(' ');
        auto find = [&](const QString& text) {
            return std::find_if(words.begin(), words.end(),
                                [&](const Word& w) { return w.text == text; });
        };
        auto first = find(parts.first());
        auto last = find(parts.last());
        ASSERT_NE(first, words.end());
        ASSERT_NE(last, words.end());
        EXPECT_NEAR(first->xMin, 15 * kPointsPerMm, 0.05);
        EXPECT_NEAR(last->xMax, modelEnd(s) * kPointsPerMm, 0.05);
    }
}

TEST(TextExtents, ThePdfFileDrawsTheMeasuredWidth) {
    QTemporaryDir dir;
    writePdf(samplePage(), dir.filePath("samples.pdf"));
    expectModelExtents(pdfWords(dir.filePath("samples.pdf")));
}

TEST(TextExtents, ThePrinterDrawsTheMeasuredWidth) {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("printed.pdf"));
    setUpPrinter(printer, samplePage(), TQRPrinterSettings());
    ASSERT_TRUE(printPages(samplePage(), printer, 0, 0));
    expectModelExtents(pdfWords(dir.filePath("printed.pdf")));
}

TEST(TextExtents, FontsTakeTheWholePixelSizesOfTheLayouts) {
    struct Case {
        double points;
        int pixels;
    };
    for (const Case& c : {Case{8, 11}, Case{10, 13}, Case{12, 16}, Case{18, 24}, Case{28, 37}}) {
        EXPECT_EQ(layoutPixelSize(PageFont{"Arial", c.points}), c.pixels) << c.points;
    }
    // The letter's sentence at 13 pixels: 368 pixels, within the memo's
    // 97.6 mm (at an exact 10 pt it would be 99.8 mm).
    EXPECT_NEAR(measureOf(PageFont{"Arial", 10}).width(kSentence), 368.0 * 25.4 / 96, 0.05);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
