// Keys that the form looks up before the focused control: Enter for the
// default button, Alt with a caption's accelerator letter, action list
// shortcuts.
#include <gtest/gtest.h>

#include <QTest>

#include "ui/action_list.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/shortcut.h"
#include "ui/speed_button.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/window_test_support.h"

namespace {

using namespace ui;
using uitest::ScriptedDialogs;

// A form with an edit, a default button (a bkOK bit button), a plain button
// and a speed button; every click is counted.
class KeyForm : public TForm {
  public:
    // Each of the three buttons has an & in its caption, so Alt with P, L or T names it. Only
    // Proses is made a bkOK kind, and the Enter tests rely on that alone to make it the default,
    // since no SetDefault(true) call is made.
    explicit KeyForm(QWidget* owner) : TForm(owner, "KeyForm") {
        SetBounds(10, 10, 400, 200);
        Edit1 = new TEdit(this, "Edit1");
        Edit1->SetBounds(8, 8, 120, 21);
        Proses = new TBitBtn(this, "BitBtn2");
        Proses->SetKind(bkOK);
        Proses->SetCaption("&Proses");
        Proses->SetBounds(8, 40, 75, 25);
        // The handlers capture this and only count, so each test reads how often a button was
        // pressed from the three counters below.
        Proses->OnClick = [this] { ++prosesClicks; };
        Other = new TButton(this, "Button1");
        Other->SetCaption("&Lain");
        Other->SetBounds(100, 40, 75, 25);
        Other->OnClick = [this] { ++otherClicks; };
        Tambah = new TSpeedButton(this, "SpeedButton1");
        Tambah->SetCaption("&Tambah");
        Tambah->SetBounds(200, 40, 75, 25);
        Tambah->OnClick = [this] { ++tambahClicks; };
    }
    TEdit* Edit1;
    TBitBtn* Proses;
    TButton* Other;
    TSpeedButton* Tambah;
    int prosesClicks = 0;
    int otherClicks = 0;
    int tambahClicks = 0;
};

class KeysTest : public ::testing::Test {
  protected:
    // Edit1 gets the focus after the form is activated, so every key in the tests reaches an
    // editor first, and the form must take Enter, Alt letters and shortcuts away from it. A failed
    // activation stops the test here.
    void SetUp() override {
        form = app.CreateForm<KeyForm>();
        form->Show();
        ASSERT_TRUE(uitest::activate(form));
        form->Edit1->SetFocus();
    }
    // Declared before app, so it is constructed before the application and destroyed after it. The
    // tests read the error boxes it recorded through errors().
    ScriptedDialogs script;
    TApplication app;
    KeyForm* form = nullptr;
};

// Once the default button is disabled, both Return and the keypad Enter are tried. The count stays
// at the 1 from the first press.
TEST_F(KeysTest, EnterPressesTheDefaultButtonOnlyWhileItIsEnabled) {
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    EXPECT_EQ(form->prosesClicks, 1);
    form->Proses->SetEnabled(false);
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    QTest::keyClick(form->Edit1, Qt::Key_Enter);
    EXPECT_EQ(form->prosesClicks, 1);
    EXPECT_EQ(form->otherClicks, 0) << "a button that is not the default took Enter";
}

TEST_F(KeysTest, WithoutADefaultButtonEnterPressesNothing) {
    form->Proses->SetDefault(false);
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    EXPECT_EQ(form->prosesClicks, 0);
    EXPECT_EQ(form->otherClicks, 0);
}

TEST_F(KeysTest, EnterOnAFocusedButtonPressesThatButton) {
    form->Other->SetFocus();
    QTest::keyClick(form->Other, Qt::Key_Return);
    EXPECT_EQ(form->otherClicks, 1);
    EXPECT_EQ(form->prosesClicks, 0);
}

// Alt+L matches &Lain and Alt+T matches &Tambah. The third press checks that the accelerator is
// skipped while Other is disabled.
TEST_F(KeysTest, AltWithTheMarkedLetterPressesTheButton) {
    QTest::keyClick(form->Edit1, Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(form->otherClicks, 1);
    QTest::keyClick(form->Edit1, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(form->tambahClicks, 1);
    EXPECT_TRUE(form->Edit1->hasFocus()) << "a speed button must not take the focus";
    form->Other->SetEnabled(false);
    QTest::keyClick(form->Edit1, Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(form->otherClicks, 1) << "a disabled button was pressed";
}

// With the caret at 1 and nothing selected, a selection afterwards would show that the edit
// handled Ctrl+A, and an unchanged text shows that no 'a' was typed. The action must run exactly
// once.
TEST_F(KeysTest, ActionListShortcutComesBeforeTheEditor) {
    auto* list = new TActionList(form, "ActionList1");
    auto* action = new TAction(list, "Action1");
    action->SetShortCut(TextToShortCut("Ctrl+A"));
    int executed = 0;
    action->OnExecute = [&] { ++executed; };
    form->Edit1->SetText("abc");
    form->Edit1->SetSelStart(1);

    QTest::keyClick(form->Edit1, Qt::Key_A, Qt::ControlModifier);

    EXPECT_EQ(executed, 1);
    EXPECT_EQ(form->Edit1->Text(), "abc");
    EXPECT_FALSE(form->Edit1->hasSelectedText()) << "the editor saw Ctrl+A (select all)";
}

// The exception must not leave keyClick, and its message alone must appear as the one recorded
// error box.
TEST_F(KeysTest, ErrorInAShortcutHandlerReachesTheErrorBox) {
    auto* list = new TActionList(form, "ActionList1");
    auto* action = new TAction(list, "Action1");
    action->SetShortCut(TextToShortCut("Ctrl+A"));
    action->OnExecute = [] { throw std::runtime_error("gagal"); };
    QTest::keyClick(form->Edit1, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(script.errors(), QStringList{"gagal"});
}

}  // namespace
