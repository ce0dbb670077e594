// The rows a grid gives its view: none while its window is hidden, the data
// set's as they are when it is shown (current row, column and scrolling
// kept); a window of them that moves along as the grid scrolls, which a user
// cannot tell from the view given every row; the row header's mark follows
// the current record; and the lists of
// lookup cells and lookup combo boxes on a lookup table of thousands of rows
// show, scroll and choose as a user expects.
#include <sqlite3.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <ostream>
#include <vector>

#include "store_tables.h"
#include "ui/db_grid.h"
#include "ui/db_grid_model.h"
#include "ui/db_lookup_combo_box.h"

namespace {

using namespace ui;
using uitest::typeKey;

constexpr int kMoreItems = 2000;

// Gathers the regions a widget paints.
class HeaderRepaints : public QObject {
  public:
    explicit HeaderRepaints(QWidget* watched) { watched->installEventFilter(this); }
    QRegion region;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

class DBGridRowsTest : public uitest::StoreTables {
  protected:
    void SetUp() override {
        StoreTables::SetUp();
        // Items D0000..D1999 after the three of the store, written by
        // another connection and read with a Refresh.
        sqlite3* db = nullptr;
        sqlite3_open(dir.filePath("Barang.db").toUtf8().constData(), &db);
        const QByteArray sql =
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE "
                "i < %1) INSERT INTO Barang SELECT printf('D%04d', i), "
                "printf('Barang %04d', i), 1.0, 100.0, 80.0 FROM n")
                .arg(kMoreItems - 1)
                .toUtf8();
        ASSERT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        Tablebrg.Refresh();
        ASSERT_EQ(Tablebrg.RecordCount(), 3 + kMoreItems);
    }

    // Grids made afterwards have the usual window again.
    void TearDown() override { DBGridModel::setWindowRows(DBGridModel::kWindowRows); }

    // A grid on the items in a window of its own, not shown yet.
    TDBGrid* itemGrid() {
        hidden = app.CreateForm<TForm>();
        hidden->SetBounds(20, 20, 400, 300);
        auto* grid = new TDBGrid(hidden, "DBGrid2");
        grid->SetBounds(8, 8, 380, 280);
        grid->SetDataSource(&Databarang);
        for (const char* name : {"KodeBrg", "NamaBrg"})
            grid->Columns()->Add()->SetFieldName(name);
        return grid;
    }
    static QString cell(TDBGrid* grid, int row, int column) {
        return grid->model()->index(row, column).data().toString();
    }
    static bool currentRowShows(TDBGrid* grid) {
        return grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex()));
    }
    // The open list of a lookup control, or nullptr.
    static QAbstractItemView* openList() {
        QWidget* popup = QApplication::activePopupWidget();
        return popup ? popup->findChild<QAbstractItemView*>() : nullptr;
    }

    TForm* hidden = nullptr;
};

TEST_F(DBGridRowsTest, AGridHiddenHasNoRowsAndShowsTheDataSetAsItIsWhenShown) {
    TDBGrid* grid = itemGrid();
    EXPECT_EQ(grid->model()->rowCount(), 0);
    // Changes while hidden: a new item, another current record and column.
    Tablebrg.Append();
    Tablebrg.FieldByName("KodeBrg")->SetAsString("A0003");
    Tablebrg.FieldByName("NamaBrg")->SetAsString("Garam");
    Tablebrg.Post();
    ASSERT_TRUE(Tablebrg.FindKey({"B0001"}));
    grid->SetSelectedIndex(1);
    EXPECT_EQ(grid->model()->rowCount(), 0);

    hidden->Show();
    uitest::settle();
    ASSERT_EQ(grid->model()->rowCount(), 4 + kMoreItems);
    EXPECT_EQ(cell(grid, 2, 1), "Garam");
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(3, 1));
    EXPECT_EQ(grid->SelectedField(), Tablebrg.FieldByName("NamaBrg"));
    EXPECT_EQ(grid->model()->headerData(3, Qt::Vertical).toString(), QStringLiteral("\u25B6"));

    // Hidden again at the last row; a row added meanwhile shows when it is
    // shown again, with the current row in sight as before.
    Tablebrg.Last();
    uitest::settle();
    ASSERT_TRUE(currentRowShows(grid));
    const int scrolled = grid->verticalScrollBar()->value();
    hidden->Hide();
    EXPECT_EQ(grid->model()->rowCount(), 0);
    Tablebrg.Append();
    Tablebrg.FieldByName("KodeBrg")->SetAsString("E0000");
    Tablebrg.Post();
    Tablebrg.Prior();
    hidden->Show();
    uitest::settle();
    ASSERT_EQ(grid->model()->rowCount(), 5 + kMoreItems);
    EXPECT_EQ(grid->currentIndex().row(), 3 + kMoreItems);
    EXPECT_EQ(cell(grid, 3 + kMoreItems, 0), "D1999");
    EXPECT_EQ(grid->verticalScrollBar()->value(), scrolled);
    EXPECT_TRUE(currentRowShows(grid));
}

