// What the frame shows on the screen is what its windows draw. With several
// sales windows lying over each other and the frame scrolled, a change of the
// current record's mark (typing into a grid starts an edit) repaints each
// grid's row header only where that grid shows: never over the window above
// it, nor over the frame's menu bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QGuiApplication>
#include <QImage>
#include <QMdiArea>
#include <QScreen>
#include <QScrollBar>

#include "browse/common/grid_window.h"
#include "ragamu_fixture.h"
#include "ui/testing/window_test_support.h"

namespace ragamutest {
namespace {

// The Jumlah column of the sales grid.
constexpr int kJumlah = 5;

// The pixels of the frame that differ between what the screen shows (the
// window's backing store) and what its widgets draw now, leaving out the
// widget that has the keyboard (its text cursor blinks).
int pixelsShownButNotDrawn(ui::TForm* frame) {
    const QImage shown = QGuiApplication::primaryScreen()
                             ->grabWindow(frame->winId())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage drawn = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != drawn.size())
        return -1;
    QRect typing;
    if (QWidget* focus = QApplication::focusWidget())
        typing = QRect(focus->mapTo(frame, QPoint(0, 0)), focus->size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (!typing.contains(x, y) && shown.pixel(x, y) != drawn.pixel(x, y))
                ++differing;
    return differing;
}

TEST_F(RagamuTest, RowMarksRepaintOnlyWhereTheirGridShows) {
    QList<QVariantList> sales;
    for (int i = 1; i <= 6; ++i)
        sales.append({QString("J000%1").arg(i), QDate(2012, 5, i), "C01", "B01", 10.0 + i});
    createTables(sales);
    startRagamu();
    for (int i = 0; i < 4; ++i)
        browsetest::chooseMenuItem(MenuUtama->Penjualan1);
    // The user drags the windows into a cascade, each lower than the one
    // before, until the newest reaches beyond the frame's lower edge, and
    // scrolls the frame down to it.
    const std::vector<ui::TForm*> opened = browsetest::childWindows(MenuUtama);
    for (size_t i = 0; i < opened.size(); ++i)
        opened[i]->parentWidget()->move(int(i) * 24, int(i) * 100);
    uitest::settle();
    QScrollBar* bar = MenuUtama->mdiArea()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the windows fit the frame";
    for (int i = 0; i < 40 && bar->value() < bar->maximum(); ++i)
        uitest::click(bar, QPoint(bar->width() / 2, bar->height() - bar->width() - 2));
    ASSERT_GT(bar->value(), 0) << "the frame is not scrolled";

    // A window under the newest one whose second row shows: a click on its
    // Jumlah cell brings it forward.
    browse::GridWindow* window = nullptr;
    QPoint cellCentre;
    std::vector<ui::TForm*> children = browsetest::childWindows(MenuUtama);
    for (size_t i = 0; i + 1 < children.size() && !window; ++i) {
        auto* candidate = dynamic_cast<browse::GridWindow*>(children[i]);
        ui::TDBGrid* grid = candidate->DBGrid1;
        const QPoint centre = grid->visualRect(grid->model()->index(1, kJumlah)).center();
        if (MenuUtama->childAt(grid->viewport()->mapTo(MenuUtama, centre)) == grid->viewport()) {
            window = candidate;
            cellCentre = centre;
        }
    }
    ASSERT_NE(window, nullptr) << "no window below the newest shows its second row";
    uitest::click(window->DBGrid1->viewport(), cellCentre);
    ASSERT_EQ(MenuUtama->ActiveMDIChild(), window);
    ASSERT_EQ(pixelsShownButNotDrawn(MenuUtama), 0) << "before typing";

    uitest::typeText("5");

    ASSERT_EQ(DataModule2->Tablejual->State(), db::dsEdit);
    EXPECT_EQ(pixelsShownButNotDrawn(MenuUtama), 0)
        << "a grid painted where it does not show (over another window or the menu bar)";
}

}  // namespace
}  // namespace ragamutest
