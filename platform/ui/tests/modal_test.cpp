// Modal showing through the dialog service: the result, the code run inside
// the form, buttons that end the showing, and the scripted service's checks.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QTest>

#include "ui/application.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/message_dlg.h"
#include "ui/testing/scripted_dialogs.h"

namespace {

using namespace ui;

// The OK-kind button is expected to end a modal showing with mrOk. The Close-kind button, shown
// with a custom caption, is expected to end it with mrCancel.
class DialogForm : public TForm {
  public:
    explicit DialogForm(QWidget* owner) : TForm(owner, "Form3") {
        SetCaption("Form3");
        SetBounds(100, 100, 300, 150);
        Edit1 = new TEdit(this, "Edit1");
        Edit1->SetBounds(8, 8, 120, 21);
        BitBtn1 = new TBitBtn(this, "BitBtn1");
        BitBtn1->SetKind(bkOK);
        BitBtn1->SetBounds(8, 40, 75, 25);
        BitBtn3 = new TBitBtn(this, "BitBtn3");
        BitBtn3->SetKind(bkClose);
        BitBtn3->SetCaption("&Tutup");
        BitBtn3->SetBounds(100, 40, 75, 25);
        // activations counts OnActivate calls, so a test can check how many times the form was
        // activated when shown.
        OnActivate = [this] { ++activations; };
    }
    TEdit* Edit1;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn3;
    int activations = 0;
};

class ModalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        main = app.CreateForm<TForm>();
        dialog = app.CreateForm<DialogForm>();
        main->Show();
    }
    uitest::ScriptedDialogs script;
    TApplication app;
    TForm* main = nullptr;
    DialogForm* dialog = nullptr;
};

// The callback given to onModal runs while ShowModal shows the form. ShowModal returns once a
// button has ended the showing.
TEST_F(ModalTest, ShowModalReturnsTheResultOfTheButtonPressedInside) {
    QString seen;
    bool wasModal = false;
    int activationsSeen = 0;
    // The callback captures locals by reference. This works because it runs inside ShowModal,
    // before the test returns.
    script.onModal([&](TForm& form) {
        auto& d = static_cast<DialogForm&>(form);
        wasModal = d.isVisible() && d.isModal();
        activationsSeen = d.activations;
        QTest::keyClicks(d.Edit1, "sabun");
        seen = d.Edit1->Text();
        QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(seen, "sabun");
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(activationsSeen, 1) << "the form was not activated when shown";
    EXPECT_FALSE(dialog->Visible());
    // After ShowModal returns, the form is hidden but still exists, so what was typed stays in the
    // edit.
    EXPECT_EQ(dialog->Edit1->Text(), "sabun") << "a hidden form keeps its texts";
    EXPECT_EQ(script.modalForms(), QStringList{"Form3"});
}

TEST_F(ModalTest, CloseButtonEndsTheModalShowingWithCancel) {
    script.onModal([](TForm& form) {
        auto& d = static_cast<DialogForm&>(form);
        QTest::mouseClick(d.BitBtn3, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(dialog->BitBtn3->Caption(), "&Tutup");
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
}

// On the first close attempt, OnClose sets caNone, so the OK click leaves the form visible and its
// ModalResult back at mrNone. The second click closes it with mrOk.
TEST_F(ModalTest, CloseActionNoneKeepsTheModalFormOpen) {
    int closeAttempts = 0;
    dialog->OnClose = [&](TCloseAction& action) {
        if (++closeAttempts == 1)
            action = caNone;
    };
    script.onModal([&](TForm& form) {
        auto& d = static_cast<DialogForm&>(form);
        QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible()) << "caNone did not keep the form open";
        EXPECT_EQ(d.ModalResult(), mrNone);
        QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(closeAttempts, 2);
}

// The callbacks run in order of registration. The first runs for the outer dialog and shows
// `inner` modally. The second runs for `inner`, where it records a message and presses OK.
TEST_F(ModalTest, ModalShowingsNestAndMessagesAreRecordedInside) {
    auto* inner = app.CreateForm<DialogForm>();
    script.onModal([&](TForm&) { EXPECT_EQ(inner->ShowModal(), mrOk); });
    script.onModal([&](TForm& form) {
        MessageDlg("Kode sudah ada!", mtInformation, {mbOK});
        QTest::mouseClick(static_cast<DialogForm&>(form).BitBtn1, Qt::LeftButton);
    });
    // The outer callback returns without pressing any button, and the test expects that to end the
    // outer showing with mrCancel.
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text, "Kode sudah ada!");
    EXPECT_EQ(script.messages()[0].caption, "Information");
}

// Each block must produce exactly one nonfatal failure whose message contains the given text. Each
// block uses its own ScriptedDialogs, and the unused answer in the third block is reported when
// that object is destroyed at the block's end.
TEST_F(ModalTest, UnscriptedQuestionOrModalShowingFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            uitest::ScriptedDialogs inner;
            EXPECT_EQ(MessageDlg("Anda yakin ?", mtInformation, {mbYes, mbNo}), mrNo);
        },
        "no scripted answer for the question \"Anda yakin ?\"");
    EXPECT_NONFATAL_FAILURE(
        {
            uitest::ScriptedDialogs inner;
            dialog->ShowModal();
        },
        "no scripted code for the modal form Form3");
    EXPECT_NONFATAL_FAILURE(
        {
            uitest::ScriptedDialogs inner;
            inner.answer(mrYes);
        },
        "1 scripted answer(s) were never asked for");
}

// The queued answers go to the two questions in order. The OK-only message uses no answer and
// returns mrOk, and all three texts are recorded.
TEST_F(ModalTest, QuestionsAreAnsweredInOrder) {
    script.answer(mrYes).answer(mrNo);
    EXPECT_EQ(MessageDlg("Akan Menghapus data ?", mtInformation, {mbYes, mbNo}), mrYes);
    EXPECT_EQ(MessageDlg("Anda yakin ?", mtInformation, {mbYes, mbNo}), mrNo);
    EXPECT_EQ(MessageDlg("Password anda salah", mtError, {mbOK}), mrOk);
    EXPECT_EQ(script.messageTexts(),
              (QStringList{"Akan Menghapus data ?", "Anda yakin ?", "Password anda salah"}));
}

}  // namespace