TEST_F(DBGridRowsTest, TheRowHeaderMarkFollowsTheCurrentRecordAndItsState) {
    TDBGrid* grid = itemGrid();
    hidden->Show();
    uitest::settle();
    QAbstractItemModel* model = grid->model();
    auto marks = [model] {
        QStringList shown;
        for (int row = 0; row < 5; ++row)
            shown << model->headerData(row, Qt::Vertical).toString();
        return shown;
    };
    QHeaderView* header = grid->verticalHeader();
    HeaderRepaints repainted(header->viewport());
    auto repaintedRow = [&](int row) {
        uitest::settle();
        const QRect section(0, header->sectionViewportPosition(row), header->viewport()->width(),
                            header->sectionSize(row));
        return repainted.region.intersects(section);
    };
    const QString mark = QStringLiteral("\u25B6");
    EXPECT_EQ(marks(), (QStringList{mark, "", "", "", ""}));

    repainted.region = QRegion();
    Tablebrg.MoveBy(2);
    EXPECT_TRUE(repaintedRow(0)) << "the row left keeps its mark on the screen";
    EXPECT_TRUE(repaintedRow(2));
    EXPECT_EQ(marks(), (QStringList{"", "", mark, "", ""}));

    repainted.region = QRegion();
    Tablebrg.Edit();
    EXPECT_TRUE(repaintedRow(2));
    EXPECT_EQ(marks(), (QStringList{"", "", "I", "", ""}));
    Tablebrg.Cancel();

    // After the rows were read again (a new row), the row left is repainted.
    Tablebrg.Append();
    Tablebrg.FieldByName("KodeBrg")->SetAsString("A0003");
    Tablebrg.Post();
    uitest::settle();
    repainted.region = QRegion();
    Tablebrg.First();
    EXPECT_TRUE(repaintedRow(2));
    EXPECT_TRUE(repaintedRow(0));
    EXPECT_EQ(marks(), (QStringList{mark, "", "", "", ""}));
}

// What a user sees of a grid: its scroll bar, the row at the top of the
// viewport, the current record, the row shown whose header has the mark and
// whether the current row shows, and the grid as drawn.
struct GridView {
    int value = 0;
    int maximum = 0;
    int pageStep = 0;
    QString top;
    QString current;
    QString marked;
    bool currentShows = false;
    QImage picture;  // the grid as drawn: headers, cells, scroll bar
    bool operator==(const GridView&) const = default;
};

void PrintTo(const GridView& v, std::ostream* os) {
    *os << "scroll " << v.value << "/" << v.maximum << " page " << v.pageStep << ", top "
        << v.top.toStdString() << ", current " << v.current.toStdString() << ", marked "
        << v.marked.toStdString() << (v.currentShows ? ", in sight" : ", out of sight");
}

