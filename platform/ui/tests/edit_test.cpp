// Plain edits: the length limit applies to typing only, OnChange runs for
// every change, a password character hides what is typed.
#include <gtest/gtest.h>

#include <QTest>

#include "ui/edit.h"
#include "ui/testing/scripted_dialogs.h"

namespace {

using namespace ui;

class EditTest : public ::testing::Test {
  protected:
    void SetUp() override {
        edit.show();
        edit.setFocus();
    }
    uitest::ScriptedDialogs script;
    TEdit edit{nullptr, "Edit2"};
};

// Typing stops at the limit: 11 keys give 10 characters. A lower limit of 5 cuts neither the
// existing text nor text set by code. Backspace still shortens the 10-character text to 9, but
// typing is refused while it is above 5.
TEST_F(EditTest, MaxLengthRefusesTypingBeyondTheLimitButKeepsTextSetByCode) {
    edit.SetMaxLength(10);
    QTest::keyClicks(&edit, "abcdefghijk");
    EXPECT_EQ(edit.Text(), "abcdefghij");

    edit.SetMaxLength(5);
    EXPECT_EQ(edit.Text(), "abcdefghij") << "a new limit cut the text";
    edit.SetText("Edit1 long");
    EXPECT_EQ(edit.Text(), "Edit1 long");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.Text(), "Edit1 lon") << "a text above the limit could not be shortened";
    QTest::keyClicks(&edit, "x");
    EXPECT_EQ(edit.Text(), "Edit1 lon");
}

// OnChange runs once for each change, in order: a typed key, SetText, and Clear.
TEST_F(EditTest, OnChangeRunsForTypingAndForCode) {
    QStringList seen;
    edit.OnChange = [&] { seen << edit.Text(); };
    QTest::keyClicks(&edit, "A");
    edit.SetText("A0001");
    edit.Clear();
    EXPECT_EQ(seen, (QStringList{"A", "A0001", ""}));
}

// Text holds the real characters; displayText shows one '*' for each, so 3 typed give "***".
TEST_F(EditTest, PasswordCharShowsForEachCharacter) {
    edit.SetPasswordChar('*');
    QTest::keyClicks(&edit, "abc");
    EXPECT_EQ(edit.Text(), "abc");
    EXPECT_EQ(edit.displayText(), "***");
}

}  // namespace
