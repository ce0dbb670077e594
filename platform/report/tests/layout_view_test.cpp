// The report control on its window: the paper's size at 96 pixels per inch,
// and the layout (never data) drawn on it: band colours and frames, captions,
// field names, expression texts, the date placeholder and memo lines.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "report/band_layout.h"
#include "report/page_text.h"
#include "report/qrbands.h"
#include "report/qrprintables.h"
#include "report/quickrep.h"
#include "report_test_support.h"

using namespace report;
using reporttest::texts;

namespace {

// Returns the first item whose text matches exactly, or nullptr when none does.
const TextItem* findText(const std::vector<TextItem>& items, const QString& text) {
    for (const TextItem& t : items) {
        if (t.text == text)
            return &t;
    }
    return nullptr;
}

TEST(LayoutView, TakesThePapersSizeAtNinetySixPixelsPerInch) {
    TQuickRep rep(nullptr, "QuickRep1");
    // The default page is A4: 210 × 297 mm at 96/25.4 px per mm, rounding to 794 × 1123.
    EXPECT_EQ(rep.size(), QSize(794, 1123));
    TQRPage letter;
    letter.PaperSize = TQRPaperSize::Letter;
    rep.SetPage(letter);
    // Letter is 8.5 × 11 inches, which is 816 × 1056 at 96 px per inch.
    EXPECT_EQ(rep.size(), QSize(816, 1056));
    // 190.5 is the Letter width of 215.9 mm less 12.7 mm on each side.
    EXPECT_DOUBLE_EQ(rep.Page().BandWidth(), 190.5);
}

// The student letter's frame: a centred 18 pt title and an aqua column header.
class LetterLayout : public ::testing::Test {
  protected:
    LetterLayout() {
        TQRPage letter;
        letter.PaperSize = TQRPaperSize::Letter;
        rep.SetPage(letter);
        auto* title = new TQRBand(&rep, "TitleBand1", rbTitle, 10.6);
        auto* label = new TQRLabel(title, "QRLabel1", "Laporan Data Siswa", 0, 4.2);
        label->SetFont(TQRFont{"Arial", 18});
        label->SetAlignToBand(true);
        label->SetAlignment(taCenter);
        header = new TQRBand(&rep, "ColumnHeaderBand1", rbColumnHeader, 10.6);
        header->SetColor(Qt::cyan);
        new TQRLabel(header, "QRLabel2", "N P M", 6.3, 4.2);
        detail = new TQRBand(&rep, "DetailBand1", rbDetail, 114.6);
        TQRFrame frame;
        frame.DrawTop = true;
        frame.Color = QColor(0x80, 0, 0);
        frame.Width = 3;
        detail->SetFrame(frame);
        new TQRMemo(detail, "QRMemo1", {"Bandung", "", "Kepada Yth,"}, 10.6, 4.2);
        new TQRSysData(detail, "QRSysData1", qrsDate, 27.5, 4.2);
        // No data set is given; the layout shows the field name all the same.
        new TQRDBText(detail, "QRDBText1", nullptr, "Nama", 10.6, 19.1);
        new TQRExpr(detail, "QRExpr1", "IF(Lama>3,(Lama-3)*Denda,0)", 110.1, 55.0);
    }
    TQuickRep rep{nullptr, "QuickRep1"};
    TQRBand* header;
    TQRBand* detail;
};

TEST_F(LetterLayout, ShowsDesignTextsWhereThePrintablesLie) {
    PageSet layout = rep.layoutPages();
    ASSERT_EQ(layout.pageCount(), 1);
    auto items = texts(layout);
    // Bands stack from the top margin: detail at 12.7 + 10.6 + 10.6.
    const TextItem* field = findText(items, "Nama");
    ASSERT_TRUE(field);
    EXPECT_NEAR(field->pos.x(), 12.7 + 10.6, 1e-4);
    // The detail band's top is 12.7 + 10.6 + 10.6 = 33.9, plus the text's own 19.1 offset.
    EXPECT_NEAR(field->pos.y(), 33.9 + 19.1, 1e-4);
    ASSERT_TRUE(findText(items, "IF(Lama>3,(Lama-3)*Denda,0)"));
    ASSERT_TRUE(findText(items, "(Date)"));
    const TextItem* heading = findText(items, "N P M");
    ASSERT_TRUE(heading);
    // The column header starts at 12.7 + 10.6 = 23.3, under the title band.
    EXPECT_NEAR(heading->pos.y(), 23.3 + 4.2, 1e-4);

    // Memo lines one under the other; the empty line keeps its place.
    const TextItem* first = findText(items, "Bandung");
    const TextItem* third = findText(items, "Kepada Yth,");
    ASSERT_TRUE(first && third);
    TextMetrics metrics;
    // The empty middle line still takes a line's height, so the third line lies two line heights
    // below the first.
    EXPECT_NEAR(third->pos.y() - first->pos.y(), 2 * metrics.lineHeight(PageFont{"Arial", 10}),
                1e-4);
    EXPECT_GT(metrics.lineHeight(PageFont{"Arial", 10}), 3.5);

    // The title is centred across the band.
    const TextItem* title = findText(items, "Laporan Data Siswa");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->font, (PageFont{"Arial", 18}));
    double width = metrics.width(title->font, title->text);
    EXPECT_GT(width, 50);
    // Centring across the band puts the text's middle at the margin plus half the band width, 12.7
    // + 95.25.
    EXPECT_NEAR(title->pos.x() + width / 2, 12.7 + 190.5 / 2, 1e-4);
}

