// The test helper that activates a window, as a user's click would: also a
// window that was hidden and is shown again (a form shown modally twice).
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/application.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/window_test_support.h"

namespace {

using namespace ui;

class EditForm : public TForm {
  public:
    explicit EditForm(QWidget* owner) : TForm(owner, "EditForm") {
        SetBounds(10, 10, 200, 100);
        Edit1 = new TEdit(this, "Edit1");
        SetActiveControl(Edit1);
    }
    TEdit* Edit1;
};

TEST(ActivateTest, AFormShownModallyAgainIsTheActiveWindowAgain) {
    uitest::ScriptedDialogs script;
    TApplication app;
    auto* form = app.CreateForm<EditForm>();
    for (int showing = 1; showing <= 3; ++showing) {
        script.onModal([&](TForm&) {
            EXPECT_EQ(QApplication::activeWindow(), form) << "showing " << showing;
            form->Edit1->SetFocus();
            EXPECT_EQ(QApplication::focusWidget(), form->Edit1) << "showing " << showing;
        });
        form->ShowModal();
    }
}

}  // namespace
