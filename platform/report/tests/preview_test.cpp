// Preview: the pages built from the data sets go to the dialog service (the
// scripted one records them as text), the table is left on its last row, a
// second Preview builds again from the first row, a build error shows
// nothing; with the real service Preview returns when the window is closed.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "db/table.h"
#include "db/tests/test_support.h"
#include "report/qrbands.h"
#include "report/qrprintables.h"
#include "report/quickrep.h"
#include "report/report_error.h"
#include "report/testing/preview_commands.h"
#include "ui/testing/scripted_dialogs.h"

using namespace report;

namespace {

class ItemPreview : public ::testing::Test {
  protected:
    // The database holds two items, A0001 and A0002. The column header band carries one label, and
    // the detail band prints the code and the price for each row. In the expected text below,
    // every offset shows up 12.7 further on: 4.2 becomes 16.9 and 93.1 becomes 105.8. Each printed
    // line also sits 10.6 below the one before it.
    void SetUp() override {
        base.createItems();
        base.addItem("A0001", "Sabun", 10, 15000);
        base.addItem("A0002", "Pasta", 5, 2.5);
        items.SetDatabaseName(base.dir());
        items.SetTableName("Barang.db");
        rep.SetDataSet(&items);
        auto* header = new TQRBand(&rep, "ColumnHeaderBand1", rbColumnHeader);
        new TQRLabel(header, "QRLabel1", "Kode Barang", 4.2, 4.2);
        auto* detail = new TQRBand(&rep, "DetailBand1", rbDetail);
        new TQRDBText(detail, "QRDBText1", &items, "Kodebrg", 4.2, 4.2);
        new TQRDBText(detail, "QRDBText3", &items, "Harga", 93.1, 4.2);
    }

