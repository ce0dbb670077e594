// Lookup columns of a data grid as a user works them with keys and clicks
// that travel through the window system: Up and Down move between rows as in
// any other column, the list opens with Alt+Down, F4 or a click on the cell,
// choosing from it writes the key, and a new row keeps what was chosen.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <functional>

#include "dbtool/tests/file_query.h"
#include "store_tables.h"
#include "ui/db_grid.h"
#include "ui/edit.h"

namespace {

using namespace ui;
using uitest::typeKey;

class DBGridLookupTest : public uitest::StoreTables {
  protected:
    void SetUp() override {
        StoreTables::SetUp();
        DBGrid1 = addSaleLinesGrid(300);
        Edit1 = new TEdit(form, "Edit1");
        Edit1->SetBounds(8, 320, 100, 21);
        showForm();
        DBGrid1->SetFocus();
    }

  public:
    void clickCell(int row, int column) {
        QModelIndex index = DBGrid1->model()->index(row, column);
        uitest::click(DBGrid1->viewport(), DBGrid1->visualRect(index).center());
    }
    // The open list of a lookup cell, or nullptr.
    static QAbstractItemView* openList() {
        QWidget* popup = QApplication::activePopupWidget();
        return popup ? popup->findChild<QAbstractItemView*>() : nullptr;
    }

  protected:
    QModelIndex current() const { return DBGrid1->currentIndex(); }
    QString cell(int row, int column) const {
        return DBGrid1->model()->index(row, column).data().toString();
    }
    // The sale's lines as stored in the file: "code quantity" in file order.
    QStringList storedLines() const {
        QStringList lines;
        for (const QVariantList& row : dbtool::testing::queryRows(
                 dir.filePath("SubJual.db"), "SELECT KodeBrg, Jumlah FROM SubJual ORDER BY rowid"))
            lines << row[0].toString() + " " + row[1].toString();
        return lines;
    }