// Scrolling, moving by keys, clicks and the data set's own moves over 2,003
// rows: a grid whose view is given a window of 40 rows shows what the grid
// given every row shows, step by step.
TEST_F(DBGridRowsTest, AGridOnAWindowOfItsRowsShowsWhatAGridGivenEveryRowShows) {
    struct Step {
        const char* name;
        std::function<void(TDBGrid*)> act;
    };
    auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [k, modifiers](TDBGrid*) { typeKey(k, modifiers); };
    };
    auto scrollTo = [](int value) {
        return [value](TDBGrid* grid) { grid->verticalScrollBar()->setValue(value); };
    };
    const std::vector<Step> steps = {
        {"PageDown", key(Qt::Key_PageDown)},
        {"PageDown again", key(Qt::Key_PageDown)},
        {"Ctrl+End", key(Qt::Key_End, Qt::ControlModifier)},
        {"PageUp at the end", key(Qt::Key_PageUp)},
        {"Up", key(Qt::Key_Up)},
        {"the thumb dragged to the middle", scrollTo(1000)},
        {"Down, scrolled away from the current row", key(Qt::Key_Down)},
        {"the thumb dragged to the end", scrollTo(5000)},
        {"a click on the third row shown",
         [](TDBGrid* grid) {
             const int height = grid->verticalHeader()->defaultSectionSize();
             uitest::click(grid->viewport(), QPoint(20, 2 * height + height / 2));
         }},
        {"a page up by the scroll bar",
         [](TDBGrid* grid) {
             grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
         }},
        {"the data set moves far", [this](TDBGrid*) { Tablebrg.MoveBy(-1500); }},
        {"the data set moves by one", [this](TDBGrid*) { Tablebrg.Next(); }},
        {"Ctrl+Home", key(Qt::Key_Home, Qt::ControlModifier)},
        {"the thumb dragged down a little", scrollTo(25)},
        {"PageDown from a row scrolled out of sight", key(Qt::Key_PageDown)},
        {"the data set's last record", [this](TDBGrid*) { Tablebrg.Last(); }},
    };

    auto run = [&](int windowRows) {
        DBGridModel::setWindowRows(windowRows);
        TDBGrid* grid = itemGrid();
        hidden->Show();
        EXPECT_TRUE(uitest::activate(hidden));
        grid->setFocus();
        Tablebrg.First();
        uitest::settle();
        EXPECT_LE(grid->model()->rowCount(), windowRows);
        auto seen = [grid, this] {
            GridView v;
            const QScrollBar* bar = grid->verticalScrollBar();
            v.value = bar->value();
            v.maximum = bar->maximum();
            v.pageStep = bar->pageStep();
            v.top = grid->indexAt(QPoint(2, 2)).data().toString();
            v.current = Tablebrg.FieldByName("KodeBrg")->AsString();
            // The mark among the rows shown.
            const int height = grid->verticalHeader()->defaultSectionSize();
            for (int y = 0; y < grid->viewport()->height(); y += height) {
                const QModelIndex shown = grid->indexAt(QPoint(2, y));
                if (shown.isValid() &&
                    !grid->model()->headerData(shown.row(), Qt::Vertical).toString().isEmpty())
                    v.marked = shown.data().toString();
            }
            v.currentShows = currentRowShows(grid);
            v.picture = grid->grab().toImage();
            return v;
        };
        std::vector<GridView> views{seen()};
        for (const Step& step : steps) {
            step.act(grid);
            uitest::settle();
            views.push_back(seen());
        }
        hidden->Hide();
        return views;
    };
    const std::vector<GridView> everyRow = run(DBGridModel::kWindowRows);
    const std::vector<GridView> window = run(40);

    ASSERT_EQ(everyRow.size(), steps.size() + 1);
    ASSERT_EQ(window.size(), everyRow.size());
    for (size_t i = 0; i < window.size(); ++i)
        EXPECT_EQ(window[i], everyRow[i]) << (i == 0 ? "shown" : steps[i - 1].name);
    // The steps went where a user expects.
    const GridView& atEnd = everyRow[3];
    EXPECT_EQ(atEnd.current, "D1999");
    EXPECT_EQ(atEnd.value, atEnd.maximum);
    EXPECT_EQ(atEnd.maximum, 3 + kMoreItems - atEnd.pageStep);
    EXPECT_TRUE(atEnd.currentShows);
    EXPECT_EQ(everyRow[6].top, "D0997") << "the thumb in the middle shows row 1000 at the top";
    EXPECT_FALSE(everyRow[6].currentShows);
    EXPECT_TRUE(everyRow[7].currentShows) << "Down brought the current row back";
    EXPECT_EQ(everyRow.back().current, "D1999");
}

// A cell being typed into whose row the grid scrolls far away from (out of
// the window of rows its view is given) is written into the record then; the
// record stays in edit, and shows the text when the grid scrolls back.
TEST_F(DBGridRowsTest, ACellInEditScrolledFarAwayIsWrittenIntoTheRecord) {
    DBGridModel::setWindowRows(40);
    TDBGrid* grid = itemGrid();
    hidden->Show();
    ASSERT_TRUE(uitest::activate(hidden));
    grid->setFocus();
    Tablebrg.First();
    grid->SetSelectedIndex(1);
    uitest::settle();
    uitest::typeText("Garam");
    ASSERT_EQ(Tablebrg.State(), db::dsEdit);
    EXPECT_EQ(Tablebrg.FieldByName("NamaBrg")->AsString(), "Sabun") << "written before the scroll";

    grid->verticalScrollBar()->setValue(1000);
    uitest::settle();
    EXPECT_EQ(Tablebrg.State(), db::dsEdit);
    EXPECT_EQ(Tablebrg.FieldByName("KodeBrg")->AsString(), "A0001");
    EXPECT_EQ(Tablebrg.FieldByName("NamaBrg")->AsString(), "Garam");

    grid->verticalScrollBar()->setValue(0);
    uitest::settle();
    EXPECT_EQ(cell(grid, 0, 1), "Garam");
    typeKey(Qt::Key_Down);
    EXPECT_EQ(Tablebrg.State(), db::dsBrowse);
    EXPECT_EQ(Tablebrg.FieldByName("KodeBrg")->AsString(), "A0002");
    ASSERT_TRUE(Tablebrg.FindKey({"A0001"}));
    EXPECT_EQ(Tablebrg.FieldByName("NamaBrg")->AsString(), "Garam");
}