    dbtest::TempDatabase base;
    // The table has no parent; the bands and printables below are created with new and given the
    // report or a band as their parent.
    db::TTable items{nullptr, "Tablebarang"};
    TQuickRep rep{nullptr, "QuickRep1"};
    // Recorded previews, errors and progress windows are read back from here instead of being
    // shown.
    uitest::ScriptedDialogs dialogs;
};

// Prices print without trailing zeros: 15000 for the first item and 2.5 for the second.
const char* const kItemPages =
    "paper 210x297\n"
    "page 1\n"
    "text 16.9,16.9 Arial 10 \"Kode Barang\"\n"
    "text 16.9,27.5 Arial 10 \"A0001\"\n"
    "text 105.8,27.5 Arial 10 \"15000\"\n"
    "text 16.9,38.1 Arial 10 \"A0002\"\n"
    "text 105.8,38.1 Arial 10 \"2.5\"\n";

TEST_F(ItemPreview, ShowsTheBuiltPagesAndLeavesTheTableOnItsLastRow) {
    items.Open();
    rep.Preview();
    ASSERT_EQ(dialogs.previews().size(), 1);
    EXPECT_EQ(dialogs.previews()[0].toStdString(), kItemPages);
    // The field is looked up as "KodeBrg" although the report names it "Kodebrg", so the test
    // expects the lookup to ignore case.
    EXPECT_EQ(items.FieldByName("KodeBrg")->AsString(), "A0002");

    // A second Preview walks again from the first item.
    rep.Preview();
    ASSERT_EQ(dialogs.previews().size(), 2);
    // The two texts are equal only if the second walk starts from A0001 again rather than from the
    // last row.
    EXPECT_EQ(dialogs.previews()[1], dialogs.previews()[0]);
}

// The table is never opened here, so the detail band adds no text and only the heading label is
// printed.
TEST_F(ItemPreview, ClosedTablePreviewsTheHeadingsAndOneEmptyLine) {
    rep.Preview();
    ASSERT_EQ(dialogs.previews().size(), 1);
    EXPECT_EQ(dialogs.previews()[0].toStdString(),
              "paper 210x297\n"
              "page 1\n"
              "text 16.9,16.9 Arial 10 \"Kode Barang\"\n");
}

TEST_F(ItemPreview, BuildErrorShowsNoPreview) {
    // Bands().back() is the detail band. Its expression ends on an operator, and the error message
    // starts with the printable's name.
    new TQRExpr(rep.Bands().back(), "QRExpr1", "Harga*", 150, 4.2);
    items.Open();
    try {
        rep.Preview();
        ADD_FAILURE() << "no error";
    } catch (const EReportError& e) {
        EXPECT_EQ(e.Message(),
                  "QRExpr1: Invalid expression 'Harga*': the expression ends too early");
    }
    // The build fails before anything is handed to the dialog service.
    EXPECT_TRUE(dialogs.previews().isEmpty());
}

// A long list: 100 more items make five pages.
class LongPreview : public ItemPreview {
  protected:
    void SetUp() override {
        ItemPreview::SetUp();
        // The recursive query counts i from 0 to 99, which inserts 100 rows coded B0000 to B0099
        // with price i. Together with the two fixture items the table holds 102 rows.
        base.exec("Barang.db",
                  "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99) "
                  "INSERT INTO Barang SELECT printf('B%04d', i), 'Barang', 1.0, i * 1.0, NULL "
                  "FROM n");
        items.Open();
    }
};

TEST_F(LongPreview, ReportsEveryPageToTheProgressWindow) {
    rep.Preview();
    ASSERT_EQ(dialogs.previews().size(), 1);
    ASSERT_EQ(dialogs.progressWindows().size(), 1u);
    const uitest::RecordedProgress& progress = dialogs.progressWindows()[0];
    EXPECT_EQ(progress.caption, "Preparing the report");
    EXPECT_FALSE(progress.atOnce);
    EXPECT_EQ(progress.stages, QStringList{"Page %1 / 0"});
    // Five steps, one per page, and the last value reported as done is 4.
    EXPECT_EQ(progress.steps, 5);
    EXPECT_EQ(progress.lastDone, 4);
}

TEST_F(LongPreview, CancelStopsTheBuildingAndShowsNothing) {
    // The scripted progress window presses Cancel when it reaches step 2.
    dialogs.cancelProgressAt(2);
    rep.Preview();
    EXPECT_TRUE(dialogs.previews().isEmpty());
    EXPECT_TRUE(dialogs.errors().isEmpty());
    ASSERT_EQ(dialogs.progressWindows().size(), 1u);
    EXPECT_TRUE(dialogs.progressWindows()[0].cancelled);
    // The walk stopped on the row that would have started the third page.
    EXPECT_FALSE(items.Eof());
    // The row pointer sits before the end, so a later Preview must rewind it itself.
    EXPECT_LT(items.RecNo(), items.RecordCount());

    // The next Preview builds every page again.
    rep.Preview();
    ASSERT_EQ(dialogs.previews().size(), 1);
    // "page " occurs once per page line in the recorded text, so five pages were built.
    EXPECT_EQ(dialogs.previews()[0].count("page "), 5);
}

TEST(RealPreview, ReturnsWhenTheWindowIsClosed) {
    ui::DialogService* scripted = ui::setDialogService(nullptr);  // the real one
    TQuickRep rep(nullptr, "QuickRep1");
    auto* title = new TQRBand(&rep, "TitleBand1", rbTitle);
    new TQRLabel(title, "QRLabel1", "Laporan", 4.2, 2.1);
    QString shownTitle;
    int pageLabels = 0;
    // A zero-delay timer fires only once an event loop runs, which happens inside Preview's
    // window. The lambda then records that window's title and its PageLabel count and presses
    // Close through the window's own command.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->windowTitle() != "Print Preview")
                continue;
            shownTitle = w->windowTitle();
            pageLabels = int(w->findChildren<QWidget*>("PageLabel").size());
            reporttest::clickPreviewCommand(*w, "CloseAction");
        }
    });
    rep.Preview();
    // Puts back the service that was installed before, so later tests see the same service they
    // would have without this test.
    ui::setDialogService(scripted);
    EXPECT_EQ(shownTitle, "Print Preview");
    EXPECT_EQ(pageLabels, 1);
    // After Preview returns, no visible top-level window may still carry the preview title.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(w->isVisible() && w->windowTitle() == "Print Preview");
    }
}

}  // namespace
