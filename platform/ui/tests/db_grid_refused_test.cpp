// A value the data set refuses, typed into a grid as a user types it, with
// error boxes that take the focus away for a while as real ones do: the cell
// stays in edit with the refused text selected, correcting it and moving on
// posts the row, Escape drops the change, and the keys keep working; a
// duplicate key keeps the row pending with the keys working.
#include <QApplication>
#include <QLineEdit>

#include "dbtool/tests/file_query.h"
#include "store_tables.h"
#include "ui/db_grid.h"
#include "ui/edit.h"

namespace {

using namespace ui;
using uitest::typeKey;
using uitest::typeText;

class DBGridRefusedTest : public uitest::StoreTables {
  protected:
    void SetUp() override {
        StoreTables::SetUp();
        DBGrid1 = addSaleLinesGrid(200);
        Items = new TDBGrid(form, "Items");
        Items->SetBounds(8, 220, 600, 200);
        Items->SetDataSource(&Databarang);
        showForm();
    }

    QLineEdit* openEditor() const { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
    QModelIndex at(TDBGrid* grid, int row, int column) const {
        return grid->model()->index(row, column);
    }
    QString cell(TDBGrid* grid, int row, int column) const {
        return at(grid, row, column).data().toString();
    }
    QStringList stored(const QString& file, const QString& sql) const {
        QStringList rows;
        for (const QVariantList& row : dbtool::testing::queryRows(dir.filePath(file), sql)) {
            QStringList values;
            for (const QVariant& value : row)
                values << value.toString();
            rows << values.join(' ');
        }
        return rows;
    }
    QStringList storedLines() const {
        return stored("SubJual.db", "SELECT KodeBrg, Jumlah FROM SubJual ORDER BY rowid");
    }
    // The refused text is back in its cell's editor, all of it selected.
    void expectRefusedTextInEdit(TDBGrid* grid, int row, int column, const QString& text) {
        EXPECT_EQ(grid->currentIndex(), at(grid, row, column));
        EXPECT_EQ(grid->selectionModel()->selectedIndexes(), QModelIndexList{at(grid, row, column)})
            << "the highlight is not on the refused cell";
        QLineEdit* editor = openEditor();
        ASSERT_NE(editor, nullptr) << "the cell is not in edit";
        EXPECT_TRUE(grid->isAncestorOf(editor));
        EXPECT_EQ(editor->text(), text);
        EXPECT_EQ(editor->selectedText(), text) << "the refused text is not selected";
    }

    TDBGrid* DBGrid1 = nullptr;
    TDBGrid* Items = nullptr;
};

// The sequence of a user adding a line: a quantity that is no number is
// refused, corrected and posted; Up, Down, Tab and Shift+Tab work throughout.
TEST_F(DBGridRefusedTest, ARefusedQuantityIsCorrectedInItsCellAndTheRowIsPosted) {
    uitest::click(DBGrid1->viewport(), DBGrid1->visualRect(at(DBGrid1, 1, 0)).center());
    typeKey(Qt::Key_Down);
    typeText("B0001");
    typeKey(Qt::Key_Tab);
    typeKey(Qt::Key_Tab);
    ASSERT_EQ(DBGrid1->currentIndex(), at(DBGrid1, 2, 2));
    typeText("2x");
    typeKey(Qt::Key_Tab);
    EXPECT_EQ(script.errors(), QStringList{"'2x' is not a valid floating point value"});
    expectRefusedTextInEdit(DBGrid1, 2, 2, "2x");

    // Leaving by Shift+Tab or Up is refused the same way; the text stays.
    for (Qt::Key key : {Qt::Key_Backtab, Qt::Key_Up}) {
        SCOPED_TRACE(key);
        typeKey(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(script.errors().size(), 1 + (key == Qt::Key_Backtab ? 1 : 2));
        expectRefusedTextInEdit(DBGrid1, 2, 2, "2x");
    }

    typeText("22");
    typeKey(Qt::Key_Tab);
    EXPECT_EQ(DBGrid1->currentIndex(), at(DBGrid1, 2, 3));
    typeKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(DBGrid1->currentIndex().column(), 2) << "Shift+Tab did not move back";
    typeKey(Qt::Key_Up);
    EXPECT_EQ(DBGrid1->currentIndex(), at(DBGrid1, 1, 2)) << "Up did not move";
    EXPECT_EQ(Tablesubjual.State(), db::dsBrowse);
    EXPECT_EQ(storedLines(), (QStringList{"A0001 2", "A0002 1", "B0001 22"}));
    typeKey(Qt::Key_Down);
    EXPECT_EQ(DBGrid1->currentIndex(), at(DBGrid1, 2, 2)) << "Down did not move";
    EXPECT_EQ(script.errors().size(), 3);
}

TEST_F(DBGridRefusedTest, EscapeDropsTheRefusedChangeAndTheKeysMoveOn) {
    uitest::click(DBGrid1->viewport(), DBGrid1->visualRect(at(DBGrid1, 0, 2)).center());
    typeText("9x");
    typeKey(Qt::Key_Tab);
    expectRefusedTextInEdit(DBGrid1, 0, 2, "9x");
    typeKey(Qt::Key_Escape);
    EXPECT_EQ(openEditor(), nullptr);
    EXPECT_EQ(cell(DBGrid1, 0, 2), "2");
    typeKey(Qt::Key_Down);
    EXPECT_EQ(DBGrid1->currentIndex(), at(DBGrid1, 1, 2));
    typeKey(Qt::Key_Tab);
    EXPECT_EQ(DBGrid1->currentIndex(), at(DBGrid1, 1, 3));
    EXPECT_EQ(Tablesubjual.State(), db::dsBrowse);
    EXPECT_EQ(storedLines(), (QStringList{"A0001 2", "A0002 1"}));
    EXPECT_EQ(script.errors().size(), 1);
}

// A new item under a code that exists: the post is refused, the row stays
// pending with what was typed, the keys still work, and a corrected code is
// stored on the next move.
TEST_F(DBGridRefusedTest, ADuplicateKeyKeepsTheRowPendingAndTheKeysWorking) {
    uitest::click(Items->viewport(), Items->visualRect(at(Items, 2, 0)).center());
    typeKey(Qt::Key_Down);
    typeText("A0001");
    typeKey(Qt::Key_Tab);
    typeText("Garam");
    typeKey(Qt::Key_Up);
    ASSERT_EQ(script.errors().size(), 1);
    EXPECT_EQ(Tablebrg.State(), db::dsInsert) << "the refused row was dropped";
    EXPECT_EQ(Items->currentIndex().row(), 3);
    EXPECT_EQ(cell(Items, 3, 0), "A0001");
    EXPECT_EQ(cell(Items, 3, 1), "Garam");

    typeKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Items->currentIndex(), at(Items, 3, 0)) << "Shift+Tab did not move";
    typeKey(Qt::Key_F2);
    typeKey(Qt::Key_End);
    typeKey(Qt::Key_Backspace);
    typeText("9");
    typeKey(Qt::Key_Up);
    EXPECT_EQ(script.errors().size(), 1);
    EXPECT_EQ(Tablebrg.State(), db::dsBrowse);
    EXPECT_EQ(stored("Barang.db", "SELECT KodeBrg, NamaBrg FROM Barang WHERE KodeBrg='A0009'"),
              QStringList{"A0009 Garam"});
}

}  // namespace
