// Data-aware edits on the store's item table: typing starts an edit (an
// insert on an empty table), the value reaches the field when the edit is
// left or its window closes, a value the field refuses keeps the text and
// the focus.
#include <QTest>

#include "db/errors.h"
#include "store_tables.h"
#include "ui/db_edit.h"
#include "ui/edit.h"

namespace {

using namespace ui;

// DBEdit2 shows the item name, a text field, and DBEdit3 the stock, a number; Edit1 takes the
// focus when a test leaves them.
class DBEditTest : public uitest::StoreTables {
  protected:
    void SetUp() override {
        StoreTables::SetUp();
        DBEdit2 = new TDBEdit(form, "DBEdit2");
        DBEdit2->SetBounds(8, 8, 150, 21);
        DBEdit2->SetDataSource(&Databarang);
        DBEdit2->SetDataField("NamaBrg");
        DBEdit3 = new TDBEdit(form, "DBEdit3");
        DBEdit3->SetBounds(8, 40, 150, 21);
        DBEdit3->SetDataSource(&Databarang);
        DBEdit3->SetDataField("Stok");
        Edit1 = new TEdit(form, "Edit1");
        Edit1->SetBounds(8, 72, 150, 21);
        showForm();
    }
    TDBEdit* DBEdit2 = nullptr;
    TDBEdit* DBEdit3 = nullptr;
    TEdit* Edit1 = nullptr;
};

TEST_F(DBEditTest, ShowsTheCurrentRecordAndFollowsMoves) {
    EXPECT_EQ(DBEdit2->Text(), "Sabun");
    EXPECT_EQ(DBEdit3->Text(), "10");
    Tablebrg.Next();
    EXPECT_EQ(DBEdit2->Text(), "Pasta");
}

TEST_F(DBEditTest, TypingStartsAnEditAndLeavingWritesTheField) {
    DBEdit2->SetFocus();
    DBEdit2->selectAll();
    QTest::keyClicks(DBEdit2, "Sabun Mandi");
    EXPECT_EQ(Tablebrg.State(), db::dsEdit);
    EXPECT_EQ(Tablebrg.FieldByName("NamaBrg")->AsString(), "Sabun") << "written before leaving";
    // Tab leaves the edit, and only then does the typed name reach the field.
    QTest::keyClick(DBEdit2, Qt::Key_Tab);
    EXPECT_EQ(Tablebrg.FieldByName("NamaBrg")->AsString(), "Sabun Mandi");
    // Post, then a move away and back, shows the stored value rather than the edit's text.
    Tablebrg.Post();
    Tablebrg.Next();
    Tablebrg.First();
    EXPECT_EQ(DBEdit2->Text(), "Sabun Mandi");
}

TEST_F(DBEditTest, PostWritesTheTextOfTheEditStillFocused) {
    DBEdit3->SetFocus();
    DBEdit3->selectAll();
    QTest::keyClicks(DBEdit3, "12");
    // Post with the focus still in DBEdit3 must take its text, even though the edit was never
    // left.
    Tablebrg.Post();
    EXPECT_EQ(Tablebrg.FieldByName("Stok")->AsFloat(), 12.0);
}

TEST_F(DBEditTest, TypingIntoAnEmptyTableStartsAnInsert) {
    // The table is emptied first, so the first key finds no record to edit.
    while (!Tablebrg.IsEmpty())
        Tablebrg.Delete();
    DBEdit2->SetFocus();
    QTest::keyClicks(DBEdit2, "Gula");
    EXPECT_EQ(Tablebrg.State(), db::dsInsert);
    EXPECT_EQ(DBEdit2->Text(), "Gula");
}

TEST_F(DBEditTest, EditTakesAtMostTheFieldsWidth) {
    DBEdit2->SetFocus();
    DBEdit2->selectAll();
    QTest::keyClicks(DBEdit2, "abcdefghijklmnopqrstuvwxyz");
    // 26 letters are typed and 20 kept: the name field's width limits what the edit takes.
    EXPECT_EQ(DBEdit2->Text(), "abcdefghijklmnopqrst");
}

TEST_F(DBEditTest, RefusedValueKeepsTheTextAndTheFocus) {
    DBEdit3->SetFocus();
    DBEdit3->selectAll();
    QTest::keyClicks(DBEdit3, "12x");
    QTest::keyClick(DBEdit3, Qt::Key_Tab);
    // Runs the events of the refused focus change before the checks.
    uitest::settle();
    EXPECT_TRUE(DBEdit3->hasFocus());
    EXPECT_EQ(DBEdit3->Text(), "12x");
    // The refusal goes through the fixture's scripted service as an error box; the stored stock
    // stays 10.
    EXPECT_EQ(script.errors(), QStringList{"'12x' is not a valid floating point value"});
    EXPECT_EQ(Tablebrg.FieldByName("Stok")->AsFloat(), 10.0);
}

TEST_F(DBEditTest, ClosingItsWindowWritesWhatWasTypedOrStaysOpenOnARefusal) {
    struct CloseCase {
        const char* name;
        const char* field;
        const char* typed;
        bool closes;
        QStringList errors;
    };
    const CloseCase cases[] = {
        {"Text", "NamaBrg", "Sabun Mandi", true, {}},
        {"RefusedNumber", "Stok", "12x", false, {"'12x' is not a valid floating point value"}},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Installed over the fixture's service for this case only, so the errors are counted per
        // case; its destructor puts the previous one back.
        uitest::ScriptedDialogs errors;
        auto window = std::make_unique<TForm>(nullptr, "Form2");
        auto* edit = new TDBEdit(window.get(), "DBEdit1");
        edit->SetDataSource(&Databarang);
        edit->SetDataField(c.field);
        window->Show();
        ASSERT_TRUE(uitest::activate(window.get()));
        edit->SetFocus();
        edit->selectAll();
        QTest::keyClicks(edit, c.typed);

        // Closing writes the typed text as leaving the edit does; a refused value keeps the window
        // open, and in both cases the record stays in edit.
        window->Close();
        uitest::settle();
        EXPECT_EQ(window->isVisible(), !c.closes);
        EXPECT_EQ(errors.errors(), c.errors);
        EXPECT_EQ(Tablebrg.State(), db::dsEdit) << "closing posted or dropped the record";
        if (c.closes) {
            EXPECT_EQ(Tablebrg.FieldByName(c.field)->AsString(), c.typed);
        }
        // Cancel drops the edit so the next case starts from the stored record.
        Tablebrg.Cancel();
    }
}

TEST_F(DBEditTest, OnChangeRunsForEveryNewRecordEvenWithTheSameText) {
    // Both items now hold stock 5, so moving to the second shows the same text.
    Tablebrg.Edit();
    Tablebrg.FieldByName("Stok")->SetAsFloat(5);
    Tablebrg.Post();
    int changes = 0;
    DBEdit3->OnChange = [&] { ++changes; };
    Tablebrg.Next();  // Pasta, stock 5 as well
    EXPECT_EQ(DBEdit3->Text(), "5");
    // OnChange still runs once, because a new record counts as a change.
    EXPECT_EQ(changes, 1);
}

TEST_F(DBEditTest, AWriteOfAnotherFieldLeavesOnChangeAloneWhileTheTextStays) {
    int changes = 0;
    DBEdit3->OnChange = [&] { ++changes; };
    Tablebrg.Edit();
    Tablebrg.FieldByName("NamaBrg")->SetAsString("Sabun Cair");
    EXPECT_EQ(changes, 0) << "the stock edit shows the same text";
    // Writing the stock itself changes the text from 10 to 11, so OnChange runs once.
    Tablebrg.FieldByName("Stok")->SetAsFloat(11);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(DBEdit3->Text(), "11");
}

TEST_F(DBEditTest, EscapeShowsTheFieldAgain) {
    DBEdit2->SetFocus();
    QTest::keyClicks(DBEdit2, "xyz");
    // Escape puts the field's value back in place of the typed text; leaving then writes the
    // unchanged name.
    QTest::keyClick(DBEdit2, Qt::Key_Escape);
    EXPECT_EQ(DBEdit2->Text(), "Sabun");
    QTest::keyClick(DBEdit2, Qt::Key_Tab);
    EXPECT_EQ(Tablebrg.FieldByName("NamaBrg")->AsString(), "Sabun");
}

TEST_F(DBEditTest, WithoutAutoEditTypingNeedsAnEditStartedByCode) {
    // With AutoEdit off, keys are ignored while the table is in browse; an edit started by code
    // lets them through.
    Databarang.AutoEdit = false;
    DBEdit2->SetFocus();
    QTest::keyClicks(DBEdit2, "x");
    EXPECT_EQ(DBEdit2->Text(), "Sabun");
    EXPECT_EQ(Tablebrg.State(), db::dsBrowse);
    Tablebrg.Edit();
    // End puts the cursor after Sabun so the x is appended.
    QTest::keyClick(DBEdit2, Qt::Key_End);
    QTest::keyClicks(DBEdit2, "x");
    EXPECT_EQ(DBEdit2->Text(), "Sabunx");
}

TEST_F(DBEditTest, ReadOnlyEditOrLookupFieldTakesNoTyping) {
    // A read-only edit ignores typing and starts no edit.
    DBEdit2->SetReadOnly(true);
    DBEdit2->SetFocus();
    QTest::keyClicks(DBEdit2, "x");
    EXPECT_EQ(DBEdit2->Text(), "Sabun");
    EXPECT_EQ(Tablebrg.State(), db::dsBrowse);

    auto* name = new TDBEdit(form, "DBEdit4");
    name->SetDataSource(&Datajual);
    // namacust is a looked-up value; its edit shows Budi but takes no typing either.
    name->SetDataField("namacust");
    EXPECT_EQ(name->Text(), "Budi");
    name->SetFocus();
    QTest::keyClicks(name, "x");
    EXPECT_EQ(name->Text(), "Budi");
    EXPECT_EQ(Tablejual.State(), db::dsBrowse);
}

}  // namespace
