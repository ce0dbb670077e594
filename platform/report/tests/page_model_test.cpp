// The page model: texts are opaque, so a later text or filled rectangle covers
// what an earlier text has under its box; the covered characters leave the
// earlier text (in the model, on the rendered page and in the PDF text), a
// glyph less than half covered stays, and only a text with something under its
// box is filled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include "report/fonts.h"
#include "report/page_painter.h"
#include "report/pdf_writer.h"
#include "report_test_support.h"

using namespace report;
using reporttest::texts;

namespace {

const PageFont kArial10{"Arial", 10};
const QString kTitle = "Ronggeng Dukuh Paruk";

TextItem text(double x, double y, const QString& s) {
    return TextItem{QPointF(x, y), kArial10, Qt::black, s};
}

// Where the "a" of "Paruk" starts when the title stands at 19 mm.
double paruksA() {
    return 19 + measureOf(kArial10).width(QStringView(kTitle).left(16));
}

// A book title of a loan line running past the next column, where the loan
// length "3" stands, right over the "a" of "Paruk" ("3" and "a" are equally
// wide).
PageSet titleUnderLength() {
    PageSet pages;
    pages.addPage();
    pages.addText(text(19, 40, kTitle));
    pages.addText(text(paruksA(), 40, "3"));
    return pages;
}

TEST(OpaqueTexts, ALaterTextTakesTheCharactersUnderItsBoxOutOfAnEarlierOne) {
    const PageSet pages = titleUnderLength();
    const std::vector<TextItem> items = texts(pages);
    ASSERT_EQ(items.size(), 3u);
    const TextItem& before = items[0];
    const TextItem& after = items[1];
    EXPECT_EQ(items[2].text, "3");

    // What is left of the title: its start and its end, some characters
    // between them gone.
    EXPECT_EQ(before.text, "Ronggeng Dukuh P");
    EXPECT_EQ(after.text, "ruk");

    // No character left has more than half of its cell inside the box of
    // "3", and each part stands where it stood in the whole title.
    const FontMeasure& m = measureOf(kArial10);
    const double boxLeft = paruksA(), boxRight = paruksA() + m.width(u"3");
    for (const TextItem* part : {&before, &after}) {
        const qsizetype offset = part == &before ? 0 : kTitle.size() - part->text.size();
        EXPECT_NEAR(part->pos.x(), 19 + m.width(QStringView(kTitle).left(offset)), 1e-4);
        for (qsizetype c = 0; c < part->text.size(); ++c) {
            const double left = part->pos.x() + m.width(QStringView(part->text).left(c));
            const double right = part->pos.x() + m.width(QStringView(part->text).left(c + 1));
            const double under = std::min(right, boxRight) - std::max(left, boxLeft);
            EXPECT_LE(under, (right - left) / 2) << part->text.toStdString() << " " << c;
        }
    }
}

TEST(OpaqueTexts, WhatCoversAndWhatDoesNot) {
    struct Case {
        const char* name;
        std::function<void(PageSet&)> cover;
        bool cut;
    };
    const Case cases[] = {
        {"a filled rectangle over the end",
         [](PageSet& p) {
             p.addRect(RectItem{QRectF(40, 39, 50, 8), Qt::cyan});
         },
         true},
        {"a text on the same line", [](PageSet& p) { p.addText(text(40, 40, "Lama")); }, true},
        {"a text half a line lower", [](PageSet& p) { p.addText(text(40, 42.5, "Lama")); }, false},
        {"a line across",
         [](PageSet& p) {
             p.addLine(LineItem{{30, 42}, {60, 42}});
         },
         false},
        {"a text left of it", [](PageSet& p) { p.addText(text(2, 40, "No")); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageSet pages;
        pages.addPage();
        pages.addText(text(19, 40, kTitle));
        c.cover(pages);
        const std::vector<TextItem> items = texts(pages);
        const bool whole = std::any_of(items.begin(), items.end(),
                                       [](const TextItem& t) { return t.text == kTitle; });
        EXPECT_EQ(whole, !c.cut);
    }
}

TEST(OpaqueTexts, OnlyATextWithSomethingUnderItsBoxIsFilled) {
    PageSet pages = titleUnderLength();
    pages.addText(text(19, 60, "Cantik Itu Luka"));
    QStringList filled;
    pages.visit(
        0, [](const RectItem&) {}, [](const LineItem&) {},
        [&](const TextDraw& t) {
            if (t.fillBox)
                filled << t.text.toString();
        });
    EXPECT_EQ(filled, QStringList{"3"});
}

QImage render(const PageSet& pages, double pxPerMm) {
    QImage image(int(110 * pxPerMm), int(60 * pxPerMm), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, pages, 0, pxPerMm);
    return image;
}

TEST(OpaqueTexts, TheRenderedBoxShowsOnlyItsOwnText) {
    const double pxPerMm = 20;
    const QImage covered = render(titleUnderLength(), pxPerMm);
    PageSet alone;
    alone.addPage();
    alone.addText(text(paruksA(), 40, "3"));
    const QImage single = render(alone, pxPerMm);

    const FontMeasure& m = measureOf(kArial10);
    const QRect box =
        QRectF(paruksA() * pxPerMm, 40 * pxPerMm, m.width(u"3") * pxPerMm, m.lineHeight() * pxPerMm)
            .toAlignedRect()
            .adjusted(1, 1, -1, -1);
    int differing = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            differing += covered.pixel(x, y) != single.pixel(x, y) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);

    // Left of the box the title still shows.
    int ink = 0;
    for (int x = int(20 * pxPerMm); x < int(45 * pxPerMm); ++x)
        ink += qGray(covered.pixel(x, int(42 * pxPerMm))) < 128 ? 1 : 0;
    EXPECT_GT(ink, 10);
}

TEST(OpaqueTexts, ThePdfHoldsOnlyTheCharactersThatShow) {
    QTemporaryDir dir;
    const QString path = dir.filePath("loan.pdf");
    writePdf(titleUnderLength(), path);
    QProcess p;
    p.start("pdftotext", {"-raw", path, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString content = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(content.contains("Ronggeng Dukuh P")) << content.toStdString();
    EXPECT_FALSE(content.contains("Paruk")) << content.toStdString();
    EXPECT_FALSE(content.contains("P3a")) << content.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
