// Data grids on the store's sale lines and items: in-place editing, new rows,
// posting on a row change, dropping an untouched new row, the column exit
// event, lookup and calculated columns, and the cursor both ways.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "store_tables.h"
#include "ui/action_list.h"
#include "ui/db_grid.h"
#include "ui/edit.h"
#include "ui/shortcut.h"

namespace {

using namespace ui;

// Fixture on top of the store tables: a grid on the sale lines and, below it, a plain edit that
// tests move the focus to when they need the grid to be left. The form is shown before the grid
// takes the focus.
class DBGridTest : public uitest::StoreTables {
  protected:
    void SetUp() override {
        StoreTables::SetUp();
        DBGrid1 = addSaleLinesGrid(300);
        Edit1 = new TEdit(form, "Edit1");
        Edit1->SetBounds(8, 320, 100, 21);
        showForm();
        DBGrid1->SetFocus();
    }

    // Moves to the cell and types the text into a new cell editor.
    void typeInto(int row, int column, const QString& text) {
        // Only the first character is sent to the grid, because that key opens the cell editor.
        // The rest is typed into the editor found afterwards. For "7", mid(1) is empty, so nothing
        // more is typed.
        DBGrid1->setCurrentIndex(DBGrid1->model()->index(row, column));
        QTest::keyClicks(DBGrid1, text.left(1));
        QLineEdit* editor = openEditor();
        // An ASSERT in a helper returns only from the helper, so the calling test goes on after
        // this failure is recorded.
        ASSERT_NE(editor, nullptr) << "typing opened no cell editor";
        QTest::keyClicks(editor, text.mid(1));
    }
    // Returns the first visible line edit on the grid's viewport. A hidden one is not taken as
    // open, so null means no cell editor is showing.
    QLineEdit* openEditor() {
        for (QLineEdit* e : DBGrid1->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                return e;
        return nullptr;
    }
    // The model's display text for the cell; an empty cell compares equal to "".
    QString cell(int row, int column) {
        return DBGrid1->model()->index(row, column).data().toString();
    }

    TDBGrid* DBGrid1 = nullptr;
    TEdit* Edit1 = nullptr;
};

// Column 1 is the lookup name column and column 4 the calculated one, as later tests use them; row
// 0 shows the first sale line.
TEST_F(DBGridTest, ShowsTheListedColumnsTitledWithTheFieldNames) {
    ASSERT_EQ(DBGrid1->model()->columnCount(), 5);
    EXPECT_EQ(DBGrid1->model()->headerData(1, Qt::Horizontal).toString(), "Namabrg");
    EXPECT_EQ(DBGrid1->model()->rowCount(), 2);
    EXPECT_EQ(cell(0, 1), "Sabun");
    EXPECT_EQ(cell(0, 4), "5000");
}

// With no column list, the grid takes every field of the items table, titled by field name and in
// declared order.
TEST_F(DBGridTest, WithoutColumnsEveryFieldShowsInDeclaredOrder) {
    auto* all = new TDBGrid(form, "DBGrid2");
    all->SetDataSource(&Databarang);
    QStringList titles;
    for (int c = 0; c < all->model()->columnCount(); ++c)
        titles << all->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titles, (QStringList{"KodeBrg", "NamaBrg", "Stok", "Harga", "HargaRata"}));
}

// Typing into column 2 (Jumlah) puts the line into edit; Down both posts it and moves to record 2,
// so the value is checked after going back with First.
TEST_F(DBGridTest, EditingACellStartsAnEditAndTheRowChangePostsIt) {
    typeInto(0, 2, "7");
    EXPECT_EQ(Tablesubjual.State(), db::dsEdit);
    QTest::keyClick(DBGrid1, Qt::Key_Down);
    EXPECT_EQ(Tablesubjual.State(), db::dsBrowse);
    EXPECT_EQ(Tablesubjual.RecNo(), 2);
    // Down left the cursor on record 2, so the first line is made current again before its field
    // is read.
    Tablesubjual.First();
    EXPECT_EQ(Tablesubjual.FieldByName("Jumlah")->AsFloat(), 7.0);
    // The calculated column is read from the posted line, so this checks that it is recomputed
    // from the new quantity.
    EXPECT_EQ(cell(0, 4), "17500") << "the calculated column did not follow";
}

// Down on the last row appends a new row in insert. A further Down below that untouched row adds
// nothing. Leaving the grid cancels the untouched row, and the count goes back from 3 to 2.
TEST_F(DBGridTest, DownOnTheLastRowAppendsAndAnUntouchedNewRowIsDroppedOnLeaving) {
    DBGrid1->setCurrentIndex(DBGrid1->model()->index(1, 0));
    QTest::keyClick(DBGrid1, Qt::Key_Down);
    EXPECT_EQ(Tablesubjual.State(), db::dsInsert);
    EXPECT_EQ(DBGrid1->model()->rowCount(), 3);
    EXPECT_EQ(DBGrid1->currentIndex().row(), 2);
    QTest::keyClick(DBGrid1, Qt::Key_Down);
    EXPECT_EQ(DBGrid1->model()->rowCount(), 3) << "a second new row below an untouched one";

    // Here the untouched row is dropped by the focus leaving the grid, not by a row change.
    Edit1->SetFocus();
    EXPECT_EQ(Tablesubjual.State(), db::dsBrowse);
    EXPECT_EQ(DBGrid1->model()->rowCount(), 2);
}

// The new row gets a code, then a quantity. Up posts it, the lookup column shows the item's name,
// and NoFaktur carries the key of the current sale in the master table.
TEST_F(DBGridTest, NewRowTypedIntoIsPostedWithTheMastersKey) {
    DBGrid1->setCurrentIndex(DBGrid1->model()->index(1, 0));
    QTest::keyClick(DBGrid1, Qt::Key_Down);
    typeInto(2, 0, "B0001");
    // Tab from the open editor writes the code and leaves column 0 before the quantity is typed.
    QTest::keyClick(openEditor(), Qt::Key_Tab);
    typeInto(2, 2, "3");
    // Leaving the changed new row by Up posts it, which is why the state is back to browse with
    // three lines.
    QTest::keyClick(DBGrid1, Qt::Key_Up);
    EXPECT_EQ(Tablesubjual.State(), db::dsBrowse);
    EXPECT_EQ(Tablesubjual.RecordCount(), 3);
    EXPECT_EQ(cell(2, 1), "Beras");
    Tablesubjual.Last();
    EXPECT_EQ(Tablesubjual.FieldByName("NoFaktur")->AsString(), "2026120001");
}

// Moving the focus straight from an open cell editor to Edit1 must write the typed value, run
// OnExit exactly once, and still let the focus arrive at Edit1.
TEST_F(DBGridTest, LeavingTheGridFromAnOpenCellEditorWritesTheCellAndRunsTheExit) {
    int exits = 0;
    DBGrid1->OnExit = [&] { ++exits; };
    typeInto(0, 2, "7");
    ASSERT_NE(openEditor(), nullptr);
    Edit1->SetFocus();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(Tablesubjual.FieldByName("Jumlah")->AsFloat(), 7.0);
    EXPECT_EQ(QApplication::focusWidget(), Edit1);
}

// The grid lost the focus to another window with a new row's cell open, and
// the row was dropped meanwhile (the program cancelled it): when the window
// is active again the focus lands on another control, and the grid is left
// on the way, as if the focus had moved from it to that control.
TEST_F(DBGridTest, AGridWhoseCellWentAwayWhileAnotherWindowWasActiveIsLeftWhenTheFocusReturns) {
    int exits = 0;
    int enters = 0;
    DBGrid1->OnExit = [&] { ++exits; };
    Edit1->OnEnter = [&] { ++enters; };
    // Edit1 goes first in the tab order; it is the control this test expects to get the focus when
    // the form is active again.
    Edit1->SetTabOrder(0);
    DBGrid1->setCurrentIndex(DBGrid1->model()->index(1, 0));
    QTest::keyClick(DBGrid1, Qt::Key_Down);
    typeInto(2, 0, "B0001");
    ASSERT_EQ(Tablesubjual.State(), db::dsInsert);

    // A plain window outside the form, used only to take the activation away from it.
    QWidget other;
    other.setGeometry(400, 10, 100, 50);
    other.show();
    ASSERT_TRUE(uitest::activate(&other));
    // The new row is cancelled while the form is inactive, which removes the row along with its
    // open cell editor.
    Tablesubjual.Cancel();
    uitest::settle();
    EXPECT_EQ(openEditor(), nullptr);
    // Losing the focus to another window alone must not count as leaving the grid.
    EXPECT_EQ(exits, 0) << "another window taking the focus leaves no control";

    other.hide();
    // When the form is active again, the focus lands on Edit1. The grid's exit and Edit1's enter
    // then each count once.
    ASSERT_TRUE(uitest::activate(form));
    ASSERT_EQ(QApplication::focusWidget(), Edit1);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(enters, 1);
    // After that, entering and leaving by SetFocus counts as usual, one more of each.
    DBGrid1->SetFocus();
    Edit1->SetFocus();
    EXPECT_EQ(exits, 2) << "the grid is entered and left as before";
    EXPECT_EQ(enters, 2);
}

// Insert on row 1 opens the new row at that position, so the line that was row 1 (Pasta) moves
// down to row 2.
TEST_F(DBGridTest, InsertKeyStartsANewRowAtTheCurrentOne) {
    DBGrid1->setCurrentIndex(DBGrid1->model()->index(1, 0));
    QTest::keyClick(DBGrid1, Qt::Key_Insert);
    EXPECT_EQ(Tablesubjual.State(), db::dsInsert);
    EXPECT_EQ(DBGrid1->currentIndex().row(), 1);
    EXPECT_EQ(cell(2, 1), "Pasta");
}

// OnColExit runs after the code is written into the field while column KodeBrg is still selected.
// The selection moves to Namabrg only after the handler.
TEST_F(DBGridTest, ColumnExitRunsAfterTheValueIsWrittenWithTheOldColumnSelected) {
    QString selected;
    QString codeSeen;
    DBGrid1->OnColExit = [&] {
        selected = DBGrid1->SelectedField()->FieldName();
        codeSeen = Tablesubjual.FieldByName("KodeBrg")->AsString();
    };
    typeInto(0, 0, "B0001");
    QTest::keyClick(openEditor(), Qt::Key_Tab);
    EXPECT_EQ(selected, "KodeBrg");
    EXPECT_EQ(codeSeen, "B0001");
    EXPECT_EQ(DBGrid1->SelectedField()->FieldName(), "Namabrg");
}

// The handler acts only when column Namabrg is left. The first Tab leaves KodeBrg, so it returns
// at once. The later setCurrentIndex to column 2 leaves Namabrg; the handler then switches the
// items table's index there and back and writes HargaJual. The grid must still end in column 2.
TEST_F(DBGridTest, AFieldWrittenWhenAColumnIsLeftLeavesTheGridInTheNewColumn) {
    // On a sale with no lines, typing into row 0 works on an inserted first line.
    Tablejual.Next();  // a sale without lines: the first line is inserted
    DBGrid1->OnColExit = [&] {
        if (DBGrid1->SelectedField()->FieldName() != "Namabrg")
            return;
        Tablebrg.SetIndexName("NamaIdx");
        Tablebrg.SetIndexName("");
        Tablesubjual.FieldByName("HargaJual")->SetAsFloat(9000);
    };
    typeInto(0, 0, "B0001");
    QTest::keyClick(openEditor(), Qt::Key_Tab);
    DBGrid1->setCurrentIndex(DBGrid1->model()->index(0, 2));
    EXPECT_EQ(Tablesubjual.FieldByName("HargaJual")->AsFloat(), 9000.0);
    EXPECT_EQ(DBGrid1->currentIndex(), DBGrid1->model()->index(0, 2));
    EXPECT_EQ(DBGrid1->SelectedField()->FieldName(), "Jumlah");
}

// Editing the lookup column opens a combo box. Alt+Down drops its list of every item name,
// starting on the row's entry. Two Downs move from Sabun (index 0) to Beras (index 2), and Return
// writes the matching key, B0001, into KodeBrg.
TEST_F(DBGridTest, LookupColumnListsTheResultValuesAndWritesTheKey) {
    DBGrid1->setCurrentIndex(DBGrid1->model()->index(0, 1));
    DBGrid1->edit(DBGrid1->currentIndex());
    auto* list = DBGrid1->viewport()->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr) << "a lookup column must open a list";
    // The closed cell shows the row's entry; the open list every entry.
    EXPECT_EQ(list->currentText(), "Sabun");
    uitest::typeKey(Qt::Key_Down, Qt::AltModifier);
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    EXPECT_EQ(items, (QStringList{"Sabun", "Pasta", "Beras"}));
    EXPECT_EQ(list->currentText(), "Sabun");
    EXPECT_EQ(list->view()->currentIndex().row(), 0);
    uitest::typeKey(Qt::Key_Down);
    uitest::typeKey(Qt::Key_Down);
    uitest::typeKey(Qt::Key_Return);
    EXPECT_EQ(Tablesubjual.FieldByName("KodeBrg")->AsString(), "B0001");
    EXPECT_EQ(cell(0, 0), "B0001");
    EXPECT_EQ(cell(0, 1), "Beras");
    // Entered again, the closed cell shows the chosen entry and the list
    // opens on it.
    DBGrid1->setCurrentIndex(DBGrid1->model()->index(0, 2));
    DBGrid1->setCurrentIndex(DBGrid1->model()->index(0, 1));
    DBGrid1->edit(DBGrid1->currentIndex());
    // Only a visible combo box is taken as the open list, just as openEditor does for line edits.
    list = nullptr;
    for (QComboBox* open : DBGrid1->viewport()->findChildren<QComboBox*>())
        if (open->isVisible())
            list = open;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentText(), "Beras");
    uitest::typeKey(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(list->count(), 3);
    // The list reopens on Beras, index 2, the entry chosen before.
    EXPECT_EQ(list->currentIndex(), 2);
    // Escape closes the list and leaves the key written earlier unchanged.
    uitest::typeKey(Qt::Key_Escape);
    EXPECT_EQ(Tablesubjual.FieldByName("KodeBrg")->AsString(), "B0001");
}