    TDBGrid* DBGrid1 = nullptr;
    TEdit* Edit1 = nullptr;
};

// A new line typed as a user does: its code, Tab into the lookup column
// (which opens its cell), then Down. The line keeps the typed code and a new
// line follows; nothing in the list was changed.
TEST_F(DBGridLookupTest, DownInALookupCellPostsTheRowAndAppendsAnother) {
    DBGrid1->setCurrentIndex(DBGrid1->model()->index(1, 0));
    typeKey(Qt::Key_Down);
    ASSERT_EQ(current().row(), 2);
    uitest::typeText("A0002");
    typeKey(Qt::Key_Tab);
    ASSERT_EQ(current().column(), 1);
    typeKey(Qt::Key_Down);
    EXPECT_EQ(openList(), nullptr) << "Down opened the list";
    EXPECT_EQ(current().row(), 3) << "Down did not move to a new row";
    EXPECT_EQ(Tablesubjual.State(), db::dsInsert);
    EXPECT_EQ(cell(2, 0), "A0002") << "Down changed the item";
    EXPECT_EQ(cell(2, 1), "Pasta");
    EXPECT_EQ(storedLines(), (QStringList{"A0001 2", "A0002 1", "A0002 "}));

    typeKey(Qt::Key_Up);
    EXPECT_EQ(current().row(), 2);
    EXPECT_EQ(Tablesubjual.State(), db::dsBrowse) << "the untouched new row stayed";
    EXPECT_EQ(DBGrid1->model()->rowCount(), 3);
}

TEST_F(DBGridLookupTest, UpAndDownInAnOpenLookupCellMoveBetweenRows) {
    DBGrid1->setCurrentIndex(DBGrid1->model()->index(0, 0));
    typeKey(Qt::Key_Right);
    typeKey(Qt::Key_F2);
    ASSERT_NE(DBGrid1->viewport()->findChild<QComboBox*>(), nullptr) << "F2 opened no cell";
    typeKey(Qt::Key_Down);
    EXPECT_EQ(current(), DBGrid1->model()->index(1, 1));
    typeKey(Qt::Key_Up);
    EXPECT_EQ(current(), DBGrid1->model()->index(0, 1));
    EXPECT_EQ(storedLines(), (QStringList{"A0001 2", "A0002 1"}));
    EXPECT_EQ(Tablesubjual.State(), db::dsBrowse);
}

// Each way to open the list, and each way to close it.
TEST_F(DBGridLookupTest, TheListOpensWithAltDownF4OrAClickAndChoosesWithEnterOrAClick) {
    struct Case {
        const char* name;
        std::function<void(DBGridLookupTest*)> open;
        std::function<void(QAbstractItemView*)> close;  // after Down twice
        QString code;                                   // of row 0 afterwards
    };
    auto clickItem = [](QAbstractItemView* list) {
        uitest::click(list->viewport(), list->visualRect(list->currentIndex()).center());
    };
    const Case cases[] = {
        {"Alt+Down, Enter", [](DBGridLookupTest*) { typeKey(Qt::Key_Down, Qt::AltModifier); },
         [](QAbstractItemView*) { typeKey(Qt::Key_Return); }, "B0001"},
        {"F4, Escape", [](DBGridLookupTest*) { typeKey(Qt::Key_F4); },
         [](QAbstractItemView*) { typeKey(Qt::Key_Escape); }, "A0001"},
        {"a click on the cell, a click on the entry",
         [](DBGridLookupTest* t) { t->clickCell(0, 1); }, clickItem, "B0001"},
        {"a click on the open cell, Escape",
         [](DBGridLookupTest* t) {
             typeKey(Qt::Key_F2);
             t->clickCell(0, 1);
         },
         [](QAbstractItemView*) { typeKey(Qt::Key_Escape); }, "A0001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tablesubjual.First();
        Tablesubjual.Edit();
        Tablesubjual.FieldByName("KodeBrg")->SetAsString("A0001");
        Tablesubjual.Post();
        DBGrid1->setCurrentIndex(DBGrid1->model()->index(0, 1));
        c.open(this);
        QAbstractItemView* list = openList();
        ASSERT_NE(list, nullptr) << "the list did not open";
        typeKey(Qt::Key_Down);
        typeKey(Qt::Key_Down);
        EXPECT_EQ(cell(0, 0), "A0001") << "moving in the list chose";
        EXPECT_EQ(current(), DBGrid1->model()->index(0, 1)) << "moving in the list moved the row";
        c.close(list);
        EXPECT_EQ(openList(), nullptr) << "the list stayed open";
        EXPECT_EQ(cell(0, 0), c.code);
        EXPECT_EQ(cell(0, 1), c.code == "B0001" ? "Beras" : "Sabun");
        EXPECT_EQ(current(), DBGrid1->model()->index(0, 1));
        typeKey(Qt::Key_Down);
        EXPECT_EQ(current().row(), 1);
        EXPECT_EQ(storedLines(), (QStringList{c.code + " 2", "A0002 1"}));
    }
}

// A row appended with Down and given its item only from the list: opening
// the list keeps the row, and the chosen item is stored when it is posted.
TEST_F(DBGridLookupTest, AnItemChosenFromTheListOnANewRowIsStored) {
    struct Case {
        const char* name;
        std::function<void(DBGridLookupTest*, int row)> open;
    };
    const Case cases[] = {
        {"F2, Alt+Down",
         [](DBGridLookupTest*, int) {
             typeKey(Qt::Key_F2);
             typeKey(Qt::Key_Down, Qt::AltModifier);
         }},
        {"a click on the cell", [](DBGridLookupTest* t, int row) { t->clickCell(row, 1); }},
    };
    int rows = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DBGrid1->setCurrentIndex(DBGrid1->model()->index(rows - 1, 1));
        typeKey(Qt::Key_Down);
        ASSERT_EQ(Tablesubjual.State(), db::dsInsert);
        c.open(this, rows);
        ASSERT_NE(openList(), nullptr) << "the list did not open";
        EXPECT_EQ(DBGrid1->model()->rowCount(), rows + 1) << "the new row went";
        EXPECT_EQ(Tablesubjual.State(), db::dsInsert);
        typeKey(Qt::Key_End);
        typeKey(Qt::Key_Return);
        EXPECT_EQ(cell(rows, 0), "B0001");
        typeKey(Qt::Key_Up);
        ++rows;
        EXPECT_EQ(Tablesubjual.State(), db::dsBrowse);
        EXPECT_EQ(storedLines().size(), rows);
        EXPECT_EQ(storedLines().last(), "B0001 ");
    }
}

// Kedaiva's item-name column of a sale line is 64 pixels wide, narrower than
// most names. Its list opens wide enough to show every name whole, never
// narrower than the cell, and within the screen.
TEST_F(DBGridLookupTest, TheListOpensWideEnoughForItsEntriesWithinTheScreen) {
    for (const auto& [code, name] :
         {std::pair{"A0003", "Air Mineral 1500 ml"}, std::pair{"A0004", "Apel Malang 1 kg"},
          std::pair{"A0005", "Arang Kayu 5 kg"}}) {
        Tablebrg.Append();
        Tablebrg.FieldByName("KodeBrg")->SetAsString(code);
        Tablebrg.FieldByName("NamaBrg")->SetAsString(name);
        Tablebrg.Post();
    }
    const QRect screen = form->screen()->availableGeometry();
    struct Case {
        const char* name;
        int columnWidth;
        int roomRightOfTheCell;  // to the screen's right edge; 0 for all of it
    };
    const Case cases[] = {
        {"a column narrower than the names", 64, 0},
        {"a column wider than the names", 400, 0},
        {"a cell by the right edge of the screen", 64, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DBGrid1->setColumnWidth(1, c.columnWidth);
        DBGrid1->setCurrentIndex(DBGrid1->model()->index(0, 0));
        const QModelIndex cellIndex = DBGrid1->model()->index(0, 1);
        const int cellLeft =
            DBGrid1->viewport()->mapTo(form, DBGrid1->visualRect(cellIndex).topLeft()).x();
        form->SetLeft(c.roomRightOfTheCell > 0
                          ? screen.right() + 1 - c.roomRightOfTheCell - cellLeft
                          : screen.left());
        uitest::settle();
        const QRect cell(DBGrid1->viewport()->mapToGlobal(DBGrid1->visualRect(cellIndex).topLeft()),
                         DBGrid1->visualRect(cellIndex).size());
        ASSERT_TRUE(screen.contains(cell.center())) << "the cell is off the screen";
        clickCell(0, 1);
        QAbstractItemView* list = openList();
        ASSERT_NE(list, nullptr) << "the list did not open";
        const QRect popup = list->window()->geometry();
        EXPECT_GE(popup.width(), cell.width()) << "the list is narrower than its cell";
        EXPECT_TRUE(screen.contains(popup)) << "the list reaches past the screen";
        ASSERT_EQ(list->model()->rowCount(), 6);
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex entry = list->model()->index(row, 0);
            EXPECT_LE(list->sizeHintForIndex(entry).width(), list->viewport()->width())
                << entry.data().toString().toStdString() << " is cut";
        }
        typeKey(Qt::Key_Escape);
        ASSERT_EQ(openList(), nullptr);
    }
}

TEST_F(DBGridLookupTest, EscapeOnTheListOfANewRowKeepsItUntilTheGridIsLeft) {
    DBGrid1->setCurrentIndex(DBGrid1->model()->index(1, 1));
    typeKey(Qt::Key_Down);
    typeKey(Qt::Key_F4);
    ASSERT_NE(openList(), nullptr);
    typeKey(Qt::Key_Escape);
    EXPECT_EQ(openList(), nullptr);
    EXPECT_EQ(DBGrid1->model()->rowCount(), 3);
    EXPECT_EQ(Tablesubjual.State(), db::dsInsert);
    uitest::click(Edit1);
    EXPECT_EQ(Tablesubjual.State(), db::dsBrowse);
    EXPECT_EQ(DBGrid1->model()->rowCount(), 2);
    EXPECT_EQ(storedLines(), (QStringList{"A0001 2", "A0002 1"}));
}

}  // namespace