// The list of a sale line's item-name cell over thousands of items: it opens
// at the line's item, End and Home reach the ends, Enter chooses, letters
// typed go to the entries beginning with them.
TEST_F(DBGridRowsTest, ALookupCellListOnThousandsOfRowsOpensAtTheItemAndChooses) {
    auto* grid = new TDBGrid(form, "DBGrid1");
    grid->SetBounds(8, 8, 600, 300);
    grid->SetDataSource(&DataSubjual);
    for (const char* name : {"KodeBrg", "Namabrg", "Jumlah"})
        grid->Columns()->Add()->SetFieldName(name);
    showForm();
    grid->SetFocus();
    Tablesubjual.Edit();
    Tablesubjual.FieldByName("KodeBrg")->SetAsString("D1000");
    Tablesubjual.Post();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    EXPECT_EQ(cell(grid, 0, 1), "Barang 1000");

    typeKey(Qt::Key_F4);
    QAbstractItemView* list = openList();
    ASSERT_NE(list, nullptr) << "the list did not open";
    EXPECT_EQ(list->model()->rowCount(), 3 + kMoreItems);
    EXPECT_EQ(list->currentIndex().row(), 3 + 1000);
    EXPECT_EQ(list->currentIndex().data().toString(), "Barang 1000");
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualRect(list->currentIndex())));
    typeKey(Qt::Key_End);
    EXPECT_EQ(list->currentIndex().data().toString(), "Barang 1999");
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualRect(list->currentIndex())));
    typeKey(Qt::Key_Home);
    EXPECT_EQ(list->currentIndex().data().toString(), "Sabun");
    typeKey(Qt::Key_Down);
    typeKey(Qt::Key_Down);
    typeKey(Qt::Key_Down);
    typeKey(Qt::Key_Return);
    EXPECT_EQ(openList(), nullptr);
    EXPECT_EQ(Tablesubjual.FieldByName("KodeBrg")->AsString(), "D0000");
    EXPECT_EQ(cell(grid, 0, 1), "Barang 0000");

    // Letters typed in the open list go to the next entry beginning with
    // them, from the start again past the end; a letter no entry begins
    // with leaves the list where it is.
    typeKey(Qt::Key_F4);
    list = openList();
    ASSERT_NE(list, nullptr) << "the list did not open again";
    ASSERT_EQ(list->currentIndex().data().toString(), "Barang 0000");
    auto typeAfterAPause = [](const QString& text) {
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        uitest::typeText(text);
    };
    typeAfterAPause("p");
    EXPECT_EQ(list->currentIndex().data().toString(), "Pasta") << "past the end";
    typeAfterAPause("b");
    EXPECT_EQ(list->currentIndex().data().toString(), "Beras");
    uitest::typeText("a");
    EXPECT_EQ(list->currentIndex().data().toString(), "Barang 0000") << "\"ba\" from Beras on";
    typeAfterAPause("x");
    EXPECT_EQ(list->currentIndex().data().toString(), "Barang 0000");
    typeKey(Qt::Key_Up);
    typeKey(Qt::Key_Return);
    EXPECT_EQ(openList(), nullptr);
    EXPECT_EQ(Tablesubjual.FieldByName("KodeBrg")->AsString(), "B0001");
    EXPECT_EQ(cell(grid, 0, 1), "Beras");
}

// A lookup combo box over thousands of rows shows the record's value, lists
// every row and writes the key of the row chosen.
TEST_F(DBGridRowsTest, ALookupComboBoxOnThousandsOfRowsShowsListsAndChooses) {
    auto* box = new TDBLookupComboBox(form, "DBLookupComboBox1");
    box->SetBounds(8, 8, 200, 21);
    box->SetDataSource(&DataSubjual);
    box->SetDataField("Namabrg");
    showForm();
    EXPECT_EQ(box->Text(), "Sabun");
    Tablesubjual.Edit();
    Tablesubjual.FieldByName("KodeBrg")->SetAsString("D1500");
    EXPECT_EQ(box->Text(), "Barang 1500");

    box->setFocus();
    typeKey(Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = openList();
    ASSERT_NE(list, nullptr) << "the list did not open";
    EXPECT_EQ(box->count(), 3 + kMoreItems);
    EXPECT_EQ(list->currentIndex().row(), 3 + 1500);
    typeKey(Qt::Key_Up);
    typeKey(Qt::Key_Return);
    EXPECT_EQ(openList(), nullptr);
    EXPECT_EQ(Tablesubjual.FieldByName("KodeBrg")->AsString(), "D1499");
    EXPECT_EQ(box->Text(), "Barang 1499");
}

}  // namespace