// The calculated column 4 has no editable flag; column 2 has one. With the whole grid read-only,
// typing opens no editor and starts no edit.
TEST_F(DBGridTest, CalculatedAndReadOnlyColumnsCannotBeEdited) {
    EXPECT_FALSE(DBGrid1->model()->flags(DBGrid1->model()->index(0, 4)) & Qt::ItemIsEditable);
    EXPECT_TRUE(DBGrid1->model()->flags(DBGrid1->model()->index(0, 2)) & Qt::ItemIsEditable);
    DBGrid1->SetReadOnly(true);
    DBGrid1->setCurrentIndex(DBGrid1->model()->index(0, 2));
    QTest::keyClicks(DBGrid1, "9");
    EXPECT_EQ(openEditor(), nullptr);
    EXPECT_EQ(Tablesubjual.State(), db::dsBrowse);
}

// The grid's row is 0-based and RecNo 1-based, so row 0 matches record 1. A master sale with no
// lines still shows one row, with empty cells.
TEST_F(DBGridTest, CurrentRowFollowsTheDataSetBothWays) {
    Tablesubjual.Last();
    EXPECT_EQ(DBGrid1->currentIndex().row(), 1);
    DBGrid1->setCurrentIndex(DBGrid1->model()->index(0, 0));
    EXPECT_EQ(Tablesubjual.RecNo(), 1);
    Tablejual.Next();  // the other sale has no lines
    EXPECT_EQ(DBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(cell(0, 0), "");
}

// "2x" is refused when the column is left by Tab. The error is reported, and the cell stays in
// column 2 with its editor and text. A Down to another row is refused the same way, reporting a
// second error and staying on record 1.
TEST_F(DBGridTest, RefusedCellValueKeepsTheCellInEdit) {
    typeInto(0, 2, "2x");
    QTest::keyClick(openEditor(), Qt::Key_Tab);
    // settle lets queued events run before the reported errors are checked.
    uitest::settle();
    EXPECT_EQ(script.errors(), QStringList{"'2x' is not a valid floating point value"});
    EXPECT_EQ(DBGrid1->currentIndex().column(), 2);
    ASSERT_NE(openEditor(), nullptr);
    EXPECT_EQ(openEditor()->text(), "2x");

    // Moving to another row by the keyboard is refused the same way.
    QTest::keyClick(openEditor(), Qt::Key_Down);
    uitest::settle();
    EXPECT_EQ(script.errors().size(), 2);
    EXPECT_EQ(DBGrid1->currentIndex(), DBGrid1->model()->index(0, 2));
    ASSERT_NE(openEditor(), nullptr);
    EXPECT_EQ(openEditor()->text(), "2x");
    EXPECT_EQ(Tablesubjual.RecNo(), 1);
}

// Ctrl+A is bound to an action while a cell editor is open. The action runs once; a line edit
// given Ctrl+A would select all its text, so no selection shows the key never reached the editor.
TEST_F(DBGridTest, ActionListShortcutComesBeforeTheCellEditor) {
    auto* list = new TActionList(form, "ActionList1");
    auto* action = new TAction(list, "Action1");
    action->SetShortCut(TextToShortCut("Ctrl+A"));
    int executed = 0;
    action->OnExecute = [&] { ++executed; };
    typeInto(0, 2, "45");
    QLineEdit* editor = openEditor();
    editor->setCursorPosition(1);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(executed, 1);
    EXPECT_FALSE(editor->hasSelectedText()) << "the cell editor saw Ctrl+A";
    EXPECT_EQ(editor->text(), "45");
}

}  // namespace
