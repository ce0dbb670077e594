// Message boxes: the title by type, and the real box's default and Escape
// buttons.
#include <gtest/gtest.h>

#include <QPushButton>

#include "ui/message_dlg.h"
#include "ui/real_dialogs.h"
#include "ui/testing/scripted_dialogs.h"

namespace {

using namespace ui;

// MessageDlg goes to the scripted service, which records its caption and type. makeMessageBox
// builds the real QMessageBox with messageTitle's title, so the two titles can be compared. A new
// ScriptedDialogs in each case starts with an empty record, which makes the size check of 1 hold.
TEST(MessageDlgTest, TitleAndIconFollowTheType) {
    struct Case {
        TMsgDlgType type;
        QString title;
        QMessageBox::Icon icon;
    };
    const Case cases[] = {
        {mtWarning, "Warning", QMessageBox::Warning},
        {mtError, "Error", QMessageBox::Critical},
        {mtInformation, "Information", QMessageBox::Information},
        {mtConfirmation, "Confirm", QMessageBox::Question},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        uitest::ScriptedDialogs script;
        MessageDlg("Anda Yakin?", c.type, {mbOK});
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_EQ(script.messages()[0].caption, c.title);
        EXPECT_EQ(script.messages()[0].type, c.type);
        auto box = makeMessageBox("Anda Yakin?", c.type, {mbOK}, messageTitle(c.type));
        EXPECT_EQ(box->windowTitle(), c.title);
        EXPECT_EQ(box->icon(), c.icon);
    }
}

// In a Yes/No box, Yes is the default button and No is the escape button. A null button stands for
// closing the box, which must also answer No.
TEST(MessageDlgTest, YesIsTheDefaultOfAQuestionAndEscapeAnswersNo) {
    auto box = makeMessageBox("Tutup Aplikasi", mtInformation, {mbYes, mbNo}, "Information");
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(messageBoxResult(*box, box->defaultButton()), mrYes);
    EXPECT_EQ(messageBoxResult(*box, box->escapeButton()), mrNo);
    EXPECT_EQ(messageBoxResult(*box, nullptr), mrNo) << "closing the box must answer No";
}

// When Cancel is offered, both the escape button and a null button give mrCancel instead of No.
TEST(MessageDlgTest, EscapeAnswersCancelWhereThereIsCancel) {
    auto box = makeMessageBox("Delete record?", mtConfirmation, {mbOK, mbCancel}, "Confirm");
    EXPECT_EQ(messageBoxResult(*box, box->defaultButton()), mrOk);
    EXPECT_EQ(messageBoxResult(*box, box->escapeButton()), mrCancel);
    EXPECT_EQ(messageBoxResult(*box, nullptr), mrCancel);
}

}  // namespace
