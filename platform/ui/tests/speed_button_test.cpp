// A speed button takes no focus: clicking it leaves the focus, and the
// control that has it, where they were.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "ui/application.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/panel.h"
#include "ui/speed_button.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/window_test_support.h"

namespace {

using namespace ui;

// One speed button sits on a panel and the other sits directly on the form, so both kinds of
// parent are tried. Both buttons count into `clicks`, and `exits` counts each time Edit1 loses the
// focus.
class ToolForm : public TForm {
  public:
    explicit ToolForm(QWidget* owner) : TForm(owner, "ToolForm") {
        SetBounds(10, 10, 300, 120);
        Edit1 = new TEdit(this, "Edit1");
        Edit1->SetBounds(8, 8, 120, 21);
        Edit1->OnExit = [this] { ++exits; };
        Panel1 = new TPanel(this, "Panel1");
        Panel1->SetBounds(0, 60, 300, 40);
        OnPanel = new TSpeedButton(Panel1, "SpeedButton1");
        OnPanel->SetBounds(8, 6, 80, 28);
        OnPanel->OnClick = [this] { ++clicks; };
        OnForm = new TSpeedButton(this, "SpeedButton2");
        OnForm->SetBounds(160, 8, 80, 28);
        OnForm->OnClick = [this] { ++clicks; };
    }
    TEdit* Edit1;
    TPanel* Panel1;
    TSpeedButton* OnPanel;
    TSpeedButton* OnForm;
    int exits = 0;
    int clicks = 0;
};

// A final `clicks` of 2 shows that both clicks ran. An `exits` of 0 shows that Edit1 never lost
// the focus, not even for a moment during a click.
TEST(SpeedButtonTest, AClickLeavesTheFocusWhereItWas) {
    uitest::ScriptedDialogs script;
    TApplication app;
    auto* form = app.CreateForm<ToolForm>();
    form->Show();
    ASSERT_TRUE(uitest::activate(form));
    form->Edit1->SetFocus();
    for (TSpeedButton* button : {form->OnPanel, form->OnForm}) {
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), form->Edit1) << button->Name().toStdString();
    }
    EXPECT_EQ(form->clicks, 2);
    EXPECT_EQ(form->exits, 0);
}

}  // namespace
