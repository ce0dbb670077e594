// Getting built pages out: Print with no printer installed does nothing, the
// printer takes the report's printer settings, and the preview document hands
// the pages to the dialog service as text and as a preview window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include "db/table.h"
#include "db/tests/test_support.h"
#include "report/page_text.h"
#include "report/preview_document.h"
#include "report/printing.h"
#include "report/qrbands.h"
#include "report/qrprintables.h"
#include "report/quickrep.h"

using namespace report;

namespace {

// Skipped when a default printer exists, because Print would then send real output.
TEST(Print, WithoutAPrinterDoesNothing) {
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a printer is installed";
    dbtest::TempDatabase base;
    base.createItems();
    base.addItem("A0001", "Sabun", 10, 2500);
    base.addItem("A0002", "Pasta", 5, 3000);
    db::TTable items(nullptr, "Tablebrg");
    items.SetDatabaseName(base.dir());
    items.SetTableName("Barang.db");
    items.Open();

    TQuickRep rep(nullptr, "QuickRep1");
    rep.SetDataSet(&items);
    auto* detail = new TQRBand(&rep, "DetailBand1", rbDetail);
    new TQRDBText(detail, "QRDBText1", &items, "KodeBrg", 4.2, 2.1);
    // Not even built: a broken expression raises nothing.
    new TQRExpr(detail, "QRExpr1", "SUM(", 40, 2.1);
    // With no printer Print returns at once, so the broken expression is never parsed.
    EXPECT_NO_THROW(rep.Print());
    // Row 1 is still current, which shows that no walk over the table took place.
    EXPECT_EQ(items.RecNo(), 1);
    // No preview or dialog window is left visible.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible());
}

// setUpPrinter copies the copy count, sets full-page mode and gives the printer the page set's
// paper size in millimetres.
TEST(Print, PrinterTakesThePrinterSettings) {
    PageSet pages;
    pages.paper = QSizeF(215.9, 279.4);
    TQRPrinterSettings settings;
    settings.Copies = 3;
    settings.OutputBin = TQRBin::First;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);  // takes no duplex
    setUpPrinter(printer, pages, settings);
    EXPECT_EQ(printer.copyCount(), 3);
    EXPECT_TRUE(printer.fullPage());
    QSizeF paper = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    EXPECT_NEAR(paper.width(), 215.9, 0.1);
    EXPECT_NEAR(paper.height(), 279.4, 0.1);
}

// Items go to the last added page, so "Grand Total" lands on page 2; the document's text matches
// pageSetToText of the same pages.
TEST(PreviewDocument, GivesThePagesAsTextAndAsAPreviewWindow) {
    PageSet pages;
    pages.addPage();
    pages.addPage();
    pages.addText(TextItem{QPointF(10, 10), PageFont{}, Qt::black, QStringLiteral("Grand Total")});
    ReportPreviewDocument document(pages);
    EXPECT_EQ(document.pageCount(), 2);
    EXPECT_EQ(document.pagesAsText(), pageSetToText(pages));
    // The window comes back hidden; showing it is up to the caller.
    std::unique_ptr<QWidget> window = document.createPreviewWindow();
    EXPECT_EQ(window->windowTitle(), "Print Preview");
    EXPECT_FALSE(window->isVisible());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