TEST_F(LetterLayout, PaintsTheLayoutOnAWhitePage) {
    // Resizing first makes the widget lay itself out before grab() renders it.
    rep.resize(rep.size());
    QImage image = rep.grab().toImage();
    ASSERT_EQ(image.size(), QSize(816, 1056));
    // Converts millimetres to whole pixels at 96 dpi, truncating.
    auto px = [](double mm) { return int(mm * 96 / 25.4); };
    // Paper white at the margin, aqua inside the column header band (away
    // from its caption), maroon along the detail band's top edge.
    EXPECT_EQ(QColor(image.pixel(px(5), px(5))), QColor(Qt::white));
    // x = 150 mm is far right of the header caption at 6.3 mm, and y = 31.3 mm lies inside the
    // header, which spans 23.3 to 33.9 mm.
    EXPECT_EQ(QColor(image.pixel(px(150), px(23.3 + 8))), QColor(Qt::cyan));
    // The 3-wide maroon top frame covers the detail band's first fraction of a millimetre below
    // 33.9.
    EXPECT_EQ(QColor(image.pixel(px(150), px(33.9 + 0.4))), QColor(0x80, 0, 0));
    // Some dark pixels where the title's letters are.
    int dark = 0;
    for (int x = px(50); x < px(160); ++x) {
        // Rows from the title label's top (4.2 mm into the band) to the band's bottom.
        for (int y = px(12.7 + 4.2); y < px(12.7 + 10.6); ++y) {
            if (qGray(image.pixel(x, y)) < 100)
                ++dark;
        }
    }
    EXPECT_GT(dark, 100);
}

// These bands are created after the detail band but stack by print order: the sub-detail's header,
// then the sub-detail, then the summary.
TEST_F(LetterLayout, StacksBandsInPrintOrderWhateverTheirCreationOrder) {
    auto* summary = new TQRBand(&rep, "SummaryBand1", rbSummary, 10.6);
    new TQRLabel(summary, "QRLabel9", "Grand Total", 4.2, 2.1);
    auto* sub = new TQRSubDetail(&rep, "QRSubDetail1", nullptr, 10.6);
    new TQRLabel(sub, "QRLabel7", "line", 4.2, 2.1);
    auto* subHeader = new TQRBand(&rep, "GroupHeaderBand1", rbGroupHeader, 10.6);
    new TQRLabel(subHeader, "QRLabel8", "Nama Barang", 4.2, 2.1);
    sub->SetHeaderBand(subHeader);

    auto items = texts(rep.layoutPages());
    // The detail band starts at 33.9 and is 114.6 tall, so it ends at 148.5.
    const double detailBottom = 33.9 + 114.6;
    EXPECT_NEAR(findText(items, "Nama Barang")->pos.y(), detailBottom + 2.1, 1e-4);
    EXPECT_NEAR(findText(items, "line")->pos.y(), detailBottom + 10.6 + 2.1, 1e-4);
    EXPECT_NEAR(findText(items, "Grand Total")->pos.y(), detailBottom + 21.2 + 2.1, 1e-4);
}

TEST_F(LetterLayout, DeletedPrintablesAndBandsLeaveTheLayout) {
    // Deleting the band removes it from the report, so its printables vanish from the layout.
    delete detail;
    auto items = texts(rep.layoutPages());
    EXPECT_FALSE(findText(items, "Nama"));
    EXPECT_TRUE(findText(items, "N P M"));
    // Only the title and column header remain.
    EXPECT_EQ(rep.Bands().size(), 2u);
}

TEST(LayoutView, AlignsAcrossTheBandOnlyWhenAskedTo) {
    struct Case {
        const char* name;
        TAlignment alignment;
        bool toBand;
        double expectedLeft;
    };
    TextMetrics metrics;
    const double width = metrics.width(PageFont{"Arial", 10}, "Total");
    // The default A4 page leaves 210 − 2 × 12.7 = 184.6 mm of band, which ends at 197.3. When the
    // label is not aligned to the band, it stays 50 mm from the margin whatever its alignment.
    const Case cases[] = {
        {"left on band", taLeftJustify, true, 12.7},
        {"centred on band", taCenter, true, 12.7 + (184.6 - width) / 2},
        {"right on band", taRightJustify, true, 197.3 - width},
        {"centred, not on band", taCenter, false, 12.7 + 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TQuickRep rep(nullptr, "QuickRep1");
        auto* band = new TQRBand(&rep, "SummaryBand1", rbSummary);
        auto* label = new TQRLabel(band, "QRLabel1", "Total", 50, 2.1);
        label->SetAlignment(c.alignment);
        label->SetAlignToBand(c.toBand);
        const auto items = texts(rep.layoutPages());
        const TextItem* item = findText(items, "Total");
        ASSERT_TRUE(item);
        EXPECT_NEAR(item->pos.x(), c.expectedLeft, 1e-4);
    }
}

TEST(WrapText, BreaksAtBlanksKeepingInnerBlanks) {
    TextMetrics metrics;
    PageFont font{"Arial", 10};
    QString text = "Tanggal    : Dengan ini kami memberitahukan nilai ujian masuk anda adalah";
    double full = metrics.width(font, text);
    // One millimetre more than the full width is enough room for a single line.
    EXPECT_EQ(wrapText(text, font, full + 1, metrics), QStringList{text});
    QStringList lines = wrapText(text, font, full / 2, metrics);
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("Tanggal    : "));
    // Each break takes exactly one blank, so joining with single spaces gives back the text, inner
    // runs of blanks included.
    EXPECT_EQ(lines.join(' '), text);
    for (const QString& line : lines)
        EXPECT_LE(metrics.width(font, line), full / 2);
    // A word wider than the room stands alone.
    EXPECT_EQ(wrapText("Supercalifragilistic x", font, 5, metrics),
              (QStringList{"Supercalifragilistic", "x"}));
}

}  // namespace

int main(int argc, char** argv) {
    // The report is a QWidget, so a QApplication must exist before any test creates one.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
