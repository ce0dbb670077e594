// A control's exit handler that puts the focus back into the control keeps
// the user in it: the move is refused, and every later attempt to leave runs
// the handler again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "ui/application.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/message_dlg.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/window_test_support.h"

namespace {

using namespace ui;

class CodeForm : public TForm {
  public:
    explicit CodeForm(QWidget* owner) : TForm(owner, "CodeForm") {
        SetBounds(10, 10, 300, 120);
        Code = new TEdit(this, "Edit1");
        Code->SetBounds(8, 8, 120, 21);
        Name = new TEdit(this, "Edit2");
        Name->SetBounds(8, 40, 120, 21);
        Code->OnExit = [this] {
            ++exits;
            if (Code->Text() != "A0001")
                return;
            if (withMessage)
                MessageDlg("Kode sudah ada!", mtInformation, {mbOK});
            Code->SetFocus();
        };
        Name->OnEnter = [this] { ++nameEnters; };
    }
    TEdit* Code;
    TEdit* Name;
    int exits = 0;
    int nameEnters = 0;
    bool withMessage = false;
};

TEST(ExitFocusTest, AHandlerThatTakesTheFocusBackKeepsTheUserInTheControl) {
    uitest::ScriptedDialogs script;
    TApplication app;
    auto* form = app.CreateForm<CodeForm>();
    form->Show();
    ASSERT_TRUE(uitest::activate(form));
    form->Code->SetFocus();
    QTest::keyClicks(form->Code, "A0001");
    for (int attempt = 1; attempt <= 2; ++attempt) {
        QTest::keyClick(form->Code, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), form->Code) << "attempt " << attempt;
        EXPECT_EQ(form->exits, attempt) << "the handler did not run again";
    }
    EXPECT_EQ(form->nameEnters, 0);
    QTest::keyClick(form->Code, Qt::Key_Backspace);
    QTest::keyClick(form->Code, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Name);
    EXPECT_EQ(form->exits, 3);
    EXPECT_EQ(form->nameEnters, 1);
}

// The same with a message box in the handler that takes the focus away for a
// while, as a real one does, and keys typed as a user's travel.
TEST(ExitFocusTest, AHandlerThatShowsAMessageAndTakesTheFocusBackKeepsTheKeysWorking) {
    uitest::ScriptedDialogs script;
    TApplication app;
    auto* form = app.CreateForm<CodeForm>();
    form->withMessage = true;
    form->Show();
    ASSERT_TRUE(uitest::activate(form));
    form->Code->SetFocus();
    uitest::typeText("A0001");
    for (int attempt = 1; attempt <= 2; ++attempt) {
        uitest::typeKey(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), form->Code) << "attempt " << attempt;
        EXPECT_EQ(form->exits, attempt) << "the handler did not run again";
        EXPECT_EQ(script.messages().size(), size_t(attempt));
    }
    EXPECT_EQ(form->nameEnters, 0) << "the edit never reached was entered";
    uitest::typeKey(Qt::Key_End);
    uitest::typeKey(Qt::Key_Backspace);
    uitest::typeText("3");
    uitest::typeKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Name);
    EXPECT_EQ(form->exits, 3);
    EXPECT_EQ(form->nameEnters, 1);
    EXPECT_EQ(form->Code->Text(), "A0003");
}

}  // namespace
